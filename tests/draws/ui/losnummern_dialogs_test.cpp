/*
 * Works the two dialogs for the lottery numbers of an own system. The options dialog is opened by
 * the program's own call, SetLosNumberCaptions, and operated inside the answer to its prompt; the
 * slip dialog is built directly on a form after a number file has been written and opened. Both
 * act on the shared core and systems states, which have to be set before the form reads them. The
 * checks cover these states and, for the slips, the file on disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/captions.h"
#include "core/state.h"
#include "draws/spiel77_ext.h"
#include "draws/sysg77_form.h"
#include "draws/ui/entry_dialog_view.h"
#include "draws/ui/spiel77_ext_dialog.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/ui/key_input.h"
#include "systems/companions.h"
#include "systems/state.h"

using namespace numaris;

namespace {

using test::keyClick;
using test::shot;

}  // namespace

TEST(LosnummernDialogs, OptionsDialogShowsTheOwnSystemFramesAndTakesTheSpin) {
    test::TestPlatform tp;
    test::enterCountry(7);
    auto& c = core::state();
    c.MaxTipsPerTicket = 12;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;
    systems::state().LosEditMode = true;
    c.ExtraLotteryActive = true;
    // The checks inside the handler would be skipped without a sound if the dialog never opened;
    // this flag turns that into a failure.
    bool shown = false;
    // The dialog as SetLosNumberCaptions sets it up, worked through its window.
    tp.interaction().expectDialog("Spiel77Ext", [&](const platform::Prompt& p) {
        // The prompt carries a pointer to the caller's form, so what the view changes is what the
        // caller finds afterwards. A context of another type would make any_cast throw.
        auto& form = *std::any_cast<draws::Spiel77ExtForm*>(p.context);
        draws::ui::Spiel77ExtDialog view(form);
        view.show();
        QApplication::processEvents();
        shown = true;
        EXPECT_EQ(view.windowTitle(), QStringLiteral("SPIEL 77/SUPER 6 Generierungsoptionen"));
        EXPECT_TRUE(view.control(QStringLiteral("GamesPerSchein"))->isVisible());
        EXPECT_TRUE(view.control(QStringLiteral("Super6Option"))->isVisible());
        EXPECT_FALSE(view.control(QStringLiteral("StoreOption"))->isVisible());
        EXPECT_TRUE(view.gamesField()->hasFocus());
        keyClick(view.gamesField(), Qt::Key_Up);
        EXPECT_EQ(view.gamesField()->text(), QStringLiteral("1"));
        static_cast<QRadioButton*>(view.control(QStringLiteral("CountOption(1)")))->click();
        // The two count options exclude each other, and the form has to follow the buttons, not
        // just the window.
        EXPECT_TRUE(form.checked(QStringLiteral("CountOption(1)")));
        EXPECT_FALSE(form.checked(QStringLiteral("CountOption(0)")));
        shot(view, "spiel77_ext.png");
        static_cast<QPushButton*>(view.control(QStringLiteral("OkButton")))->click();
        EXPECT_TRUE(form.closed);
        EXPECT_EQ(view.result(), QDialog::Accepted);
        return platform::Reply{0, {}, true};
    });
    // Opens the dialog and returns after the handler has answered it, so the handler has to be
    // registered first.
    core::SetLosNumberCaptions(QStringLiteral("SPIEL 77/SUPER 6"));
    EXPECT_TRUE(shown);
    // The chosen CountOption(1) arrives as -1, and the one step up in the games field as one game
    // per ticket.
    EXPECT_EQ(systems::state().LosNumberCountStep, -1);
    EXPECT_EQ(c.GamesPerTicket, 1);
}

TEST(LosnummernDialogs, SlipDialogReadsSlipOneOnShowAndWritesATypedNumber) {
    test::TestPlatform tp;
    test::enterCountry(7);
    auto& c = core::state();
    c.OwnSystemMode = true;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;
    c.ExtraLotteryName = QStringLiteral("SPIEL 77/SUPER 6");
    auto& y = systems::state();
    y.LosEditMode = true;
    y.AutoLosNumbers = true;
    y.LosNumberCountStep = 1;
    core::state().TicketCount = 4;
    core::state().CommandTitle = QStringLiteral("SPIEL 77/SUPER 6");
    {
        // The inner block closes the file when f goes out of scope; its text has to be on disk
        // before OpenLosFile opens it.
        QFile f(rt::dataFolder() + QStringLiteral("/TEST.LOT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line per slip: seven digits, a comma, six digits and CR LF.
        f.write("7654321,654321\r\n");
    }
    y.LosFilePath = QStringLiteral("TEST.LOT");
    systems::OpenLosFile();
    draws::SysG77Form form;
    form.load();
    draws::ui::EntryDialogView view(form);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("SPIEL 77/SUPER 6 (automatisch)"));
    // Nothing has been typed yet: the number comes from the first line of the file.
    EXPECT_EQ(view.field(draws::SysG77Form::NumberRow)->text(), QStringLiteral("7654321"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("ScheinText"))->text(), QStringLiteral(" von 4"));
    EXPECT_TRUE(view.findChild<QPushButton*>(QStringLiteral("GenerateButton"))->isVisible());
    EXPECT_FALSE(view.findChild<QGroupBox*>(QStringLiteral("OptionFrame"))->isVisible());
    // The list options stay hidden until the list button is pressed.
    view.findChild<QPushButton*>(QStringLiteral("ListButton"))->click();
    EXPECT_TRUE(view.findChild<QGroupBox*>(QStringLiteral("OptionFrame"))->isVisible());
    EXPECT_TRUE(view.findChild<QCheckBox*>(QStringLiteral("OutputOption(1)"))->isChecked());
    shot(view, "sysg77_form.png");
    // The file has one line so far, so slip 2 is a slip without a stored number.
    view.findChild<QToolButton*>(QStringLiteral("ScheinSpinUp"))->click();
    EXPECT_EQ(view.field(draws::SysG77Form::SlipRow)->text(), QStringLiteral("2"));
    QLineEdit* number = view.field(draws::SysG77Form::NumberRow);
    number->setFocus();
    QApplication::processEvents();
    // The seventh digit completes the number and writes it; neither Return nor OK is pressed.
    for (const QChar ch : QStringLiteral("1000000"))
        keyClick(number, Qt::Key_0 + ch.digitValue(), QString(ch));
    QFile f(rt::dataFolder() + QStringLiteral("/TEST.LOT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Slip 2 becomes a second line, with zeros for the Super 6 number not typed yet, and the line
    // of slip 1 stays as it was.
    EXPECT_EQ(f.readAll(), QByteArray("7654321,654321\r\n1000000,000000\r\n"));
    // After the write the focus is back on the slip number, ready for the next slip.
    EXPECT_TRUE(view.field(draws::SysG77Form::SlipRow)->hasFocus());
    form.closed = true;  // the test ends the dialog; no question about the missing slips
}
