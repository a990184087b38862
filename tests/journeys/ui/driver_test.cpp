// The driver itself: a window that an act is at work in stays the act's while the handler that its
// click ran processes events, as the program's handlers do before they close their window.
#include "journeys/ui/driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>

#include "shell/ui/main_window.h"

using namespace numaris;

TEST(JourneyDriver, TheWindowAnActIsAtWorkInIsNotTakenForAnUnexpectedOne) {
    journey::Install install;
    int result = -1;
    install.run([&](shell::ui::MainWindow& main) {
        // Only notes are served beside the acts: any other window would be noted and closed.
        journey::acceptNotices();
        journey::onModal(QStringLiteral("Probe"),
                         [](QWidget& w) { journey::click(w, QStringLiteral("Ok")); });
        QDialog dialog(&main);
        dialog.setWindowTitle(QStringLiteral("Probe"));
        auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            dialog.accept();
        });
        result = dialog.exec();
        EXPECT_TRUE(journey::waitActs());
        journey::onAnyWindow(nullptr);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
