/*
 * Checks the country dialog twice: first built directly on its controller, then opened modally by
 * the program's own command through the Qt interaction. In both, the service that would change the
 * country is replaced by a recorder, so a choice shows up as a number in a list. Rows count from 0
 * and country numbers from 1.
 */
#include "core/ui/country_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "core/country.h"
#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/ui/modal.h"

using namespace numaris;

namespace {

// Holds the recorder's list. The platform is a member, so it exists before SetUp touches the
// services and the state.
struct CountryDialogFixture : ::testing::Test {
    test::TestPlatform tp;
    std::vector<int> changes;
    void SetUp() override {
        // The lambda keeps a pointer to the fixture, so it must not be called after the test has
        // ended.
        core::countryServices().ChangeTicketCountry = [this](int c) { changes.push_back(c); };
        core::state().CountryNumber = 2;
    }
};

}  // namespace

TEST_F(CountryDialogFixture, ShowsTheListAndItsButtons) {
    core::CountryFormController controller;
    controller.load();
    core::ui::CountryDialog dialog(controller);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Länderauswahl "));
    ASSERT_EQ(dialog.countryList()->count(), 19);
    EXPECT_EQ(dialog.countryList()->item(18)->text(), QStringLiteral("Schweiz"));
    // Country 2 from SetUp is preselected as row 1.
    EXPECT_EQ(dialog.countryList()->currentRow(), 1);
    // Every row is higher than the font's line: the dots of "Ö" are not cut off.
    QApplication::processEvents();
    const int line = QFontMetrics(dialog.countryList()->font()).height();
    for (int i = 0; i < dialog.countryList()->count(); ++i)
        EXPECT_GE(dialog.countryList()->visualItemRect(dialog.countryList()->item(i)).height(), line + 4)
            << i;
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(dialog.escButton()->text(), QStringLiteral("&Abbrechen"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    // The standard buttons are styled at load: 1,400 by 600 twips.
    EXPECT_EQ(dialog.okButton()->size(), QSize(93, 40));
    EXPECT_EQ(dialog.escButton()->size(), QSize(93, 40));

    // Pointing at a control shows its explanation in the status line.
    const std::pair<QWidget*, const char*> hovers[] = {
        {dialog.okButton(), "Durch Anklicken wird die Funktion oder Auswahl beendet."},
        {dialog.escButton(), "Durch Anklicken wird die Funktion oder Auswahl abgebrochen."},
        {dialog.countryList(), "Mit Doppel-Click auf den Ländernamen wird das Land gewählt."},
    };
    for (const auto& [widget, text] : hovers) {
        QEvent enter(QEvent::Enter);
        // The enter event is sent by hand, so the result does not depend on where the mouse
        // pointer is.
        QApplication::sendEvent(widget, &enter);
        EXPECT_EQ(core::state().OutputForm->StatusText.caption, QString::fromUtf8(text));
    }
    EXPECT_EQ(core::state().StatusId, 55);

    // The change runs under the hourglass, which is gone afterwards.
    bool waitCursorDuringChange = false;
    core::countryServices().ChangeTicketCountry = [&](int c) {
        // Null when no override cursor is set, so it is tested before its shape is read.
        const QCursor* cursor = QApplication::overrideCursor();
        waitCursorDuringChange = cursor && cursor->shape() == Qt::WaitCursor;
        changes.push_back(c);
    };
    dialog.countryList()->setCurrentRow(9);
    dialog.okButton()->click();
    // Row 9 is country 10, and exactly one change may have been made.
    EXPECT_EQ(changes, std::vector<int>{10});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(waitCursorDuringChange);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CountryDialogFixture, RunsModallyThroughTheRealInteraction) {
    platform::qt::QtInteraction real;
    core::ui::registerCountryDialog(real);
    tp.platform().interaction = &real;

    // Esc: the dialog closes, nothing changes, the command is told to stop.
    test::whenModalShownAs<core::ui::CountryDialog>(
        [](core::ui::CountryDialog& d) { d.escButton()->click(); });
    // Starts at -1 so that the 0 below can only come from the cancelled dialog.
    core::state().ContinueFlag = -1;
    core::ShowCountryForm();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(changes.empty());

    // A double click on a name chooses it.
    test::whenModalShownAs<core::ui::CountryDialog>([](core::ui::CountryDialog& d) {
        auto* list = d.countryList();
        emit list->itemDoubleClicked(list->item(16));
    });
    core::ShowCountryForm();
    EXPECT_EQ(changes, std::vector<int>{17});
    // The local interaction is destroyed before the fixture's platform, so the scripted one is put
    // back first.
    tp.platform().interaction = &tp.interaction();
}
