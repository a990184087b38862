// The number grid's button column as a person uses it: OK stores the standard games and preferred
// numbers in the ticket store's records, Delete empties them, an own system's deleted row leaves the
// file contiguous when the editor closes, and the selection numbers are kept or deleted on purpose.
#include "generation/number_grid_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/game.h"
#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/error_guard.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/own_system_editor.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/tip_file.h"

using namespace numaris;
using generation::NumberGridController;
using tickets::StandardGameRecord;

namespace {

using Action = std::function<void(NumberGridController&)>;

// A ticket of the Saturday game with its number files below 00001.
void ticketSetUp() {
    systems::InitPatternTables();
    test::enterTicketGame();
    auto& t = tickets::state();
    t.TipFilePath = tickets::GetTicketFilePath(core::state().TicketFolder);
    t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    core::state().MaxTipsPerTicket = 10;
}

// The grid's answer: `action` drives the controller, the reply says whether it closed with OK.
test::ScriptedInteraction::Action driveGrid(Action action) {
    // A lambda that returns a value can't use ASSERT, so a prompt without a grid is reported and
    // answered with an empty reply before anything is dereferenced. okPressed() is read after the
    // action, so the reply carries the outcome of the clicks made in it.
    return [action](const platform::Prompt& p) {
        NumberGridController* grid = generation::numberGridOf(p);
        EXPECT_NE(grid, nullptr);
        if (!grid) return platform::Reply{};
        grid->activate();
        action(*grid);
        return platform::Reply{0, {}, grid->okPressed()};
    };
}

// Sends focus, change and loss of focus for each field, so the grid's own handlers run in the
// order that typing gives. Filling starts at field 0 of the game shown; a short vector such as {3,
// 9, 17} leaves the remaining fields alone and so gives an incomplete row.
void typeRow(NumberGridController& grid, const std::vector<int16_t>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        grid.fieldFocus(int(i));
        grid.fieldChanged(int(i), QString::number(row[i]));
        grid.fieldLostFocus(int(i));
    }
}

// Command 2010 on a ticket without standard games: "Neu eingeben", then the grid.
void enterStandardGames(test::TestPlatform& tp, Action action) {
    // The answers are queued before the call, in the order in which they are asked for:
    // CheckStandardGames opens the dialogs itself. `action` therefore runs inside that call, and
    // may queue further expectations for dialogs that its own clicks open. The two counts are
    // passed because the call takes them; they are not evaluated here.
    core::state().PlainGenerateMode = true;
    tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele", 0);
    tp.interaction().expectDialog("VorzugsStandardZahlen", driveGrid(std::move(action)));
    int16_t found = 0, missing = 0;
    tickets::CheckStandardGames(0, found, missing);
}

const QString kStandardFile = QStringLiteral("00001/LD49STDS.GER");
const QString kPreferredFile = QStringLiteral("00001/LV49PARS.GER");

// Record numbers count from 1 and a record has 300 bytes, so this is the start of the file.
StandardGameRecord standardRecord() {
    return rt::recordFromBytes<StandardGameRecord>(test::fileRecord(kStandardFile, 300, 1));
}

}  // namespace

TEST(NumberGridStore, OkWritesTheStandardGamesInTheTicketStoresLayout) {
    // flag byte bits 0/1 from the extra lotteries played; the lock with the scope; the stake factor
    // of a Saarland online ticket.
    const struct {
        bool saarland, lock;
        const char* stake;
        // The byte expected at offset 219. Both cases type 3, but it is stored as 3 with
        // SaarlandOnlineTicket set and as 1 without it.
        uint8_t stakeByte;
    } cases[] = {{false, false, "3", 1}, {true, true, "3", 3}};
    for (const auto& k : cases) {
        // Each case needs its own platform: enterStandardGames expects the message that there are
        // no standard games, which a file left over from the first case would contradict.
        test::TestPlatform tp;
        ticketSetUp();
        core::state().SaarlandOnlineTicket = k.saarland;
        core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
        enterStandardGames(tp, [&](NumberGridController& g) {
            // A completed row moves on to the next game by itself.
            typeRow(g, {3, 9, 17, 25, 38, 45});
            typeRow(g, {1, 2, 4, 8, 16, 32});
            g.stakeField().Text = QString::fromLatin1(k.stake);
            if (k.lock) {
                g.controls().set(QStringLiteral("StandardIgnoreOption"), core::ControlProp::Visible, true);
                g.controls().setChecked(QStringLiteral("StandardIgnoreOption"), true);
            }
            EXPECT_TRUE(g.okClicked());
        });
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        const QByteArray bytes = test::readDataFile(QStringLiteral("00001\\LD49STDS.GER"));
        ASSERT_EQ(bytes.size(), 300) << k.saarland;
        const StandardGameRecord r = standardRecord();
        EXPECT_EQ(r.Magic, 12345);
        // Games 1 and 2 were typed, so their marks are 1 and the third is 0. Rows holds one byte
        // per number, six per game: 3, 9, 17, 25, 38, 45 become 03 09 11 19 26 2d, and game 2
        // follows at byte 6 with 01 02 04 08 10 20.
        EXPECT_EQ(QByteArray(r.GameMarks, 3), QByteArray("\x01\x01\x00", 3));
        EXPECT_EQ(QByteArray(r.Rows, 12).toHex(), QByteArray("03091119262d010204081020"));
        EXPECT_EQ(uint8_t(bytes[178]), 255);
        EXPECT_EQ(uint8_t(bytes[179]), 0);
        EXPECT_EQ(r.LockMarker, k.lock ? 12121 : 0);
        EXPECT_EQ(uint8_t(bytes[218]), 255);
        EXPECT_EQ(uint8_t(bytes[219]), k.stakeByte) << k.saarland;
        EXPECT_EQ(core::state().FilledGames[1], 1);
        EXPECT_EQ(core::state().FilledGames[2], 1);
        // The rows are also kept in memory, indexed by position and then by game, both from 1:
        // position 3 of game 2 is the 4 in 1, 2, 4, 8, 16, 32.
        EXPECT_EQ(core::state().TicketRows[3][2], 4);
    }
}

TEST(NumberGridStore, OkWithSpiel77TickedAsksForTheLotteryNumbersFirst) {
    for (const bool cancel : {true, false}) {
        test::TestPlatform tp;
        ticketSetUp();
        auto& c = core::state();
        c.PlayExtraLottery1 = true;
        c.PlayExtraLottery2 = false;
        bool stayed = false;
        enterStandardGames(tp, [&](NumberGridController& g) {
            typeRow(g, {3, 9, 17, 25, 38, 45});
            g.controls().setChecked(QStringLiteral("Spiel77Option(0)"), true);
            // Queued from inside the action because okClicked() opens this dialog while the grid
            // is still up. Cancelling replies with button 1 and not accepted; okClicked() then
            // returns false and the grid has to be left with Esc.
            tp.interaction().expectDialog("Spiel77", [cancel](const platform::Prompt&) {
                return platform::Reply{cancel ? 1 : 0, {}, !cancel};
            });
            stayed = !g.okClicked();
            // Closing now leaves nothing stored.
            if (stayed) g.escClicked();
        });
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(stayed, cancel);
        const QByteArray bytes = test::readDataFile(QStringLiteral("00001\\LD49STDS.GER"));
        if (cancel) {
            EXPECT_TRUE(bytes.isEmpty());
        } else {
            ASSERT_EQ(bytes.size(), 300);
            // The mask requires bits 0 and 7 together and leaves the other bits open: 0x81 and
            // 0x83 would pass, 0x01 would not.
            EXPECT_EQ(uint8_t(bytes[179]) & 0x81, 0x81);
        }
    }
}

TEST(NumberGridStore, OkWithAnIncompleteRowStaysWithTheMessage) {
    test::TestPlatform tp;
    ticketSetUp();
    core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
    enterStandardGames(tp, [&](NumberGridController& g) {
        typeRow(g, {3, 9, 17});
        EXPECT_FALSE(g.okClicked());
        EXPECT_FALSE(g.hidden());
        // okClicked() refuses at once but leaves the message to a timer, so the expectation is
        // queued between the refusal and the tick that shows it.
        EXPECT_TRUE(g.messageTimerArmed());
        tp.interaction().expectMessage("FEHLER", "Sie müssen 6 Lotto-Zahlen eingeben!", 1);
        g.messageTimerTick();
    });
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(test::readDataFile(QStringLiteral("00001\\LD49STDS.GER")).isEmpty());
}

TEST(NumberGridStore, DeletingStandardGamesRemovesTheFileAndShowsGameOneEmpty) {
    test::TestPlatform tp;
    ticketSetUp();
    core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
    enterStandardGames(tp, [](NumberGridController& g) {
        typeRow(g, {3, 9, 17, 25, 38, 45});
        EXPECT_TRUE(g.okClicked());
    });
    ASSERT_EQ(test::readDataFile(QStringLiteral("00001\\LD49STDS.GER")).size(), 300);
    core::state().StandardGameMode = true;
    tp.interaction().expectDialog(
        "VorzugsStandardZahlen", driveGrid([](NumberGridController& g) {
            EXPECT_EQ(g.rowNumbers(0), (std::vector<int16_t>{3, 9, 17, 25, 38, 45}));
            g.buttonClicked(QStringLiteral("DeleteButton"));
            // Deleted and opened again empty; closing the editor removes the empty file.
            EXPECT_TRUE(test::readDataFile(QStringLiteral("00001\\LD49STDS.GER")).isEmpty());
            EXPECT_EQ(g.rowNumbers(0), (std::vector<int16_t>(6, 0)));
            EXPECT_EQ(g.shownGame(), 1);
            EXPECT_EQ(g.numberField(0).Text, QString());
            g.escClicked();
        }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Existence is checked here, not just emptiness: after Delete the file is open again without
    // content, so an empty read would also pass if closing the editor left it behind.
    EXPECT_FALSE(rt::fileExists(test::dataPath(QStringLiteral("00001/LD49STDS.GER"))));
}

TEST(NumberGridStore, DeletingPreferredNumbersMarksEveryNumberAndTheNextOkStoresThemAll) {
    test::TestPlatform tp;
    ticketSetUp();
    core::state().CommandId = 2011;
    core::state().PreferredNumbersMode = true;
    tickets::state().LocalScope = true;
    tickets::VorzugRecord stored{};
    stored.Magic = 12345;
    // Flags counts the numbers from 0 and PreferredChecked from 1, so Flags[4] is the number 5,
    // and the grid must show 5 ticked and 6 not.
    stored.Flags[4] = 1;
    test::putRecord(QStringLiteral("00001/LV49PARS.GER"), 100, 1, rt::recordToBytes(stored));
    tp.interaction().expectDialog(
        "VorzugsStandardZahlen", driveGrid([](NumberGridController& g) {
            EXPECT_TRUE(g.PreferredChecked[5]);
            EXPECT_FALSE(g.PreferredChecked[6]);
            g.buttonClicked(QStringLiteral("DeleteButton"));
            // With the record gone the grid shows all 49 numbers ticked rather than none. The
            // ticks are not in the file yet; the OK below writes them as 49 flags of 1.
            EXPECT_TRUE(test::readDataFile(QStringLiteral("00001\\LV49PARS.GER")).isEmpty());
            for (int n = 1; n <= 49; ++n) EXPECT_TRUE(g.PreferredChecked[size_t(n)]) << n;
            EXPECT_TRUE(g.okClicked());
        }));
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto rec = rt::recordFromBytes<tickets::VorzugRecord>(test::fileRecord(kPreferredFile, 100, 1));
    EXPECT_EQ(rec.Magic, 12345);
    for (int n = 0; n < 49; ++n) EXPECT_EQ(rec.Flags[n], 1) << n;
}

namespace {

// A system file as text: four header records, the last one holding the row count, then one record
// per row. The tests rely on 19 bytes per record, so row 1 starts at 4 * 19 = 76 and row 2 at 95.
const QByteArray kHeaderFive = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                               test::textRecord("AUSW00", 6) + test::textRecord("5", 6);
const QByteArray kRows[5] = {test::textRow({1, 2, 3, 4, 5, 6}), test::textRow({7, 8, 9, 10, 11, 12}),
                             test::textRow({13, 14, 15, 16, 17, 18}), test::textRow({19, 20, 21, 22, 23, 24}),
                             test::textRow({25, 26, 27, 28, 29, 30})};

void offerSystem(test::TestPlatform& tp, const QString& stored, bool scheme = false, int16_t selection = 0) {
    // Sets in the shared states what a choice in the file dialog leaves there: path, bare name,
    // kind of system and selection count. The lambda copies its arguments because it runs after
    // this function has returned, when EditOwnSystem opens the dialog.
    tp.interaction().expectDialog("GetFiles", [=](const platform::Prompt& p) {
        auto* d = std::any_cast<systems::FileDialogController*>(p.context);
        auto& y = systems::state();
        auto& c = core::state();
        c.SystemPath = stored;
        // The part after the last backslash: 00001\EIGEN.DAT gives EIGEN.DAT. Without a backslash
        // lastIndexOf gives -1, so the whole string is taken.
        y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
        y.SchemeSystem = scheme;
        y.SelectionCount = selection;
        c.ContinueFlag = -1;
        d->CloseDialog();
        return platform::Reply{};
    });
}

// Once the grid has closed, EditOwnSystem comes back to the file dialog. A test that offers a
// system must therefore queue this Esc too, after the grid's expectation, so that the call can
// end.
void leaveFileDialog(test::TestPlatform& tp) {
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        std::any_cast<systems::FileDialogController*>(p.context)->escClick();
        return platform::Reply{};
    });
}

void ownSystemSetUp() {
    test::systemSearchFolders();
    auto& c = core::state();
    c.GameSelected = true;
    c.MaxTipsPerTicket = 12;
    c.HighestNumber = 49;
    c.RowWidth = c.NumbersPerTip = 6;
}

}  // namespace

TEST(NumberGridStore, ADeletedOwnSystemRowLeavesTheRowsContiguousWhenTheEditorCloses) {
    // Deleting rows 2 and 4 (marked at once), then closing with Esc or OK.
    for (const bool ok : {false, true}) {
        test::TestPlatform tp;
        ownSystemSetUp();
        QByteArray file = kHeaderFive;
        for (const QByteArray& r : kRows) file += r;
        test::writeDataFile("00001\\EIGEN.DAT", file);
        offerSystem(tp, "00001\\EIGEN.DAT");
        tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
            NumberGridController* g = generation::numberGridOf(p);
            if (!g) return platform::Reply{};
            g->activate();
            // Deleting just marks a row, so the numbering does not shift between the two steps: 4
            // still means the fourth row of the file as written, not the fifth.
            for (int32_t row : {2, 4}) {
                g->ShownGame = row;
                g->buttonClicked(QStringLiteral("DeleteButton"));
            }
            // Until the editor closes the rows are only marked.
            EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT").mid(4 * 19 + 19, 6), QByteArray("***DEL"));
            if (ok) {
                g->ShownGame = 1;
                EXPECT_TRUE(g->okClicked());
            } else {
                g->escClicked();
            }
            return platform::Reply{0, {}, ok};
        });
        leaveFileDialog(tp);
        systems::EditOwnSystem(2);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // The row count drops from 5 to 3, rows 1, 3 and 5 move up in their order, and marked
        // records fill the two freed places at the end. The file thus keeps its length of nine
        // records.
        const QByteArray expected = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                                    test::textRecord("AUSW00", 6) + test::textRecord("3", 6) + kRows[0] +
                                    kRows[2] + kRows[4] + test::textRecord("***DEL", 6) +
                                    test::textRecord("***DEL", 6);
        EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT"), expected) << ok;
        EXPECT_TRUE(rt::listFiles(test::dataPath(QStringLiteral("00001")), QStringLiteral("*.~*")).isEmpty());
    }
}

TEST(NumberGridStore, ACompactionThatFailsLeavesTheMarkedFileWholeAndSaysSo) {
    test::TestPlatform tp;
    ownSystemSetUp();
    QByteArray file = kHeaderFive;
    for (const QByteArray& r : kRows) file += r;
    test::writeDataFile("00001\\EIGEN.DAT", file);
    offerSystem(tp, "00001\\EIGEN.DAT");
    QByteArray marked;
    tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
        NumberGridController* g = generation::numberGridOf(p);
        if (!g) return platform::Reply{};
        g->ShownGame = 2;
        g->buttonClicked(QStringLiteral("DeleteButton"));
        // Taken after the row is marked and before the fault is set, so it holds the content that
        // the failed closing step must leave untouched.
        marked = test::readDataFile("00001\\EIGEN.DAT");
        // A non-zero result makes the record operation fail. The conditions limit this to writes
        // with record 0 on a path ending in EIGEN.DAT; reads, and files with another ending, go on
        // as usual.
        rt::setRecordFaultHook([](const QString& path, rt::RecordOp op, int64_t record) {
            return op == rt::RecordOp::Write && record == 0 && path.endsWith(QLatin1String("EIGEN.DAT")) ? 61
                                                                                                         : 0;
        });
        shell::RunGuarded(QStringLiteral("VorzugsStandardZahlen"), [&] { g->escClicked(); });
        // The hook is not bound to the grid or this lambda, so it has to be cleared here;
        // otherwise later writes to a file of this name would fail as well.
        rt::setRecordFaultHook(nullptr);
        return platform::Reply{};
    });
    tp.interaction().expectMessage("FEHLER", "kann nicht geschrieben werden", 0);
    leaveFileDialog(tp);
    systems::EditOwnSystem(2);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT"), marked);
    EXPECT_EQ(marked.size(), file.size());
}

namespace {

const QByteArray kSelection = "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n\r\n";

// The selection numbers of a scheme of 7 in the grid; `action` drives it.
void editSelection(test::TestPlatform& tp, const std::function<void(NumberGridController&)>& action,
                   int deleteAnswer = -1) {
    // With the default deleteAnswer of -1 no deletion question is expected. Otherwise it is the
    // button that answers it: 0 is Ja, 1 is Nein.
    ownSystemSetUp();
    // The scheme and its selection numbers are found by the same base name with different endings,
    // so the two files must be written as a pair before the dialog offers the scheme.
    test::writeDataFile("00001\\07-00007.PLH", test::schemeSystem(7, 7));
    test::writeDataFile("00001\\07-00007.EZA", kSelection);
    offerSystem(tp, "00001\\07-00007.PLH", true, 7);
    tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
        NumberGridController* g = generation::numberGridOf(p);
        if (!g) return platform::Reply{};
        g->activate();
        EXPECT_EQ(g->rowNumbers(0), (std::vector<int16_t>{3, 9, 17, 22, 31, 40, 48}));
        action(*g);
        return platform::Reply{0, {}, g->okPressed()};
    });
    // Queued after the grid although it is asked while the grid is open: the grid's expectation is
    // already taken when `action` presses OK.
    if (deleteAnswer >= 0)
        tp.interaction().expectMessage("HINWEIS", QString::fromUtf8("löschen?"), deleteAnswer);
    leaveFileDialog(tp);
    systems::EditOwnSystem(4);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

void clearField(NumberGridController& g, int i) {
    g.fieldFocus(i);
    g.fieldChanged(i, QString());
    g.fieldLostFocus(i);
}

// Every number of the selection taken out, field by field.
void clearAll(test::TestPlatform& tp, NumberGridController& g) {
    // Works from the last field to the first. The timers are advanced twice after each field, so
    // that a timer started during the first step can still run in the second, before the next
    // field is touched.
    for (int i = 6; i >= 0; --i) {
        clearField(g, i);
        tp.timers().advance(1);
        tp.timers().advance(1);
    }
}

}  // namespace

TEST(NumberGridStore, SelectionNumbersKeptOrDeletedOnPurpose) {
    // Esc after an edit keeps the file; OK without the selection numbers asks: Nein keeps the file
    // and the editor, Ja deletes the file and closes.
    {
        test::TestPlatform tp;
        editSelection(tp, [](NumberGridController& g) {
            // Field 2 holds the third number, 17. It is emptied and retyped as 18, so Esc has a
            // real change to drop.
            clearField(g, 2);
            g.fieldFocus(2);
            g.fieldChanged(2, QStringLiteral("18"));
            g.fieldLostFocus(2);
            g.escClicked();
        });
        EXPECT_EQ(test::readDataFile("00001\\07-00007.EZA"), kSelection);
    }
    {
        test::TestPlatform tp;
        bool stayed = false;
        editSelection(
            tp,
            [&](NumberGridController& g) {
                clearAll(tp, g);
                // Nein must do both: make okClicked() return false and leave the grid shown. The
                // file is compared before Esc and again after it, since neither step may touch it.
                stayed = !g.okClicked() && !g.hidden();
                EXPECT_EQ(test::readDataFile("00001\\07-00007.EZA"), kSelection);
                g.escClicked();
            },
            1);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(test::readDataFile("00001\\07-00007.EZA"), kSelection);
    }
    {
        test::TestPlatform tp;
        bool closed = false;
        editSelection(
            tp,
            [&](NumberGridController& g) {
                clearAll(tp, g);
                closed = g.okClicked() && g.hidden();
            },
            0);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(rt::fileExists(test::dataPath(QStringLiteral("00001/07-00007.EZA"))));
    }
    {
        test::TestPlatform tp;
        editSelection(tp, [&](NumberGridController& g) {
            // Turning the last number from 48 into 49 leaves seven numbers, so OK stores them
            // without the deletion question, and no answer is queued for one.
            g.fieldFocus(6);
            g.fieldChanged(6, QStringLiteral("49"));
            g.fieldLostFocus(6);
            EXPECT_TRUE(g.okClicked());
        });
        EXPECT_EQ(test::readDataFile("00001\\07-00007.EZA"),
                  QByteArray("3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n49\r\n\r\n"));
    }
}

TEST(NumberGridStore, ListWithoutAnyStandardGameSaysSoAndStays) {
    test::TestPlatform tp;
    ticketSetUp();
    core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
    enterStandardGames(tp, [&](NumberGridController& g) {
        // Two numbers do not make a game, so the button reports that there is nothing to list,
        // ListRequest stays false and the grid stays up. The full row typed afterwards starts at
        // field 0 again and overwrites the 3 and 9.
        typeRow(g, {3, 9});
        tp.interaction().expectMessage("FEHLER", "Noch keine Standardspiele vorhanden!", 0);
        g.buttonClicked(QStringLiteral("ListButton"));
        EXPECT_FALSE(g.hidden());
        EXPECT_FALSE(core::state().ListRequest);
        typeRow(g, {3, 9, 17, 25, 38, 45});
        g.buttonClicked(QStringLiteral("ListButton"));
        // A complete row is listed as game 1; the caller lists and shows the grid again.
        EXPECT_TRUE(g.hidden());
        EXPECT_TRUE(core::state().ListRequest);
        EXPECT_EQ(core::state().TicketRows[6][1], 45);
        g.escClicked();
    });
}
