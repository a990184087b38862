/*
 * Sets up the surroundings that ticket tests share: a game with a fixed current week, ready-made
 * records, and direct access to the data files for writing test input and checking results. Record
 * numbers count from 1, and ticket n is kept in record n + 1 of the name file. The reading helpers
 * report a missing file by a value instead of failing, so tests can also check that nothing was
 * written.
 */
#include "tickets/ticket_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "support/game_setup.h"
#include "support/winpar_fixture.h"
#include "systems/patterns.h"

namespace numaris::test {

// The country comes first and the form is selected within it. The week is kept both as numbers and
// as texts, which are derived here from the same arguments so that they cannot disagree. Folder
// and number text both mean ticket 1 and have to be changed together.
void enterTicketGame(int16_t country, int16_t year, int16_t week) {
    enterCountry(country);
    core::SelectGameForm(1, 1);
    auto& c = core::state();
    c.TodayText = QStringLiteral("27.12.26");
    c.InternalVersion = QStringLiteral("3.1.0");
    c.CurrentWeekYear = year;
    c.CurrentWeekNumber = week;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = c.CurrentWeekDigits.trimmed() + u'/' + c.CurrentYearDigits;
    c.TicketFolder = QStringLiteral("00001\\");
    c.TicketNumberText = QStringLiteral(" 1");
}

bool enterStoredTicketGame() {
    systems::InitPatternTables();
    // If the parameter file cannot be written, no game is entered and the caller gets false.
    if (!writeWinPar(repairedWinParRecord())) return false;
    enterTicketGame();
    core::CloseWinPar();
    core::state().DefaultParamsMode = true;
    return true;
}

tickets::TicketNameRecord ticketRecord(const QString& name, const QString& street, const QString& land,
                                       const QString& postCode, const QString& town) {
    tickets::TicketNameRecord r;
    // Zeroing first leaves the game slots and the markers not set below empty, so the ticket
    // starts without games.
    std::memset(&r, 0, sizeof r);
    r.Marker = tickets::kValidMarker;
    rt::putFixed(r.Name, name);
    rt::putFixed(r.Street, street);
    rt::putFixed(r.Land, land);
    rt::putFixed(r.PostCode, postCode);
    rt::putFixed(r.Town, town);
    rt::putFixed(r.Phone, QString());
    rt::putFixed(r.Bank, QStringLiteral("Sparkasse"));
    rt::putFixed(r.Account, QString());
    rt::putFixed(r.BankCode, QString());
    r.ConvertedMarker = tickets::kValidMarker;
    return r;
}

// Creates the folder if needed and writes one record. The ASSERT macros require a void function,
// and a failure leaves only this helper; the calling test runs on.
void putRecord(const QString& name, int length, int64_t record, const QByteArray& bytes) {
    rt::RecordFile f;
    QDir().mkpath(QFileInfo(dataPath(name)).absolutePath());
    ASSERT_TRUE(f.open(dataPath(name), length));
    ASSERT_TRUE(f.put(record, bytes.constData()));
}

QByteArray fileRecord(const QString& name, int length, int64_t record) {
    rt::RecordFile f;
    // The buffer starts as zeros, which is what the caller gets when the file cannot be opened.
    QByteArray b(length, '\0');
    if (f.open(dataPath(name), length, true)) f.get(record, b.data());
    return b;
}

int64_t fileSize(const QString& name) {
    const QFileInfo info(dataPath(name));
    // Returns -1 for a missing file, so that it differs from an empty one with size 0.
    return info.exists() ? info.size() : -1;
}

void putTicketRecord(int32_t n, const tickets::TicketNameRecord& record) {
    // Ticket 3 goes into record 4, which begins at byte 1500. storedTicketRecord must use the same
    // shift.
    putRecord(QStringLiteral("LOSNAMEN.DAT"), 500, n + 1, rt::recordToBytes(record));
}

tickets::TicketNameRecord storedTicketRecord(int32_t n) {
    return rt::recordFromBytes<tickets::TicketNameRecord>(
        fileRecord(QStringLiteral("LOSNAMEN.DAT"), 500, n + 1));
}

void addTicket(int32_t n, const QString& name) {
    putTicketRecord(n, ticketRecord(name));
    // The folder name is the number padded to five digits, so ticket 7 gets 00007.
    QDir().mkpath(dataPath(QString::number(n).rightJustified(5, u'0')));
}

generation::TicketWeekRecord tipWeek(int16_t year, int16_t week) {
    generation::TicketWeekRecord r;
    // The record is filled with blanks, not zeros, so a 16-bit number that is not set reads as
    // 8224 and not as 0.
    std::memset(&r, ' ', sizeof r);
    rt::putFixed(r.WeekText, core::weekFieldText(week));
    rt::putFixed(r.YearText, core::recordYearText(year));
    r.GamesMarker = tickets::kValidMarker;
    return r;
}

draws::DrawWeekRecord drawWeek(int16_t year, int16_t week) {
    draws::DrawWeekRecord r;
    std::memset(&r, ' ', sizeof r);
    rt::putFixed(r.WeekText, core::weekFieldText(week));
    rt::putFixed(r.YearText, core::recordYearText(year));
    r.DrawMarker = draws::kDrawMarker;
    // Gives seven consecutive numbers that depend on the week: week 5 gives 6 to 12, week 40 gives
    // 1 to 7. The remainder keeps the highest at 46, reached in week 39, but weeks 1 and 41 share
    // the same numbers.
    for (int i = 0; i < 7; ++i) r.DrawA[i] = static_cast<int16_t>(i + week % 40 + 1);
    return r;
}

FakeHistory::FakeHistory(int16_t firstYear, int16_t firstWeek, int16_t lastYear, int16_t lastWeek)
    : files_(firstYear, firstWeek, lastYear, lastWeek) {}

void FakeHistory::addDraw(int16_t year, int16_t week) {
    const draws::DrawWeekRecord r = drawWeek(year, week);
    std::array<uint8_t, 7> numbers{};
    // The numbers come from drawWeek and stay at 46 or below, so the narrowing to one byte loses
    // nothing.
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<uint8_t>(r.DrawA[i]);
    files_.addDraw(year, week, numbers);
    // The first payout shows its week, 1005 for week 5, so a test can tell which week was read.
    files_.addPayouts(year, week, {1000 + week, 0, 0, 0, 0, 0, 0});
}

}  // namespace numaris::test
