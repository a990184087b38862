#pragma once
// The catalogue of German message texts. An entry composes the lines of one message into
// state().MessageLines (1-based) and returns; the code that detected the situation shows them with
// ShowMessage (core/messagebox.h). A few entries decide themselves whether their message is due and
// show it (WarnNoData, WarnNoOutputOption).
//
// How an entry is written (the same for every domain's entries):
// - one free function in numaris::core named as the entry; values to insert are arguments, values the
//   texts name as shared state are read from core::state() / shell::state();
// - it writes only the lines it names, never clears MessageLines and leaves the run flags alone
//   unless its text says so; an entry that "writes LineCount" sets state().LineCount;
// - a line is literal runs and values joined with nothing between them; a number in the signed form
//   goes through rt::Str (one leading blank when not negative), the bare form through bare(),
//   patterns through rt::Format.
// Each further domain's entries get a header of their own beside this one (catalogue_fatal.h),
// written the same way.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::core {

// The bare form of a number: its digits without the leading blank.
QString bare(long long value);

// Line 1 "Druckausgabe gestartet" (shown by the print job as a non-modal note).
void SetPrintStartedMessage();
// Two lines: another copy of the program is running (reads ProgramName).
void SetSecondInstanceMessage();
// The missing screen fonts; present flags are -1/0. Writes LineCount (12 or 16).
void SetMissingFontsMessage(int16_t courierPresent, const QString& courierName, int16_t sansPresent,
                            const QString& sansName);
// Four lines: the target country's files were already converted (reads CountryName).
void AskCountryAlreadyConverted();
// Ten lines: no files to convert (reads CountryFileExt).
void SetNoConvertFilesMessage();
// Shows "Sie müssen schon eine Ausgabeoption wählen!" unless an output is chosen; result -1 when one
// is chosen, else 0 (and ContinueFlag back to -1, BreakFlag 0 so that the dialog stays open).
void WarnNoOutputOption(int16_t thirdOutputChoice, int16_t& result);
// Shows "Noch keine ... vorhanden!" when the running command lacks the ticket's data; then the
// command ends (ContinueFlag 0).
void WarnNoData();

// What WarnNoData decides on: the ticket and history flags and the running command's mode.
struct NoDataFacts {
    bool TicketBaseWeekValid = false;
    bool TipRangeValid = false;
    bool DrawHistoryAvailable = false;
    bool PayoutHistoryAvailable = false;
    bool HypotheticalEvaluation = false;
    int16_t CommandId = 0;
    bool DrawListMode = false, DrawEvaluationMode = false, QuotaListMode = false, WinExpectationMode = false;
    bool WinningGamesOnly = false, StatisticsDisplayMode = false, StatisticsEditMode = false;
    bool PartnerAnalysisMode = false, StandardGameMode = false, StandardGamesOnly = false;
    bool GenerateMode = false, DrawCompareMode = false, StandardListMode = false;
    bool OwnSystemListMode = false, GeneratedListMode = false, MultiTicketRun = false;
    bool QuotenEditCommand = false, DeleteDrawMode = false, ChangeExtraLotteryMode = false;
    bool PrintGeneratedMode = false, DeleteGameMode = false;
};
// The facts as the shared state holds them now.
NoDataFacts currentNoDataFacts();
// The missing part ("generierten Spiele", "Ziehungen", both joined by " und "), empty when nothing
// is to be shown.
QString noDataMissingPart(const NoDataFacts& facts);
void WarnNoData(const NoDataFacts& facts);

// Number-field texts.
void SetDigitsMessage(const QString& countText);                            // line 2
void SetMaxDigitsMessage(const QString& countText);                         // line 2
void SetSuperzahlMissingMessage();                                          // line 1
void SetNumberRangeMessage();                                               // line 1, reads HighestNumber
void SetRangeMessage(int16_t lower, double upper);                          // line 1
void SetValueRangeMessage(double maximum);                                  // line 1
void SetAmountRangeMessage(const rt::Currency& maximum, int16_t decimals);  // line 1: 0 up to it
void SetNumberTooLongMessage(int16_t maxLength);                            // appends to WorkText
void SetMinMaxAllowedMessage(double maximum, QString& text);                // appends to text
// Three lines: the sum (withSuperzahl: and Superzahl) statistics of the game are not active yet;
// sets ExtraButtonCaption "Statistik &berechnen".
void SetSumStatsOffMessage(bool withSuperzahl);

}  // namespace numaris::core
