/*
 * Runs the ticket commands from the menu down to the stored records, with scripted answers in
 * place of a user. A test queues the dialogs, messages and page waits it expects in their order,
 * starts a menu item or calls ShowTicketList, and then checks that the whole queue was used up.
 * Each queued handler works on the real form or output page while the command is waiting, so the
 * answers pass through the same methods as real input. The results are read from the files and
 * from the shared core and shell state, where ticket 1 is the current ticket at the start.
 */
#include "tickets/ticket_list_controller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/output_form.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/recording_surface.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/navigation.h"
#include "shell/output_window_events.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/patterns.h"
#include "tickets/personal_data_form.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"

using namespace numaris;
using platform::PromptKind;
using tickets::PersonalDataForm;
using tickets::TicketNumberForm;

namespace {

// An accepted reply with nothing else set. The handlers change the form itself, so no value has to
// travel back in the reply.
platform::Reply done() {
    platform::Reply r;
    r.accepted = true;
    return r;
}

class TicketListCommands : public ::testing::Test {
  protected:
    // Builds six tickets over a stored parameter file, makes ticket 1 current and opens the menu.
    // A failed assertion here keeps the test body from running on half a set-up.
    void SetUp() override {
        ASSERT_TRUE(test::enterStoredTicketGame());
        auto& c = core::state();
        c.GameSelected = true;
        c.TicketLevel = true;
        c.TicketFolder = QStringLiteral("00001\\");
        // The names are chosen for the searches: three begin with "mei" in mixed case, and neither
        // their number order nor their capitals match the order by name.
        addTickets({"Meier", "Schulz", "meiser", "Abel", "Mei", "Zander"});
        // A listing asks for its window through this hook and gets a fresh set of controls. The
        // hook's number argument plays no part.
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
        // The top-level menu is clicked before one of its items is run. Tests that run a second
        // command click it again first.
        shell::TopLevel_Click(5);
    }
    static void addTickets(const std::vector<const char*>& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            const int n = static_cast<int>(i + 1);
            test::addTicket(n, QString::fromUtf8(names[i]));
        }
        // The commands take the range of valid numbers from this count, so it has to match the
        // records just written.
        core::state().HighestTicketNumber = static_cast<int32_t>(names.size());
    }
    // Queues a number dialog that is filled in and confirmed. The text is captured by value
    // because the handler runs later, when this helper has long returned.
    void typeNumber(const QString& typed) {
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [typed](const platform::Prompt& p) {
            auto& f = *std::any_cast<TicketNumberForm*>(p.context);
            f.setField(typed);
            f.ok();
            return done();
        });
    }
    // Queues a number dialog that is left with Abbrechen. Most commands ask for the next number
    // after each ticket, so this is the usual way to end them.
    void escNumber() {
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
            std::any_cast<TicketNumberForm*>(p.context)->esc();
            return platform::Reply{};
        });
    }
    // The data dialog of ticket `number`, closed with "&Ok" after `change`.
    void dataDialog(int number, std::function<void(PersonalDataForm&)> change = {}) {
        tp.interaction().expectDialog(PersonalDataForm::kDialogName,
                                      [number, change](const platform::Prompt& p) {
                                          // The prompt's value is the ticket number, which shows
                                          // that the dialog was opened for the right ticket before
                                          // anything is changed in it.
                                          EXPECT_EQ(p.value.toInt(), number);
                                          auto& f = *std::any_cast<PersonalDataForm*>(p.context);
                                          if (change) change(f);
                                          f.ok();
                                          return done();
                                      });
    }
    static QStringList shownPage() {
        auto* box = dynamic_cast<platform::RecordingSurface*>(shell::state().OutputDevice);
        return box && box->pageCount() > 0 ? box->page(box->pageCount() - 1).textLines() : QStringList();
    }
    // A page wait that keeps the page's entry lines (the page index) and ends with `key`.
    void pageWait(QStringList* entries, int16_t key = shell::nav_key::Escape) {
        // The list behind the pointer must outlive the command, since it is filled only when the
        // page is shown. A null pointer means the entries are not wanted.
        tp.interaction().expect(PromptKind::PageWait, [entries, key](const platform::Prompt& p) {
            if (entries) *entries = p.lines;
            // The key goes through the shell's own handler: Return leads to the next page, Escape
            // ends the listing.
            shell::HandleOutputKey(key, 0);
            return done();
        });
    }
    // A page wait answered by a double click on the page's entry `heading` (1-based).
    void doubleClick(int heading, QStringList* entries = nullptr) {
        tp.interaction().expect(PromptKind::PageWait, [heading, entries](const platform::Prompt& p) {
            if (entries) *entries = p.lines;
            auto& sh = shell::state();
            shell::FormControls& form = *core::state().OutputForm;
            const double y = (sh.HeadingLines[static_cast<size_t>(heading)] + 0.5) * sh.LineHeight;
            // The double click carries no position, so the mouse button has to go down at y first.
            shell::OutputBox_MouseDown(form, 0, 0, y);
            shell::OutputBox_DblClick(form, 0);
            return done();
        });
    }
    test::TestPlatform tp;
};

QStringList numbersOf(const QStringList& entries) {
    QStringList n;
    // Column 0 holds the mark of the current ticket and the next five the number, so "*    1
    // Meier" gives "1".
    for (const QString& e : entries) n << e.mid(1, 5).trimmed();
    return n;
}

}  // namespace

// Six tickets at three a page need two page waits. Joining their entries shows that no ticket is
// lost or repeated at the page break.
TEST_F(TicketListCommands, ListingAllShowsEveryTicketOnceAndEnds) {
    typeNumber(QStringLiteral("Alle"));
    // Three entries with their contents fill a page.
    QStringList first, second;
    pageWait(&first, shell::nav_key::Return);
    pageWait(&second);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QStringList entries = first + second;
    EXPECT_EQ(numbersOf(entries), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // The current ticket carries the mark on the screen.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("*    1 Meier")));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("     2 Schulz")));
    // Listing visits every ticket, but the current one has to be ticket 1 again afterwards.
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
    EXPECT_TRUE(shell::standInWorkers().filter("ShowTicketList").isEmpty());
}

// A single number gives a list of one entry. The highest number has to stay at 6, because a list
// of one ticket says nothing about the others.
TEST_F(TicketListCommands, ListingOneNumberShowsThatTicketOnly) {
    typeNumber(QStringLiteral("4"));
    QStringList entries;
    pageWait(&entries);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(numbersOf(entries), QStringList{"4"});
    EXPECT_EQ(core::state().HighestTicketNumber, 6);
}

// Each typed text leads to its own message, and after it the number dialog comes up again. All
// cases share one data folder, so anything a case left behind would also upset the later ones.
TEST_F(TicketListCommands, RefusedNumbersAskAgainUntilAbbrechen) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        // The number dialog refuses what begins with no letter and is no number itself.
        {"0", "Spielschein-Nummer muss mindestens '1' sein!"},
        {"../x", "Spielschein-Nummer muss mindestens '1' sein!"},
        // A name beginning is no number here.
        {"mei", "Schein-Nummer muß größer als Null sein!"},
        {"Mx/../y", "Schein-Nummer muß größer als Null sein!"},
        {"7", "Schein-Nummer ist größer als die höchste angelegte Nummer 6!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        QString proposed;
        typeNumber(QString::fromUtf8(k.typed));
        // The last argument is the button pressed: 0 is the first one, here to go on, and 1 is
        // Abbrechen or Nein.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString::fromUtf8(k.message), 0);
        // The second dialog has to propose something again. Its field is read before esc, while
        // the form still exists.
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [&proposed](const platform::Prompt& p) {
            auto* f = std::any_cast<TicketNumberForm*>(p.context);
            proposed = f->field();
            f->esc();
            return platform::Reply{};
        });
        shell::TopLevel_Click(5);
        shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_FALSE(proposed.isEmpty());
        // No text other than a plain number reaches a folder or a file.
        EXPECT_FALSE(QFileInfo::exists(test::dataPath(QStringLiteral("x"))));
        EXPECT_FALSE(QFileInfo::exists(test::dataPath(QStringLiteral("00../x"))));
        // Six folders are the six tickets, so no typed text has created another one.
        EXPECT_EQ(QDir(test::dataPath(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 6);
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
    }
}

// Only one number dialog is queued: answering the message with button 1 ends the command without
// asking again.
TEST_F(TicketListCommands, AbbrechenOfTheRefusalEndsTheCommand) {
    typeNumber(QStringLiteral("9"));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("höchste angelegte Nummer 6!"),
                                   1);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// Changes two rows of ticket 3, then leaves the number dialog that follows. The new values are
// looked up in the file, not in the form.
TEST_F(TicketListCommands, ChangingDataRepeatsUntilAbbrechenAndStoresTheRecord) {
    typeNumber(QStringLiteral("3"));
    dataDialog(3, [](PersonalDataForm& f) {
        // Row 0 is the name and row 3 the postcode. The old name is checked first, so the form is
        // known to show the stored record.
        EXPECT_EQ(f.rows[0], QStringLiteral("meiser"));
        f.rows[0] = QStringLiteral("Meiser");
        f.rows[3] = QStringLiteral("10115");
    });
    escNumber();
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto r = test::storedTicketRecord(3);
    // The fields have a fixed width, 22 characters for the name and 6 for the postcode, and are
    // read without their filling blanks.
    EXPECT_EQ(rt::getTrimmedText(r.Name, 22), QStringLiteral("Meiser"));
    EXPECT_EQ(rt::getTrimmedText(r.PostCode, 6), QStringLiteral("10115"));
    // The current ticket stays the current one.
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
}

// Six records exist, but the count says one. With no other ticket to choose, the command ends by
// itself, so no closing number dialog is queued.
TEST_F(TicketListCommands, WithOneTicketTheDataChangeEndsAfterTheFirst) {
    core::state().HighestTicketNumber = 1;
    typeNumber(QStringLiteral("1"));
    dataDialog(1);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

TEST_F(TicketListCommands, AMissingFolderAsksNeuAnlegen) {
    core::state().MainFormLoaded = true;
    // Just the folder goes. The record of ticket 4 stays in LOSNAMEN.DAT, so it is the folder that
    // decides whether a ticket exists.
    QDir(test::dataPath(QStringLiteral("00004"))).removeRecursively();
    // Nein asks for another number.
    typeNumber(QStringLiteral("4"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Neu anlegen?"), 1);
    escNumber();
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // After Nein nothing may have been created. This is checked before the second run, which
    // creates the folder.
    EXPECT_FALSE(QFileInfo(test::dataPath(QStringLiteral("00004"))).isDir());
    // Ja creates the folder and goes on with the data dialog.
    typeNumber(QStringLiteral("4"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Spielschein 4 noch nicht vorhanden!"), 0);
    dataDialog(4);
    escNumber();
    shell::TopLevel_Click(5);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(QFileInfo(test::dataPath(QStringLiteral("00004"))).isDir());
}

// Calls the list directly, as a caller that wants a ticket chosen would. The number is passed in
// as the search text and comes back as the pick.
TEST_F(TicketListCommands, SelectModeListsANameBeginningAndReturnsThePick) {
    core::state().CommandId = 6001;
    // No menu command runs here, so the test has to open the listing window itself before the list
    // can write to it.
    test::openListingWindow(QStringLiteral("Spielschein wechseln"));
    QStringList entries;
    // The second entry of this list is ticket 3, not ticket 2, so the test tells an entry's
    // position from its ticket number.
    doubleClick(2, &entries);
    QString number = QStringLiteral("mei");
    tickets::state().SelectedNumberText = number;
    tickets::ShowTicketList(number, -1, 0, -1, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // MEI to MEJ in any case, in number order.
    EXPECT_EQ(numbersOf(entries), (QStringList{"1", "3", "5"}));
    // The search text "mei" has been replaced by the number of the pick, filled up to five digits
    // like a folder name.
    EXPECT_EQ(number, QStringLiteral("00003"));
    EXPECT_TRUE(shell::state().ListLineChosen);
    // -1 tells the caller that a ticket was chosen. The current folder is still that of ticket 1,
    // so choosing alone does not switch tickets.
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
}

// In capitals the names run ABEL, MEI, MEIER, MEISER, SCHULZ, ZANDER, which puts the tickets in
// the order 4, 5, 1, 3, 2, 6. Comparing the names as typed would put "meiser" after "Zander".
TEST_F(TicketListCommands, SortedByNameEqualKeysGoByNumber) {
    core::state().CommandId = 6001;
    test::openListingWindow(QStringLiteral("Spielschein wechseln"));
    tickets::state().SortByName = true;
    QStringList entries;
    pageWait(&entries);
    // An empty search text sets no filter, so all six tickets take part in the sorting.
    QString number;
    tickets::state().SelectedNumberText = number;
    tickets::ShowTicketList(number, -1, 0, -1, 0);
    // "Meier" and "meiser" share MEI... only up to ten characters: MEIER, MEISER; "Mei" first.
    EXPECT_EQ(numbersOf(entries), (QStringList{"4", "5", "1", "3", "2", "6"}));
}

// The last argument makes the call return a number and nothing more. Three calls follow one
// another: a typed number, a pick from the list and Abbrechen.
TEST_F(TicketListCommands, NumberOnlyModeReturnsTheAnswerOrTheListPick) {
    core::state().CommandId = 6013;
    test::openListingWindow(QStringLiteral("Eigene Systeme"));
    typeNumber(QStringLiteral("5"));
    QString number = QStringLiteral("1");
    tickets::ShowTicketList(number, 0, 0, 0, tickets::kNumberOnlyCaller);
    // The typed 5 comes back with five digits, just as a pick from the list does.
    EXPECT_EQ(number, QStringLiteral("00005"));
    EXPECT_EQ(core::state().ContinueFlag, -1);
    // "Alle" with the list asked for: the pick comes back.
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
        // "Scheinaus&wahl" with Ctrl closes the dialog with the list request.
        std::any_cast<TicketNumberForm*>(p.context)->selectClick(2);
        return done();
    });
    QStringList seen;
    doubleClick(4, &seen);
    // The earlier result is overwritten, so the 00004 below can only come from the pick.
    number = QStringLiteral("1");
    tickets::ShowTicketList(number, 0, 0, 0, tickets::kNumberOnlyCaller);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(number, QStringLiteral("00004"));
    EXPECT_EQ(seen.size(), 6);
    // Abbrechen returns at once.
    escNumber();
    // The calls before left the flag at -1, so the 0 comes from this one and tells the caller that
    // there is no number to use.
    tickets::ShowTicketList(number, 0, 0, 0, tickets::kNumberOnlyCaller);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(TicketListCommands, ListPicksOpenTheDataDialogOfThePickedTicket) {
    typeNumber(QStringLiteral("Alle"));
    // Three tickets fill a page here, so entry 2 is on the first one. The double click ends the
    // listing, and no wait for a second page is queued.
    doubleClick(2);
    dataDialog(2, [](PersonalDataForm& f) { EXPECT_EQ(f.rows[0], QStringLiteral("Schulz")); });
    // The command goes on with the number dialog.
    escNumber();
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// Ticket 2 is opened, its dialog asks for the list, and ticket 4 is picked there. The dialog then
// comes back for ticket 2 with the data of ticket 4.
TEST_F(TicketListCommands, AuswahlTakesOverThePickedTicketsData) {
    core::state().MainFormLoaded = true;
    typeNumber(QStringLiteral("2"));
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [](const platform::Prompt& p) {
        auto& f = *std::any_cast<PersonalDataForm*>(p.context);
        // The click notes the wish for the list, and ok closes the dialog so that the list can be
        // shown.
        f.selectClick();
        f.ok();
        return done();
    });
    QStringList entries;
    doubleClick(4, &entries);
    // The number is still 2 while the name is already Abel: the pick supplies data and does not
    // change which ticket is being edited.
    dataDialog(2, [](PersonalDataForm& f) { EXPECT_EQ(f.rows[0], QStringLiteral("Abel")); });
    escNumber();
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(entries.size(), 6);
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(2).Name, 22), QStringLiteral("Abel"));
    // The source keeps its data, so this is a copy and not an exchange.
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(4).Name, 22), QStringLiteral("Abel"));
}

// Two tickets are locked, and the list has to show exactly these. Their number is compared with
// the registered users: 2 locks fit 2 users, while 3 users bring the message about the
// inconsistent count.
TEST_F(TicketListCommands, LockListShowsOwnersAndChecksTheCount) {
    auto& c = core::state();
    c.MultiUserLocking = true;
    c.UserCount = 2;
    for (int n : {2, 5}) {
        auto r = test::storedTicketRecord(n);
        // A lock needs the marker as well as the state -1, next to the name of its owner.
        r.LockMarker = 12345;
        r.LockState = -1;
        rt::putFixed(r.LockOwner, QStringLiteral("Hans/Firma %1").arg(n));
        test::putTicketRecord(n, r);
    }
    struct Case {
        int16_t users;
        bool message;
    };
    for (const Case k : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(k.users);
        c.UserCount = k.users;
        typeNumber(QStringLiteral("Alle"));
        // The count is checked before the last page is shown.
        if (k.message)
            tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente"), 0);
        QStringList entries;
        QString head;
        // The handler writes to local variables by reference. They stay alive because the command
        // runs inside the same pass of the loop.
        tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            entries = p.lines;
            // The head line is taken while the page is showing, and at() would throw if the
            // listing had not set one.
            head = core::state().HeadLines.at(1);
            shell::HandleOutputKey(shell::nav_key::Return, 0);
            return done();
        });
        shell::TopLevel_Click(5);
        shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 5);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(entries, (QStringList{QStringLiteral("     2        Hans/Firma 2"),
                                        QStringLiteral("     5        Hans/Firma 5")}));
        EXPECT_TRUE(
            head.trimmed().endsWith(QStringLiteral("Gesperrt von....") + QString(20, u' ') +
                                    QStringLiteral(" (Registrierte Anzahl Benutzer: %1)").arg(k.users)))
            << head.toStdString();
    }
}

// The printed list differs from the one on the screen: bold codes surround each entry, the current
// ticket has no asterisk, and blanks at the end are cut off.
TEST_F(TicketListCommands, PrinterPassIsBoldWithoutTheMark) {
    auto& c = core::state();
    // The printer pass builds its output from these line ends and page sizes, so they are given
    // fixed values here.
    c.CrChar = QStringLiteral("\r");
    c.CrLf = QStringLiteral("\r\n");
    c.CrFormFeed = QStringLiteral("\f\r");
    c.ListLineWidth = 80;
    c.ListPageLength = 66;
    printing::State& p = printing::state();
    // With Windows printing off, the bytes go straight to the port, where the test platform
    // collects them.
    p.ListPrinterViaWindows = false;
    p.ActivePrinterPort = QStringLiteral("LPT1:");
    p.ListPrinterDisplayName = QStringLiteral("Epson");
    // The literal is split because E and F are hexadecimal digits: "\x1bE" in one piece would be
    // read as a single, longer escape.
    p.BoldOnCode = QStringLiteral(
        "\x1b"
        "E");
    p.BoldOffCode = QStringLiteral(
        "\x1b"
        "F");
    // The printer alone is chosen in the number dialog.
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& pr) {
        auto& f = *std::any_cast<TicketNumberForm*>(pr.context);
        f.setField(QStringLiteral("Alle"));
        // The screen is switched off, so no page wait is queued for this run.
        f.optionClick(QStringLiteral("ScreenOption"), false);
        f.optionClick(QStringLiteral("PrinterOption"), true);
        f.ok();
        f.ok();
        return done();
    });
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The port is set with a colon as "LPT1:" but its bytes are filed under "LPT1".
    const QString out = QString::fromLatin1(tp.ports().bytes(QStringLiteral("LPT1")));
    // Each number must follow its bold code exactly once. The blanks before it are the empty mark
    // column and the filling of the five-digit number.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(out.count(QStringLiteral("\x1b"
                                           "E     %1 ")
                                .arg(n)),
                  1)
            << n << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("*    1")));
    EXPECT_TRUE(out.contains(QStringLiteral("Spielschein-Daten")));
    // The printed line is right-trimmed inside the bold codes (no phone: it ends with the comma).
    EXPECT_EQ(out.count(QStringLiteral(",\x1b"
                                       "F")),
              6);
}

// Ticket 2 is no syndicate yet, so choosing it here brings up a question. The first run declines
// and must leave the record alone, the second one agrees and converts it.
TEST_F(TicketListCommands, InTheSyndicateMenuAnOrdinaryTicketIsOfferedForConversion) {
    // Top-level menu 6 holds the syndicate commands. It replaces the menu 5 opened by the set-up.
    shell::TopLevel_Click(6);
    // Nein: the number is asked again.
    typeNumber(QStringLiteral("2"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("umwandeln?"), 1);
    escNumber();
    shell::RunMenuItem(QStringLiteral("Partnershipsub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The marker 12345 is what makes a ticket a syndicate, so it must not be there after Nein.
    EXPECT_NE(test::storedTicketRecord(2).SyndicateMarker, 12345);
    // Ja: the ticket becomes a syndicate and its data dialog asks for the shares.
    typeNumber(QStringLiteral("2"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("umwandeln?"), 0);
    QString caption;
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [&caption](const platform::Prompt& p) {
        auto& f = *std::any_cast<PersonalDataForm*>(p.context);
        caption = p.title;
        EXPECT_TRUE(f.layout.chargeFrame);
        // Row 9 takes the total of the shares. It belongs to the charge frame, which is why the
        // frame is checked before the row is filled.
        f.rows[9] = QStringLiteral("40");
        f.ok();
        return done();
    });
    escNumber();
    shell::TopLevel_Click(6);
    shell::RunMenuItem(QStringLiteral("Partnershipsub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(caption, QStringLiteral("Daten für Tipp-Gemeinschaft  ändern (Tipp-Gemeinschaft  2)"));
    EXPECT_EQ(test::storedTicketRecord(2).SyndicateMarker, 12345);
    // A syndicate has a second LOSNAMEN.DAT in its own folder, with a different record length. Its
    // record 1 is the header with the shares.
    const auto header = rt::recordFromBytes<tickets::SyndicateHeader>(
        test::fileRecord(QStringLiteral("00002/LOSNAMEN.DAT"), tickets::kMemberRecordLength, 1));
    EXPECT_EQ(header.TotalShares, 40);
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
}

// Six tickets exist, so the new syndicate gets number 7. It is a syndicate from the start, and no
// question about a conversion is queued.
TEST_F(TicketListCommands, NeueGruppeMakesTheNextSyndicate) {
    core::state().MainFormLoaded = true;
    shell::TopLevel_Click(6);
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
        std::any_cast<TicketNumberForm*>(p.context)->newScheinClick();
        return done();
    });
    // The new syndicate's data with its shares, at once.
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [](const platform::Prompt& p) {
        auto& f = *std::any_cast<PersonalDataForm*>(p.context);
        EXPECT_TRUE(f.layout.chargeFrame);
        f.rows[0] = QStringLiteral("TG Neu");
        f.rows[9] = QStringLiteral("40");
        f.ok();
        return done();
    });
    escNumber();
    shell::RunMenuItem(QStringLiteral("Partnershipsub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Both files have to agree: the record in the data folder carries the syndicate marker, and
    // the header in folder 00007 has a marker and the 40 shares.
    const auto record = test::storedTicketRecord(7);
    EXPECT_EQ(record.SyndicateMarker, 12345);
    EXPECT_EQ(rt::getTrimmedText(record.Name, 22), QStringLiteral("TG Neu"));
    const auto header = rt::recordFromBytes<tickets::SyndicateHeader>(
        test::fileRecord(QStringLiteral("00007/LOSNAMEN.DAT"), tickets::kMemberRecordLength, 1));
    EXPECT_EQ(header.Marker, 12345);
    EXPECT_EQ(header.TotalShares, 40);
    // The program knows of the new ticket after the command: "Alle" reaches it.
    EXPECT_EQ(core::state().HighestTicketNumber, 7);
}

// The first command only prepares the ground by turning ticket 2 into a syndicate. What is tested
// is the number the dialog proposes afterwards.
TEST_F(TicketListCommands, TheSharePricesProposeTheCurrentSyndicate) {
    core::state().MainFormLoaded = true;
    shell::TopLevel_Click(6);
    typeNumber(QStringLiteral("2"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("umwandeln?"), 0);
    dataDialog(2, [](PersonalDataForm& f) { f.rows[9] = QStringLiteral("40"); });
    escNumber();
    shell::RunMenuItem(QStringLiteral("Partnershipsub"), 1);
    // Stops the test on failure, because everything below needs ticket 2 to be a syndicate.
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Syndicate 2 current, whatever command ran before and even with a ticket count that lags
    // behind (one ticket counted: the next number up would be proposed).
    tickets::SetTicketFolder(QStringLiteral("00002"), 0);
    // Setting the folder and loading the record belong together: the first names the current
    // ticket, the second brings in its data.
    tickets::LoadTicket(2, -1);
    // 6 is the true count. With 1, the current ticket 2 lies above the highest known number and
    // still has to be proposed.
    for (const int32_t count : {6, 1}) {
        SCOPED_TRACE(count);
        core::state().HighestTicketNumber = count;
        QString proposed;
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [&proposed](const platform::Prompt& p) {
            auto& f = *std::any_cast<TicketNumberForm*>(p.context);
            proposed = f.field();
            f.esc();
            return platform::Reply{};
        });
        shell::TopLevel_Click(6);
        shell::RunMenuItem(QStringLiteral("Partnershipsub"), 5);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(proposed, QStringLiteral("2"));
    }
}
