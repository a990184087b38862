// The win-class table as a person prints it: the performance table of the current game's full
// system on the screen and to the PDF printer, its class heads and rows read back from the PDF, for
// the Saturday game and, after the country is switched in " Länderauswahl ", for Österreich.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/performance_table_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// The line of `text` that holds `part`, its blanks collapsed.
QString lineWith(const QString& text, const QString& part) {
    for (const QString& l : text.split(u'\n'))
        if (l.contains(part)) return l.simplified();
    return QString();
}

}  // namespace

TEST(Journey, TheWinClassTableOfTheSaturdayGameReadsFromThePdf) {
    journey::Install install;
    const QImage screen = journey::listSaturdayPerformanceTable(install);
    ASSERT_FALSE(screen.isNull());
    journey::shot(screen, "win_class_table_saturday.png");
    const QString shown = journey::pdfText(install);
    // The heads of the newer era's seven classes and the two columns on the right; the lines are
    // drawn, so no box character reaches the PDF.
    EXPECT_EQ(lineWith(shown, QStringLiteral("Gewinnklasse:")),
              QStringLiteral("Gewinnklasse: I II III IV V VI VII Anzahl Reihen Anteil (%)"))
        << shown.toStdString();
    EXPECT_EQ(lineWith(shown, QStringLiteral("Anzahl Richtige:")),
              QStringLiteral("Anzahl Richtige: 6+S 6 5+Z 5 4 3+Z 3 mit X Treffern"))
        << shown.toStdString();
    for (const QChar box : {QChar(0x2502), QChar(0x2500), QChar(0x253C), QChar(0xB3), QChar(0xC4)})
        EXPECT_FALSE(shown.contains(box)) << shown.toStdString();
    // A category row: its label, a count per class ("-" for none) and its count and share; the
    // summary rows leave the class cells empty.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\s*6\\+Z:\\s+-\\s+1\\s+6(\\s+-){4}\\s+1\\s+0,0000012\\s*$"),
                           QRegularExpression::MultilineOption)
            .match(shown)
            .hasMatch())
        << shown.toStdString();
    EXPECT_EQ(lineWith(shown, QStringLiteral("Kein Treffer:")),
              QStringLiteral("Kein Treffer: 83.241.808 96,9048220"));
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        QFile::copy(install.path(QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}).value(0)),
                    QString::fromLocal8Bit(to) + QStringLiteral("/win_class_table_saturday.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

TEST(Journey, TheWinClassTableOfAustriaReadsFromThePdf) {
    journey::Install install;
    QImage screen;
    bool chosen = false;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QString::fromUtf8(" Länderauswahl "), [](QWidget& w) {
            auto* list = w.findChild<QListWidget*>(QStringLiteral("lstCountries"));
            ASSERT_NE(list, nullptr);
            const auto found = list->findItems(QString::fromUtf8("Österreich"), Qt::MatchContains);
            ASSERT_FALSE(found.isEmpty());
            list->scrollToItem(found[0]);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QString::fromUtf8("Länderauswahl")});
        EXPECT_TRUE(journey::waitActs(10000));
        EXPECT_TRUE(core::state().Lotto45Country);
        onModal(QString(), [](QWidget& popup) { journey::chooseItem(popup, QStringLiteral("*")); });
        chosen = journey::chooseMenu(main,
                                     {QStringLiteral("Spielform"), QStringLiteral("Lotto"),
                                      QStringLiteral("Systemspiel"), QStringLiteral("*")},
                                     false);
        if (!chosen) return;
        EXPECT_TRUE(journey::waitActs());
        screen = journey::listPerformanceTableToScreenAndPrinter(main);
    });
    ASSERT_TRUE(chosen);
    ASSERT_FALSE(screen.isNull());
    journey::shot(screen, "win_class_table_austria.png");
    const QString shown = journey::pdfText(install);
    // The older era's five classes of 6 aus 45; the right columns hold row counts and shares.
    EXPECT_EQ(lineWith(shown, QStringLiteral("Gewinnklasse:")),
              QStringLiteral("Gewinnklasse: I II III IV V Anzahl Reihen Anteil (%)"))
        << shown.toStdString();
    EXPECT_EQ(lineWith(shown, QStringLiteral("Anzahl Richtige:")),
              QStringLiteral("Anzahl Richtige: 6 5+Z 5 4 3 mit X Treffern"))
        << shown.toStdString();
    EXPECT_EQ(lineWith(shown, QStringLiteral("6+Z:")), QStringLiteral("6+Z: 1 6 - - - 1 0,0000022"));
    EXPECT_EQ(lineWith(shown, QStringLiteral("Gesamtreihen:")),
              QStringLiteral("Gesamtreihen: 45.379.620 100,0000000"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
