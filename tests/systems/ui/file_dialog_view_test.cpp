// The real system file dialog offscreen over fixture folders: the ticket folder, the data folder and
// an external folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <utility>

#include "core/state.h"
#include "core/ui/legible_colors.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/ui/file_dialog.h"

using namespace numaris;

namespace {

// The tests run FileDialogController and its FileDialog view together on folders that folders()
// writes afresh. Two of them go through GetFiles: the expected-dialog handler builds the view on
// the controller carried in the prompt, acts as the user, and the result is read from the global
// state afterwards. The others use ShownDialog, which loads and activates the controller itself
// and keeps the view open for checks. Mode flags live in core::state() and systems::state(), so
// each test sets them after folders() and before the controller loads.
const QByteArray kSeven = "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n\r\n";

// Needs a living TestPlatform and an existing external folder. It enters the game first and then
// overwrites the state it needs, so a test that wants other flags must set them after this call.
void folders(const QString& external) {
    test::enterSystemGame(1, 1, 1);
    auto& c = core::state();
    c.TicketFolder = c.TicketDataPath = QStringLiteral("00001\\");
    c.TicketNumberText = QStringLiteral("00001");
    // The three entries are the ticket folder, an empty path for the data folder itself (where
    // READY.DAT is written) and the external folder. The count below is 2, the index of the last
    // entry, not 3.
    c.SystemDirList[0] = QStringLiteral("00001\\");
    c.SystemDirList[1] = QString();
    c.SystemDirList[2] = systems::storedDirPath(external);
    c.SystemDirCount = 2;
    // The tests read the outcome of the dialog here: -1 is still there after a system was taken,
    // and reject() turns it into 0.
    c.ContinueFlag = -1;
    c.MaxTipsPerTicket = 12;
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
    test::writeDataFile("00001\\07-00120.PLH", test::textSystem("NORMAL", "NUM49", "AUSW07", "5", 6, 5));
    test::writeDataFile("00001\\07-00120.EZA", kSeven);
    test::writeDataFile("READY.DAT", test::textSystem("NORMAL", "NUM49", "AUSW00", "4", 6, 4));
    QFile f(external + "/GAR_1.B10");
    f.open(QIODevice::WriteOnly);
    // The file holds 12 blanks and then 14 rows of six bytes with the numbers 1 to 6, so 12 + 14 *
    // 6 = 96 bytes. The rows are raw byte values, not text digits.
    QByteArray rows(12, ' ');
    for (int i = 0; i < 14; ++i) rows += QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    f.write(rows);
    f.close();
    test::writeDataFile("00001\\EZA_1.B10", kSeven);
}

// Keeps the order load, visible, activate, and hands the same controller back so that the call can
// stand inside an initialiser.
systems::FileDialogController& activated(systems::FileDialogController& d) {
    d.load();
    d.visible = true;
    d.activate();
    return d;
}

// The dialog loaded and activated as GetFiles would, its view shown.
struct ShownDialog {
    // Must stay declared before the view: members are built in this order and destroyed in
    // reverse, so the controller outlives the view that refers to it.
    systems::FileDialogController d;
    // The initialiser runs activated() before the view's constructor, so the view is built on a
    // controller that is already filled.
    systems::ui::FileDialog view{activated(d)};
    ShownDialog() {
        view.show();
        QApplication::processEvents();
    }
};

// Does nothing unless NUMARIS_SHOTS names a folder, so an ordinary run leaves no pictures behind.
void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + "/" + name);
}

}  // namespace

TEST(FileDialogView, TakesASystemByDoubleClick) {
    test::TestPlatform tp;
    QTemporaryDir external;
    folders(external.path());
    systems::state().SchemeSystem = true;
    systems::FileDialogController d;
    // The handler is registered before GetFiles and runs inside it, in place of a user at the
    // modal dialog. Once it returns, GetFiles carries on with what the controller holds.
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        // The cast must name exactly the pointer type stored in the context; std::any_cast throws
        // on any other type.
        auto* c = std::any_cast<systems::FileDialogController*>(p.context);
        systems::ui::FileDialog view(*c);
        view.show();
        QApplication::processEvents();
        EXPECT_EQ(view.windowTitle(), "Systemauswahl für 'Ziehungsvergleich'");
        QListWidget* list = view.fileList();
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), "+07-00120 (Schema)");
        EXPECT_TRUE(view.control("WarrantyCombo")->isVisible());
        EXPECT_TRUE(view.control("BankzahlenCombo")->isVisible());
        EXPECT_EQ(qobject_cast<QLineEdit*>(view.control("AuswahlList"))->text(), "Alle");
        list->setCurrentRow(2);
        QApplication::processEvents();
        EXPECT_TRUE(view.control("XPlain")->isVisible());
        shot(view, "file_dialog_schemes.png");
        // Row 2 is current while the signal names row 0. The path checked after GetFiles belongs
        // to row 0, so the double-clicked item counts and not the current one.
        emit list->itemDoubleClicked(list->item(0));
        EXPECT_FALSE(c->visible);
        EXPECT_FALSE(view.isVisible());
        return platform::Reply{};
    });
    systems::GetFiles(d);
    // Shows that GetFiles really opened the dialog; without this, the checks inside the handler
    // could be skipped unnoticed.
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().SystemPath, "00001\\07-00120.PLH");
    // Seven matches the numbers in kSeven (3, 9, 17, 22, 31, 40, 48) and the 07 at the start of
    // the file name.
    EXPECT_EQ(systems::state().SelectionCount, 7);
}

// The chosen system taken with the Ok button: the buttons' handlers reach the controller.
TEST(FileDialogView, TakesTheChosenSystemWithOk) {
    test::TestPlatform tp;
    QTemporaryDir external;
    folders(external.path());
    systems::state().SchemeSystem = true;
    systems::FileDialogController d;
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        auto* c = std::any_cast<systems::FileDialogController*>(p.context);
        systems::ui::FileDialog view(*c);
        view.show();
        QApplication::processEvents();
        view.fileList()->setCurrentRow(0);
        QApplication::processEvents();
        auto* ok = qobject_cast<QPushButton*>(view.control("OkButton"));
        // ASSERT_NE cannot be used here, because it returns without a value and this lambda
        // returns a Reply. The null check below therefore guards the click.
        EXPECT_NE(ok, nullptr);
        if (ok) ok->click();
        EXPECT_FALSE(c->visible);
        EXPECT_FALSE(view.isVisible());
        return platform::Reply{};
    });
    systems::GetFiles(d);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().SystemPath, "00001\\07-00120.PLH");
}

// Runs two modes one after the other on the same folders: first the choice of a ready system, left
// by reject(), then the choice of a directory.
TEST(FileDialogView, ReadySystemFunctionAndDirectoryMode) {
    test::TestPlatform tp;
    QTemporaryDir external;
    folders(external.path());
    auto& c = core::state();
    c.OwnSystemMode = true;
    systems::state().ReadySystemEditMode = true;
    systems::state().SchemeSystem = false;
    {
        // The inner block destroys this dialog before the flags change, so the second one is
        // loaded entirely under the new mode.
        ShownDialog shown;
        systems::ui::FileDialog& view = shown.view;
        EXPECT_FALSE(view.control("AuswahlList")->isVisible());
        EXPECT_TRUE(view.control("SpieleList")->isVisible());
        EXPECT_TRUE(view.control("NewButton")->isVisible());
        shot(view, "file_dialog_ready.png");
        view.reject();
        EXPECT_EQ(c.ContinueFlag, 0);
    }
    // reject() has left 0 here, so the starting value is put back for the second dialog.
    c.ContinueFlag = -1;
    c.DirectorySetMode = true;
    systems::state().ReadySystemEditMode = false;
    ShownDialog shown;
    systems::ui::FileDialog& view = shown.view;
    EXPECT_EQ(view.windowTitle(), "Verzeichnisauswahl für 'Ziehungsvergleich'");
    EXPECT_TRUE(view.control("RangeFrame")->isVisible());
    // Only a folder is chosen in this mode, so the file part is shown disabled.
    EXPECT_FALSE(view.control("FilePanel")->isEnabled());
    shot(view, "file_dialog_directory.png");
}

TEST(FileDialogView, NewSystemEntry) {
    test::TestPlatform tp;
    QTemporaryDir external;
    folders(external.path());
    core::state().OwnSystemMode = true;
    systems::state().SchemeEditMode = true;
    systems::state().SchemeSystem = true;
    core::state().CommandTitle = QStringLiteral("Auswahlsystem bearbeiten");
    ShownDialog shown;
    systems::FileDialogController& d = shown.d;
    systems::ui::FileDialog& view = shown.view;
    // These calls go straight to the controller in the order a user would cause them: choose 8
    // numbers, press New, enter the rows field and leave it. The view is then refreshed explicitly
    // before its controls are read.
    d.auswahlChange("8");
    d.newClick();
    d.rowsGotFocus();
    d.rowsLostFocus();
    view.refresh();
    QApplication::processEvents();
    EXPECT_TRUE(view.control("TypeOptionFrame")->isVisible());
    EXPECT_TRUE(view.control("RangeFrame")->isVisible());
    // No row count was typed. 28 is the number of different rows of six from 8 numbers: 8 * 7 / 2
    // = 28.
    EXPECT_EQ(qobject_cast<QLineEdit*>(view.control("RowsList"))->text(), "28");
    // The proposed name joins the 8 numbers in two digits and the 28 rows in eight.
    EXPECT_EQ(qobject_cast<QLineEdit*>(view.control("CritList"))->text(), "08-00000028");
    EXPECT_FALSE(view.control("NewButton")->isEnabled());
    shot(view, "file_dialog_new_entry.png");
}

TEST(FileDialogView, CaptionsShowTheirAccessKeysAndEveryTextReadsWhole) {
    test::TestPlatform tp;
    QTemporaryDir external;
    folders(external.path());
    ShownDialog s;
    // Gives null both for a missing control and for one that is not a QLabel, which is why the
    // first loop asserts before it uses the pointer.
    auto label = [&](const char* name) { return qobject_cast<QLabel*>(s.view.control(name)); };
    // A caption with an access key names its control: the key is shown underlined, not as "&".
    for (const auto& [name, buddy] :
         {std::pair{"FileLabel", "FileList"}, std::pair{"DriveLabel", "DriveList"},
          std::pair{"DirLabel", "DirList"}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(label(name), nullptr);
        EXPECT_EQ(label(name)->buddy(), s.view.control(buddy));
    }
    // text() returns the caption with its marker; the "&" before the w makes that letter the
    // access key.
    EXPECT_EQ(label("DriveLabel")->text(), "Lauf&werke");
    // The focus colours stay, on a background they read on.
    for (const char* name : {"FileLabel", "DirLabel", "DriveLabel"}) {
        SCOPED_TRACE(name);
        QLabel* l = label(name);
        const QColor fore = l->palette().color(QPalette::WindowText);
        // A label that does not fill its own background lets the dialog show through, so the
        // dialog's window colour is then the one to compare with.
        const QColor back = l->autoFillBackground() ? l->palette().color(QPalette::Window)
                                                    : s.view.palette().color(QPalette::Window);
        EXPECT_TRUE(fore == QColor(Qt::yellow) || fore == QColor(Qt::red)) << fore.name().toStdString();
        EXPECT_GE(core::ui::contrastRatio(fore, back), 4.5);
    }
    // The hint and the legend are shown whole inside the dialog.
    for (QLabel* l : s.view.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->objectName().endsWith("Panel") ||
            l->objectName() == "XPlain")
            continue;
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_FALSE(l->text().contains(QRegularExpression("&(?!&)")) && !l->buddy());
        // One pixel of tolerance in the width; a larger shortfall means that the text is cut off.
        EXPECT_LE(l->sizeHint().width(), l->width() + 1);
        // The height hint of a wrapping label depends on the width assumed for it, so only labels
        // without wrapping are measured this way.
        if (!l->wordWrap()) {
            EXPECT_LE(l->sizeHint().height(), l->height());
        }
        // geometry() is relative to the parent, so its bottom can be compared with the dialog's
        // height only for direct children.
        if (l->parentWidget() == &s.view) {
            EXPECT_LE(l->geometry().bottom(), s.view.height());
        }
    }
    EXPECT_TRUE(label("FileXplain")->isVisible());
    shot(s.view, "file_dialog_captions.png");
}
