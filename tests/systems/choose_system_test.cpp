// Choosing a system file through the dialog: the checks of the chosen file, new files, the runs over
// a ticket's systems.
#include "systems/choose_system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <random>

#include "core/standin_log.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_rows.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

using Controller = systems::FileDialogController;

// The dialog takes the file `stored` (folder text and name) as an OK would.
platform::Reply take(const platform::Prompt& p, const QString& stored, bool scheme, int16_t selection) {
    // The context of the prompt must hold exactly a Controller pointer; std::any_cast throws for
    // any other type.
    auto* d = std::any_cast<Controller*>(p.context);
    auto& y = systems::state();
    auto& c = core::state();
    c.SystemPath = stored;
    // Without a backslash lastIndexOf gives -1, so mid(0) keeps the whole text. For
    // "00001\\07-00120.PLH" the backslash is at 5 and the name starts at 6.
    y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
    // The file counts as an own system at first; a test offering a guarantee system must set the
    // flags after this call, because they are cleared here.
    y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
    y.SchemeSystem = scheme;
    y.SelectionCount = selection;
    // -1 is the value the tests expect after a file was taken, 0 the value after a cancelled
    // dialog. It is set before the dialog closes.
    c.ContinueFlag = -1;
    d->CloseDialog();
    return platform::Reply{};
}

// Ends the dialog as the Esc key does; the tests then find ContinueFlag at 0. It also ends the
// repetition when ChooseSystemFile shows the dialog again after an error message.
platform::Reply cancel(const platform::Prompt& p) {
    std::any_cast<Controller*>(p.context)->escClick();
    return platform::Reply{};
}

// The dialog answers once with `take` for the file `stored`.
void offerFile(test::TestPlatform& tp, const QString& stored, bool scheme, int16_t selection) {
    // The arguments are captured by value because the answer runs later, inside ChooseSystemFile,
    // when the string passed by the caller may be gone.
    tp.interaction().expectDialog("GetFiles", [stored, scheme, selection](const platform::Prompt& p) {
        return take(p, stored, scheme, selection);
    });
}

// A normal system of 42 rows, open as the ticket's system, with four header records and twelve games
// a slip.
void openSystemOf42Rows() {
    auto& c = core::state();
    auto& y = systems::state();
    test::writeDataFile("00-00042.DAT", test::normalSystem(42));
    // Path and name must stand in the state before the file is opened, since OpenSystemFile takes
    // no arguments. A path without a folder means the data folder.
    c.SystemPath = "00-00042.DAT";
    y.CurrentFileName = "00-00042.DAT";
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    // Header and row count are entered by hand, because this helper opens the file without
    // ChooseSystemFile. They have to match the file written above: four header records and 42
    // rows.
    y.HeaderRecordCount = 4;
    y.SystemRowCount = 42;
    c.GamesPerTicket = 12;
}

// The dialog loaded and activated as GetFiles shows it.
void openDialog(Controller& d) {
    // The order is that of a shown form: load, visible, activate. The flag is set by hand as there
    // is no window; tests later read it to see whether a click closed the dialog.
    d.load();
    d.visible = true;
    d.activate();
}

// A new own scheme of 8 numbers started in the opened dialog.
void openNewScheme(Controller& d) {
    // The selection has to be entered before the click on the new entry, which takes the number of
    // rows from it: 6 out of 8 gives 28 rows.
    openDialog(d);
    d.auswahlChange("8");
    d.newClick();
}

// Sets up the editing of own schemes in ticket 00001. New files then get the ending .PLH and go to
// the ticket folder, as the tests below expect. It needs a living TestPlatform.
void ownSchemeFunction() {
    test::systemSearchFolders();
    auto& c = core::state();
    c.OwnSystemMode = true;
    systems::state().SchemeEditMode = true;
    core::state().CommandTitle = "Auswahlsystem bearbeiten";
}

}  // namespace

TEST(ChooseSystemFile, EmptyFilesForEditingAndForPrinting) {
    test::TestPlatform tp;
    ownSchemeFunction();
    test::writeDataFile("00001\\07-00120.PLH", QByteArray());
    offerFile(tp, "00001\\07-00120.PLH", true, 7);
    // The argument 0 asks for a file to edit, where an empty one is allowed; -1 further down asks
    // for one to print, which must have rows.
    systems::ChooseSystemFile(0);
    auto& y = systems::state();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(y.SystemRowCount, 0);
    EXPECT_TRUE(y.SystemFileOpen);
    EXPECT_EQ(y.SystemFileNo, 9);
    // Opening the empty file for editing writes its four header records at once. The selection 7
    // given by the dialog becomes AUSW07, and the row count is 0.
    EXPECT_EQ(test::readDataFile("00001\\07-00120.PLH"),
              test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) + test::textRecord("AUSW07", 6) +
                  test::textRecord("0", 6));
    EXPECT_EQ(y.LastChosenPath, "00001\\07-00120.PLH");

    // For printing the empty file is deleted and reported; the user gives up.
    systems::CloseSystemFile();
    test::writeDataFile("00001\\07-00120.PLH", QByteArray());
    offerFile(tp, "00001\\07-00120.PLH", true, 7);
    tp.interaction().expectMessage("FEHLER", " hat keine Daten!", 0);
    // After the message ChooseSystemFile shows the dialog again, so a second answer is queued; the
    // cancel ends the repetition.
    tp.interaction().expectDialog("GetFiles", cancel);
    systems::ChooseSystemFile(-1);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\07-00120.PLH")));
    EXPECT_FALSE(y.SystemFileOpen);
    // Holds only if the message and the second dialog really came, as an answer left in the queue
    // would make it false.
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(ChooseSystemFile, StrayBytesAndTheDeclaredCount) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    core::state().CommandTitle = "Drucken";
    core::state().MaxTipsPerTicket = 12;
    const QByteArray ready = test::normalSystem(3);
    // One surplus byte at the end is accepted and the three rows are counted as usual; two surplus
    // bytes, as in the next step, make the structure wrong.
    test::writeDataFile("00-00003.DAT", ready + "x");
    offerFile(tp, "00-00003.DAT", false, 0);
    systems::ChooseSystemFile(-1);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(systems::state().SystemRowCount, 3);
    // Three rows fit on one slip of up to twelve games.
    EXPECT_EQ(core::state().TicketCount, 1);

    test::writeDataFile("00-00003.DAT", ready + "xy");
    offerFile(tp, "00-00003.DAT", false, 0);
    tp.interaction().expectMessage("FEHLER", " hat falsche Struktur!", 0);
    tp.interaction().expectDialog("GetFiles", cancel);
    systems::ChooseSystemFile(-1);
    EXPECT_EQ(core::state().ContinueFlag, 0);

    // An own scheme whose name declares more rows than it holds.
    ownSchemeFunction();
    // The name promises 420 rows after the hyphen, the file holds 300. Both numbers are kept
    // apart: SystemRowCount follows the content, DeclaredRowCount the name. No message is queued,
    // so the difference has to pass without a prompt.
    test::writeDataFile("07-420.PLH", test::schemeSystem(7, 300));
    offerFile(tp, "07-420.PLH", true, 7);
    systems::ChooseSystemFile(0);
    EXPECT_EQ(systems::state().SystemRowCount, 300);
    EXPECT_EQ(systems::state().DeclaredRowCount, 420);
}

TEST(ChooseSystemFile, AGuaranteeSystemUnderAVewPlayForm) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    // Must follow systemSearchFolders, which itself enters the game 1, 1, 1 and would replace this
    // choice.
    test::enterSystemGame(1, 3, 1);
    core::state().CommandTitle = "Drucken";
    // The precondition of the test: if the flag were already set here, the last check would prove
    // nothing.
    ASSERT_FALSE(systems::state().NormalPlayFlag);
    test::writeDataFile("SYSTEM10.3_3", test::guaranteeFile(1, 30));
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        take(p, "SYSTEM10.3_3", true, 10);
        auto& y = systems::state();
        // Set after take, which clears both flags. They are read once the dialog has returned, so
        // it does no harm that the dialog is already closed.
        y.SystemFamilyName = y.GuaranteeSystemName = true;
        return platform::Reply{};
    });
    // Choosing the guarantee system has to switch the game to normal play, although the play form
    // entered above is another one.
    systems::ChooseSystemFile(0);
    EXPECT_TRUE(systems::state().NormalPlayFlag);
}

TEST(ChooseSystemFile, ANewSchemeEndToEnd) {
    test::TestPlatform tp;
    ownSchemeFunction();
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        auto* d = std::any_cast<Controller*>(p.context);
        d->auswahlGotFocus();
        d->auswahlChange("8");
        d->newClick();
        EXPECT_TRUE(d->NewEntryMode);
        // The number of ways to choose 6 out of 8 numbers, 8 * 7 / 2 = 28, is the proposed row
        // count of the full system.
        EXPECT_EQ(d->rowsText, "28");
        d->rowsGotFocus();
        // Leaving the row field builds the proposed name: the selection with two digits, a hyphen
        // and the row count with eight digits.
        d->rowsLostFocus();
        EXPECT_EQ(d->critText, "08-00000028");
        d->okClick();
        EXPECT_FALSE(d->visible);
        return platform::Reply{};
    });
    systems::ChooseSystemFile(0);
    auto& y = systems::state();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(y.NewSystemFlag);
    // The dialog puts the ticket folder before the name and the ending .PLH behind it; neither was
    // typed.
    EXPECT_EQ(core::state().SystemPath, "00001\\08-00000028.PLH");
    EXPECT_TRUE(y.SystemFileOpen);
    EXPECT_EQ(y.SystemFileNo, 9);
    // The file consists of the header alone, yet its fourth record already says 28, the planned
    // count. An empty file opened for editing gets 0 there instead.
    EXPECT_EQ(test::readDataFile("00001\\08-00000028.PLH"),
              test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) + test::textRecord("AUSW08", 6) +
                  test::textRecord("28", 6));
}

TEST(ChooseSystemFile, NewSystemNames) {
    test::TestPlatform tp;
    ownSchemeFunction();
    Controller d;
    openNewScheme(d);
    d.rowsLostFocus();
    // Above the maximum: the range message, and the field falls back to the maximum.
    tp.interaction().expectMessage("FEHLER", "Wert kann nur zwischen 1 und", 0);
    d.rowsGotFocus();
    d.rowsChange("99");
    // 99 lies above the 28 rows possible with 8 numbers, so the field shows 28 again and later
    // steps never see the typed value.
    EXPECT_EQ(d.rowsText, "28");

    struct Case {
        const char* name;
        const char* title;
        const char* line;
        int button;
        const char* created;  // "" when refused
    } const cases[] = {
        {"ABC", "HINWEIS", "entspricht nicht den", 1, ""},
        {"ABC.XY", "HINWEIS", "Trotzdem beibehalten?", 0, "ABC.PLH"},
        {"../X", "FEHLER", "Unzulässiger oder kein System-Name!", 0, ""},
        {"A/B", "FEHLER", "Unzulässiger oder kein System-Name!", 0, ""},
        {"C:X", "FEHLER", "Unzulässiger oder kein System-Name!", 0, ""},
        {"08-X\x01", "FEHLER", "Unzulässiger oder kein System-Name!", 0, ""},
    };
    // Each case runs on the same open dialog. Button 1 turns down the unusual name ABC, button 0
    // keeps ABC.XY in spite of the hint. The other names are refused outright: they hold a path
    // separator, a colon or a control character.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        d.critChange(QString::fromLatin1(k.name));
        tp.interaction().expectMessage(k.title, QString::fromUtf8(k.line), k.button);
        bool failed = false;
        d.OkPressed = true;
        d.CreateNewSystemFile(failed);
        // An empty text in created stands for a refusal, so failed must be true in exactly those
        // cases.
        EXPECT_EQ(failed, QByteArray(k.created).isEmpty());
        if (!failed) {
            // The typed ending is replaced by that of the scheme: ABC.XY becomes ABC.PLH.
            EXPECT_EQ(systems::state().CurrentFileName, k.created);
        }
        EXPECT_TRUE(d.visible);
        // Put back to -1 so that no case starts with a flag left by the one before.
        core::state().ContinueFlag = -1;
    }
    // "*": the bad-name message; its Abbrechen cancels the dialog.
    d.critChange("*");
    tp.interaction().expectMessage("FEHLER", "Unzulässiger oder kein System-Name!", 1);
    // Here the whole path of the OK button runs, not just CreateNewSystemFile: button 1 of the
    // message closes the dialog and sets the flag to 0, while button 0 in the cases above left it
    // open.
    d.okClick();
    EXPECT_FALSE(d.visible);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(FileDialogAccept, KindsOfSystems) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    core::state().CommandTitle = "Ziehungsvergleich";
    core::state().StatisticsCommand = true;  // the catalogue
    core::state().MaxTipsPerTicket = 12;
    test::writeDataFile("08-00028.PLH", test::schemeSystem(8, 28));
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    test::writeDataFile("KOMBI05.PLH", test::textRecord("NORMAL", 6) + test::textRow({1, 2, 3, 4, 5, 6}));
    test::writeDataFile("00-00004.DAT", "garbage");
    test::writeDataFile("MEIN.DAT", test::textSystem("NORMAL", "NUM49", "AUSW10", "2", 6, 2));
    auto& y = systems::state();
    // Offers a single entry in a new dialog and presses OK. The result is the visibility
    // afterwards: false means the file was accepted, true that the dialog stayed open.
    auto takeEntry = [&](const QString& entry, int16_t dirIndex) {
        Controller d;
        // Set anew for each entry, because an accepted ready system such as 00-00004.DAT switches
        // it off.
        systems::state().SchemeSystem = true;
        openDialog(d);
        // The entry is written only after the dialog was activated, so that it replaces what
        // activation left in the list; FillFileList then shows the changed list.
        y.FoundSystemNames[0] = entry;
        y.FoundSystemDirIndex[0] = dirIndex;
        y.FoundSystemLast = 0;
        d.FillFileList();
        d.fileListIndex = 0;
        d.okClick();
        return d.visible;
    };
    EXPECT_FALSE(takeEntry("=08-00028.PLH", 1));
    // The 8 agrees with both sources, the start of the name and the record AUSW08.
    EXPECT_EQ(y.SelectionCount, 8);
    EXPECT_TRUE(y.SchemeSystem);
    EXPECT_FALSE(takeEntry("=SYSTEM07.3_4", 1));
    EXPECT_EQ(y.SelectionCount, 7);
    // The file has 48 bytes: one header record and seven rows of six bytes.
    EXPECT_EQ(y.FileRowCount, 7);
    EXPECT_FALSE(takeEntry("=KOMBI05.PLH", 1));
    // For a KOMBI file both counts come from the pattern tables, at the number 05 in its name; the
    // single row in the file does not decide them.
    EXPECT_EQ(y.SelectionCount, y.PatternNumberCounts[5][8]);
    EXPECT_EQ(y.SystemRowCount, y.PatternRowCounts[5][8]);
    // The content is no system at all, yet the file is accepted without a message: at this point
    // the start 00 of the name makes it a ready system without selection numbers.
    EXPECT_FALSE(takeEntry("=00-00004.DAT", 1));
    EXPECT_EQ(y.SelectionCount, 0);
    EXPECT_FALSE(y.SchemeSystem);
    tp.interaction().expectMessage("FEHLER", "Gewähltes System hat 10 Auswahl-Zahlen", 0);
    // The name MEIN.DAT shows no selection, but the header says AUSW10. The message names the 10
    // numbers and the dialog stays open.
    EXPECT_TRUE(takeEntry("=MEIN.DAT", 1));
}

TEST(FileDialogDelete, FilesCompanionsAndRefusals) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    core::state().StatisticsCommand = true;
    core::state().CommandTitle = "Verteilung";
    test::writeDataFile("00001\\07-00120.PLH", test::schemeSystem(7, 3));
    test::writeDataFile("00001\\07-00120.EZA", "1\r\n");
    test::writeDataFile("00001\\07-00120.LOT", "1\r\n");
    test::writeDataFile("00001\\00-00003.DAT", test::normalSystem(3));
    test::writeDataFile("00001\\00-00003.LOT", "1\r\n");
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    Controller d;
    systems::state().SchemeSystem = true;
    openDialog(d);
    auto& y = systems::state();
    // A copy of the list as the dialog filled it. The indices used below refer to this order.
    const QStringList names = [&] {
        QStringList l;
        for (int i = 0; i <= y.FoundSystemLast; ++i) l << y.FoundSystemNames[size_t(i)];
        return l;
    }();
    // The .EZA and .LOT files are no entries of their own; they only accompany a system.
    // SYSTEM07.3_4 is listed here although the ticket folder has no selection numbers for it.
    ASSERT_EQ(names, (QStringList{"+00-00003.DAT", "+07-00120.PLH", "=SYSTEM07.3_4"}));
    tp.interaction().expectMessage("HINWEIS", "Garantie-System 'SYSTEM07.3_4' kann nicht gelöscht werden.",
                                   0);
    // A guarantee system is refused with a hint instead of a question, and neither the file nor
    // the list changes.
    d.fileListIndex = 2;
    d.DeleteButton_Click();
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("SYSTEM07.3_4")));
    EXPECT_EQ(y.FoundSystemLast, 2);

    tp.interaction().expectMessage("HINWEIS", "Datei '07-00120.PLH' löschen?", 0);
    d.fileListIndex = 1;
    // With the scheme go its selection numbers and its lottery numbers, both found by the common
    // name. The list shrinks from three entries to two.
    d.DeleteButton_Click();
    for (const char* gone : {"00001\\07-00120.PLH", "00001\\07-00120.EZA", "00001\\07-00120.LOT"})
        EXPECT_FALSE(rt::fileExists(rt::resolvePath(gone))) << gone;
    EXPECT_EQ(y.FoundSystemLast, 1);
    EXPECT_EQ(d.fileLines().size(), 2);

    tp.interaction().expectMessage("HINWEIS", "löschen?", 0);
    // Index 0 is still the ready system, since the entry removed before stood behind it.
    d.fileListIndex = 0;
    d.DeleteButton_Click();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\00-00003.LOT")));
    EXPECT_EQ(y.FoundSystemLast, 0);
    // The remaining entry moved up from index 1 to index 0, so an index remembered from before a
    // deletion may point to another file.
    EXPECT_EQ(y.FoundSystemNames[0], "=SYSTEM07.3_4");
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(FileDialogDelete, AFileThatStaysKeepsItsEntry) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    core::state().CommandTitle = "Drucken";
    core::state().StatisticsCommand = true;
    // A folder in place of the file: it cannot be deleted as a file.
    QDir().mkpath(rt::dataFolder() + "/00-00003.DAT");
    Controller d;
    openDialog(d);
    auto& y = systems::state();
    // The entry is put in by hand, with index 1 for the data folder, so that the test does not
    // depend on the search listing a folder.
    y.FoundSystemNames[0] = "=00-00003.DAT";
    y.FoundSystemDirIndex[0] = 1;
    y.FoundSystemLast = 0;
    d.FillFileList();
    d.fileListIndex = 0;
    tp.interaction().expectMessage("HINWEIS", "Datei '00-00003.DAT' löschen?", 0);
    // The question comes first and is answered with 0, the button that confirms; only then does
    // the failed deletion give its own message.
    tp.interaction().expectMessage("FEHLER", "konnte nicht gelöscht werden!", 0);
    d.DeleteButton_Click();
    // An entry is taken out only when its file is really gone, so list and disk keep agreeing.
    EXPECT_EQ(y.FoundSystemLast, 0);
    EXPECT_EQ(d.fileLines().size(), 1);
}

TEST(FileDialogTable, WithoutATableFileTheDriverIsAsked) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    Controller d;
    d.load();
    d.visible = true;
    core::state().SystemPath = "SYSTEM07.3_4";
    // No table file was written for this system. The click then sets ListRequest and closes the
    // dialog, which leaves the list to the caller.
    d.tabellClick();
    EXPECT_TRUE(core::state().ListRequest);
    EXPECT_FALSE(d.visible);
}

TEST(TicketSystems, SlipsAndRowsOfASlip) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    auto& c = core::state();
    auto& y = systems::state();
    openSystemOf42Rows();
    systems::CalcTicketCount();
    // 42 rows at 12 a slip fill three slips, and the last 6 need a fourth.
    EXPECT_EQ(core::state().PrintTicketCount, 4);
    EXPECT_EQ(core::state().TicketCount, 4);
    // One sign per digit of the slip count: 4 has one digit. SetCountFormats gives four signs for
    // 1234 in the same way.
    EXPECT_EQ(shell::state().ProgressTotalText, QStringLiteral("#"));
    EXPECT_EQ(shell::state().ProgressFormat, QStringLiteral("@"));
    y.FirstPrintGame = 1;
    y.LastPrintGame = 42;
    // The fourth slip starts behind 3 * 12 = 36 rows and takes rows 37 to 42. GamesPerTicket
    // therefore drops from 12 to the 6 games really on it.
    systems::ReadPrintRows(4);
    EXPECT_EQ(c.GamesPerTicket, 6);
    EXPECT_EQ(c.TicketRows[1][1], 1);
    EXPECT_EQ(c.TicketRows[6][6], 6);
    EXPECT_EQ(c.TicketRows[1][7], 0);
    systems::FinishTicketSystem(QString());
    // Finishing closes the system but leaves its file in the folder.
    EXPECT_FALSE(y.SystemFileOpen);
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("00-00042.DAT")));
}

TEST(TicketSystems, TheTicketComesBackWithItsNumberTextAfterARun) {
    test::TestPlatform tp;
    auto& c = core::state();
    core::state().OwnSystemsOnly = true;
    tickets::TicketNameRecord& r = tickets::state().CurrentTicketRecord;
    rt::putFixed(r.Name, QStringLiteral("Maximiliane Mustermann"));
    c.TicketFolder = QStringLiteral("00002\\");
    // The run has moved on to ticket 2; the argument names the ticket to return to. Folder, number
    // text and title are all set from it, the number padded to two characters.
    systems::FinishTicketSystem(QStringLiteral("00007\\"));
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00007\\"));
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 7"));
    // The name is cut as for any one-digit ticket: at 18 characters.
    EXPECT_TRUE(tickets::state().TicketTitle.startsWith(QStringLiteral("Schein 7 für Maximiliane Muster,")))
        << tickets::state().TicketTitle.toStdString();
}

TEST(TicketSystems, KombiPlusCodes) {
    test::TestPlatform tp;
    struct Case {
        int16_t index;
        int16_t gameType;
        int16_t systemIndex;
    } const cases[] = {{3, 1, 1}, {7, 2, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.index);
        // Run again for each case, because PrepareKombiSystem changes the game type and the system
        // index that the next case starts from. It must come before enterSystemGame, as it enters
        // a game of its own.
        test::systemSearchFolders();
        test::enterSystemGame(2, 4, k.index);  // Bayern offers Kombi-Plus
        systems::PrepareKombiSystem();
        EXPECT_EQ(core::state().GameType, k.gameType);
        EXPECT_EQ(core::state().SystemIndex, k.systemIndex);
        EXPECT_TRUE(core::state().PatternSystemFlag);
        // The state from before the change is kept, so that the function can be restored
        // afterwards.
        EXPECT_TRUE(systems::state().SavedFunctionState.Valid);
    }
}

TEST(SystemUtilities, SortStringsAndCountFormats) {
    test::TestPlatform tp;
    std::vector<QString> a = {"B", "D", "A", "C"};
    std::vector<int32_t> comp = {1, 2, 3, 4};
    systems::SortStrings(a, 0, 3, true, true, comp);
    EXPECT_EQ(a, (std::vector<QString>{"D", "C", "B", "A"}));
    // The second list moves with the strings: D stood beside 2, C beside 4, B beside 1 and A
    // beside 3.
    EXPECT_EQ(comp, (std::vector<int32_t>{2, 4, 1, 3}));
    systems::SortStrings(a, 0, 3, false, false, comp);
    EXPECT_EQ(a, (std::vector<QString>{"A", "B", "C", "D"}));
    systems::SetCountFormats(1234);
    EXPECT_EQ(core::state().FieldFormat, "####");
    EXPECT_EQ(systems::state().CountTextFormat, "@@@@");
    core::state().CommandTitle = "Spiele bearbeiten";
    tp.interaction().expectMessage("HINWEIS", "Spiele noch nicht definiert!", 0);
    systems::CheckListNotEmpty(0, 5);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(TicketSystems, TooFewStoredLotteryNumbers) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    auto& c = core::state();
    auto& y = systems::state();
    c.ExtraLotteryName = "Spiel 77";
    openSystemOf42Rows();
    // Three stored numbers for four slips.
    y.LosFileOpen = true;
    // The lottery file exists only in these fields; no file is opened. Three numbers are one fewer
    // than the four slips that 42 rows need at 12 a slip.
    y.LosFileLength = 48;
    y.G77TicketNumber = 3;
    tp.interaction().expectMessage("HINWEIS",
                                   "Die Anzahl der gespeicherten Losnummern für Spiel 77 ist nicht "
                                   "ausreichend!",
                                   0);
    // This call works out the slip count itself, since the helper has not set it, and compares it
    // with the stored numbers. On a shortage it closes the lottery file but keeps the system open.
    systems::CloseSystemFiles();
    EXPECT_FALSE(y.LosFileOpen);
    EXPECT_EQ(core::state().TicketCount, 4);
    EXPECT_TRUE(y.SystemFileOpen);
}

TEST(NameChecksFuzz, TypedNamesNeverLeaveTheirFolder) {
    test::TestPlatform tp;
    ownSchemeFunction();
    Controller d;
    openNewScheme(d);
    std::mt19937 rng(4711);
    // Besides letters and digits the set holds both slashes, the colon, the wildcards, two control
    // characters and umlauts, so that typed paths and drive names turn up often.
    const QString chars = QString::fromUtf8("08-AZaz09./\\:*?_ \x01\x7fäö");
    for (int i = 0; i < 300; ++i) {
        QString name;
        // Lengths run from 0 to 89 and so go beyond the 68 characters allowed for the finished
        // name.
        const int len = int(rng() % 90);
        for (int k = 0; k < len; ++k) name += chars[int(rng() % chars.size())];
        d.critChange(name);
        d.OkPressed = false;
        // A name accepted without a prompt leaves its prepared answer unused; it is dropped here
        // so that answers do not pile up over the 300 names.
        tp.interaction().dropPending();
        // Any message is answered with button 0, which also keeps a name that only earned a hint.
        // Names out of the ordinary thus reach the checks below instead of being turned down.
        tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt&) {
            platform::Reply r;
            r.button = 0;
            return r;
        });
        bool failed = false;
        d.CreateNewSystemFile(failed);
        // Dialog and flag are put back after each name, so that every round starts with an open
        // dialog.
        d.visible = true;
        core::state().ContinueFlag = -1;
        // A refusal is a valid outcome for any name; only a name that was accepted has to meet the
        // rules.
        if (!failed) {
            const QString made = systems::state().CurrentFileName;
            ASSERT_TRUE(rt::isPlainName(made)) << made.toStdString();
            ASSERT_FALSE(made.contains("..")) << made.toStdString();
            ASSERT_LE(made.size(), 68);
            // The path must be the ticket folder followed directly by the checked name, so nothing
            // typed can have changed the folder.
            EXPECT_TRUE(core::state().SystemPath == "00001\\" + made)
                << core::state().SystemPath.toStdString();
        }
    }
    tp.interaction().dropPending();
}
