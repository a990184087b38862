// The own-system management: the systems of the tickets collected and listed, locking, releasing,
// deleting and editing them in the dialog, the lock-status listing.
#include "systems/systems_enable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/standin_log.h"
#include "core/state.h"
#include "generation/number_grid_callers.h"
#include "generation/week_input.h"
#include "printing/print_fixture.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/print_options.h"
#include "shell/state.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_number_form.h"

using namespace numaris;

namespace {

using Dialog = systems::SystemsEnableController;
using Grid = generation::OwnSystemGridSession;

// Drives the management dialog for the tickets' own systems from a script and checks the list
// lines, the files on disk and the state left behind. The fixture lays out tickets 1, 2 and 125
// with ready systems and one scheme. A test queues the dialogs and messages it expects, with an
// action for each dialog, and then starts the run with ListTicketSystems or the menu item; the
// actions run inside that call and may queue further prompts. A system is locked by renaming its
// files, so most tests compare the mark in the list with the names in the folder.
void putTicket(int32_t n, const QString& name) {
    tickets::TicketNameRecord r;
    // Clears the bytes that no field below sets, so that the record on disk has a fixed content.
    std::memset(&r, 0, sizeof r);
    r.Marker = tickets::kValidMarker;
    rt::putFixed(r.Name, name);
    r.ConvertedMarker = tickets::kValidMarker;
    rt::RecordFile f;
    ASSERT_TRUE(f.open(rt::dataFolder() + QStringLiteral("/LOSNAMEN.DAT"), 500));
    // Ticket n is stored in record n + 1: ticket 1 goes to record 2, ticket 125 to record 126. The
    // temporary byte array lives until the put has returned, so its pointer stays valid for the
    // write.
    ASSERT_TRUE(f.put(int64_t(n) + 1, rt::recordToBytes(r).constData()));
}

bool exists(const QString& stored) {
    return rt::fileExists(rt::resolvePath(stored));
}

const QByteArray kSeven = "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n";

// Gives every test the same three tickets: ticket 1 with a ready system and an empty one, ticket 2
// with a scheme and its selection numbers, ticket 125 with a ready system. Ticket 125 is also the
// highest number allowed, so a search over all tickets has to reach the last one.
class SystemsEnable : public test::PrintFixture {
  protected:
    SystemsEnable() {
        test::systemSearchFolders();
        auto& c = core::state();
        c.GameSelected = true;
        c.DefaultParamsMode = true;
        c.MaxTipsPerTicket = 12;
        c.HighestTicketNumber = 125;
        c.TicketNumberText = QStringLiteral("1");
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        putTicket(1, "Meier");
        putTicket(2, "Schulz");
        putTicket(125, "Tipp-Gemeinschaft");
        test::writeDataFile("00001\\EIGEN.DAT", test::normalSystem(3));
        // A ready system without rows; its first listing locks it and marks it with *** Check ***.
        test::writeDataFile("00001\\LEER.DAT", test::normalSystem(0));
        test::writeDataFile("00002\\07-00007.PLH", test::schemeSystem(7, 7));
        test::writeDataFile("00002\\07-00007.EZA", kSeven);
        test::writeDataFile("00125\\VIER.DAT", test::normalSystem(4));
        core::state().CommandTitle = QStringLiteral("Alle Systeme verwalten");
    }

    // The dialog once, driven by `action`.
    void dialog(std::function<void(Dialog&)> action) {
        // The action is copied into the queued handler, because the handler runs after this method
        // has returned. What an action holds by reference must live until the run is over, which
        // the locals of a test do.
        tp.interaction().expectDialog("SystemsEnable", [action](const platform::Prompt& p) {
            auto* d = std::any_cast<Dialog*>(p.context);
            EXPECT_NE(d, nullptr);
            if (d) action(*d);
            return platform::Reply{};
        });
    }

    // Gives the first entry that contains the text, or -1. The result has to be checked before it
    // is used as an index into the entries.
    static int find(const Dialog& d, const QString& part) {
        for (int i = 0; i < d.entries.size(); ++i)
            if (d.entries[i].contains(part)) return i;
        return -1;
    }
    // Leaves exactly one entry selected. A failed assertion returns from this method but not from
    // the action that called it.
    static void select(Dialog& d, int index) {
        ASSERT_GE(index, 0);
        std::fill(d.selected.begin(), d.selected.end(), false);
        d.selected[size_t(index)] = true;
    }
};

}  // namespace

TEST_F(SystemsEnable, TheCurrentTicketFirstThenAllTicketsWithTheirNumbers) {
    QStringList one, all;
    QString label, scope;
    dialog([&](Dialog& d) {
        one = d.entries;
        // Read before the scope changes, so the label belongs to the view of ticket 1 with its 2
        // systems.
        label = d.labelText;
        d.scopeClick();
        all = d.entries;
        scope = d.scopeCaption;
        d.okClick();
    });
    // The scripted dialog runs inside this call, so the lists are filled when it returns.
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The empty ready system is locked on its first listing.
    EXPECT_EQ(one, (QStringList{"     EIGEN (Spielfertig, Normal)",
                                " X  LEER (Spielfertig, Normal) (*** Check ***)"}));
    // Locked systems are counted too: EIGEN is released, LEER is locked, and the label says 2.
    EXPECT_EQ(label, "Verfügbare Systeme 2 (Schein 1, X = System gesperrt)");
    EXPECT_TRUE(exists("00001\\LEER.DAS"));
    EXPECT_FALSE(exists("00001\\LEER.DAT"));
    // In the view of all tickets the ticket number is set to three places, as in '  1' and '125'.
    // The scheme of ticket 2 is one line; its selection file gets none of its own.
    EXPECT_EQ(all, (QStringList{"     Schein   1  ---  EIGEN (Spielfertig, Normal)",
                                " X  Schein   1  ---  LEER (Spielfertig, Normal) (*** Check ***)",
                                "     Schein   2  ---  07-00007 (Schema, Normal)",
                                "     Schein 125  ---  VIER (Spielfertig, Normal)"}));
    EXPECT_EQ(scope, "Schein 1");  // the number text with its leading blank
    EXPECT_FALSE(systems::state().ManageSystemsMode);
    EXPECT_FALSE(core::state().OwnSystemMode);
    // Listing all tickets goes through other folders, so the current ticket's folder must be in
    // place again afterwards.
    EXPECT_EQ(core::state().TicketFolder, "00001\\");
}

TEST_F(SystemsEnable, NoSystemsAtAll) {
    for (const char* f : {"00001\\EIGEN.DAT", "00001\\LEER.DAT", "00002\\07-00007.PLH", "00002\\07-00007.EZA",
                          "00125\\VIER.DAT"})
        QFile::remove(rt::resolvePath(f));
    // No dialog is queued here: with nothing to list, the message is the whole run.
    tp.interaction().expectMessage(
        "HINWEIS", "Keine eigenen Systeme oder Auswahlzahlen in den Spielscheinen gefunden!", 0);
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(systems::state().ManageSystemsMode);
}

TEST_F(SystemsEnable, DoubleClickLocksAndReleasesByRenaming) {
    QStringList after;
    dialog([&](Dialog& d) {
        const int i = find(d, "EIGEN");
        ASSERT_GE(i, 0);
        d.entryDoubleClick(i);
        // A released line starts with five blanks, a locked one with ' X  ', which is four
        // characters. The lock therefore changes the line's length, not just one character in it.
        EXPECT_EQ(d.entries[i], " X  EIGEN (Spielfertig, Normal)");
        EXPECT_TRUE(exists("00001\\EIGEN.DAS"));
        EXPECT_FALSE(exists("00001\\EIGEN.DAT"));
        d.entryDoubleClick(i);
        after = d.entries;
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(exists("00001\\EIGEN.DAT"));
    EXPECT_FALSE(exists("00001\\EIGEN.DAS"));
    EXPECT_EQ(after.first(), "     EIGEN (Spielfertig, Normal)");
}

TEST_F(SystemsEnable, ASchemeLocksWithItsSelectionNumbersAndAnEmptyOneCannotBeReleased) {
    // A scheme in the data folder (a system folder) with its selection numbers in ticket 2.
    test::writeDataFile("08-00028.PLH", test::schemeSystem(8, 28));
    test::writeDataFile("00002\\08-00028.EZA", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    tickets::state().SelectedNumberText.clear();
    dialog([&](Dialog& d) {
        d.scopeClick();  // all tickets
        int i = find(d, "07-00007");
        ASSERT_GE(i, 0);
        d.entryDoubleClick(i);
        EXPECT_TRUE(d.entries[i].startsWith(" X"));
        i = find(d, "08-00028");
        ASSERT_GE(i, 0);
        d.entryDoubleClick(i);
        EXPECT_TRUE(d.entries[i].startsWith(" X"));
        // The locked empty system cannot be released.
        tp.interaction().expectMessage("FEHLER", "System kann wegen Fehler nicht freigegeben werden!", 0);
        // Looked up by name again. The message has to be queued before this click, because the
        // click itself brings it up.
        d.entryDoubleClick(find(d, "LEER"));
        EXPECT_TRUE(d.entries[find(d, "LEER")].startsWith(" X"));
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // This scheme lies in the ticket folder, so both files change their last letter to S: PLH to
    // PLS and EZA to EZS.
    EXPECT_TRUE(exists("00002\\07-00007.PLS"));
    EXPECT_TRUE(exists("00002\\07-00007.EZS"));
    EXPECT_TRUE(exists("08-00028.PLH"));  // in a system folder only the selection numbers change
    // The scheme in the data folder can serve other tickets as well, so the lock of ticket 2 rests
    // on its own selection file.
    EXPECT_TRUE(exists("00002\\08-00028.EZS"));
    EXPECT_TRUE(exists("00001\\LEER.DAS"));
}

TEST_F(SystemsEnable, DeletingALockedSchemeTakesItsSelectionFilesAndSparesTheDatenFolder) {
    // The same file name one folder deeper, and a file named like that folder: deleting by name
    // must touch neither of them.
    test::writeDataFile("00002\\DATEN\\07-00007.EZA", kSeven);
    test::writeDataFile("00002\\DATEN.DAT", "x");
    dialog([&](Dialog& d) {
        d.scopeClick();
        const int i = find(d, "07-00007");
        ASSERT_GE(i, 0);
        d.entryDoubleClick(i);  // locked: 07-00007.PLS and .EZS
        ASSERT_TRUE(exists("00002\\07-00007.EZS"));
        test::writeDataFile("00002\\07-00007.EZA", kSeven);  // a stray released copy
        select(d, i);
        tp.interaction().expectMessage("HINWEIS", "löschen?", 0);
        // Taken after the lock and just before the delete, so the difference of one comes from the
        // delete alone.
        const qsizetype before = d.entries.size();
        d.deleteClick();
        EXPECT_EQ(d.entries.size(), before - 1);
        EXPECT_EQ(find(d, "07-00007"), -1);
        // The deleted line was the selected one; the selection moves to the first entry.
        EXPECT_TRUE(d.selected[0]);
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00002\\07-00007.EZS"));
    EXPECT_FALSE(exists("00002\\07-00007.EZA"));
    EXPECT_FALSE(exists("00002\\07-00007.PLS"));  // every file of the name in that folder
    EXPECT_TRUE(exists("00002\\DATEN\\07-00007.EZA"));
    EXPECT_TRUE(exists("00002\\DATEN.DAT"));
}

TEST_F(SystemsEnable, ALockThatCannotRenameKeepsTheMarkAndNamesTheFile) {
    test::writeDataFile("00002\\07-00007.EZS", kSeven);  // the locked name is taken
    dialog([&](Dialog& d) {
        d.scopeClick();
        const int i = find(d, "07-00007");
        ASSERT_GE(i, 0);
        const QString line = d.entries[i];
        // The message names the file that could not be renamed, EZA, not the EZS that stands in
        // its way.
        tp.interaction().expectMessage("FEHLER", "'07-00007.EZA'", 0);
        d.entryDoubleClick(i);
        EXPECT_EQ(d.entries[i], line);
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // What was renamed before the failure is put back.
    EXPECT_TRUE(exists("00002\\07-00007.PLH"));
    EXPECT_TRUE(exists("00002\\07-00007.EZA"));
    // A scheme left as PLS beside a released EZA would be half locked; its absence shows that the
    // rename of the scheme was undone.
    EXPECT_FALSE(exists("00002\\07-00007.PLS"));
}

TEST_F(SystemsEnable, ARightClickEditsExactlyItsEntry) {
    QString edited;
    int16_t command = 0;
    dialog([&](Dialog& d) {
        d.scopeClick();
        // Another entry is selected on purpose: the right click has to edit VIER, the line it
        // hits, and not the selected EIGEN.
        select(d, find(d, "EIGEN"));
        tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
            // The path and command are copied while the grid is open, since the run goes on
            // afterwards and the shared state can change.
            edited = core::state().SystemPath;
            command = core::state().CommandId;
            EXPECT_TRUE(std::any_cast<Grid*>(p.context)->ReadySystem);
            return platform::Reply{};
        });
        // The caller shows the dialog again after the edit.
        dialog([](Dialog& again) {
            EXPECT_TRUE(again.visible);
            again.okClick();
        });
        d.rightClick(find(d, "VIER"));
        // The click hides the dialog; the edit and the second showing come later, from the caller,
        // in the order in which they were queued.
        EXPECT_FALSE(d.visible);
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(edited, "00125\\VIER.DAT");
    EXPECT_EQ(command, 6013);
    EXPECT_EQ(core::state().TicketFolder, "00001\\");
}

TEST_F(SystemsEnable, ASchemeOffersItsFunctionsInTheList) {
    // The fixture turns the extra lotteries off; with this one on, the list expected below has the
    // SPIEL 77/SUPER 6 line as its third function.
    core::state().PlayExtraLottery1 = true;
    QStringList functions;
    dialog([&](Dialog& d) {
        d.scopeClick();
        select(d, find(d, "07-00007"));
        d.changeClick();
        functions = d.functionTexts;
        EXPECT_TRUE(d.functionListOpen);
        // While the function list is open the buttons are off, so the list has to be closed before
        // okClick can end the dialog.
        EXPECT_FALSE(d.buttonsEnabled);
        d.escClick();  // closes the list, not the dialog
        EXPECT_FALSE(d.functionListOpen);
        EXPECT_TRUE(d.buttonsEnabled);
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(functions, (QStringList{"Auswahl-Zahlen bearbeiten", "Auswahl-Schema bearbeiten",
                                      "SPIEL 77/SUPER 6 bearbeiten"}));
}

TEST_F(SystemsEnable, EndToEndFromTheMenuLockOneAndPrintTheLockStatus) {
    auto& p = printing::state();
    // The literal is split because E and F are hex digits: written in one piece, \x1bE would be
    // read as a single, longer escape instead of ESC followed by E.
    p.BoldOnCode = QStringLiteral(
        "\x1b"
        "E");
    p.BoldOffCode = QStringLiteral(
        "\x1b"
        "F");
    dialog([&](Dialog& d) {
        EXPECT_EQ(d.caption, "Alle Systeme verwalten");
        d.entryDoubleClick(find(d, "EIGEN"));
        d.listClick();
    });
    // Prompts are queued in the order they come up: the dialog, the print options asked for by
    // listClick, then the dialog once more.
    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& prompt) {
        auto* o = std::any_cast<shell::PrintOptionsController*>(prompt.context);
        o->activate();
        o->setChecked("ScreenOutputOption", false);
        o->setChecked("PrinterOutputOption", true);
        o->ok();
        return platform::Reply{0, {}, true};
    });
    dialog([](Dialog& d) { d.okClick(); });
    shell::RunMenuItem("BearbeitenSubSub", 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(exists("00001\\EIGEN.DAS"));
    const QByteArray out = port();
    EXPECT_TRUE(out.contains("Freigabestatus der eigenen Systeme (Schein 1)")) << out.toStdString();
    EXPECT_TRUE(out.contains("(X = System ist gesperrt)"));
    // Locked entries are printed with an arrow and in bold, so the bold codes must enclose the
    // whole line, from the arrow to the closing bracket.
    EXPECT_TRUE(
        out.contains("\x1b"
                     "E--> X   EIGEN (Spielfertig, Normal)\x1b"
                     "F"))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains("\x1b"
                     "E--> X   LEER (Spielfertig, Normal) (*** Check ***)\x1b"
                     "F"));
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_FALSE(systems::state().ManageSystemsMode);
}

TEST_F(SystemsEnable, AnUnknownTypeIsNotEditedAndAbbrechenClosesTheDialog) {
    dialog([&](Dialog& d) {
        const int i = find(d, "EIGEN");
        ASSERT_GE(i, 0);
        // The dialog counts its entries from 0, the found systems count from 1, hence i + 1. The
        // cleared text is what the message then reports as 'UNBEKANNT'.
        systems::state().FoundSystemTypeTexts[size_t(i + 1)].clear();
        select(d, i);
        // Scripted with 1, this message closes the dialog; the messages that other tests script
        // with 0 inside the dialog leave it open.
        tp.interaction().expectMessage("HINWEIS",
                                       "Systeme vom Typ 'UNBEKANNT' können hier nicht bearbeitet werden!", 1);
        d.changeClick();
        EXPECT_FALSE(d.visible);
    });
    systems::ListTicketSystems(0);
    // Closed for good: no second showing, no grid.
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Two prompts in all: the dialog and the message.
    EXPECT_EQ(tp.interaction().asked().size(), 2u);
}

TEST_F(SystemsEnable, TicketChoiceAndListingRequestsShowTheDialogAgain) {
    int shown = 0;
    dialog([&](Dialog& d) {
        ++shown;
        d.selectClick();
        EXPECT_FALSE(d.visible);
    });
    // The ticket choice: its number dialog, left with Esc.
    tp.interaction().expectDialog("ScheinNummer", [](const platform::Prompt& p) {
        std::any_cast<tickets::TicketNumberForm*>(p.context)->esc();
        return platform::Reply{};
    });
    dialog([&](Dialog& d) {
        ++shown;
        d.listClick();
    });
    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
        // Leaving the options with Esc prints nothing, which the empty port at the end confirms,
        // and still leads back to the dialog.
        std::any_cast<shell::PrintOptionsController*>(p.context)->esc();
        return platform::Reply{};
    });
    dialog([&](Dialog& d) {
        ++shown;
        d.escClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // One showing at the start, one after the ticket choice and one after the print options make
    // 3.
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(port().isEmpty());
}

TEST_F(SystemsEnable, EditingAnotherTicketsSystemMovesTheLockThereAndBack) {
    auto& c = core::state();
    c.MultiUserLocking = true;
    tickets::LockTicket(1);
    // Both start at 0, so the nonzero lockedOther is what proves that the probe in the grid has
    // run.
    int16_t lockedOne = 0, lockedOther = 0;
    dialog([&](Dialog& d) {
        d.scopeClick();
        tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt&) {
            // UnlockTicket serves as a probe: its second argument comes back nonzero for a ticket
            // that was locked and 0 for one that was not. Inside the grid the lock has to be on
            // ticket 125 and no longer on ticket 1.
            tickets::UnlockTicket(1, lockedOne, -1);
            tickets::UnlockTicket(125, lockedOther, -1);
            EXPECT_EQ(core::state().TicketFolder, "00125\\");
            return platform::Reply{};
        });
        dialog([](Dialog& again) { again.okClick(); });
        d.rightClick(find(d, "VIER"));
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(lockedOne, 0);
    EXPECT_NE(lockedOther, 0);
    int16_t one = 0, other = 0;
    tickets::UnlockTicket(1, one, -1);
    tickets::UnlockTicket(125, other, -1);
    // After the edit the lock is back on ticket 1, the current ticket, and ticket 125 is free
    // again.
    EXPECT_NE(one, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(c.TicketFolder, "00001\\");
}

TEST_F(SystemsEnable, ASystemThatVanishedMeanwhileIsReportedAndNotCreatedAgain) {
    dialog([&](Dialog& d) {
        const int i = find(d, "EIGEN");
        ASSERT_GE(i, 0);
        const QString line = d.entries[i];
        // The file goes away while the dialog still shows its entry, as when somebody else deletes
        // it in the meantime.
        QFile::remove(rt::resolvePath("00001\\EIGEN.DAT"));
        tp.interaction().expectMessage("FEHLER", "'EIGEN.DAT'", 0);
        d.entryDoubleClick(i);
        // The failed lock must not set the mark, so the line stays as it was.
        EXPECT_EQ(d.entries[i], line);
        tp.interaction().expectMessage("FEHLER", "'EIGEN.DAT'", 0);
        d.rightClick(i);  // no grid
        // Unlike a right click that starts an edit, this one leaves the dialog on the screen.
        EXPECT_TRUE(d.visible);
        d.okClick();
    });
    systems::ListTicketSystems(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Opening a missing file for writing would create it anew and empty; neither the released nor
    // the locked name may appear.
    EXPECT_FALSE(exists("00001\\EIGEN.DAT"));
    EXPECT_FALSE(exists("00001\\EIGEN.DAS"));
}
