// "An&zeigen" in the number grid of the own-system editor: the output options shown beside the
// button, what Esc and the other buttons do meanwhile, and what the listing writes on the screen and
// on the printer for each choice.
#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/system_files.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/own_system_editor.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using core::ControlProp;
using generation::NumberGridController;
using platform::Reply;

const char* const kSystem = "00001\\EIGEN.DAT";

// Fixture for the listing tests, built on PrintFixture so that port() can be compared with what
// went to the printer. The stored file is kept as bytes, since a listing must not change it.
class GridListing : public PrintFixture {
  protected:
    GridListing() {
        systemSearchFolders();
        auto& c = core::state();
        c.GameSelected = true;
        c.MaxTipsPerTicket = 12;
        c.HighestNumber = 49;
        c.RowWidth = c.NumbersPerTip = 6;
        c.ThousandsSeparator = u'.';
        // A stale choice of an earlier command must not decide the output.
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = false;
        // Four head records come first, the fourth being the row count 3, which has to match the
        // number of textRow calls. The rows share no number, so each can be recognised in the
        // output by its numbers alone.
        stored = textRecord("NORMAL", 6) + textRecord("NUM49", 6) + textRecord("AUSW00", 6) +
                 textRecord("3", 6) + textRow({1, 2, 3, 4, 5, 6}) + textRow({7, 8, 9, 10, 11, 12}) +
                 textRow({13, 14, 15, 16, 17, 18});
        writeDataFile(kSystem, stored);
    }
    // The file dialog offers the system; the grid runs `action`; `between` queues what comes after
    // it (a listing and the grid shown again); then the file dialog is left.
    void edit(std::function<void(NumberGridController&)> action, const std::function<void()>& between = {}) {
        tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
            auto& c = core::state();
            c.SystemPath = kSystem;
            systems::state().CurrentFileName = QStringLiteral("EIGEN.DAT");
            systems::state().SchemeSystem = false;
            c.ContinueFlag = -1;
            std::any_cast<systems::FileDialogController*>(p.context)->CloseDialog();
            return Reply{};
        });
        // The queue follows the course of the program: the grid, then whatever the action sets
        // off, then the file dialog again. Putting `between` elsewhere would hand its answers to
        // the wrong prompt.
        grid(std::move(action));
        if (between) between();
        tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
            std::any_cast<systems::FileDialogController*>(p.context)->escClick();
            return Reply{};
        });
        systems::EditOwnSystem(2);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    // Queues one showing of the grid and returns at once; the action runs later, inside
    // EditOwnSystem. Tests with a screen listing call it a second time for the grid that comes
    // back.
    void grid(std::function<void(NumberGridController&)> action) {
        tp.interaction().expectDialog("VorzugsStandardZahlen", [action](const platform::Prompt& p) {
            auto* session = std::any_cast<generation::OwnSystemGridSession*>(p.context);
            EXPECT_TRUE(session && session->Grid);
            if (session && session->Grid) action(*session->Grid);
            return Reply{};
        });
    }
    // What the output window shows while the listing waits at its page.
    static QStringList screenText() {
        // Gathers the pages of the recording boxes and the kept screen lines, earlier pages
        // included. Without an output form the list stays empty.
        QStringList lines;
        const auto& form = core::state().OutputForm;
        if (!form) return lines;
        for (int i = 0; i < int(form->OutputBox.size()); ++i)
            if (const auto* box = dynamic_cast<const platform::RecordingSurface*>(form->box(i)))
                for (int pg = 0; pg < box->pageCount(); ++pg) lines << box->page(pg).textLines();
        for (const auto& kept : shell::state().ScreenLineBuffer) lines << kept.Text;
        return lines;
    }
    // What the output window's boxes show now (their current page).
    static QStringList shownText() {
        // Differs from screenText() by taking just the last page of a box, so text on a page
        // already left behind does not count as visible.
        QStringList lines;
        const auto& form = core::state().OutputForm;
        if (!form) return lines;
        for (int i = 0; i < int(form->OutputBox.size()); ++i)
            if (const auto* box = dynamic_cast<const platform::RecordingSurface*>(form->box(i)))
                lines << box->page(box->pageCount() - 1).textLines();
        return lines;
    }
    // A property without a value is read as 0, as QVariant::toInt does.
    static int get(const NumberGridController& g, const char* name, ControlProp p) {
        return g.controls().get(QString::fromLatin1(name), p).toInt();
    }
    QByteArray stored;
};

TEST_F(GridListing, TheOutputOptionsStandBesideTheButtonAndEscHidesThemAgain) {
    int beeps = 0;
    // Starts as true, the opposite of what is expected, so the test also fails if the action never
    // runs.
    bool listedAfterEsc = true;
    edit([&](NumberGridController& g) {
        g.buttonClicked("ListButton");
        const core::ControlTable& t = g.controls();
        ASSERT_TRUE(t.visible("OptionFrame"));
        EXPECT_FALSE(g.hidden());
        EXPECT_EQ(t.caption("OutputOption(0)"), QStringLiteral("Ausgabe auf &Drucker"));
        EXPECT_EQ(t.caption("OutputOption(1)"), QStringLiteral("Ausgabe auf Bildschi&rm"));
        // The screen is the default, although ScreenOutput was set to false beforehand.
        EXPECT_FALSE(t.checked("OutputOption(0)"));
        EXPECT_TRUE(t.checked("OutputOption(1)"));
        EXPECT_EQ(t.caption("OptionExplain"),
                  QStringLiteral("Nach Auswahl des Ausgabe- gerätes 'Ok' anklicken."));
        // Left of "An&zeigen", its middle at the button's middle.
        const int width = get(g, "OptionFrame", ControlProp::Width);
        const int height = get(g, "OptionFrame", ControlProp::Height);
        // The gap is 2.5 % of the frame's width. With a width of 2000 and the button at 5000 the
        // frame starts at 5000 - 2050 = 2950 and ends at 4950, 50 before the button.
        EXPECT_EQ(get(g, "OptionFrame", ControlProp::Left),
                  int(get(g, "ListButton", ControlProp::Left) - 1.025 * width));
        // Half the difference in height is taken off. With a frame 1000 high and a button 400 high
        // at 3000, the top is 3000 - 300 = 2700, and both middles lie at 3200.
        EXPECT_EQ(get(g, "OptionFrame", ControlProp::Top),
                  get(g, "ListButton", ControlProp::Top) -
                      (height - get(g, "ListButton", ControlProp::Height)) / 2);
        EXPECT_EQ(g.focusControl(), QStringLiteral("OutputOption(1)"));
        // Meanwhile the other buttons only beep: no row is deleted, nothing generated or searched.
        const int before = tp.beeper().count();
        // The list button is among the five, so pressing it again must neither close nor confirm
        // the options. One beep for each button makes the five checked at the end.
        for (const char* b :
             {"ListButton", "GenerateButton", "DoubleButton", "DeleteButton", "SpielFormButton"})
            g.buttonClicked(QString::fromLatin1(b));
        beeps = tp.beeper().count() - before;
        EXPECT_TRUE(t.visible("OptionFrame"));
        EXPECT_FALSE(g.store.RowsDeleted);
        // Esc hides the options and leaves the editor open; OK then closes it without a listing.
        g.escClicked();
        EXPECT_FALSE(t.visible("OptionFrame"));
        EXPECT_FALSE(g.hidden());
        EXPECT_FALSE(core::state().ListRequest);
        // The same OK that would have confirmed the options now closes the editor, which shows
        // that Esc really ended the choice.
        EXPECT_TRUE(g.okClicked());
        listedAfterEsc = core::state().ListRequest;
    });
    EXPECT_EQ(beeps, 5);
    EXPECT_FALSE(listedAfterEsc);
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(readDataFile(kSystem), stored);
}

TEST_F(GridListing, EnterConfirmsTheOptionsAsOkDoes) {
    edit([&](NumberGridController& g) {
        g.buttonClicked("ListButton");
        // The two options are set separately because they do not exclude each other; here the
        // printer alone is left on.
        g.controls().setChecked("OutputOption(0)", true);
        g.controls().setChecked("OutputOption(1)", false);
        bool consumed = false;
        // The key has to be reported as consumed and without a move, otherwise the caller could
        // treat the same Enter as a step in the grid.
        EXPECT_EQ(g.keyDown(core::keys::Enter, consumed), generation::GridMove::None);
        EXPECT_TRUE(consumed);
        EXPECT_FALSE(g.controls().visible("OptionFrame"));
        EXPECT_FALSE(g.hidden());
        // Printing leaves the editor open, so it is closed by Esc here.
        g.escClicked();
    });
    EXPECT_TRUE(port().contains("13,14,15,16,17,18")) << port().constData();
}

// What each choice of the options lists, and where.
struct Choice {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    // What is ticked before OK; the next line holds what is expected to come of it.
    bool printer, screen;
    bool onScreen, printed;
};

class GridListingChoice : public GridListing, public ::testing::WithParamInterface<Choice> {};

TEST_P(GridListingChoice, TheListingGoesWhereTheOptionsSay) {
    const Choice& k = GetParam();
    // These locals carry results out of the callbacks, which run inside edit(); the checks that
    // depend on the choice follow afterwards.
    QStringList page, behindGrid;
    bool hiddenByOk = false, shownAgain = false;
    // Starts at 0, so the -1 expected below can only come from the state read after OK.
    int16_t continueAfterOk = 0;
    edit(
        [&](NumberGridController& g) {
            g.buttonClicked("ListButton");
            g.controls().setChecked("OutputOption(0)", k.printer);
            g.controls().setChecked("OutputOption(1)", k.screen);
            g.okClicked();
            hiddenByOk = g.hidden();
            continueAfterOk = core::state().ContinueFlag;
            EXPECT_FALSE(g.controls().visible("OptionFrame"));
            // An OK that confirms the options must not count as OK on the editor itself.
            EXPECT_FALSE(g.okPressed());
            if (!g.hidden()) {
                // The printer alone: printed at once, the editor stays for more.
                EXPECT_FALSE(core::state().ListRequest);
                g.escClicked();
            }
        },
        [&] {
            // Runs while the prompts are being queued, before the editor starts. Without a screen
            // listing there is no page wait and no second grid, and a queued prompt would be left
            // over.
            if (!k.onScreen) return;
            // The page is read while the listing waits, because it is cleared before the grid
            // returns. PageDown then lets the listing go on.
            tp.interaction().expect(platform::PromptKind::PageWait, [&page](const platform::Prompt& p) {
                page = screenText();
                return pageKey(shell::nav_key::PageDown)(p);
            });
            // After the listing the editor comes back with the rows as they were.
            grid([&](NumberGridController& g) {
                shownAgain = true;
                behindGrid = shownText();
                EXPECT_FALSE(g.controls().visible("OptionFrame"));
                EXPECT_EQ(g.numberField(0).Text, QStringLiteral("1"));
                g.escClicked();
            });
        });
    // The grid hides exactly when the listing needs the screen.
    EXPECT_EQ(hiddenByOk, k.onScreen);
    EXPECT_EQ(continueAfterOk, -1);
    EXPECT_EQ(shownAgain, k.onScreen);
    if (k.onScreen) {
        const QString lines = page.join(u'\n');
        // Numbers are set right-aligned in two places, so row 1 has blanks after the commas and
        // row 3 has none.
        EXPECT_TRUE(lines.contains(QStringLiteral("1:  1, 2, 3, 4, 5, 6"))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("3: 13,14,15,16,17,18"))) << lines.toStdString();
        // The listed page is cleared before the grid comes back over the window.
        const QString behind = behindGrid.join(u'\n');
        EXPECT_FALSE(behind.contains(QStringLiteral("1, 2, 3, 4, 5, 6"))) << behind.toStdString();
    } else {
        EXPECT_TRUE(page.isEmpty());
    }
    const QByteArray out = port();
    if (k.printed) {
        // The printer gets "ü" as byte 0x81, as in the DOS code pages 437 and 850. The escape ends
        // before the "r", which is no hexadecimal digit.
        EXPECT_TRUE(out.contains("Spiele f\x81r System 'EIGEN' (3 Spiele)")) << out.constData();
        EXPECT_TRUE(out.contains("1:  1, 2, 3, 4, 5, 6\r\n")) << out.constData();
        EXPECT_TRUE(out.contains("2:  7, 8, 9,10,11,12\r\n"));
        EXPECT_TRUE(out.contains("3: 13,14,15,16,17,18\r\n"));
    } else {
        EXPECT_TRUE(out.isEmpty()) << out.constData();
    }
    EXPECT_EQ(readDataFile(kSystem), stored);
}

// With neither option ticked the listing goes to the screen; with both it appears there and is
// printed as well.
INSTANTIATE_TEST_SUITE_P(Options, GridListingChoice,
                         ::testing::Values(Choice{"screen", false, true, true, false},
                                           Choice{"printer", true, false, false, true},
                                           Choice{"both", true, true, true, true},
                                           Choice{"neither", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numaris::test
