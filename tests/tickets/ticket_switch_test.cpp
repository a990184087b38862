/*
 * Drives switching, creating, locking and deleting tickets through scripted dialogs, then checks
 * core::state(), the ticket folders and the stored records. A test queues the expected dialogs and
 * messages first, in the order in which they will appear, and then calls SelectTicket or
 * DeleteTicket, which works through that queue. allConsumed() shows that no expected question was
 * left out. The last argument of expectMessage picks the button: in the questions with three
 * answers 0 is Ja, 1 is Nein and 2 is Abbrechen.
 */
#include "tickets/ticket_switch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <random>

#include "core/country.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/error_guard.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/popup_path.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/patterns.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_country.h"
#include "tickets/ticket_delete.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

using namespace numaris;
using tickets::TicketNumberForm;

namespace {

// Starts with tickets 1 to 3, named Schein 1 to Schein 3, with ticket 1 loaded and 3 as the
// highest number. The numbers 7, 8 and 9 used by the tests are therefore still free.
class Switching : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::enterStoredTicketGame());
        core::state().HighestTicketNumber = 3;
        for (int n = 1; n <= 3; ++n) addTicket(n);
        tickets::LoadTicket(1, -1);
        // These are the values for the switch command. The title appears again on the plain
        // confirmation of a switch, and the tests that delete replace the id with 6003.
        core::state().CommandId = 6001;
        core::state().CommandTitle = QStringLiteral("Spielschein wechseln");
    }
    static void addTicket(int n) { test::addTicket(n, QStringLiteral("Schein %1").arg(n)); }
    // Creates a file of one byte. The folder has to exist already, because opening for writing
    // creates the file but no directory. A failed ASSERT_TRUE leaves only this helper; the calling
    // test runs on with the failure recorded.
    static void touch(const QString& name) {
        QFile f(test::dataPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The number dialog answered with `typed` and OK.
    void typeNumber(const QString& typed) {
        // The handler runs later, when SelectTicket opens the dialog, so it captures typed by
        // value. The form comes as a pointer inside a std::any, and the cast has to name exactly
        // that pointer type or it throws.
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [typed](const platform::Prompt& p) {
            auto& f = *std::any_cast<TicketNumberForm*>(p.context);
            f.setField(typed);
            f.ok();
            return platform::Reply{};
        });
    }
    // Leaves the number dialog with Esc. It is queued after a Nein, which brings the number dialog
    // up a second time.
    void escNumber() {
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
            std::any_cast<TicketNumberForm*>(p.context)->esc();
            return platform::Reply{};
        });
    }
    test::TestPlatform tp;
};

}  // namespace

// Number 7 has no folder and lies above the highest number 3, so SelectTicket asks before it
// creates anything. After Ja the new ticket has to be known everywhere: folder 00007 exists, the
// WinPar file names 7 as the current ticket, and the highest number rises from 3 to 7.
TEST_F(Switching, ANewTicketIsCreatedAfterTheQuestion) {
    auto& c = core::state();
    typeNumber("7");
    tp.interaction().expectMessage("HINWEIS", "Spielschein Nummer 7 existiert noch nicht!", 0);
    tp.interaction().expectMessage("", "Spielschein 7 hat folgende Spiele:", 0);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto& asked = tp.interaction().asked();
    // asked[0] is the number dialog and asked[1] the question about creating, so the size is
    // asserted before the index is used.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[1].lines.value(1), QStringLiteral("Neuen Spielschein mit Nummer 7 anlegen?"));
    // The same number has two forms: the folder is padded with zeros to five digits, while the
    // text for display has a blank in front of a single digit.
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00007\\"));
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 7"));
    EXPECT_TRUE(QFileInfo(test::dataPath("00007")).isDir());
    EXPECT_EQ(test::readWinPar().CurrentTicketNumber, 7);
    EXPECT_EQ(c.HighestTicketNumber, 7);
    EXPECT_EQ(c.ContinueFlag, -1);
}

// With SyndicateCommand set, the same path speaks of a Tipp-Gemeinschaft. The answer is Abbrechen,
// and the missing folder shows that nothing is created before the question is answered.
TEST_F(Switching, InTheSyndicateMenuTheQuestionNamesTheSyndicate) {
    core::state().SyndicateCommand = true;
    typeNumber("7");
    tp.interaction().expectMessage("HINWEIS", "Tipp-Gemeinschaft Nummer 7 existiert noch nicht!", 2);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto& asked = tp.interaction().asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[1].lines.value(1), QStringLiteral("Neue Tipp-Gemeinschaft mit Nummer 7 anlegen?"));
    EXPECT_FALSE(QFileInfo(test::dataPath("00007")).exists());
}

// Nein returns to the number dialog, so an Esc has to be queued behind it. Abbrechen ends the
// command at once and needs no further dialog. After both, ticket 1 is still current in the folder
// name as well as in the loaded record.
TEST_F(Switching, NoAndAbbrechenToTheCreation) {
    auto& c = core::state();
    typeNumber("8");
    tp.interaction().expectMessage("HINWEIS", "existiert noch nicht", 1);
    escNumber();  // "Nein": the number dialog again
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed());
    typeNumber("8");
    tp.interaction().expectMessage("HINWEIS", "existiert noch nicht", 2);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
    EXPECT_FALSE(QFileInfo(test::dataPath("00008")).exists());
    EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Schein 1"));
}

// The fixture stored no record for ticket 9, but a file in folder 00009 is enough for it to exist.
// The question about creating is therefore skipped and only the message with its games follows.
TEST_F(Switching, AFolderWithAFileCountsAsATicketAndTheSameTicketChangesNothing) {
    auto& c = core::state();
    QDir().mkpath(test::dataPath("00009"));
    touch("00009/LO49STDS.GER");
    typeNumber("9");
    tp.interaction().expectMessage("", "Spielschein 9 hat", 0);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00009\\"));
    // Typing the number of the active ticket ends the command after the number dialog: the count
    // of prompts grows by exactly one, with no confirmation.
    const size_t before = tp.interaction().asked().size();
    typeNumber("9");
    tickets::SelectTicket(-1, " 9");
    EXPECT_EQ(tp.interaction().asked().size(), before + 1);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00009\\"));
}

// With SyndicateTitleFormSwitch off, the message listing the games gives way to a plain
// confirmation, and Shift leaves that out as well. The single prompt counted in the first half is
// the number dialog itself.
TEST_F(Switching, WithoutTheContentsSwitchAndWithShiftNothingIsAsked) {
    auto& c = core::state();
    auto& t = tickets::state();
    c.SyndicateTitleFormSwitch = false;  // "/NDG"
    t.ShiftAtTicketPanel = true;
    typeNumber("2");
    tickets::SelectTicket(-1, " 1");
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00002\\"));
    // Without Shift the plain confirmation of the switch.
    t.ShiftAtTicketPanel = false;
    // Nein to the plain confirmation also leads back to the number dialog. The Esc then keeps
    // ticket 2, which the first half of the test had switched to.
    typeNumber("3");
    tp.interaction().expectMessage("Spielschein wechseln", "Spielschein 3 für", 1);
    escNumber();
    tickets::SelectTicket(-1, " 2");
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00002\\"));
}

// A LockState of -1 means locked and 0 means free. The switch has to do both halves, releasing
// ticket 1 and locking ticket 3, or the ticket left behind would remain locked to this user.
TEST_F(Switching, TheLockMovesToTheNewTicket) {
    auto& c = core::state();
    c.MultiUserLocking = true;
    c.WindowsOwner = QStringLiteral("Max");
    // Locked by hand, because the fixture loaded ticket 1 before MultiUserLocking was turned on.
    tickets::LockTicket(1);
    ASSERT_EQ(test::storedTicketRecord(1).LockState, -1);
    c.SyndicateTitleFormSwitch = false;
    tickets::state().ShiftAtTicketPanel = true;
    typeNumber("3");
    tickets::SelectTicket(-1, " 1");
    EXPECT_EQ(test::storedTicketRecord(1).LockState, 0);
    EXPECT_EQ(test::storedTicketRecord(3).LockState, -1);
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(3).LockOwner, 43),
              QStringLiteral("Max/@TESTHOST:4711"));
}

// Ticket 2 is assigned to country 2, Bayern, while country 10 is active. LoadTicket alone would
// just report such a ticket as not valid; SelectTicket names the country and asks whether to
// switch all the same. Abbrechen leaves ticket 1 active.
TEST_F(Switching, ATicketOfAnotherCountryIsAskedFor) {
    auto& c = core::state();
    c.TicketStateMode = true;
    c.IgnoreTicketCountry = false;
    auto r = test::storedTicketRecord(2);
    r.CountryMarker = 12345;
    r.CountryId = 2;
    test::putTicketRecord(2, r);
    touch("00002/LO49STDS.G02");
    typeNumber("2");
    tp.interaction().expectMessage("HINWEIS", "ist nicht dem aktiven Land zugeordet!", 2);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed());
    const auto& q = tp.interaction().asked().back();
    EXPECT_EQ(q.lines.value(3), QStringLiteral("Zugeordnetes Land: 'Bayern'"));
    EXPECT_EQ(q.lines.value(5), QStringLiteral("Trotzdem wechseln?"));
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
}

// ChangeTicketCountry is taken through three situations on the same state, so the order of the
// blocks matters. In edit mode the active country stays 10 and only ticket 2 gets country 2.
// Outside it the active country changes from 10 to 2, both German, and then to 19, which is
// another lottery.
TEST_F(Switching, TheCountryOfATicketAndTheActiveCountry) {
    auto& c = core::state();
    auto& t = tickets::state();
    // While the ticket data are edited only the record changes.
    core::state().TicketDataEditMode = true;
    t.SelectedNumberText = QStringLiteral("00002");
    tickets::LoadTicket(2, -1);
    tickets::ChangeTicketCountry(2);
    EXPECT_EQ(c.CountryNumber, 10);
    EXPECT_EQ(test::storedTicketRecord(2).CountryId, 2);
    EXPECT_EQ(test::storedTicketRecord(2).CountryMarker, 12345);
    EXPECT_EQ(tickets::EditedTicketCountry(), 2);
    core::state().TicketDataEditMode = false;
    // Between German states the game stays as it is; with the state in the names the tip file is
    // opened again.
    c.StateFileNames = true;
    c.StateFileSwitch = true;  // "/ML"
    // Set to 1 so that the reset to 0, which comes with the change to country 19, can be seen.
    c.GameForm = 1;
    tickets::ChangeTicketCountry(2);
    EXPECT_EQ(c.CountryNumber, 2);
    EXPECT_TRUE(c.ReopenTipFile);
    EXPECT_EQ(test::readWinPar().CountryNumber, 2);
    // To Schweiz: another lottery.
    tickets::ChangeTicketCountry(19);
    EXPECT_TRUE(c.SwitzerlandActive);
    EXPECT_TRUE(c.ReopenParFile);
    EXPECT_EQ(c.GameForm, 0);
    EXPECT_EQ(c.NumberRange, c.GameFormRanges[1]);
    EXPECT_EQ(test::readWinPar().CountryNumber, 19);
    tickets::ChangeTicketCountry(19);  // the same again: nothing
    EXPECT_EQ(c.CountryNumber, 19);
    // The comparison is made with the active country, which is 19 by now, so 10 counts as a
    // different lottery.
    EXPECT_TRUE(tickets::LotteryChanged(10, true));
}

// The two switches set the scope of a deletion. With DeleteAllGameTypes alone, the .GER files go,
// three of the six created here, and the record keeps its Marker. With DeleteAllCountries as well,
// the whole folder goes and the Marker becomes 0.
TEST_F(Switching, DeletingKeepsWhatTheScopeDoesNotName) {
    auto& c = core::state();
    auto& t = tickets::state();
    t.DeleteMode = true;
    core::state().CommandId = 6003;
    for (const char* n : {"00002/A.GER", "00002/LO49STDS.GER", "00002/LO49SYSM.GER", "00002/MEIN.DAT",
                          "00002/LOSNAMEN.DAT", "00002/LO45STDS.AUS"})
        touch(QString::fromLatin1(n));
    t.DeleteAllGameTypes = true;
    t.DeleteAllCountries = false;
    tp.interaction().expectMessage("", "Spielschein 2 für", 0);
    tp.interaction().expectMessage("HINWEIS", "Trotzdem löschen?", 0);
    // DeleteTicket takes the number by reference and writes back the ticket to go on with. After
    // these deletions that is 1, so the variable has to be filled again before each call.
    QString number = QStringLiteral("2");
    tickets::DeleteTicket(number);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    QStringList left = rt::listFiles(test::dataPath("00002"), "*");
    EXPECT_EQ(left, (QStringList{"LO45STDS.AUS", "LOSNAMEN.DAT", "MEIN.DAT"}));
    EXPECT_EQ(test::storedTicketRecord(2).Marker, 12345);
    EXPECT_EQ(number, QStringLiteral("1"));
    // Everything: the folder goes and the record is deleted.
    t.DeleteAllCountries = true;
    tp.interaction().expectMessage("", "Spielschein 2 für", 0);
    tp.interaction().expectMessage("HINWEIS", "Trotzdem löschen?", 0);
    number = QStringLiteral("2");
    tickets::DeleteTicket(number);
    EXPECT_FALSE(QFileInfo(test::dataPath("00002")).exists());
    EXPECT_EQ(test::storedTicketRecord(2).Marker, 0);
    tickets::LoadTicket(2, -1);
    EXPECT_FALSE(t.RecordValid);
    // The highest ticket: the highest number comes down.
    tp.interaction().expectMessage("", "Spielschein 3 für", 0);
    // Ticket 2 is already gone at this point. When 3 goes too, the highest number must pass over
    // the gap and end at 1, not at 2.
    number = QStringLiteral("3");
    tickets::DeleteTicket(number);
    EXPECT_EQ(c.HighestTicketNumber, 1);
    EXPECT_EQ(number, QStringLiteral("1"));
    // Ticket 1 is never deleted; a missing one is refused.
    tp.interaction().expectMessage("HINWEIS", "kann nicht gelöscht werden!", 0);
    // Both refusals come with a single message and no confirmation before it. Here the record of
    // ticket 1 must keep its Marker.
    number = QStringLiteral("1");
    tickets::DeleteTicket(number);
    EXPECT_EQ(test::storedTicketRecord(1).Marker, 12345);
    tp.interaction().expectMessage("HINWEIS", "existiert nicht!", 0);
    number = QStringLiteral("5");
    tickets::DeleteTicket(number);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

// kEnter stands for pressing Enter, which takes the default button of a message. The results have
// to match those of an explicit Ja: ticket 7 is created and entered, then ticket 3 is entered, and
// at last ticket 2 is deleted.
TEST_F(Switching, EnterAnswersJaToCreatingSwitchingAndDeleting) {
    auto& c = core::state();
    auto& t = tickets::state();
    constexpr int enter = test::ScriptedInteraction::kEnter;
    typeNumber("7");
    tp.interaction().expectMessage("HINWEIS", "Spielschein Nummer 7 existiert noch nicht!", enter);
    tp.interaction().expectMessage("", "Spielschein 7 hat folgende Spiele:", enter);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00007\\"));
    // The plain confirmation of a switch.
    c.SyndicateTitleFormSwitch = false;
    typeNumber("3");
    tp.interaction().expectMessage("Spielschein wechseln", "Spielschein 3 für", enter);
    tickets::SelectTicket(-1, " 7");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00003\\"));
    // The confirmation of a deletion.
    t.DeleteMode = true;
    core::state().CommandId = 6003;
    t.DeleteAllGameTypes = t.DeleteAllCountries = true;
    tp.interaction().expectMessage("", "Spielschein 2 für", enter);
    QString number = QStringLiteral("2");
    tickets::DeleteTicket(number);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::storedTicketRecord(2).Marker, 0);
}

// The expected message gives only the end of the text, which would fit any spacing in front of the
// number. The full line is therefore compared as well.
TEST_F(Switching, AMissingTicketIsNamedWithOneBlankBeforeItsNumber) {
    tickets::state().DeleteMode = true;
    core::state().CommandId = 6003;
    tp.interaction().expectMessage("HINWEIS", "existiert nicht!", 0);
    QString number = QStringLiteral("12");
    tickets::DeleteTicket(number);
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(tp.interaction().asked()[0].lines.value(0), QStringLiteral("Schein 12 existiert nicht!"));
}

// The last argument is a file name whose two parts act as the pattern. The first flag frees the
// part before the dot, so LO49STDS.GER also selects A.GER; the second frees the extension and adds
// LO49STDS.AUS. With both, five of the seven names remain, because .. and a/b.GER are no plain
// names and drop out under any flags.
TEST_F(Switching, DeletePatternsNameOnlyPlainFilesOfTheFolder) {
    const QStringList names = {"A.GER", "LO49STDS.GER", "LO49STDS.AUS", "X", "..", "a/b.GER", "LO49SYSS.G10"};
    EXPECT_EQ(tickets::namesToDelete(names, true, false, "LO49STDS.GER"),
              (QStringList{"A.GER", "LO49STDS.GER"}));
    EXPECT_EQ(tickets::namesToDelete(names, false, false, "LO49STDS.GER"), (QStringList{"LO49STDS.GER"}));
    EXPECT_EQ(tickets::namesToDelete(names, false, true, "LO49STDS.GER"),
              (QStringList{"LO49STDS.GER", "LO49STDS.AUS"}));
    EXPECT_EQ(tickets::namesToDelete(names, true, true, "LO49STDS.GER").size(), 5);
    // The fixed seed makes a failing round repeatable. Whatever names and pattern go in, each name
    // that comes out must be a plain one, since a separator or a wildcard in it could reach more
    // than one file of the folder.
    std::mt19937 rnd(110);
    // The blank behind \x01 ends the hex escape. Without it the 9 would be read as a further hex
    // digit.
    const QString alphabet = QStringLiteral("AO.*?/\\:\x01 9");
    for (int i = 0; i < 500; ++i) {
        QStringList random;
        for (int k = 0; k < 6; ++k) {
            QString s;
            // The limit is drawn again on each pass, so a name has between 0 and 13 characters and
            // may be empty.
            for (int j = 0; j < static_cast<int>(rnd() % 14); ++j)
                s += alphabet[static_cast<int>(rnd() % alphabet.size())];
            random << s;
        }
        // The first random name also serves as the pattern, so the pattern can contain separators
        // and wildcards too.
        for (const QString& n : tickets::namesToDelete(random, rnd() % 2, rnd() % 2, random.value(0)))
            EXPECT_TRUE(rt::isPlainName(n)) << n.toStdString();
    }
}

// A full disk while ticket 8 is made: the record-file message says so, the half-made ticket (its
// torn record and its folder) is gone, and the program goes on with the ticket it had.
TEST_F(Switching, AFullDiskWhileCreatingATicketLeavesNoHalfMadeTicket) {
    auto& c = core::state();
    const int64_t namesSize = QFileInfo(test::dataPath("LOSNAMEN.DAT")).size();
    // Fails only the write of record 9, the place of ticket 8, because ticket n is stored in
    // record n + 1. The 96 bytes appended here must be cut off again, which the later comparison
    // with namesSize checks. Error 61 is the one reported as a full disk.
    rt::setRecordFaultHook([](const QString& path, rt::RecordOp op, int64_t record) {
        if (op != rt::RecordOp::Write || !path.endsWith("LOSNAMEN.DAT") || record != 9) return 0;
        // The disk fills up in the middle of the record: 96 of its bytes reach the file.
        QFile names(path);
        if (names.open(QIODevice::Append)) names.write(QByteArray(96, 'x'));
        return 61;
    });
    typeNumber("8");
    tp.interaction().expectMessage("HINWEIS", "existiert noch nicht", 0);
    tp.interaction().expectMessage("FEHLER", "Fehler in der Datei 'LOSNAMEN.DAT':", 0);
    EXPECT_FALSE(shell::RunGuarded("Test", [] { tickets::SelectTicket(-1, " 1"); }));
    rt::setRecordFaultHook({});
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1), QStringLiteral("Der Datenträger ist voll."));
    EXPECT_FALSE(QFileInfo::exists(test::dataPath("00008")));
    EXPECT_EQ(QFileInfo(test::dataPath("LOSNAMEN.DAT")).size(), namesSize);
    EXPECT_FALSE(c.ProgramEnding);
    // Memory has to return to ticket 1 together with the files. If the folder or the loaded record
    // still belonged to ticket 8, later work would go to a ticket that no longer exists.
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
    EXPECT_EQ(rt::getTrimmedText(tickets::state().CurrentTicketRecord.Name, 22), QStringLiteral("Schein 1"));

    // With room on the disk again the ticket is made.
    typeNumber("8");
    tp.interaction().expectMessage("HINWEIS", "existiert noch nicht", 0);
    tp.interaction().expectMessage("", "Spielschein 8 hat folgende Spiele:", 0);
    tickets::SelectTicket(-1, " 1");
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00008\\"));
}

// Walks through the nested pop-up and reads back form, type and system. The game starts as 1, 2,
// 3. An empty path chooses nothing and keeps these values, Mittwoch with Normalspiel gives form 2
// and type 1, and Auswahlwette with Vollsystem and 6 aus 8 gives 3, 2, 2.
TEST(GameFormPopup, TakesTheGameChosenThroughTheSubMenusOrKeepsTheOldOne) {
    struct Case {
        QStringList path;
        int16_t form, type, system;  // system 0: a normal game, any
    };
    const Case cases[] = {
        {{}, 1, 2, 3},
        {{"Lotto am Mittwoch", "Normalspiel"}, 2, 1, 0},
        {{"Auswahlwette", "Vollsystem", "6 aus 8"}, 3, 2, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path.join(" > ").toStdString());
        test::TestPlatform tp;
        // The pattern tables, the country and the game menus are set up before the pop-up is
        // opened, because its entries are those of the games available in that country.
        systems::InitPatternTables();
        test::enterCountry(1);
        core::BuildGameMenus();
        auto& c = core::state();
        core::SelectGameForm(1, 2);
        c.GameType = 2;
        c.SystemIndex = 3;
        c.GameTypeLimit = 3;
        platform::Prompt seen;
        // seen receives the prompt, so that its top-level lines can be checked afterwards. The
        // ampersands in those lines mark the shortcut letters and are left out of the names in
        // path.
        test::choosePopupPath(tp.interaction(), k.path, &seen);
        tickets::ChooseGameFormPopup();
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(c.GameForm, k.form);
        EXPECT_EQ(c.GameType, k.type);
        if (k.system > 0) {
            EXPECT_EQ(c.SystemIndex, k.system);
        }
        EXPECT_EQ(seen.lines, (QStringList{"Lotto am &Samstag", "Lotto am &Mittwoch", "&Auswahlwette"}));
        // Only the entries hidden for the pop-up come back.
        EXPECT_TRUE(shell::menuVisible(QStringLiteral("Spielmode"), 3));
        EXPECT_FALSE(shell::menuVisible(QStringLiteral("Spielmode"), 4));
    }
}
