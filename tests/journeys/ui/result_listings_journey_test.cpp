// The performance table of a full system as a person lists it: on the screen and printed to the PDF
// printer, with the count and share of every hit category.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;
using journey::onWindow;

namespace {}  // namespace

TEST(Journey, ThePerformanceTableListsCountAndShareOfEveryCategory) {
    journey::Install install;
    QImage screen;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseVewSystem(main);
        journey::acceptNotices();
        // On the screen and to the printer (the PDF printer of a fresh install).
        onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
            click(w, QStringLiteral("Ausgabe auf Drucker"));
            click(w, QStringLiteral("Ok"));
        });
        onWindow(journey::waitingAtPage, [&](QWidget& w) {
            screen = journey::pageOf(w);
            click(w, QStringLiteral("Weiter"));
        });
        journey::chooseMenu(
            main, {QStringLiteral("Statistik"), QStringLiteral("Leistungstabelle Vollsystem erstellen")});
        EXPECT_TRUE(journey::waitActs(20000));
        journey::waitUntil([] { return false; }, 300);
    });
    ASSERT_FALSE(screen.isNull());
    journey::shot(screen, "performance_table.png");

    const QStringList pdfs = QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), install.path(pdfs[0]), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // The heads of the two right columns, which the footnote explains, and the rows below them.
    for (const char* part : {"Anzahl Richtige:", "Anzahl Reihen", "Anteil (%)",
                             "Kein Treffer:", "Gesamtreihen:", "Die beiden rechten Spalten"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    // Every category row of the 6 aus 7 system ends with a count and a share of seven decimals; the
    // total is all 85.900.584 combinations at 100 %.
    const QRegularExpression row(QStringLiteral("^\\s*6(\\+Z)?(\\+S)?:.*\\s[0-9.]+\\s+[0-9]+,[0-9]{7}\\s*$"),
                                 QRegularExpression::MultilineOption);
    EXPECT_TRUE(row.match(shown).hasMatch()) << shown.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Gesamtreihen:.*85\\.900\\.584\\s+100,0000000"))
                    .match(shown)
                    .hasMatch())
        << shown.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Kein Treffer:.*83\\.241\\.808\\s+96,9048220"))
                    .match(shown)
                    .hasMatch())
        << shown.toStdString();
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        QFile::copy(install.path(pdfs[0]),
                    QString::fromLocal8Bit(to) + QStringLiteral("/performance_table.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
