// The choice dialog among the most frequent combinations: places, the list locked by the random
// choice, OK and Esc. With NUMARIS_SCREENSHOT=<file.png> the dialog is saved there.
#include "statistics/ui/select_kombinations_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "support/test_platform.h"

using namespace numaris;

namespace {

// Supplies three candidates, so valid list indexes are 0 to 2. Tests keep the returned form in a
// local variable that outlives the dialog.
statistics::SelectKombinationsForm threeCandidates() {
    statistics::SelectKombinationsForm form;
    form.Label = QString::fromUtf8("Häufigste Kombinationen (12 mal)");
    form.Candidates = {" 1, 2, 3", " 4,17,33", " 7,19,32"};
    return form;
}

TEST(SelectKombinationsDialog, ThreeCandidatesAndTheRandomChoice) {
    test::TestPlatform tp;
    statistics::SelectKombinationsForm form = threeCandidates();
    statistics::ui::SelectKombinationsDialog dialog(form);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Kombination auswählen"));
    EXPECT_EQ(dialog.size(), QSize(472, 112));
    EXPECT_EQ(dialog.combo()->count(), 3);
    EXPECT_EQ(dialog.combo()->currentIndex(), 0);
    EXPECT_EQ(dialog.combo()->geometry(), QRect(18, 66, 157, 24));
    if (qEnvironmentVariableIsSet("NUMARIS_SCREENSHOT")) {
        EXPECT_TRUE(dialog.grab().save(qEnvironmentVariable("NUMARIS_SCREENSHOT")));
    }
    // The choice reaches the form as soon as the index changes, before OK is pressed.
    dialog.combo()->setCurrentIndex(2);
    EXPECT_EQ(form.Selected, 2);
    // The random choice locks the list, and taking it back must unlock it again; both directions
    // are checked.
    dialog.randomOption()->setChecked(true);
    EXPECT_TRUE(form.RandomOption);
    EXPECT_FALSE(dialog.combo()->isEnabled());
    dialog.randomOption()->setChecked(false);
    EXPECT_TRUE(dialog.combo()->isEnabled());
    dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    EXPECT_TRUE(form.closed);
    EXPECT_TRUE(form.accepted);
}

TEST(SelectKombinationsDialog, EscThroughThePresenter) {
    test::TestPlatform tp;
    statistics::SelectKombinationsForm form = threeCandidates();
    // Queued before the presenter is called, because that call blocks in the dialog's own event
    // loop. The timer fires inside that loop, finds the active modal dialog and rejects it, which
    // lets the call return.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    platform::Prompt p;
    p.kind = platform::PromptKind::Dialog;
    p.name = QStringLiteral("SelectKombinations");
    // The prompt carries only a pointer, so the form must stay alive until the presenter returns.
    // The result is read from it afterwards.
    p.context = &form;
    const platform::Reply r = statistics::ui::presentSelectKombinations(p);
    // A rejected dialog still counts as closed; only accepted tells Esc from OK.
    EXPECT_FALSE(r.accepted);
    EXPECT_TRUE(form.closed);
    EXPECT_FALSE(form.accepted);
}

}  // namespace
