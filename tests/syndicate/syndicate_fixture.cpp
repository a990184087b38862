/*
 * Builds the files and the program state that the syndicate tests start from. Free functions make
 * a header, a member and a sender ticket; the fixture writes header and members as consecutive
 * records into the syndicate's folder and opens them through the ticket code. Opening leaves the
 * program in member mode, which loadMember() and the commands under test build on. Checks of
 * stored data go back to the bytes on disk and bypass the loaded records.
 */
#include "syndicate_fixture.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "support/game_setup.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::test {

namespace {

QString folderOf(int32_t n) {
    // Pads to five digits, 5 becoming "00005". Longer numbers are not cut.
    return QString::number(n).rightJustified(5, u'0');
}

}  // namespace

tickets::SyndicateHeader syndicateHeader(int32_t memberCount) {
    tickets::SyndicateHeader h;
    // The record is written to disk byte for byte, so fields not set here, and any padding, need a
    // defined value.
    std::memset(&h, 0, sizeof h);
    h.Marker = tickets::kValidMarker;
    h.SharesMarker = tickets::kValidMarker;
    h.TotalShares = 100;
    h.SharePriceMarker = tickets::kValidMarker;
    h.SharePriceCents[0] = 125;
    h.SharePriceCents[1] = 60;
    h.MemberCount = memberCount;
    h.ChargePeriodWeeks = 13;
    h.ChargeLeadWeeks = 2;
    h.PayoutFromHits = 3;
    return h;
}

tickets::MemberRecord syndicateMember(const QString& name, int32_t shares, const QString& bankCode,
                                      const QString& account, const QString& land) {
    tickets::MemberRecord m;
    std::memset(&m, 0, sizeof m);
    m.Marker = tickets::kValidMarker;
    rt::putFixed(m.Name, name);
    rt::putFixed(m.Street, QStringLiteral("Weg 1"));
    rt::putFixed(m.PostCode, QStringLiteral("50667"));
    rt::putFixed(m.Town, QStringLiteral("Köln"));
    rt::putFixed(m.Phone, QString());
    rt::putFixed(m.Bank, QStringLiteral("Volksbank"));
    rt::putFixed(m.Account, account);
    rt::putFixed(m.Land, land);
    rt::putFixed(m.BankCode, bankCode);
    // Marks the texts as already converted, so that the member file does not mend them and write
    // the record back.
    m.ConvertedMarker = tickets::kValidMarker;
    m.SharesMarker = tickets::kValidMarker;
    m.Shares = shares;
    // Unlimited by default. A test that wants a period must clear this marker as well as fill in
    // the weeks.
    m.UnlimitedMarker = tickets::kValidMarker;
    m.Lotteries[0] = 1;
    m.Takes[tickets::matrixIndex(1, 1)] = 1;
    return m;
}

tickets::TicketNameRecord senderTicket() {
    tickets::TicketNameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Marker = tickets::kValidMarker;
    rt::putFixed(r.Name, QStringLiteral("TG Köln"));
    rt::putFixed(r.Street, QStringLiteral("Domplatz 1"));
    rt::putFixed(r.PostCode, QStringLiteral("50667"));
    rt::putFixed(r.Town, QStringLiteral("Köln"));
    rt::putFixed(r.Phone, QString());
    rt::putFixed(r.Bank, QStringLiteral("Sparkasse KölnBonn"));
    rt::putFixed(r.Account, QStringLiteral("123 456-7"));
    rt::putFixed(r.Land, QStringLiteral("D-"));
    rt::putFixed(r.BankCode, QStringLiteral("37050198"));
    r.SyndicateMarker = tickets::kValidMarker;
    r.ConvertedMarker = tickets::kValidMarker;
    return r;
}

SyndicateFixture::SyndicateFixture() {
    enterCountry(10);
    core::SelectGameForm(1, 1);
    core::State& c = core::state();
    c.TodayText = QStringLiteral("27.12.26");
    c.ProgramName = QStringLiteral("Numaris");
    c.ProgramTitle = QStringLiteral("Numaris 3.1b");
    // Agrees with the date above: 27.12.26 lies in week 52 of 2026, and years count from 1900.
    setWeek(126, 52);
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
}

void SyndicateFixture::setWeek(int16_t year, int16_t week) {
    core::State& c = core::state();
    c.CurrentWeekYear = year;
    c.CurrentWeekNumber = week;
    // The week is kept as numbers and as text, and both must change together. The year text has
    // all its digits, "126" and not "26".
    c.StartDrawWeekText = QString::number(week);
    c.StartDrawYearText = QString::number(year);
}

QString SyndicateFixture::dataFile(const QString& name) const {
    return QDir(rt::dataFolder()).filePath(name);
}

void SyndicateFixture::writeSyndicate(int32_t n, const tickets::TicketNameRecord& ticket,
                                      const tickets::SyndicateHeader& header,
                                      const std::vector<tickets::MemberRecord>& members) {
    // The file may still be open from an earlier call and is about to be truncated.
    closeSyndicate();
    QDir().mkpath(dataFile(folderOf(n)));
    QFile f(dataFile(folderOf(n) + QStringLiteral("/LOSNAMEN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header goes first as record 0, which makes the members' numbers start at 1.
    f.write(rt::recordToBytes(header));
    for (const tickets::MemberRecord& m : members) f.write(rt::recordToBytes(m));
    f.close();
    openSyndicate(n, ticket);
}

void SyndicateFixture::openSyndicate(int32_t n, const tickets::TicketNameRecord& ticket) {
    closeSyndicate();
    core::state().TicketFolder = folderOf(n) + u'\\';
    // The ticket is put in place directly, so no ticket file has to exist for this.
    tickets::state().CurrentTicketRecord = ticket;
    tickets::OpenMemberFile();
    // Works on the member file, so it has to follow the opening.
    tickets::CheckSyndicateMembers(0);
    shell::state().LoopIndex = n;
    tickets::state().MemberMode = true;
    core::state().TicketLevel = false;
}

void SyndicateFixture::closeSyndicate() {
    // Called twice in a row by writeSyndicate(), so it must also work with no file open.
    tickets::state().MemberMode = false;
    tickets::CloseMemberFile();
}

void SyndicateFixture::loadMember(int32_t m) {
    // Member mode makes LoadTicket() take m as a member's number and not as a ticket's.
    tickets::state().MemberMode = true;
    tickets::LoadTicket(m, 0);
}

QByteArray SyndicateFixture::memberFileBytes(int32_t n) const {
    QFile f(dataFile(folderOf(n) + QStringLiteral("/LOSNAMEN.DAT")));
    // A file that cannot be opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

tickets::MemberRecord SyndicateFixture::storedMember(int32_t n, int32_t m) const {
    const QByteArray all = memberFileBytes(n);
    // Records are 600 bytes long: member 2 occupies bytes 1200 to 1799, behind the header and
    // member 1.
    return rt::recordFromBytes<tickets::MemberRecord>(all.mid(600 * m, 600));
}

void SyndicateFixture::debitRun(int16_t periodWeeks, int16_t leadWeeks, bool offset) {
    shell::commandMap().CollectContributionsCommand = true;
    shell::commandMap().PayOutWinsCommand = false;
    // The run takes its weeks and the offsetting of wins from here, separately from the values in
    // the syndicate's header.
    syndicate::ServiceState& s = syndicate::serviceState();
    s.RunChargePeriodWeeks = periodWeeks;
    s.RunChargeLeadWeeks = leadWeeks;
    s.RunOffsetWins = offset;
}

void SyndicateFixture::creditRun() {
    // Collecting and paying out exclude each other, so both flags are set each time.
    shell::commandMap().CollectContributionsCommand = false;
    shell::commandMap().PayOutWinsCommand = true;
}

}  // namespace numaris::test
