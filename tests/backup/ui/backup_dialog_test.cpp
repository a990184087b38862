/*
 * Runs the modal backup dialog over a BackupForm and plays the part of its user. A callback is
 * registered first, then presentBackupDialog is called with a prompt that points at the form; the
 * callback reads and clicks the widgets while the dialog is up. Afterwards the reply, the form and
 * core::state() show what the dialog handed back.
 */
#include "backup/ui/backup_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "backup/backup_form.h"
#include "core/captions.h"
#include "core/state.h"
#include "support/test_platform.h"
#include "support/ui/modal.h"

using namespace numaris;

namespace {

TEST(BackupDialog, ShowsTheFormAndHandsItsEventsOver) {
    test::TestPlatform tp;
    QTemporaryDir medium;
    QDir().mkpath(medium.filePath("SICHER"));
    tp.settings().setValue(QStringLiteral("Media/A"), medium.path());
    // The selection frame shows only while saving, so the second pass leaves the change option
    // alone and form.changedFiles() must stay false there.
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "saving" : "restoring");
        backup::BackupForm form;
        form.BackupSaving = saving;
        form.ChoosingSource = !saving;
        form.Tag = medium.path() + QStringLiteral("/");
        core::SetStandardButtons(form.controls);
        bool accepted = false;
        // Must be registered before presentBackupDialog: that call returns only once the dialog is
        // closed, so nothing after it could still press a button.
        test::whenModalShownAs<backup::ui::BackupDialog>([&](backup::ui::BackupDialog& d) {
            EXPECT_EQ(d.windowTitle(), saving ? QString::fromUtf8("Zielverzeichnis auswählen")
                                              : QString::fromUtf8("Quellverzeichnis auswählen"));
            EXPECT_EQ(d.pathField()->text(), medium.path() + "/");
            EXPECT_EQ(d.pathField()->maxLength(), 240);
            EXPECT_EQ(d.selectionFrame()->isVisible(), saving);
            EXPECT_EQ(d.selectionFrame()->title(), " Sichern... ");
            EXPECT_TRUE(d.option(0)->isChecked());
            EXPECT_EQ(d.option(1)->text(), QString::fromUtf8("&Geänderte Dateien"));
            EXPECT_EQ(d.driveList()->itemText(0), medium.path());
            EXPECT_EQ(d.okButton()->text(), "&Ok");
            if (saving) {
                // Clicks six pixels in from the left, on the radio button's indicator; the default
                // centre point can miss it when the widget is wider than its text.
                QTest::mouseClick(d.option(1), Qt::LeftButton, {}, QPoint(6, d.option(1)->height() / 2));
                EXPECT_TRUE(d.option(1)->isChecked());
                EXPECT_TRUE(form.changedFiles());
            }
            // A typed path with blanks around it; OK takes it trimmed, with its "/".
            d.pathField()->selectAll();
            QTest::keyClicks(d.pathField(), "  " + medium.path() + "/SICHER  ");
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            accepted = true;
        });
        platform::Prompt prompt;
        prompt.kind = platform::PromptKind::Dialog;
        form.activate();
        prompt.context = &form;
        const platform::Reply reply = backup::ui::presentBackupDialog(prompt);
        // Shows that the callback ran to its end; reply.accepted below is the dialog's own answer.
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(reply.accepted);
        EXPECT_EQ(form.Tag, medium.path() + "/SICHER/");
        EXPECT_EQ(form.changedFiles(), saving);
    }
}

TEST(BackupDialog, EscapeCancelsTheRun) {
    test::TestPlatform tp;
    backup::BackupForm form;
    form.Tag = QDir::rootPath();
    form.activate();
    test::whenModalShownAs<backup::ui::BackupDialog>(
        [](backup::ui::BackupDialog& d) { QTest::mouseClick(d.escButton(), Qt::LeftButton); });
    platform::Prompt prompt;
    prompt.context = &form;
    EXPECT_FALSE(backup::ui::presentBackupDialog(prompt).accepted);
    // Besides the refused reply, cancelling has to leave the shared ContinueFlag at 0.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
