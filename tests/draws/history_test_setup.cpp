#include "draws/history_test_setup.h"

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/draw_week_record.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "support/game_setup.h"
#include "tickets/state.h"

namespace numaris::test {

void enterHistoryGame(int16_t year, int16_t week) {
    enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().TodayText = QStringLiteral("27.12.26");
    makeCurrentWeek(year, week);
}

void makeCurrentWeek(int16_t year, int16_t week) {
    auto& c = core::state();
    c.CurrentWeekYear = year;
    c.CurrentWeekNumber = week;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = c.CurrentWeekDigits.trimmed() + u'/' + c.CurrentYearDigits;
    core::SetCurrentWeekChars();
}

void openWeekFile(int16_t baseYear, int16_t lastWeek) {
    auto& t = tickets::state();
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    rt::RecordFile* f = rt::FileTable::instance().open(tickets::kParFileNo, dataPath(t.ParFilePath), 250);
    t.ParFileOpen = f != nullptr;
    t.WeekFileBaseYear = baseYear;
    t.WeekFileBaseWeek = 1;
    t.File1Offset = 2;
    t.Fbeg1 = 1;
    t.Fend1 = lastWeek;
    t.LastOwnWeek = lastWeek;
    t.LastOwnYear = baseYear;
    core::state().TicketBaseWeekValid = true;
    if (!f) return;
    for (int16_t w = 1; w <= lastWeek; ++w) {
        draws::DrawWeekRecord r{};
        rt::putFixed(r.WeekText, core::weekFieldText(w));
        rt::putFixed(r.YearText, core::recordYearText(baseYear));
        f->put(w + 2, r);
    }
}

void putRecordBytes(const QString& name, int length, int64_t record, const QByteArray& bytes) {
    QByteArray all = readFile(name);
    const int64_t at = (record - 1) * length;
    if (all.size() < at + bytes.size()) all.resize(static_cast<qsizetype>(at + bytes.size()), '\0');
    all.replace(static_cast<qsizetype>(at), bytes.size(), bytes);
    writeFile(name, all);
}

}  // namespace numaris::test
