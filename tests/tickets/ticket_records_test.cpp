/*
 * Checks how ticket records travel between memory and LOSNAMEN.DAT. A test prepares the file or
 * the record in memory, calls into tickets, and then compares tickets::state() with what is on
 * disk. Both sides matter, because a load may repair a record and write it back, and a save may
 * write something other than what memory holds. The calls take their input from the shared
 * CurrentTicketRecord and from switches in core::state() and tickets::state(), so these have to be
 * set before the call.
 */
#include "tickets/ticket_records.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/error_guard.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"

using namespace numaris;
using core::state;
using tickets::TicketNameRecord;

namespace {

// Decodes the fixed-width Land field. Callers trim the result before comparing it with a short
// text such as D-.
QString land(const TicketNameRecord& r) {
    return rt::getFixed(r.Land);
}

// Enters a ticket game on a test platform before the test body runs. Tests that loop over
// differing switches or countries declare a second TestPlatform inside the loop and enter the game
// again, so that each case starts from a newly entered game.
class TicketRecords : public ::testing::Test {
  protected:
    void SetUp() override { test::enterTicketGame(); }
    test::TestPlatform tp;
};

}  // namespace

// Ticket 1 is the one record put into the file, so 0 lies below the tickets, 2 directly behind the
// last one and 7 well past it. The unchanged file size shows that asking for a missing record does
// not extend the file.
TEST_F(TicketRecords, NeverWrittenNumberIsNotValidAndNothingIsRepaired) {
    test::putTicketRecord(1, test::ticketRecord(QStringLiteral("Erster")));
    const int64_t before = test::fileSize(QStringLiteral("LOSNAMEN.DAT"));
    for (int32_t n : {0, 2, 7}) {
        tickets::LoadTicket(n, -1);
        EXPECT_FALSE(tickets::state().RecordValid) << n;
        EXPECT_FALSE(tickets::state().SyndicateTicket) << n;
    }
    EXPECT_EQ(test::fileSize(QStringLiteral("LOSNAMEN.DAT")), before) << "a load writes nothing";
}

TEST_F(TicketRecords, OldParameterFileKeepsTheFourTextsInTheOemCodePage) {
    // Each round saves and reloads the same ticket. With OldParamFileFound set, the texts reach
    // the disk in code page 850 and ConvertedMarker is 0; without it they are stored in the
    // Windows set and the marker is 12345. Memory shows the same text either way.
    for (bool oldFile : {false, true}) {
        test::TestPlatform local;
        test::enterTicketGame();
        state().OldParamFileFound = oldFile;
        auto& t = tickets::state();
        t.CurrentTicketRecord =
            test::ticketRecord(QStringLiteral("Jürgen Müller"), QStringLiteral("Schloßallee 3"),
                               QStringLiteral("D-"), QStringLiteral("50667"), QStringLiteral("Köln"));
        rt::putFixed(t.CurrentTicketRecord.Bank, QStringLiteral("Bank für Süd"));
        tickets::SaveTicket(3);
        EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Name).trimmed(), QStringLiteral("Jürgen Müller"))
            << "the record in memory stays in the Windows set";

        // Ticket n is stored in record n + 1, each 500 bytes long, so ticket 3 is read from record
        // 4.
        const QByteArray stored = test::fileRecord(QStringLiteral("LOSNAMEN.DAT"), 500, 4);
        const TicketNameRecord onDisk = rt::recordFromBytes<TicketNameRecord>(stored);
        EXPECT_EQ(onDisk.Marker, 12345);
        if (oldFile) {
            // Name starts at byte 2, behind the two-byte Marker, and Street at byte 24, behind the
            // 22 bytes of Name. The ü of Jürgen has index 1 and the ß of Schloßallee index 5, so
            // bytes 3 and 29 are looked at.
            EXPECT_EQ(static_cast<uint8_t>(stored[2 + 1]), 129) << "ü in code page 850";
            EXPECT_EQ(static_cast<uint8_t>(stored[24 + 5]), 225) << "ß in code page 850";
            EXPECT_EQ(onDisk.ConvertedMarker, 0);
        } else {
            EXPECT_EQ(static_cast<uint8_t>(stored[2 + 1]), 0xFC);
            EXPECT_EQ(onDisk.ConvertedMarker, 12345);
        }
        // Emptied first, so that the texts compared below must come from the file and not from
        // what was in memory before the save.
        t.CurrentTicketRecord = TicketNameRecord{};
        tickets::LoadTicket(3, -1);
        EXPECT_TRUE(t.RecordValid);
        EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Name).trimmed(), QStringLiteral("Jürgen Müller"))
            << oldFile;
        EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Street).trimmed(), QStringLiteral("Schloßallee 3"));
        EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Town).trimmed(), QStringLiteral("Köln"));
        EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Bank).trimmed(), QStringLiteral("Bank für Süd"));
    }
}

// LoadTicket completes a prefix that lacks its hyphen, so PL becomes PL- even under country 10. An
// empty or unusable one such as 1X is replaced by the prefix of the active country: D- for 10, A-
// for 17, PL- for 18 and CH- for 19. A prefix that is already complete is kept, also a foreign one
// such as CH- or a lower-case one such as a-.
TEST_F(TicketRecords, LandIsRepairedAndSavedOnLoad) {
    struct Case {
        int16_t country;
        QString stored;
        QString loaded;
        bool saved;
    };
    const Case cases[] = {
        {10, "D", "D-", true},  {10, "CH-", "CH-", false}, {10, "", "D-", true},
        {17, "", "A-", true},   {19, "", "CH-", true},     {18, "", "PL-", true},
        {10, "1X", "D-", true}, {10, "a-", "a-", false},   {10, "PL", "PL-", true},
    };
    for (const Case& c : cases) {
        test::TestPlatform local;
        test::enterTicketGame(c.country);
        test::putTicketRecord(2, test::ticketRecord(QStringLiteral("Name"), QStringLiteral("Str"), c.stored));
        // The raw record is taken before and after the load to see whether a repair was written
        // back. An accepted prefix must leave all 500 bytes as they were.
        const QByteArray before = test::fileRecord(QStringLiteral("LOSNAMEN.DAT"), 500, 3);
        tickets::LoadTicket(2, -1);
        EXPECT_EQ(land(tickets::state().CurrentTicketRecord).trimmed(), c.loaded) << c.stored.toStdString();
        const QByteArray after = test::fileRecord(QStringLiteral("LOSNAMEN.DAT"), 500, 3);
        EXPECT_EQ(before != after, c.saved) << c.stored.toStdString();
        if (c.saved) {
            EXPECT_EQ(land(test::storedTicketRecord(2)).trimmed(), c.loaded);
        }
    }
}

// With TicketStateMode on, LoadTicket compares the stored country with the active country 10. The
// values 20, 0 and -3 are replaced by 10 and the ticket is valid. Country 5 is kept, and the
// ticket is refused unless IgnoreTicketCountry is set.
TEST_F(TicketRecords, CountryOfATicketUnderTicketStateMode) {
    struct Case {
        int16_t storedCountry;
        bool ignoreCountry;
        bool valid;
        int16_t countryAfter;
    };
    const Case cases[] = {
        {20, false, true, 10},  // repaired to the active country and saved
        {0, false, true, 10},  {-3, false, true, 10},
        {10, false, true, 10}, {5, false, false, 5},  // another German state
        {5, true, true, 5},                           // the country is not looked at
    };
    for (const Case& c : cases) {
        test::TestPlatform local;
        test::enterTicketGame(10);
        state().TicketStateMode = true;
        state().IgnoreTicketCountry = c.ignoreCountry;
        TicketNameRecord r = test::ticketRecord(QStringLiteral("Name"));
        r.CountryMarker = 12345;
        r.CountryId = c.storedCountry;
        test::putTicketRecord(4, r);
        tickets::LoadTicket(4, -1);
        EXPECT_EQ(tickets::state().RecordValid, c.valid) << c.storedCountry;
        // Read back from the file, because a repair made only in memory would be lost with the
        // next load. GetTicketCountry has to give the same number even when the ticket was
        // refused, as for 5 without the ignore switch.
        EXPECT_EQ(test::storedTicketRecord(4).CountryId, c.countryAfter) << c.storedCountry;
        EXPECT_EQ(tickets::GetTicketCountry(), c.countryAfter);
    }
}

// A country repair makes LoadTicket write the record back, and this write must change nothing but
// the country. An ordinary save stamps Marker with 12345, which would bring a deleted ticket back,
// and texts stored in the OEM set must reach the file in that set again.
TEST_F(TicketRecords, CountryRepairKeepsADeletedTicketDeletedAndOemTextsAsStored) {
    state().TicketStateMode = true;
    state().IgnoreTicketCountry = false;
    TicketNameRecord deleted = test::ticketRecord(QStringLiteral("Weg"));
    deleted.Marker = 0;
    deleted.CountryMarker = 12345;
    deleted.CountryId = 20;
    test::putTicketRecord(1, deleted);
    tickets::LoadTicket(1, -1);
    EXPECT_FALSE(tickets::state().RecordValid);
    EXPECT_EQ(test::storedTicketRecord(1).Marker, 0) << "a deleted ticket does not come back";

    state().OldParamFileFound = true;
    TicketNameRecord oem = test::ticketRecord(QStringLiteral("x"));
    // toCp850 gives the OEM bytes, and fromCp1252 turns them into characters that putFixed stores
    // as those same bytes. The field thus holds raw code page 850 text.
    rt::putFixed(oem.Name, rt::fromCp1252(rt::toCp850(QStringLiteral("Müller"))));
    oem.ConvertedMarker = 0;
    oem.CountryMarker = 12345;
    oem.CountryId = 25;
    test::putTicketRecord(2, oem);
    tickets::LoadTicket(2, -1);
    EXPECT_EQ(rt::getFixed(tickets::state().CurrentTicketRecord.Name).trimmed(), QStringLiteral("Müller"));
    const TicketNameRecord stored = test::storedTicketRecord(2);
    EXPECT_EQ(stored.CountryId, 10);
    // Memory now has the readable name, while the file must still hold the six OEM bytes, with 129
    // for the ü. A repair that saved the converted text as it stands in memory would change that
    // byte.
    EXPECT_EQ(QByteArray(stored.Name, 6), rt::toCp850(QStringLiteral("Müller")))
        << "converted once, not twice";
}

// SyndicateTicket has two sources. For a ticket it follows SyndicateMarker, so ticket 1 sets it
// and ticket 2 clears it again, and MarkSyndicateTicket can turn it on afterwards. In member mode
// it equals RecordValid.
TEST_F(TicketRecords, SyndicateFlagFollowsTheMarkerAndTheMemberRecord) {
    TicketNameRecord r = test::ticketRecord(QStringLiteral("Gemeinschaft"));
    r.SyndicateMarker = 12345;
    test::putTicketRecord(1, r);
    test::putTicketRecord(2, test::ticketRecord(QStringLiteral("Einzeln")));
    tickets::LoadTicket(1, 0);
    EXPECT_TRUE(tickets::state().SyndicateTicket);
    tickets::LoadTicket(2, 0);
    EXPECT_FALSE(tickets::state().SyndicateTicket);
    tickets::MarkSyndicateTicket();
    EXPECT_TRUE(tickets::state().SyndicateTicket);
    // True is reported as -1, so a caller has to test for nonzero and not compare with 1.
    EXPECT_EQ(tickets::IsSyndicateTicket(), -1);

    // Members: the flag is the record's validity.
    auto& t = tickets::state();
    // The folder is named and created before OpenMemberFile runs, and MemberMode is on before
    // SaveTicket, which then stores CurrentMemberRecord instead of the ticket record.
    state().TicketFolder = QStringLiteral("00001\\");
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    t.MemberMode = true;
    state().TicketLevel = false;
    tickets::OpenMemberFile();
    t.CurrentMemberRecord = tickets::MemberRecord{};
    rt::putFixed(t.CurrentMemberRecord.Name, QStringLiteral("Anna"));
    rt::putFixed(t.CurrentMemberRecord.Land, QStringLiteral("D-"));
    tickets::SaveTicket(1);
    // Member 1 was saved and member 2 was not. The order counts: the loop ends on member 2, and
    // the check behind it shows that loading a missing member leaves no marker of member 1 in
    // memory.
    for (int32_t m : {1, 2}) {
        tickets::LoadTicket(m, 0);
        EXPECT_EQ(t.SyndicateTicket, t.RecordValid) << m;
        EXPECT_EQ(t.RecordValid, m == 1);
    }
    EXPECT_EQ(t.CurrentMemberRecord.ConvertedMarker, 0) << "member 2 was never written";
    tickets::LoadTicket(1, 0);
    EXPECT_EQ(t.CurrentMemberRecord.ConvertedMarker, 12345) << "member texts stay in the Windows set";
}

// SaveTicket stamps what it writes and not the record in memory: Marker stays 0 and RecordValid
// stays false here, while ticket 5 on disk gets 12345. In delete mode the stamp is left out, which
// is how a Marker of 0 reaches the file.
TEST_F(TicketRecords, SaveLeavesTheRecordInMemoryAsItWas) {
    auto& t = tickets::state();
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Neu"));
    t.CurrentTicketRecord.Marker = 0;
    t.RecordValid = false;
    tickets::SaveTicket(5);
    EXPECT_EQ(t.CurrentTicketRecord.Marker, 0);
    EXPECT_FALSE(t.RecordValid);
    EXPECT_EQ(test::storedTicketRecord(5).Marker, 12345);

    t.DeleteMode = true;
    t.CurrentTicketRecord.Marker = 0;
    tickets::SaveTicket(5);
    EXPECT_EQ(test::storedTicketRecord(5).Marker, 0) << "a delete writes the record as prepared";
    t.DeleteMode = false;

    // The one undo copy: a second backup replaces the first.
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Eins"));
    tickets::BackupTicketRecord();
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Zwei"));
    tickets::BackupTicketRecord();
    t.CurrentTicketRecord = test::ticketRecord(QStringLiteral("Drei"));
    // With the title marked stale, RestoreTicketRecord brings back the record and also takes
    // AddressName from it, then clears the mark.
    state().TicketTitleStale = true;
    tickets::RestoreTicketRecord();
    EXPECT_EQ(rt::getFixed(t.CurrentTicketRecord.Name).trimmed(), QStringLiteral("Zwei"));
    EXPECT_EQ(t.AddressName, QStringLiteral("Zwei")) << "a stale title is rebuilt";
    EXPECT_FALSE(state().TicketTitleStale);
}

// Clearing a slot means setting its marker to 0 and leaving the values beside it alone. The
// markers are set beforehand, so that a slot left out by ClearGameFormSlots would be counted in
// set.
TEST_F(TicketRecords, ClearGameFormSlotsClearsAllThirteenMarkers) {
    auto& r = tickets::state().CurrentTicketRecord;
    r = test::ticketRecord(QStringLiteral("Slots"));
    for (auto& s : r.FormSlotsA) s.Marker = 12345;
    for (auto& s : r.FormSlotsB) s.Marker = 12345;
    for (auto& s : r.FormSlotsC) s.Marker = 12345;
    r.FormSlotKombiC.Marker = 12345;
    r.SpiraleFormMarker = 12345;
    r.FormValuesA[0] = 0x0A01;
    tickets::ClearGameFormSlots();
    int set = 0;
    for (auto& s : r.FormSlotsA) set += s.Marker != 0;
    for (auto& s : r.FormSlotsB) set += s.Marker != 0;
    for (auto& s : r.FormSlotsC) set += s.Marker != 0;
    set += r.FormSlotKombiC.Marker != 0;
    set += r.SpiraleFormMarker != 0;
    EXPECT_EQ(set, 0);
    EXPECT_EQ(r.FormValuesA[0], 0x0A01) << "the value words stay";

    // r is a reference into the shared state, so ClearGameFormSlots works on the very marker set
    // here and must leave it in member mode.
    tickets::state().MemberMode = true;
    r.SpiraleFormMarker = 12345;
    tickets::ClearGameFormSlots();
    EXPECT_EQ(r.SpiraleFormMarker, 12345) << "nothing in member mode";
}

// The highest number starts at 8. A larger n raises it in either mode, so 12 gives 12. A smaller n
// lowers it only when the first argument is -1: 3 then gives 3, while with 0 the 8 stays. The
// current number becomes n in each case.
TEST_F(TicketRecords, SetTicketCountLowersTheHighestNumberOnlyWhenAsked) {
    struct Case {
        int16_t always;
        int32_t n;
        int32_t highest;
    };
    const Case cases[] = {{0, 3, 8}, {-1, 3, 3}, {0, 12, 12}, {-1, 12, 12}};
    for (const Case& c : cases) {
        test::TestPlatform local;
        test::enterTicketGame();
        core::WinParRecord w = test::countryWinParRecord(10);
        w.HighestTicketNumber = 8;
        ASSERT_TRUE(test::writeWinPar(w));
        // The highest number is kept both in the WinPar file and in core::state(). Both start at 8
        // and must agree again after the call.
        state().HighestTicketNumber = 8;
        // With the file marked as closed, SetTicketCount has to manage the opening itself, and the
        // last check of the loop wants it closed again afterwards.
        state().WinParOpen = false;
        tickets::SetTicketCount(c.always, c.n);
        const core::WinParRecord stored = test::readWinPar();
        EXPECT_EQ(stored.CurrentTicketMarker, 12345);
        EXPECT_EQ(stored.CurrentTicketNumber, c.n);
        EXPECT_EQ(stored.HighestTicketNumber, c.highest) << c.always << " " << c.n;
        EXPECT_EQ(state().HighestTicketNumber, c.highest);
        EXPECT_FALSE(state().WinParOpen);
    }
}

// A names file that cannot be opened for reading and writing stops every load and save with the
// record-file message: no empty record passes for the ticket and no typed name is dropped silently.
TEST_F(TicketRecords, AnUnusableNamesFileIsReportedAndNothingPassesAsDone) {
    test::putTicketRecord(1, test::ticketRecord(QStringLiteral("Erster")));
    QFile file(test::dataPath(QStringLiteral("LOSNAMEN.DAT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    struct Fault {
        int number;
        const char* cause;
    } const faults[] = {{70, "Die Datei ist schreibgeschützt."},
                        {75, "Die Datei kann nicht geöffnet werden."}};
    struct Operation {
        const char* name;
        std::function<void()> run;
    } const operations[] = {
        {"load", [] { tickets::LoadTicket(1, -1); }},
        {"typed name saved",
         [] {
             rt::putFixed(tickets::state().CurrentTicketRecord.Name, QStringLiteral("Neuer Name"));
             tickets::SaveTicket(1);
         }},
    };
    for (const Fault& fault : faults) {
        for (const Operation& op : operations) {
            SCOPED_TRACE(testing::Message() << fault.number << " " << op.name);
            // The fault is raised when the file is opened, so a file still open from an earlier
            // call would hide it. Closing it forces the next load or save to open it again.
            tickets::CloseTicketNameFile();
            // Returns the error number for opening LOSNAMEN.DAT and 0, meaning no fault, for
            // everything else. The lambda holds fault by reference, so it is replaced by an empty
            // hook before the round ends.
            rt::setRecordFaultHook([&](const QString& path, rt::RecordOp kind, int64_t) {
                return kind == rt::RecordOp::Open && path.endsWith(QStringLiteral("LOSNAMEN.DAT"))
                           ? fault.number
                           : 0;
            });
            tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                           QStringLiteral("Fehler in der Datei 'LOSNAMEN.DAT':"), 0);
            // RunGuarded shows the error as a message and returns false. ProgramEnding stays
            // false, so the failure ends the operation and not the program.
            EXPECT_FALSE(shell::RunGuarded(QStringLiteral("Test"), op.run));
            ASSERT_TRUE(tp.interaction().allConsumed());
            // The heading names the file, and the line after it gives the cause belonging to the
            // number: 70 for write-protected, 75 for a file that cannot be opened.
            EXPECT_EQ(tp.interaction().asked().back().lines.value(1), QString::fromUtf8(fault.cause));
            EXPECT_FALSE(state().ProgramEnding);
            rt::setRecordFaultHook({});
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The whole content is compared, so even a partly written name from the save operation
            // would show.
            EXPECT_EQ(file.readAll(), before);
            file.close();
        }
    }
    // Usable again, the ticket is there as it was.
    tickets::LoadTicket(1, -1);
    EXPECT_TRUE(tickets::state().RecordValid);
    EXPECT_EQ(rt::getFixed(tickets::state().CurrentTicketRecord.Name).trimmed(), QStringLiteral("Erster"));
}
