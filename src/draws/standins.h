#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check and the week's draw flag as
// documented below, and the menu workers, which record their call in shell::standInLog() and show
// nothing.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "draws/draw_week_record.h"
#include "runtime/currency.h"

namespace numaris::draws {

// The draw and payout history of the current game as the history stand-ins read it. The draws
// subsystem keeps its history files; until then a test installs a small history of its own, and
// without one there is no history.
class HistoryFiles {
  public:
    virtual ~HistoryFiles() = default;
    struct Range {
        bool drawsAvailable = false;
        bool payoutsAvailable = false;
        int16_t firstYear = 0, firstWeek = 0, lastYear = 0, lastWeek = 0;
    };
    virtual Range range() const = 0;
    // The record of a week; false when the history holds none.
    virtual bool readDraw(int16_t year, int16_t week, DrawWeekRecord& out) const = 0;
    virtual bool readPayouts(int16_t year, int16_t week, DrawWeekRecord& out) const = 0;
};

struct ServiceState {
    std::shared_ptr<HistoryFiles> History;  // none until a history is installed
    DrawWeekRecord CurrentDrawWeek{};
    int32_t CurrentIndex = 0;  // record number of the week being worked on
    // History headers (OpenHistoryFiles); indices count from week 0 of HisFirstYear.
    int16_t HisFirstWeek = 0, HisFirstYear = 0, HisLastWeek = 0, HisLastYear = 0;
    int32_t HisLastIndex = 0;
    int32_t HisReadIndex = 0, QuoReadIndex = 0;
    // Totals of the evaluated week, read by the syndicate booking.
    rt::Currency WeekLottoWins{}, WeekSpiel77Wins{}, WeekSuper6Wins{};
    int16_t WeekSpiel77WinCount = 0, WeekSuper6WinCount = 0;
    std::array<int32_t, 12> WinClassCounts{};  // class slots MinWinningHits .. WinClassCount - 1
    int32_t ListedTicketCount = 0;             // tickets listed in the running comparison
};
ServiceState& serviceState();
void resetServiceState();

// Opens the history of the current game: the header fields above, DrawHistoryAvailable and
// PayoutHistoryAvailable. Stand-in: takes them from the installed history (none: not available).
void OpenHistoryFiles(int16_t flag);
// History record HisReadIndex into CurrentDrawWeek; DrawPresent = a draw is stored for the week.
void ReadHisRecord();
// The payouts of QuoReadIndex into CurrentDrawWeek (when takeOver is set); valid = -1 when present.
void ReadQuoRecord(int16_t& valid, int16_t takeOver);
// Writes CurrentDrawWeek as record CurrentIndex of the week file with the current week's texts
// (the year in its two-digit record form), TodayText and DrawMarker 12121. Nothing is written into
// the two statistics records or before them.
void WriteWeekRecord();
// The week and year texts of a week-file index (year in its record form) and differs = -1 when
// CurrentDrawWeek carries other texts.
void CheckWeekMarker(int32_t index, QString& weekText, QString& yearText, int16_t& differs);

// -1 when the week's draw has a Zusatzzahl under the current game settings; sets DrawnNumberCount
// (7 or 6). Stand-in until the week's draw is read: a Zusatzzahl is drawn exactly where the country
// has one and the game is neither the Glücksspirale nor the Swiss selection game.
int16_t CheckZusatzzahlDraw();

// The current week's draw was found in the history (DrawPresent, set by ReadWeekDraw).
bool WeekDrawPresent();

// The comparison options dialog "CompareOptions", shown modally: its threshold field comes back in
// CompareThreshold; "Abbrechen" clears ContinueFlag. A stand-in until the draws' dialog exists: it
// asks through the interaction seam with CompareThreshold as the value and takes the reply's value.
void ShowCompareOptions();

// The lines per page of the result listing for screen or printer after the window changed size;
// shows or hides the output scroll bar. Stand-in: records its call.
void SetOutputPaging(int16_t& flag);
// TicketBlockLines, LinesPerEntry and the scroll bar's large step for the current rules. Stand-in:
// one line per entry (two with extra games), the blocks one line more.
void SetLinesPerTicket(int16_t& extraGames);

void RunDrawComparison();
void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
