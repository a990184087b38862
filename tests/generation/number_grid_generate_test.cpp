// "&Generieren" in the number grid of the own-system editor: the question before existing rows are
// overwritten, the generation dialog, the bank numbers it asks for and their entry, and the
// selection numbers of a scheme with the row width kept.
#include "generation/number_grid_generate.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/generate_dialog.h"
#include "systems/own_system_editor.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using generation::NumberGridController;
using Grid = generation::OwnSystemGridSession;
using platform::Reply;

// Fixture for the tests below. Prompts are answered from a queue, so a test queues the expected
// dialogs and messages in the order the program raises them; one left over makes edit() fail.
class GridGeneration : public ::testing::Test {
  protected:
    GridGeneration() {
        systemSearchFolders();
        auto& c = core::state();
        c.GameSelected = true;
        c.MaxTipsPerTicket = 12;
        c.HighestNumber = 49;
        c.RowWidth = c.NumbersPerTip = 6;
        c.ThousandsSeparator = u'.';
    }
    // The file dialog offers `stored`; the grid runs `action`, whose prompts `prompts` queues (the
    // script answers in order); then the dialog is left.
    void edit(const QString& stored, const std::function<void()>& prompts,
              std::function<void(NumberGridController&)> action, int16_t item = 2, bool scheme = false,
              int16_t selection = 0) {
        // Stands in for the user's choice: it writes the path, the file name and the scheme data
        // into the shared state before the dialog is closed, because EditOwnSystem runs on with
        // these values.
        tp.interaction().expectDialog("GetFiles", [=](const platform::Prompt& p) {
            auto& c = core::state();
            auto& y = systems::state();
            c.SystemPath = stored;
            // Cuts the folder off: in "00001\\EIGEN.DAT" the last backslash is at index 5, so the
            // name starts at 6. Without a backslash lastIndexOf gives -1 and the whole string is
            // kept.
            y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
            y.SchemeSystem = scheme;
            y.SelectionCount = selection;
            c.ContinueFlag = -1;
            std::any_cast<systems::FileDialogController*>(p.context)->CloseDialog();
            return Reply{};
        });
        // The action runs while the grid dialog counts as open. A missing session or controller is
        // reported as a test failure instead of being dereferenced.
        tp.interaction().expectDialog("VorzugsStandardZahlen", [action](const platform::Prompt& p) {
            Grid* g = std::any_cast<Grid*>(p.context);
            EXPECT_TRUE(g && g->Grid);
            if (g && g->Grid) action(*g->Grid);
            return Reply{};
        });
        // Has to stand between the two file dialogs, since these prompts are raised by the action
        // while the grid is still open, before the file dialog comes up again.
        if (prompts) prompts();
        tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
            std::any_cast<systems::FileDialogController*>(p.context)->escClick();
            return Reply{};
        });
        systems::EditOwnSystem(item);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    // The generation dialog: `rows` rows sharing `banks` bank numbers, or cancelled.
    void generateDialog(int rows, int banks, bool accept = true) {
        // Cancelling leaves before the numbers are entered, so `rows` and `banks` have no effect
        // then, and the reply keeps its default values.
        tp.interaction().expectDialog("SystemGenerate", [=](const platform::Prompt& p) {
            auto* d = std::any_cast<systems::SystemGenerateController*>(p.context);
            Reply r;
            if (!accept) {
                d->cancel();
                return r;
            }
            d->banksChanged(QString::number(banks));
            d->rowsChanged(QString::number(rows));
            d->ok();
            r.accepted = true;
            return r;
        });
    }
    // The generation's question: from the full system (0) or at random (1).
    void fromFullSystem() {
        tp.interaction().expectMessage("HINWEIS", "aus dem zugehörigen Vollsystem generiert werden.", 0);
    }
    // A property that holds no value gives an invalid QVariant and counts as not disabled, so
    // EXPECT_FALSE(disabled(...)) also passes for a control whose Enabled was never set.
    static bool disabled(const core::ControlTable& t, const QString& name) {
        const QVariant v = t.get(name, core::ControlProp::Enabled);
        return v.isValid() && !v.toBool();
    }
    TestPlatform tp;
};

TEST_F(GridGeneration, ExistingRowsAreOverwrittenOnlyAfterJa) {
    // 1234 rows are stored so that the question has to show the thousands separator ("1.234"). The
    // bytes are kept for the comparison at the end.
    const QByteArray old = normalSystem(1234);
    writeDataFile("00001\\EIGEN.DAT", old);
    const auto prompts = [&] {
        // Button 1 refuses. No generation dialog is queued behind this answer, so the first click
        // has to end here, and the next message belongs to the second click.
        tp.interaction().expectMessage("HINWEIS",
                                       "Wollen Sie die vorhandenen 1.234 Spielreihen überschreiben?", 1);
        // Ja, then the dialog cancelled: the rows stay as well.
        tp.interaction().expectMessage("HINWEIS", "1.234 Spielreihen", 0);
        generateDialog(0, 0, false);
    };
    edit("00001\\EIGEN.DAT", prompts, [&](NumberGridController& grid) {
        grid.buttonClicked("GenerateButton");
        // Refusing has to release the busy flag again; the second click below relies on a grid
        // that still reacts.
        EXPECT_FALSE(systems::state().GridBusy);
        grid.buttonClicked("GenerateButton");
        EXPECT_EQ(systems::state().SystemRowCount, 1234);
        EXPECT_EQ(core::state().ContinueFlag, -1);
    });
    // Read after edit() has returned, so a write made while the editor closes would show up as
    // well.
    EXPECT_EQ(readDataFile("00001\\EIGEN.DAT"), old);
}

TEST_F(GridGeneration, ANewSystemIsNotAskedAndShowsGameOneOfTheRows) {
    writeDataFile("00001\\EIGEN.DAT", normalSystem(3));
    edit(
        "00001\\EIGEN.DAT",
        [&] {
            // No overwrite question is queued although the file holds three rows: with
            // NewSystemFlag set, the row count must not bring it up.
            generateDialog(5, 0);
            fromFullSystem();
        },
        [&](NumberGridController& grid) {
            // Set inside the action, when EditOwnSystem has already loaded the file and opened the
            // grid, so the click is the first thing to see it.
            systems::state().NewSystemFlag = true;
            grid.buttonClicked("GenerateButton");
            EXPECT_EQ(systems::state().SystemRowCount, 5);
            // The caption starts with a blank because it follows the game field: "1" and " von 5"
            // read as "1 von 5".
            EXPECT_EQ(grid.controls().caption("SpielText(1)"), QStringLiteral(" von 5"));
            EXPECT_EQ(grid.gameField().Text, QStringLiteral("1"));
            EXPECT_EQ(grid.GameCountLimit, 5);
            EXPECT_FALSE(systems::state().GridBusy);
            EXPECT_EQ(grid.focusControl(), QStringLiteral("OkButton"));
            // The form painted again shows game 1 crossed on the grid.
            tp.timers().advance(1);
            for (int n = 1; n <= 49; ++n) EXPECT_EQ(grid.Rows.CrossedNumbers[size_t(n)], n <= 6) << n;
            EXPECT_EQ(grid.focusControl(), QStringLiteral("OkButton"));
        });
}

TEST_F(GridGeneration, BankNumbersAreEnteredInTheGridAndOkGenerates) {
    writeDataFile("00001\\EIGEN.DAT", normalSystem(0));
    const auto prompts = [&] {
        // Four rows with two bank numbers. The dialog and the bank message belong to the click on
        // the button; the full-system question comes later, when OK ends the bank entry.
        generateDialog(4, 2);
        tp.interaction().expectMessage("HINWEIS", "geben Sie die Bankzahl(en) ein.", 0);
        fromFullSystem();
    };
    edit("00001\\EIGEN.DAT", prompts, [&](NumberGridController& grid) {
        grid.buttonClicked("GenerateButton");
        auto& c = core::state();
        auto& y = systems::state();
        const core::ControlTable& t = grid.controls();
        // An ASSERT, because the checks that follow make sense only while the bank numbers are
        // being entered.
        ASSERT_TRUE(y.BankEntryMode);
        // During the entry the tip length is lent to the bank numbers, 2 instead of 6, and it has
        // to be 6 again before rows are generated.
        EXPECT_EQ(c.NumbersPerTip, 2);
        EXPECT_EQ(t.caption("VorzugFrameNumeric(0)"), QStringLiteral("&Bank-Zahlen"));
        EXPECT_EQ(t.caption("VorzugFrameGraphic"), QStringLiteral("Bank-Zahlen (graphisch)"));
        EXPECT_EQ(t.get("ZahlText(0)", core::ControlProp::ForeColor).toInt(), c.FocusForeColor);
        // Field indexes start at 0, so two bank numbers use fields 0 and 1, and fields 2 to 5 are
        // locked.
        for (int i = 2; i < 6; ++i) EXPECT_TRUE(disabled(t, core::indexed("ZahlFeld", i))) << i;
        EXPECT_FALSE(disabled(t, "ZahlFeld(1)"));
        EXPECT_TRUE(disabled(t, "DeleteButton"));
        EXPECT_TRUE(disabled(t, "GenerateButton"));
        EXPECT_FALSE(disabled(t, "OkButton")) << "OK finishes the entry";
        // Each click's event ends before the next (the entry locks open after it).
        for (int n : {7, 11}) {
            grid.cellClicked(n);
            tp.timers().advance(1);
            tp.timers().advance(1);
        }
        EXPECT_FALSE(grid.okClicked()) << "the grid stays open with the rows generated";
        EXPECT_FALSE(y.BankEntryMode);
        EXPECT_EQ(c.NumbersPerTip, 6);
        // BankNumbers counts from 1, unlike the field indexes.
        EXPECT_EQ(y.BankNumbers[1], 7);
        EXPECT_EQ(y.BankNumbers[2], 11);
        EXPECT_EQ(t.caption("VorzugFrameNumeric(0)"), QStringLiteral("&Lotto-Zahlen"));
        for (int i = 2; i < 6; ++i) EXPECT_FALSE(disabled(t, core::indexed("ZahlFeld", i))) << i;
        EXPECT_FALSE(disabled(t, "GenerateButton"));
        EXPECT_EQ(y.SystemRowCount, 4);
        EXPECT_EQ(t.caption("SpielText(1)"), QStringLiteral(" von 4"));
        // Every generated row holds both bank numbers.
        Grid rows;
        // A fresh session that knows nothing but the row width reads the rows back, so the stored
        // rows are checked and not what the controller happens to display.
        rows.RowWidth = 6;
        for (int r = 1; r <= 4; ++r) {
            const std::vector<int16_t> row = rows.row(r);
            EXPECT_NE(std::find(row.begin(), row.end(), 7), row.end()) << r;
            EXPECT_NE(std::find(row.begin(), row.end(), 11), row.end()) << r;
        }
        EXPECT_EQ(grid.rowNumbers(0), rows.row(1)) << "game 1 is shown";
    });
}

TEST_F(GridGeneration, TheBankMessageCancelledKeepsTheSystem) {
    writeDataFile("00001\\EIGEN.DAT", normalSystem(0));
    const auto prompts = [&] {
        // The dialog is accepted and the bank message then answered with button 1. The full-system
        // question is not queued, as the generation must not get that far.
        generateDialog(4, 1);
        tp.interaction().expectMessage("HINWEIS", "Bankzahl(en)", 1);
    };
    edit("00001\\EIGEN.DAT", prompts, [&](NumberGridController& grid) {
        grid.buttonClicked("GenerateButton");
        EXPECT_FALSE(systems::state().BankEntryMode);
        // The tip length must not stay at the one bank number asked for, or the grid would go on
        // with rows of a single number.
        EXPECT_EQ(core::state().NumbersPerTip, 6);
        EXPECT_EQ(systems::state().SystemRowCount, 0);
        EXPECT_FALSE(systems::state().GridBusy);
    });
}

TEST_F(GridGeneration, SelectionNumbersAreGeneratedAndTheRowWidthStays) {
    writeDataFile("00001\\07-00007.PLH", schemeSystem(7, 7));
    // The selection numbers lie beside the scheme under the same name, one to a line; seven of
    // them match the selection count 7 passed to edit().
    writeDataFile("00001\\07-00007.EZA", "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n");
    // The empty prompt function means that generating selection numbers is expected to ask
    // nothing.
    edit(
        "00001\\07-00007.PLH", {},
        [&](NumberGridController& grid) {
            auto& c = core::state();
            ASSERT_TRUE(systems::state().SelectionEditMode);
            const int16_t width = c.RowWidth;
            grid.buttonClicked("GenerateButton");
            EXPECT_EQ(c.RowWidth, width);
            std::vector<int16_t> shown = grid.rowNumbers(0);
            EXPECT_EQ(int(shown.size()), c.NumbersPerTip);
            for (int16_t v : shown) EXPECT_TRUE(v >= 1 && v <= 49) << v;
            // The two lists are offset by one: shown[0] has to equal CurrentRow[1], the first
            // position of the row.
            for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(c.CurrentRow[i + 1], shown[i]);
        },
        4, true, 7);
}

}  // namespace
}  // namespace numaris::test
