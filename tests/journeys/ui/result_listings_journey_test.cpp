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

namespace {

// A VEW system of Lotto am Samstag, the first the game menu offers: the statistics menu then offers
// the performance table.
void chooseVewSystem(shell::ui::MainWindow& main) {
    onModal(QString(), [](QWidget& popup) { journey::chooseItem(popup, QStringLiteral("*")); });
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("System VEW"), QStringLiteral("*")});
    EXPECT_TRUE(journey::waitActs());
}

void acceptNotices() {
    journey::onAnyWindow([](QWidget& w) {
        if (!w.isModal()) return true;
        if (w.windowTitle() != QLatin1String("HINWEIS") || !journey::button(w, QStringLiteral("Ok")))
            return false;
        click(w, QStringLiteral("Ok"));
        return true;
    });
}

bool waitingAtPage(QWidget& w) {
    return w.findChild<QWidget*>(QStringLiteral("OutputBox0")) && core::state().WaitActive &&
           journey::button(w, QStringLiteral("Weiter"));
}

QImage pageOf(QWidget& w) {
    QImage page;
    for (QWidget* box : w.findChildren<QWidget*>()) {
        if (!box->objectName().startsWith(QLatin1String("OutputBox")) || !box->isVisible()) continue;
        const QImage part = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (page.isNull()) page = QImage(w.size(), QImage::Format_RGB32), page.fill(Qt::white);
        QPainter(&page).drawImage(box->mapTo(&w, QPoint(0, 0)), part);
    }
    return page;
}

}  // namespace

TEST(Journey, ThePerformanceTableListsCountAndShareOfEveryCategory) {
    journey::Install install;
    QImage screen;
    install.run([&](shell::ui::MainWindow& main) {
        chooseVewSystem(main);
        acceptNotices();
        // On the screen and to the printer (the PDF printer of a fresh install).
        onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
            click(w, QStringLiteral("Ausgabe auf Drucker"));
            click(w, QStringLiteral("Ok"));
        });
        onWindow(waitingAtPage, [&](QWidget& w) {
            screen = pageOf(w);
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
