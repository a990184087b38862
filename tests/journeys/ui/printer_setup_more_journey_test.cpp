// A person works the list printer dialog by keyboard: Enter leaves the margin field (a margin beyond
// the width is reset there) instead of closing the dialog, and Up goes back to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

TEST(Journey, TheListPrinterDialogsFieldsAreWorkedWithEnterAndUp) {
    journey::Install install;
    QString focusAfterEnter, focusAfterUp, left, width;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QStringLiteral("Druckersteuerung Systemdrucker"), [&](QWidget& w) {
            auto* margin = w.findChild<QLineEdit*>(QStringLiteral("LeftValue"));
            auto* line = w.findChild<QLineEdit*>(QStringLiteral("WidthValue"));
            ASSERT_TRUE(margin && line);
            QTest::mouseClick(margin, Qt::LeftButton);
            margin->selectAll();
            journey::typeText(margin, QStringLiteral("90"));
            QTest::keyClick(margin, Qt::Key_Return);
            QApplication::processEvents();
            if (QWidget* f = QApplication::focusWidget()) focusAfterEnter = f->objectName();
            left = margin->text();
            width = line->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QApplication::processEvents();
            if (QWidget* f = QApplication::focusWidget()) focusAfterUp = f->objectName();
            journey::shot(w.grab().toImage(), "printer_setup_list_keys.png");
            click(w, QStringLiteral("Abbrechen"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemdrucker")});
        EXPECT_TRUE(journey::waitActs());
    });
    // Enter did not close the dialog: it moved on, and leaving the field checked it.
    EXPECT_EQ(focusAfterEnter, QStringLiteral("WidthValue"));
    EXPECT_EQ(left, QStringLiteral("2"));
    EXPECT_EQ(width, QStringLiteral("80"));
    EXPECT_EQ(focusAfterUp, QStringLiteral("LeftValue"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
