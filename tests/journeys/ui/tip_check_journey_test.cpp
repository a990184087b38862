// A person checks a tip against the draw history: "Tipp-Zahlen prüfen" opens the number grid, six
// numbers clicked on the grid are tested at once, the table of hits per win class shows in the
// grid's box, framed by its column lines, with the progress bar below the box, and "Ausdrucken"
// prints the tip and its table to the PDF printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"
#include "shell/ui/output_window.h"

using namespace numaris;
using journey::click;

namespace {

bool isGrid(QWidget& w) {
    return w.objectName() == QLatin1String("VorzugsStandardZahlen") && w.isVisible();
}

}  // namespace

TEST(Journey, TheTipCheckOfSixNumbersListsItsTableAndPrintsItToThePdfPrinter) {
    journey::Install install;
    QStringList seen;
    bool gridShown = false, tableShown = false, barBelowBox = false;
    int columnLines = 0, barValue = -1;
    QString title;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
        if (isGrid(w)) {
            gridShown = true;
            title = w.windowTitle();
            for (int n : {3, 11, 19, 27, 38, 45}) {
                auto* cell = w.findChild<QPushButton*>(QStringLiteral("Vzahl(%1)").arg(n - 1));
                EXPECT_NE(cell, nullptr) << n;
                if (cell) QTest::mouseClick(cell, Qt::LeftButton);
            }
            auto* box = w.findChild<shell::ui::BoxView*>(QStringLiteral("XPlain"));
            EXPECT_NE(box, nullptr);
            if (box) {
                box->repaint();
                // The table stands in the box: the box is no longer a plain white picture.
                const QImage shown = box->grab().toImage();
                int dark = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        if (qGray(shown.pixel(x, y)) < 128) ++dark;
                tableShown = dark > 200;
                // The frame of the table: vertical lines, each taller than the two head lines.
                int x = 0;
                while (x < shown.width()) {
                    int longest = 0;
                    for (int y = 0, run = 0; y < shown.height(); ++y) {
                        const QColor p = shown.pixelColor(x, y);
                        run = p.red() > 180 && p.green() < 90 && p.blue() < 90 ? run + 1 : 0;
                        longest = std::max(longest, run);
                    }
                    if (longest >= 30) {
                        ++columnLines;
                        x += 3;
                    } else {
                        ++x;
                    }
                }
                auto* bar = w.findChild<QProgressBar*>(QStringLiteral("StatusBar95"));
                EXPECT_NE(bar, nullptr);
                if (bar) {
                    // Directly below: the places are twips, rounded to pixels each.
                    barBelowBox = bar->isVisible() &&
                                  std::abs(bar->geometry().top() - box->geometry().bottom() - 1) <= 1 &&
                                  bar->geometry().left() == box->geometry().left() &&
                                  bar->width() == box->width();
                    barValue = bar->value();
                }
            }
            journey::shot(w.grab().toImage(), "tip_check.png");
            click(w, QStringLiteral("Ausdrucken"));
            click(w, QStringLiteral("Ok"));
            return true;
        }
        // A fresh install: the game's parameters, the statistics built, the notices confirmed.
        for (const char* b : {"Aktualisieren", "Ja", "Ok"})
            if (journey::button(w, QString::fromUtf8(b))) {
                click(w, QString::fromUtf8(b));
                return true;
            }
        return false;
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::onAnyWindow(answer);
            journey::chooseMenu(main, {QStringLiteral("Statistik"), QStringLiteral("Tipp-Zahlen prüfen")});
            journey::waitUntil([&] { return gridShown && !QApplication::activeModalWidget(); }, 60000);
            journey::waitUntil([] { return false; }, 500);
            journey::onAnyWindow(nullptr);
        },
        180);
    EXPECT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(columnLines, 8) << "a line left of the first class, between the classes and right of the last";
    EXPECT_TRUE(barBelowBox) << "the progress bar directly below the box";
    EXPECT_EQ(barValue, 0) << "back at 0 after the test";
    EXPECT_TRUE(title.startsWith(QStringLiteral("Tipp-Zahlen prüfen"))) << title.toStdString();
    const QStringList pdfs = QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << QDir(install.dataFolder()).entryList().join(" ").toStdString() << "\n"
                              << seen.join(u'\n').toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), install.path(pdfs[0]), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* line : {"Tipp-Zahlenvergleich (Historisch)", "Tipp-Zahlen: 3,11,19,27,38,45",
                             "Gewinnklasse:", "Anzahl Richtige:", "Einsatz:", "Gewinn:"})
        EXPECT_TRUE(printed.simplified().remove(u' ').contains(QString::fromUtf8(line).remove(u' ')))
            << line << "\n"
            << printed.toStdString();
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        QFile::copy(install.path(pdfs[0]), QString::fromLocal8Bit(to) + QStringLiteral("/tip_check.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
