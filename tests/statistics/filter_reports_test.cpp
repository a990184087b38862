// The correction report and the list of active filters.
#include "statistics/filter_reports.h"

#include <gtest/gtest.h>

#include "core/captions.h"
#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "support/test_platform.h"

using namespace numaris;
using statistics::filterState;

namespace {

// The report lines quote these captions, so each test calls this before it asks for lines.
void captions() {
    core::SetAnalysisOptionCaptions();
}

// Checks the whole list, then the message made from it. The rejections are indexed by filter
// number: entry 3 belongs to the digit sum, entry 5 to even and odd, and the total is 12 + 40 =
// 52.
TEST(FilterReports, CorrectionsOfTwoQualitativeFilters) {
    test::TestPlatform tp;
    captions();
    auto& f = filterState();
    core::state().QualitativeFiltersOn = true;
    f.FilterStatisticsQualitative = true;
    f.FilterDigitSum = true;
    f.FilterEvenOdd = true;
    auto& q = statistics::filterRejections().QualitativeRejections;
    q[3] = 12;
    q[5] = 40;
    // L: the caption of filter 2 with its "&" and two more.
    const int L = static_cast<int>(QStringLiteral("Zahlen aus &letzter Ziehung (Zeitabhängig)").size()) + 2;
    // The number column is 7 characters wide, as in five spaces and "12", so the heading is padded
    // to L + 7. Two empty lines set off the heading and the total.
    const QStringList expected = {
        QStringLiteral("Korrekturen wegen... ").leftJustified(L + 7),
        QString(),
        QStringLiteral("Quersumme der Zahlen: ").leftJustified(L) + QStringLiteral("     12"),
        QStringLiteral("Verhältnis Gerade/Ungerade Zahlen: ").leftJustified(L) + QStringLiteral("     40"),
        QString(),
        QStringLiteral("Gesamtkorrekturen: ").leftJustified(L) + QStringLiteral("     52"),
    };
    EXPECT_EQ(statistics::FilterCorrectionLines(), expected);
    // The message: fixed pitch, OK and Abbrechen; Abbrechen ends the generation.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Gesamtkorrekturen"), 1);
    statistics::ReportFilterCorrections();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Button 1 is Abbrechen, and the 0 stops the caller.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

// The interval filter's count comes from the rejections and the equal-numbers count from the
// generation state. Both go into the same column and the same total.
TEST(FilterReports, WideCountsAndTheEqualNumbersLine) {
    test::TestPlatform tp;
    captions();
    auto& f = filterState();
    core::state().QualitativeFiltersOn = true;
    f.FilterStatisticsQualitative = true;
    f.IntervalFilter = true;
    f.FilterSameNumbers = true;
    f.FilterSameNumbersCount = 3;
    auto& q = statistics::filterRejections().QualitativeRejections;
    // With its points 1.234.567 takes 9 characters, two more than the usual column of 7.
    q[1] = 1234567;
    generation::serviceState().EqualNumbersRejections = 5;
    const QStringList lines = statistics::FilterCorrectionLines();
    // Heading, empty line, two filters, empty line and total. It has to be an ASSERT because the
    // lines are then read by index.
    ASSERT_EQ(lines.size(), 6);
    // The first count widens the number column to its 9 characters.
    const int L = static_cast<int>(QStringLiteral("Zahlen aus &letzter Ziehung (Zeitabhängig)").size()) + 2;
    EXPECT_EQ(lines[2], QStringLiteral("Ziehungsintervallfolge (Zeitabhängig): ").leftJustified(L) +
                            QStringLiteral("1.234.567"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Anzahl '3' gleicher Zahlen in Spielen: ")));
    // The 5 is padded with eight spaces to the widened column of 9.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("        5"))) << lines[3].toStdString();
    // 1,234,567 + 5 = 1,234,572, so the equal-numbers rejections are part of the total.
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral(" 1.234.572")));
}

TEST(FilterReports, QuantitativeFiltersAloneShowNothingWithoutTheEqualNumbersFilter) {
    test::TestPlatform tp;
    captions();
    auto& f = filterState();
    core::state().QuantitativeFiltersOn = true;
    // The last-drawn filter has no line of its own in the report, so with it alone the list stays
    // empty.
    f.FilterLastDrawn = true;
    f.ShowQuantCorrections = true;
    EXPECT_TRUE(statistics::FilterCorrectionLines().isEmpty());
    statistics::ReportFilterCorrections();  // no message expected
    f.FilterSameNumbers = true;
    f.FilterSameNumbersCount = 2;
    generation::serviceState().EqualNumbersRejections = 9;
    const QStringList lines = statistics::FilterCorrectionLines();
    // Heading, empty line and the equal-numbers line. With no large count the column is back at 7
    // characters, six spaces and the 9.
    ASSERT_EQ(lines.size(), 3);  // no total without the qualitative filters
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("      9")));
    // Without ShowQuantCorrections nothing, unless the back-test asks for the report.
    f.ShowQuantCorrections = false;
    EXPECT_TRUE(statistics::FilterCorrectionLines().isEmpty());
    generation::serviceState().ShowFilterReport = true;
    EXPECT_EQ(statistics::FilterCorrectionLines(), lines);
}

TEST(FilterReports, TheBackTestCanSwitchTheReportOff) {
    test::TestPlatform tp;
    captions();
    auto& f = filterState();
    core::state().QualitativeFiltersOn = true;
    f.FilterDigitSum = true;
    generation::serviceState().ShowFilterReport = true;
    // Here ShowFilterReport brings up the report, as FilterStatisticsQualitative is not set.
    // Button 2 is the additional choice that clears the flag again.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Korrekturen wegen"), 2);
    statistics::ReportFilterCorrections();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(generation::serviceState().ShowFilterReport);
}

TEST(FilterReports, ActiveFilters) {
    test::TestPlatform tp;
    captions();
    auto& f = filterState();
    auto& c = core::state();
    core::state().QuantitativeFiltersOn = true;
    f.FilterFrequent = true;
    f.FilterFrequentCount = 12;
    // 0 weeks stands for the whole history and is printed as 'Alle'; any weeks set, such as the 8
    // further down, are printed as a number.
    f.FilterFrequentWeeks = 0;
    f.FilterFrequentMost = true;
    EXPECT_EQ(statistics::ActiveFilterLines(),
              (QStringList{"Aktive Filter.....", "", "Keine qualitativen Filter",
                           "Häufigste '12' Zahlen von 'Alle' Woche(n) tippen"}));
    f.FilterFrequentMost = false;
    f.FilterFrequentWeeks = 8;
    EXPECT_EQ(statistics::ActiveFilterLines().last(),
              QStringLiteral("Seltenste '12' Zahlen von '8' Woche(n) tippen"));
    // FilterFrequent is still set, yet the master switch alone decides that no quantitative filter
    // is listed.
    core::state().QuantitativeFiltersOn = false;
    EXPECT_EQ(statistics::ActiveFilterLines().last(), QStringLiteral("Keine quantitativen Filter"));
    // With the qualitative filters on: their captions, the equal-numbers and delete filters only.
    core::state().QualitativeFiltersOn = true;
    // Both switches are on because the state is set directly; loading the settings would keep the
    // quantitative one only. The frequent-numbers filter is still set, but its line must now be
    // absent from the list.
    core::state().QuantitativeFiltersOn = true;
    f.LastDrawFilter = true;
    f.FilterSameNumbers = true;
    f.FilterSameNumbersCount = 4;
    f.FilterPreferredDelete = true;
    f.FilterPreferredDeleteWeeks = 10;
    // These flags belong to the last expected line, the weekly recalculation of the preferred
    // numbers.
    c.UsePreferredNumbers = true;
    c.PoolRestricted = true;
    generation::serviceState().RecalcPreferredWeekly = true;
    // The captions appear without the "&" and the colon that the correction report has to deal
    // with.
    EXPECT_EQ(statistics::ActiveFilterLines(),
              (QStringList{"Aktive Filter.....", "", "Zahlen aus letzter Ziehung (Zeitabhängig)",
                           "Anzahl '4' gleicher Zahlen in Spielen",
                           "Zahlen von '10' Woche(n) aus Vorzugszahlen löschen",
                           "Vorzugszahlen jede Woche neu berechnen"}));
}

}  // namespace
