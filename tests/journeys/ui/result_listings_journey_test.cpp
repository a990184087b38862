// The performance table of a full system as a person lists it: on the screen and printed to the PDF
// printer, with the count and share of every hit category.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "journeys/ui/driver.h"
#include "journeys/ui/performance_table_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;

TEST(Journey, ThePerformanceTableListsCountAndShareOfEveryCategory) {
    journey::Install install;
    const QImage screen = journey::listSaturdayPerformanceTable(install);
    ASSERT_FALSE(screen.isNull());
    journey::shot(screen, "performance_table.png");

    const QString shown = journey::pdfText(install);
    ASSERT_FALSE(shown.isEmpty());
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
        QFile::copy(install.path(QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}).value(0)),
                    QString::fromLocal8Bit(to) + QStringLiteral("/performance_table.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
