// The own-system editor command: the file dialog again after every file, the number grid, the
// generation of a ready system from a selection system, the scheme/selection switch.
#include "systems/own_system_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/sysg77_form.h"
#include "generation/number_grid_callers.h"
#include "generation/week_input.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/generate_system.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

using Controller = systems::FileDialogController;
using Grid = generation::OwnSystemGridSession;

// What a file choice leaves in the global state. The defaults describe a ready system, so
// {"00001\\EIGEN.DAT"} is a complete offer; a scheme also needs its flag and the count of its
// selection numbers, as in {"00001\\07-00007.PLH", true, 7}.
struct Offer {
    QString stored;
    bool scheme = false;
    int16_t selection = 0;
    bool gar = false;
};

// The file dialog takes `o` as an OK would.
platform::Reply take(const platform::Prompt& p, const Offer& o) {
    // any_cast by value needs exactly the pointer type that was stored and throws
    // std::bad_any_cast on another one, so a dialog opened with a different context stops the test
    // here.
    auto* d = std::any_cast<Controller*>(p.context);
    auto& y = systems::state();
    auto& c = core::state();
    c.SystemPath = o.stored;
    // "00001\\EIGEN.DAT" has its last backslash at index 5, which gives "EIGEN.DAT". For a path
    // without a folder, such as "GAR_1.B10", lastIndexOf gives -1 and mid(0) keeps the whole name.
    y.CurrentFileName = o.stored.mid(o.stored.lastIndexOf('\\') + 1);
    y.GarFamilyName = o.gar;
    y.SystemFamilyName = false;
    y.GuaranteeSystemName = o.gar;
    y.SchemeSystem = o.scheme;
    y.SelectionCount = o.selection;
    // -1 marks the choice as accepted. It is set before CloseDialog, together with the rest of the
    // state, so the command finds a complete choice once the dialog is gone.
    c.ContinueFlag = -1;
    d->CloseDialog();
    return platform::Reply{};
}

// The lambda copies `o`, because it runs only later, inside EditOwnSystem, when the temporary
// offer of the caller no longer exists.
void offer(test::TestPlatform& tp, const Offer& o) {
    tp.interaction().expectDialog("GetFiles", [o](const platform::Prompt& p) { return take(p, o); });
}

// Outside the management mode the command returns to the file dialog after a file, so a test that
// offers one queues this last. The Esc click is what ends the command.
void leaveFileDialog(test::TestPlatform& tp) {
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        std::any_cast<Controller*>(p.context)->escClick();
        return platform::Reply{};
    });
}

// The action works on the live session while the grid is open; whatever it sets there, such as a
// request flag, is read by the command after the reply. EXPECT_NE does not stop the lambda, hence
// the extra null check, and ASSERT_NE is no choice because it cannot be used in a lambda that
// returns a value.
void expectGrid(test::TestPlatform& tp, std::function<void(Grid&)> action) {
    tp.interaction().expectDialog("VorzugsStandardZahlen", [action](const platform::Prompt& p) {
        auto* g = std::any_cast<Grid*>(p.context);
        EXPECT_NE(g, nullptr);
        if (g) action(*g);
        return platform::Reply{};
    });
}

void ownSystemSetUp() {
    test::systemSearchFolders();
    auto& c = core::state();
    c.GameSelected = true;  // no quick selection
    // With twelve tips to a ticket, a system of two rows fills one ticket, which the management
    // test sees in its heading as "2 Spiele/1 Schein(e)".
    c.MaxTipsPerTicket = 12;
    c.HighestNumber = 49;
    c.RowWidth = c.NumbersPerTip = 6;
}

// The position in this list is the scheme number it replaces: scheme number 1 becomes 2, 5 becomes
// 20 and 10 becomes 49. The ten entries match the selection count 10 in the offers that use them.
const QByteArray kTenNumbers = "2\r\n5\r\n9\r\n13\r\n20\r\n27\r\n31\r\n38\r\n44\r\n49\r\n";

}  // namespace

TEST(EditOwnSystem, LotteryNumbersWithoutExtraLotteriesOnlyNotify) {
    test::TestPlatform tp;
    ownSystemSetUp();
    core::state().PlayExtraLottery1 = core::state().PlayExtraLottery2 = false;
    tp.interaction().expectMessage("HINWEIS", "Zusatzlotterien werden nicht gespielt!", 0);
    systems::EditOwnSystem(5);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The notice is the only prompt, so the command ended before it reached the file dialog.
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_FALSE(core::state().OwnSystemMode);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

TEST(EditOwnSystem, GridRowsLandInTheFileAndTheDialogComesAgain) {
    test::TestPlatform tp;
    ownSystemSetUp();
    test::writeDataFile("00001\\EIGEN.DAT", test::normalSystem(2));
    offer(tp, {"00001\\EIGEN.DAT"});
    // Both values are copied while the grid is open, since they describe the command at that
    // moment and not the state it leaves behind.
    int16_t gridCommand = 0;
    bool readySystem = false;
    expectGrid(tp, [&](Grid& g) {
        gridCommand = core::state().CommandId;
        readySystem = g.ReadySystem;
        EXPECT_EQ(g.RowCount, 2);
        // Rows are counted from 1 here, and writeRow uses the same count: row 3 lies one past the
        // two rows of the file and is appended.
        EXPECT_EQ(g.row(1), (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_TRUE(g.writeRow(1, {3, 14, 25, 36, 41, 49}));
        EXPECT_TRUE(g.writeRow(2, {7, 8, 19, 22, 30, 45}));
        EXPECT_TRUE(g.writeRow(3, {1, 10, 11, 12, 40, 48}));
    });
    leaveFileDialog(tp);
    systems::EditOwnSystem(2);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(gridCommand, 6013);
    EXPECT_TRUE(readySystem);
    // The file is read back only after the command has ended. Numbers are padded to two
    // characters, so {7, 8, 19, ...} is stored as " 7, 8,19,...".
    EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT"),
              test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) + test::textRecord("AUSW00", 6) +
                  test::textRecord("2", 6) +
                  " 3,14,25,36,41,49\r\n 7, 8,19,22,30,45\r\n 1,10,11,12,40,48\r\n");
    auto& y = systems::state();
    // The command has to undo its own modes, close the system file and give back the game's row
    // width. All of this is shared global state, so a flag left set would change how the next
    // command behaves.
    EXPECT_FALSE(core::state().OwnSystemMode);
    EXPECT_FALSE(y.ReadySystemEditMode);
    EXPECT_FALSE(y.SystemFileOpen);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().RowWidth, 6);
    EXPECT_EQ(core::state().NumbersPerTip, 6);
}

TEST(EditOwnSystem, ListRequestsShowTheGridAgain) {
    test::TestPlatform tp;
    ownSystemSetUp();
    test::writeDataFile("00001\\EIGEN.DAT", test::normalSystem(3));
    offer(tp, {"00001\\EIGEN.DAT"});
    // Only the flag is set. The listing starts after this grid has returned, and the command then
    // opens a second one, which the counter below records.
    expectGrid(tp, [](Grid& g) { g.ListRequest = true; });
    // The listing shows its page; then the grid resumes.
    tp.interaction().expect(platform::PromptKind::PageWait,
                            [](const platform::Prompt&) { return platform::Reply{}; });
    int shown = 0;
    expectGrid(tp, [&](Grid&) { ++shown; });
    leaveFileDialog(tp);
    systems::EditOwnSystem(2);
    // Anything still queued is discarded, so this test does not rest on allConsumed; the counter
    // alone shows that the grid came back exactly once after the listing.
    tp.interaction().dropPending();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(core::state().OwnSystemMode);
}

TEST(EditOwnSystem, UnderManagementExactlyOneFileAndTheOutputLevelStays) {
    test::TestPlatform tp;
    ownSystemSetUp();
    auto& y = systems::state();
    auto& c = core::state();
    test::writeDataFile("00001\\EIGEN.DAT", test::normalSystem(2));
    // In this mode the chosen system comes from the shared state, so no file dialog is queued,
    // neither before nor after the grid. If the command opened one, it would meet no matching
    // expectation.
    y.ManageSystemsMode = true;
    core::state().CommandId = 6013;
    // As the management dialog leaves it for the entry.
    y.LastChosenPath = c.SystemPath = "00001\\EIGEN.DAT";
    y.LastChosenFileName = y.CurrentFileName = "EIGEN.DAT";
    c.SystemName = "EIGEN";
    // The three counts agree with the two rows that normalSystem(2) wrote.
    y.SystemRowCount = y.DeclaredRowCount = y.FileRowCount = 2;
    // Taken right before the call, because here the level belongs to the caller and must come back
    // unchanged, whatever its value is.
    const int16_t depth = core::state().OutputWindowDepth;
    int grids = 0;
    expectGrid(tp, [&](Grid& g) {
        ++grids;
        g.writeRow(1, {3, 14, 25, 36, 41, 49});
    });
    systems::EditOwnSystem(2);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(core::state().OutputWindowDepth, depth);
    // The grid's caption puts the system's heading line in place of the command title.
    EXPECT_EQ(core::state().CommandTitle, "System: 'EIGEN' (2 Spiele/1 Schein(e))");
    EXPECT_TRUE(test::readDataFile("00001\\EIGEN.DAT").contains(" 3,14,25,36,41,49\r\n"));
    EXPECT_FALSE(c.OwnSystemMode);
    // The command clears its own mode but not that of the management dialog, which goes on after
    // it.
    EXPECT_TRUE(y.ManageSystemsMode);
}

TEST(EditOwnSystem, ThePlayFormButtonSwitchesToTheSchemeWithoutTheDialog) {
    test::TestPlatform tp;
    ownSystemSetUp();
    // A scheme needs two files of the same base name: the .PLH with rows in scheme numbers and the
    // .EZA with the selection numbers that stand for them.
    test::writeDataFile("00001\\07-00007.PLH", test::schemeSystem(7, 7));
    test::writeDataFile("00001\\07-00007.EZA", "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n");
    offer(tp, {"00001\\07-00007.PLH", true, 7});
    std::vector<int16_t> commands;
    expectGrid(tp, [&](Grid& g) {
        commands.push_back(core::state().CommandId);
        EXPECT_TRUE(g.Selection);
        // The switch takes effect when this grid returns. The next prompt is the second grid with
        // the scheme of the same file, so no further file choice is queued between them.
        g.SwitchRequest = true;
    });
    expectGrid(tp, [&](Grid& g) {
        commands.push_back(core::state().CommandId);
        EXPECT_TRUE(g.Scheme);
        EXPECT_EQ(g.HighestNumber, 7);
    });
    leaveFileDialog(tp);
    systems::EditOwnSystem(4);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(commands, (std::vector<int16_t>{6015, 6014}));
    // The scheme grid allowed numbers only up to 7, the size of the selection. The game's own
    // limit of 49 must be in force again afterwards.
    EXPECT_EQ(core::state().HighestNumber, 49);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

TEST(EditOwnSystem, GenerationTargets) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    const struct {
        const char* source;
        const char* target;
    } cases[] = {
        {"GAR_1.B10", "00001\\SYS103_4.DAT"},
        {"SYSTEM10.3_4", "00001\\SYS103_4.DAT"},
        {"07-00000120.PLH", "00001\\07-00000120.DAT"},
        {"00001\\07-00000120.PLH", "00001\\07-00000120.DAT"},
        {"SYSTEME\\08-00000028.PLH", "00001\\08-00000028.DAT"},
    };
    // The folder of the source is dropped and the given one put in front, so
    // "SYSTEME\\08-00000028.PLH" lands in "00001\\". A scheme keeps its base name and gets the
    // extension .DAT, while the two guarantee spellings lead to one and the same target.
    for (const auto& k : cases)
        EXPECT_EQ(systems::generationTargetPath(k.source, "00001\\"), QString::fromLatin1(k.target))
            << k.source;
}

TEST(EditOwnSystem, GeneratingFromAnOwnSchemeMapsItsRowsThroughTheSelectionNumbers) {
    test::TestPlatform tp;
    ownSystemSetUp();
    // The rows hold positions, not lottery numbers. The third row {1, 3, 5, 7, 9, 10} is looked up
    // in kTenNumbers and becomes 2, 9, 20, 31, 44, 49 in the target. The header changes as well,
    // from AUSW10 to AUSW00, as the result no longer depends on a selection.
    QByteArray scheme = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                        test::textRecord("AUSW10", 6) + test::textRecord("3", 6) +
                        test::textRow({1, 2, 3, 4, 5, 6}) + test::textRow({5, 6, 7, 8, 9, 10}) +
                        test::textRow({1, 3, 5, 7, 9, 10});
    test::writeDataFile("00001\\10-00000003.PLH", scheme);
    test::writeDataFile("00001\\10-00000003.EZA", kTenNumbers);
    offer(tp, {"00001\\10-00000003.PLH", true, 10});
    leaveFileDialog(tp);
    systems::EditOwnSystem(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::readDataFile("00001\\10-00000003.DAT"),
              test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) + test::textRecord("AUSW00", 6) +
                  test::textRecord("3", 6) +
                  " 2, 5, 9,13,20,27\r\n20,27,31,38,44,49\r\n 2, 9,20,31,44,49\r\n");
    EXPECT_FALSE(systems::state().GenerateSystemMode);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    // The progress window named both systems and went away.
    const auto& notes = tp.interaction().notes();
    // The lines are joined with '|', so the match also demands that the two parts stand on
    // neighbouring lines of one window.
    const auto progress = std::find_if(notes.begin(), notes.end(), [](const platform::Prompt& p) {
        return p.lines.join('|').contains("Generiere spielfertiges System '10-00000003'|aus Auswahlsystem '");
    });
    // This must be an ASSERT: progress is dereferenced next, which is not allowed for the end
    // iterator.
    ASSERT_NE(progress, notes.end());
    EXPECT_TRUE(progress->lines.join('|').contains("Generiere Spiel "));
    EXPECT_TRUE(tp.interaction().openNotes().empty());
}

TEST(EditOwnSystem, AFilteredGenerationThatRejectsNothingReportsNoReduction) {
    test::TestPlatform tp;
    ownSystemSetUp();
    // The header declares five rows but only two follow, so the generation has to stop at the end
    // of the rows and not rely on the count.
    QByteArray scheme = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                        test::textRecord("AUSW10", 6) + test::textRecord("5", 6) +
                        test::textRow({1, 2, 3, 4, 5, 6}) + test::textRow({5, 6, 7, 8, 9, 10});
    test::writeDataFile("00001\\10-00000005.PLH", scheme);
    test::writeDataFile("00001\\10-00000005.EZA", kTenNumbers);
    auto& f = statistics::filterState();
    f.FilterFileValid = f.FilterSettingsLoaded = true;
    // A value other than zero makes the reset visible; with counters already at 0 the last check
    // would pass without any preparation of the filters.
    statistics::filterRejections().QualitativeRejections.fill(7);
    // An old target is overwritten only after "Ja".
    test::writeDataFile("00001\\10-00000005.DAT", "alt");
    // offer() cannot be used here, because the filter option has to be set while the dialog is
    // open, before take() closes it.
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        systems::state().ApplyGenerationFilters = true;
        return take(p, {"00001\\10-00000005.PLH", true, 10});
    });
    // Reply 0 is the first button, "Ja". The question about the filters is queued ahead of the one
    // about the existing target, and both must be agreed to before anything is written.
    tp.interaction().expectMessage("HINWEIS", "Filter trotzdem anwenden?", 0);
    tp.interaction().expectMessage("HINWEIS", "ist schon vorhanden!", 0);
    leaveFileDialog(tp);
    systems::EditOwnSystem(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    for (const auto& p : tp.interaction().asked()) EXPECT_FALSE(p.lines.join(' ').contains("reduziert"));
    // The header declares the selection system's count although it holds fewer rows.
    const QByteArray made = test::readDataFile("00001\\10-00000005.DAT");
    EXPECT_TRUE(made.startsWith(test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                                test::textRecord("AUSW00", 6) + test::textRecord("5", 6)));
    EXPECT_TRUE(made.endsWith(" 2, 5, 9,13,20,27\r\n20,27,31,38,44,49\r\n"));
    // The filters were prepared: the counters start again.
    for (uint32_t v : statistics::filterRejections().QualitativeRejections) EXPECT_EQ(v, 0u);
}

TEST(EditOwnSystem, AnExistingTargetKeptWithNeinGoesBackToTheDialog) {
    test::TestPlatform tp;
    ownSystemSetUp();
    test::writeDataFile("00001\\07-00007.PLH", test::schemeSystem(7, 7));
    test::writeDataFile("00001\\07-00007.EZA", "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n");
    test::writeDataFile("00001\\07-00007.DAT", "alt");
    offer(tp, {"00001\\07-00007.PLH", true, 7});
    // Reply 1 is "Nein": the generation is given up for this file, the old content "alt" stays,
    // and the file dialog opens again.
    tp.interaction().expectMessage("HINWEIS", "'07-00007.DAT' ist schon vorhanden!", 1);
    leaveFileDialog(tp);
    systems::EditOwnSystem(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::readDataFile("00001\\07-00007.DAT"), "alt");
}

TEST(EditOwnSystem, TheGuaranteeSystemGar1B10GivesSys1034InTheTicketFolder) {
    test::TestPlatform tp;
    ownSystemSetUp();
    test::writeDataFile("GAR_1.B10", test::guaranteeFile(2, 4));
    test::writeDataFile("00001\\EZA_1.B10", kTenNumbers);
    // The last member marks a guarantee system, and the scheme flag is set with it. The file lies
    // outside the ticket folder, its selection numbers inside, and the target follows the
    // selection numbers.
    offer(tp, {"GAR_1.B10", true, 10, true});
    leaveFileDialog(tp);
    systems::EditOwnSystem(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QByteArray made = test::readDataFile("00001\\SYS103_4.DAT");
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made, test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                        test::textRecord("AUSW00", 6) + test::textRecord("4", 6) +
                        QByteArray(" 2, 5, 9,13,20,27\r\n").repeated(4));
}

TEST(EditOwnSystem, RemoveDuplicateRowsComparesThroughTheFile) {
    test::TestPlatform tp;
    ownSystemSetUp();
    auto& c = core::state();
    auto& y = systems::state();
    test::openOwnSystemOf(3);
    // A marker value. The search reads rows from the file and must not leave one of them in
    // CurrentRow, where the grid keeps its own.
    c.CurrentRow[1] = 42;
    // Index 0 is unused, as the numbers of a row are counted from 1.
    const int16_t row[7] = {0, 1, 2, 3, 4, 5, 6};
    // Neither outcome gives 5, so the checks prove that the call sets the value itself: 0 when an
    // equal row exists, with its number in CurrentGame, and -1 when there is none.
    int16_t notFound = 5;
    systems::RemoveDuplicateRows(row, 1, notFound);
    EXPECT_EQ(notFound, 0);
    EXPECT_EQ(y.CurrentGame, 2);
    EXPECT_EQ(c.CurrentRow[1], 42);  // the grid's row stays
    const int16_t other[7] = {0, 1, 2, 3, 4, 5, 7};
    systems::RemoveDuplicateRows(other, 1, notFound);
    EXPECT_EQ(notFound, -1);
}

TEST(EditOwnSystem, TheSelectionAnalysisRunsInsideTheCommandAndTheGridResumes) {
    test::TestPlatform tp;
    ownSystemSetUp();
    test::writeDataFile("00001\\07-00007.PLH", test::schemeSystem(7, 7));
    test::writeDataFile("00001\\07-00007.EZA", "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n");
    offer(tp, {"00001\\07-00007.PLH", true, 7});
    expectGrid(tp, [](Grid& g) {
        // These are the numbers already stored in the .EZA file, so the selection is complete when
        // the analysis starts.
        g.setSelection({3, 9, 17, 22, 31, 40, 48});
        g.SelectionAnalysis = true;
    });
    // The analysis takes the chosen system without its file dialog and asks for the period; it is
    // left there.
    QString analysisTitle;
    // Title and command number are copied inside the prompt, since the analysis holds them only
    // while it runs; afterwards the command returns to 6015, the number of the selection grid.
    int16_t analysisCommand = 0;
    tp.interaction().expectDialog("WeekInput", [&](const platform::Prompt&) {
        analysisTitle = core::state().HeadLines[1];
        analysisCommand = core::state().CommandId;
        // The false in the reply leaves the period prompt without a choice. That ends the analysis
        // alone, not the surrounding command, which shows the grid again.
        return platform::Reply{0, {}, false};
    });
    int16_t resumedCommand = 0;
    expectGrid(tp, [&](Grid&) { resumedCommand = core::state().CommandId; });
    leaveFileDialog(tp);
    systems::EditOwnSystem(4);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(analysisTitle.startsWith("Hist. Gewinnanalyse, eigene Systeme von "))
        << analysisTitle.toStdString();
    EXPECT_EQ(analysisCommand, 4022);
    EXPECT_EQ(resumedCommand, 6015);
    EXPECT_FALSE(core::state().OwnSystemAnalysisMode);
    EXPECT_EQ(core::state().NumbersPerTip, 6);
}

TEST(EditOwnSystem, LotteryNumbersOfAReadySystemInTheirForm) {
    test::TestPlatform tp;
    ownSystemSetUp();
    auto& c = core::state();
    // One extra lottery is enough to get past the notice that stops the command when both are off.
    c.PlayExtraLottery1 = true;
    test::writeDataFile("00001\\EIGEN.DAT", test::normalSystem(3));
    offer(tp, {"00001\\EIGEN.DAT"});
    int forms = 0;
    // The captions of the lottery-number options are set in their form.
    tp.interaction().expectDialog("Spiel77Ext", [](const platform::Prompt&) {
        return platform::Reply{0, {}, true};
    });
    tp.interaction().expectDialog("SysG77Form", [&](const platform::Prompt& p) {
        ++forms;
        EXPECT_TRUE(systems::state().LosEditMode);
        // The context holds a pointer to the base class EntryDialog, and any_cast accepts only
        // that exact type. The dynamic_cast then tells whether the form behind it is the expected
        // one.
        EXPECT_NE(dynamic_cast<draws::SysG77Form*>(std::any_cast<draws::EntryDialog*>(p.context)), nullptr);
        return platform::Reply{0, {}, true};
    });
    leaveFileDialog(tp);
    systems::EditOwnSystem(5);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(forms, 1);
    EXPECT_FALSE(systems::state().LosEditMode);
    EXPECT_FALSE(systems::state().LosFileOpen);
}
