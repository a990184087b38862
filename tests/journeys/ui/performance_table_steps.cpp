/*
 * Registers answers for the windows to come and only then picks the menu command, so each handler
 * is already waiting when its window opens. Results leave the handlers through variables captured
 * by reference. The printed output is read separately from the data folder by an external
 * pdftotext process.
 */
#include "journeys/ui/performance_table_steps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

namespace numaris::journey {

QImage listPerformanceTableToScreenAndPrinter(shell::ui::MainWindow& main) {
    acceptNotices();
    QImage screen;
    onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
        click(w, QStringLiteral("Ausgabe auf Drucker"));
        click(w, QStringLiteral("Ok"));
    });
    // `screen` is filled from inside this handler, so it stays a null image if no waiting page
    // turned up.
    onWindow(waitingAtPage, [&screen](QWidget& w) {
        screen = pageOf(w);
        click(w, QStringLiteral("Weiter"));
    });
    chooseMenu(main, {QStringLiteral("Statistik"), QStringLiteral("Leistungstabelle Vollsystem erstellen")});
    EXPECT_TRUE(waitActs(20000));
    // A moment for the listing to end after its page was left.
    waitUntil([] { return false; }, 300);
    return screen;
}

QImage listSaturdayPerformanceTable(Install& install) {
    QImage screen;
    install.run([&screen](shell::ui::MainWindow& main) {
        chooseVewSystem(main);
        screen = listPerformanceTableToScreenAndPrinter(main);
    });
    return screen;
}

QString pdfText(const Install& install) {
    const QStringList pdfs = QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    // Several PDFs fail the test here, yet reading goes on with the first name in the list; only
    // an empty list returns early.
    EXPECT_EQ(pdfs.size(), 1) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    if (pdfs.isEmpty()) return QString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), install.path(pdfs[0]), QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace numaris::journey
