// The whole program-error report in the real message window: sixteen centred lines with a
// three-line contact block and "&Ok". With NUMARIS_SHOTS=<folder> the window is saved as
// error_report.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include "core/catalogue_fatal.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/ui/message_window.h"
#include "platform/qt/qt_interaction.h"
#include "platform/setting_keys.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/ui/modal.h"

using namespace numaris;

// Raises a program error, reads the window while it is up, and compares after it has closed. The
// steps in the callback only collect, apart from the click that ends the window.
TEST(ErrorReportWindow, ShowsTheWholeReportWithinTheScreen) {
    test::TestPlatform tp;
    platform::qt::QtInteraction qt;
    core::registerMessageWindow(qt);
    tp.platform().interaction = &qt;
    // An empty hook stands in for the end of the program, so the test goes on after the report;
    // ProgramEnding is still expected to be set.
    shell::setProgramEndHook([] {});
    // Two line breaks make the three contact lines that count towards the sixteen.
    tp.settings().setValue(
        platform::keys::SupportContact,
        QStringLiteral("Ihrem Anbieter der Installation\nPostfach 12 34\n12345 Musterstadt"));
    core::state().InternalVersion = QStringLiteral("3.1.0");
    core::state().CommandId = 2001;
    core::state().MessageLines[1] = QString();

    // Declared outside the callback because the window is gone when they are checked.
    QImage shot;
    QStringList captions;
    QString title;
    test::whenModalShownAs<core::MessageWindow>([&](core::MessageWindow& w) {
        QApplication::processEvents();
        title = w.windowTitle();
        for (int i = 0; i < 5; ++i)
            if (w.button(i)->isVisible()) captions << w.button(i)->text();
        // The picture is taken before the click, which closes the window.
        shot = w.grab().toImage();
        w.button(0)->click();
    });
    core::ReportProgramError(rt::ProgramError(53, QStringLiteral("Tippdatei")));
    // Deferred deletes otherwise wait for an event loop; this carries them out while the
    // interaction still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(title, QStringLiteral("FEHLER"));
    EXPECT_EQ(captions, (QStringList{"&Ok", "&Abbrechen"}));
    EXPECT_EQ(core::state().LineCount, 16);
    EXPECT_EQ(core::state().MessageLines.at(16), QStringLiteral("'Numaris 3.1b' wird beendet."));
    EXPECT_TRUE(core::state().ProgramEnding);
    ASSERT_FALSE(shot.isNull());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(shot.width(), screen.width());
    EXPECT_LE(shot.height(), screen.height());
    // Sixteen lines need more than a few lines' height, and the text drew something.
    EXPECT_GT(shot.height(), 16 * 10);
    bool varied = false;
    // Samples every third pixel against one on the left edge at half height and stops at the first
    // difference. A blank window would leave varied false.
    for (int y = 0; y < shot.height() && !varied; y += 3)
        for (int x = 0; x < shot.width() && !varied; x += 3)
            varied = shot.pixel(x, y) != shot.pixel(0, shot.height() / 2);
    EXPECT_TRUE(varied);
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(to) + QStringLiteral("/error_report.png")));
    }
    // Takes the empty hook out again, so it does not carry over into the next test.
    shell::setProgramEndHook({});
}
