/*
 * Drives the filter page of the system parameters without a dialog and checks what it shows, keeps
 * and stores. The page holds its controls as plain fields, and one set of boxes serves two lists,
 * the qualitative and the quantitative filters. A test calls prepare() and then Setup(), changes
 * boxes or numbers, and lets StoreFilterParams() carry them into the global filter state and
 * parameter record; SwitchFilterKind() also writes a change to WINPAR.DAT. The FilterSettings
 * tests go the other way and check how the filter file and stored values are read.
 */
#include "core/sysparam_filter_page.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <random>

#include "core/state.h"
#include "core/winpar.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/reset_all.h"
#include "statistics/filter_settings.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using core::FilterPage;
using core::state;
using statistics::filterState;

namespace {

// The defaults give a file that is accepted and has depth 4, the upper limit the depth tests count
// on. Marker 0 makes a file that is rejected as outdated.
void writeFilterFile(int16_t marker = core::kMarkerValid, int16_t level = 4) {
    statistics::FilterRecord r{};
    r.Marker = marker;
    r.Level = level;
    rt::RecordFile f;
    ASSERT_TRUE(f.open(rt::resolvePath(statistics::FilterFileName()), sizeof r));
    ASSERT_TRUE(f.put(1, r));
}

// Lotto 6 aus 49 in Niedersachsen with a filter-value file and this parameter record.
void prepare(const std::function<void(core::WinParRecord&)>& change = {}) {
    core::WinParRecord rec = test::repairedWinParRecord(9);
    // Applied before the record is written and copied, so the file and the record in memory start
    // out equal.
    if (change) change(rec);
    ASSERT_TRUE(test::writeWinPar(rec));
    state().WinParRecord = rec;
    test::enterCountry(9);
    // Leaves the parameter file closed, so that a test sees whether the page opens it and closes
    // it again.
    core::CloseWinPar();
    writeFilterFile();
}

// Switches on the quantitative master and filter 1 only; filter 3 gets its values but stays off.
// On is stored as -1. The count 20 is above 2 x 6 = 12, the least with which filter 1 stays on,
// and 0 weeks means all of them.
void quantitativeOn(core::WinParRecord& w) {
    w.QuantitativeFiltersOn = -1;
    w.FilterLastDrawn = -1;
    w.FilterLastDrawnCount = 20;
    w.FilterLastNotDrawnCount = 20;
    w.FilterFrequentCount = 20;
    w.FilterFrequentWeeks = 0;
    w.FilterFrequentMost = -1;
}

// The set-up at load; the dialog's first activation then clears ControlsUpdating.
void setUp(FilterPage& page) {
    page.Setup();
    state().ControlsUpdating = false;
}

QByteArray winParBytes() {
    QFile f(rt::resolvePath(QString::fromLatin1(core::kWinParFileName)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(FilterPage, CaptionsAreNumbered) {
    EXPECT_EQ(FilterPage::NumberedCaption(3, QStringLiteral("x")), QStringLiteral("  3. x"));
    EXPECT_EQ(FilterPage::NumberedCaption(10, QStringLiteral("x")), QStringLiteral("10. x"));
    test::TestPlatform tp;
    prepare();
    FilterPage page;
    setUp(page);
    EXPECT_FALSE(page.quantitative);
    // Box 0 is the master switch and box 18 the statistics display; neither is a filter, so
    // neither has a number.
    EXPECT_EQ(page.boxes[0].caption, QStringLiteral("Filterbedingungen &anwenden"));
    EXPECT_EQ(page.boxes[3].caption, QStringLiteral("  3. Quersumme der &Zahlen"));
    EXPECT_EQ(page.boxes[12].caption, QStringLiteral("12. &Verschiedene 10-er Klassen"));
    EXPECT_EQ(page.boxes[18].caption, QStringLiteral("Filterstatistik bei Generierung &anzeigen"));
    page.SetFilterPageCaption();
    EXPECT_EQ(page.formCaption, QStringLiteral("Qualitative Filter ändern"));
    // The form names the list being shown, while this button names the other one, to which it
    // leads.
    EXPECT_EQ(page.standardCaption, QStringLiteral("&Quantitativ"));
}

TEST(FilterPage, OnlyQuantitativeStartsOnThatList) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    const QByteArray before = winParBytes();
    FilterPage page;
    setUp(page);
    EXPECT_TRUE(page.quantitative);
    EXPECT_EQ(page.boxes[3].caption, QStringLiteral("  3. &Häufigste 'N' Zahlen von 'X' Woche(n) tippen"));
    EXPECT_EQ(page.weeks.Text, QStringLiteral("Alle"));
    // A number field follows its filter: filter 1 is on in the record, filter 2 is off.
    EXPECT_TRUE(page.numbers[1].Enabled);
    EXPECT_FALSE(page.numbers[2].Enabled);
    EXPECT_TRUE(page.numbers[4].Enabled);
    EXPECT_EQ(winParBytes(), before);  // nothing changed, nothing stored
    // Type 1 is the rarest numbers. The caption of box 3 changes with it, and the flag
    // FilterFrequentMost goes to 0 when stored.
    page.NumbersTypeClicked(1);
    EXPECT_EQ(page.boxes[3].caption, QStringLiteral("  3. &Seltenste 'N' Zahlen von 'X' Woche(n) tippen"));
    // The rarest numbers alone are a change that OK stores.
    EXPECT_TRUE(page.quantitativeChanged);
    page.StoreFilterParams();
    EXPECT_FALSE(filterState().FilterFrequentMost);
    EXPECT_EQ(state().WinParRecord.FilterFrequentMost, 0);
}

TEST(FilterPage, NumbersWrapIntoTheirBounds) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    page.activeNumbersIndex = 1;
    // A value past one bound goes to the opposite bound, not to the nearest. Field 1 runs from 8
    // to 49: 60 becomes 8, and 7 becomes 49.
    page.ApplyFilterNumber(1, 60);
    EXPECT_EQ(page.numbers[1].Text, QStringLiteral("8"));
    EXPECT_TRUE(page.quantitativeChanged);
    page.ApplyFilterNumber(1, 7);
    EXPECT_EQ(page.numbers[1].Text, QStringLiteral("49"));
    page.ApplyFilterNumber(4, 7);
    EXPECT_EQ(page.numbers[4].Text, QStringLiteral("0"));
    page.ApplyFilterNumber(5, -1);
    EXPECT_EQ(page.numbers[5].Text, QStringLiteral("100"));
    // Weeks: 0 reads "Alle"; without a history the most is 9,999.
    page.ApplyFilterNumber(-1, 0);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("Alle"));
    // Index -1 is the weeks field. It wraps in the same way: -1 goes to the top, and one step up
    // from 9999 goes back to 0, shown as "Alle".
    page.ApplyFilterNumber(-1, -1);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("9999"));
    page.StepWeeksField(-1, 1);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("Alle"));
    // With a history the number of its draws is the limit, so 301 wraps to "Alle" while 300 is
    // still taken.
    draws::serviceState().HisDrawCount = 300;
    page.ApplyFilterNumber(-1, 301);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("Alle"));
    page.ApplyFilterNumber(-1, 300);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("300"));
}

TEST(FilterPage, FiltersOneToThreeExcludeEachOther) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    ASSERT_TRUE(page.boxes[1].value);
    // Switching filter 2 on takes filter 1 off and moves the enabled number field along with it.
    page.ApplyFilterSwitch(2, true);
    EXPECT_FALSE(page.boxes[1].value);
    EXPECT_FALSE(page.numbers[1].Enabled);
    EXPECT_TRUE(page.numbers[2].Enabled);
    page.ApplyFilterSwitch(3, true);
    page.ApplyFilterSwitch(4, true);
    // Box 4 is outside the group but still clears it: filter 3, on until then, goes off while box
    // 4 stays on.
    EXPECT_FALSE(page.boxes[1].value || page.boxes[2].value || page.boxes[3].value);
    EXPECT_TRUE(page.boxes[4].value);
    // The weeks belong to filter 3, so the field is disabled with it.
    EXPECT_FALSE(page.weeks.Enabled);
    // The master switch governs boxes 1 to 3 only.
    page.ApplyFilterSwitch(0, false);
    EXPECT_FALSE(page.boxes[2].enabled);
    EXPECT_TRUE(page.boxes[4].enabled);
}

TEST(FilterPage, StoredCountsAndMasterSwitches) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    auto& f = filterState();
    // A count of 10 (below 2 x 6) stores filter 1 off; filter 3 stays on from 8.
    page.numbers[1].Text = QStringLiteral("10");
    page.ApplyFilterSwitch(1, true);
    page.StoreFilterParams();
    EXPECT_FALSE(f.FilterLastDrawn);
    EXPECT_EQ(state().WinParRecord.FilterLastDrawn, 0);
    // Only the switch is dropped; the count 10 is stored as entered.
    EXPECT_EQ(state().WinParRecord.FilterLastDrawnCount, 10);
    page.numbers[3].Text = QStringLiteral("10");
    page.ApplyFilterSwitch(3, true);
    page.StoreFilterParams();
    // Filter 3 needs just 6 + 2 = 8 numbers, so the same count of 10 leaves it on.
    EXPECT_TRUE(f.FilterFrequent);
    EXPECT_EQ(state().WinParRecord.FilterFrequent, -1);
    EXPECT_TRUE(core::state().QuantitativeFiltersOn);
    EXPECT_FALSE(core::state().QualitativeFiltersOn);
    EXPECT_EQ(state().WinParRecord.QualitativeFiltersOn, 0);
    EXPECT_EQ(state().WinParRecord.FilterFrequent1548, 0);
    // The qualitative master switch stored on turns the quantitative one off.
    FilterPage qual;
    qual.quantitative = false;
    qual.BuildFilterList(false);
    qual.ApplyFilterSwitch(0, true);
    qual.StoreFilterParams();
    EXPECT_TRUE(core::state().QualitativeFiltersOn);
    EXPECT_FALSE(core::state().QuantitativeFiltersOn);
    EXPECT_EQ(state().WinParRecord.QuantitativeFiltersOn, 0);
    EXPECT_EQ(state().WinParRecord.QualitativeFiltersOn, -1);
}

TEST(FilterPage, AStoredFrequentCountIsReadAsThePageAcceptedIt) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    // 9 lies between the limits of the two filters: enough for filter 3 (8), too few for filter 1
    // (12). A reader that used the wrong limit would replace it.
    page.numbers[3].Text = QStringLiteral("9");
    page.ApplyFilterSwitch(3, true);
    ASSERT_TRUE(page.SwitchFilterKind());
    // The page stores what it accepts (from N + 2 on) ...
    const core::WinParRecord stored = test::readWinPar();
    EXPECT_EQ(stored.FilterFrequentCount, 9);
    // ... and a new start reads the same count, the filter still on.
    filterState() = statistics::FilterState{};
    filterState().FilterFileValid = true;
    statistics::LoadFilterSettings(true);
    EXPECT_EQ(filterState().FilterFrequentCount, 9);
    EXPECT_TRUE(filterState().FilterFrequent);
}

TEST(FilterPage, KindSwitchWritesAChangeAtOnce) {
    test::TestPlatform tp;
    prepare();
    FilterPage page;
    setUp(page);
    const QByteArray before = winParBytes();
    // A switch without a change must not write: the bytes stay the same and only the list changes.
    page.SwitchFilterKind();  // nothing changed
    EXPECT_EQ(winParBytes(), before);
    EXPECT_TRUE(page.quantitative);
    page.SwitchFilterKind();
    page.ApplyFilterSwitch(5, true);
    // Leaving the qualitative list stores box 5 as FilterEvenOdd, straight to the file, which is
    // closed again afterwards.
    page.SwitchFilterKind();
    EXPECT_EQ(test::readWinPar().FilterEvenOdd, -1);
    EXPECT_FALSE(state().WinParOpen);
}

TEST(FilterPage, EscPutsBackEveryValue) {
    test::TestPlatform tp;
    prepare([](core::WinParRecord& w) { w.OptimizeLevel = 2; });
    FilterPage page;
    setUp(page);
    auto& f = filterState();
    page.ApplyFilterSwitch(11, true);
    page.ApplyFilterSwitch(18, true);
    page.optimizeLevel.Text = QStringLiteral("3");
    // Values are stored on both lists before going back, so the restore has to reach past these
    // stores to what Setup() found, and cover the list not shown as well.
    page.StoreFilterParams();
    page.SwitchFilterKind();
    page.ApplyFilterSwitch(6, true);
    page.StoreFilterParams();
    // Makes sure that the values really changed; otherwise the checks after the restore would
    // prove nothing.
    ASSERT_TRUE(f.Filter8ClassDistribution && f.ShowQuantCorrections && f.CorrectionLevel == 3);
    page.RestoreFilterSettings();
    EXPECT_FALSE(f.Filter8ClassDistribution);
    EXPECT_FALSE(f.FilterStatisticsQualitative);
    EXPECT_FALSE(f.ShowQuantCorrections);
    EXPECT_EQ(f.CorrectionLevel, 2);
}

TEST(FilterPage, DepthWrapsAtTheFileLevel) {
    test::TestPlatform tp;
    prepare();
    FilterPage page;
    setUp(page);
    EXPECT_EQ(filterState().MaxCorrectionLevel, 4);
    // The depth runs from 1 to the level of the filter file, here 4. 5 wraps to 1, and a step down
    // from 1 wraps to 4.
    page.ApplyOptimizeLevel(5);
    EXPECT_EQ(page.optimizeLevel.Text, QStringLiteral("1"));
    page.StepOptimizeLevel(-1);
    EXPECT_EQ(page.optimizeLevel.Text, QStringLiteral("4"));
    EXPECT_TRUE(page.qualitativeChanged);
}

TEST(FilterSettings, MissingAnalysisDeclinedStops) {
    test::TestPlatform tp;
    prepare([](core::WinParRecord& w) { w.QualitativeFiltersOn = -1; });
    // prepare() has just written this file, so it must be removed after that call.
    QFile::remove(rt::resolvePath(statistics::FilterFileName()));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Verteilungsanalyse nicht vorhanden"), 1);
    // Set to carry on beforehand, so that the 0 below is known to come from the loading.
    state().ContinueFlag = -1;
    statistics::LoadFilterFile();
    statistics::LoadFilterSettings(false);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_FALSE(filterState().FilterSettingsLoaded);
}

TEST(FilterSettings, OutdatedFileIsReportedAndDeleted) {
    test::TestPlatform tp;
    prepare();
    writeFilterFile(0);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Format der Filterdatei"), 0);
    statistics::LoadFilterFile();
    EXPECT_FALSE(filterState().FilterFileValid);
    // An outdated file makes the filter file invalid but does not stop the program, unlike the
    // declined analysis above.
    EXPECT_EQ(state().ContinueFlag, -1);
}

TEST(FilterSettings, StoredValuesReadWithTheirBounds) {
    test::TestPlatform tp;
    prepare([](core::WinParRecord& w) {
        w.QuantitativeFiltersOn = -1;
        w.QualitativeFiltersOn = -1;
        w.FilterLastDrawn = -1;
        // Nearly every value from here on is out of range. Reading does not wrap as the page does:
        // a bad value gets a fixed replacement, so 500 becomes 24, not 8.
        w.FilterLastDrawnCount = 500;
        w.FilterFrequent = -1;
        w.FilterFrequentCount = 7;
        w.FilterFrequentWeeks = -3;
        w.FilterSameNumbersCount = 9;
        w.OptimizeLevel = 9;
        w.FilterEvenOdd = 5;
    });
    filterState().FilterFileValid = true;
    statistics::LoadFilterSettings(false);
    const auto& f = filterState();
    EXPECT_TRUE(core::state().QuantitativeFiltersOn);
    // Both master switches are stored as on; the quantitative one wins, so the two are never on
    // together.
    EXPECT_FALSE(core::state().QualitativeFiltersOn);
    EXPECT_EQ(f.FilterLastDrawnCount, 24);  // 49 / 2 to the nearest even
    EXPECT_TRUE(f.FilterLastDrawn);
    // 7 is below 6 + 2 = 8, so the count is replaced.
    EXPECT_EQ(f.FilterFrequentCount, 24);
    EXPECT_EQ(f.FilterFrequentWeeks, 52);
    EXPECT_EQ(f.FilterSameNumbersCount, 2);
    EXPECT_EQ(f.CorrectionLevel, 4);
    // Any value other than 0 reads as on, not just -1.
    EXPECT_TRUE(f.FilterEvenOdd);
}

TEST(FilterPage, FuzzedNumbersStayInBounds) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    // The fixed seed gives the same sequence each time, so a failure can be repeated.
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> any(-1e12, 1e12);
    for (int i = 0; i < 2000; ++i) {
        // About one draw in six goes to the weeks field (-1), the others to fields 1 to 5.
        const int index = static_cast<int>(rng() % 6) == 0 ? -1 : static_cast<int>(rng() % 5) + 1;
        // Every seventh value is not a number, and the others reach far past the range of int, so
        // the page has to bound them before it converts.
        page.ApplyFilterNumber(index, i % 7 == 0 ? std::nan("") : any(rng));
        const QString t = index == -1 ? page.weeks.Text : page.numbers[static_cast<size_t>(index)].Text;
        if (t == QStringLiteral("Alle")) continue;
        const int v = t.toInt();
        EXPECT_GE(v, 0);
        // 9999, the top of the weeks field, is the widest bound and serves for all fields.
        EXPECT_LE(v, 9999);
    }
}

TEST(FilterPage, FieldsLeftOrSteppedAndNumbersTypedPastTheCheck) {
    test::TestPlatform tp;
    prepare(quantitativeOn);
    FilterPage page;
    setUp(page);
    ASSERT_TRUE(page.quantitative);
    // Leaving a field the keyboard reached applies its bounds.
    page.EnterField(2);
    EXPECT_EQ(page.numbers[2].BackColor, state().FocusBackColor);
    page.numbers[2].Text = QStringLiteral("60");
    page.NumberFieldChanged(2);
    // A field entered with EnterField() is checked when left: 60 is over 49 and wraps to 8.
    page.LeaveNumbersField(2);
    EXPECT_EQ(page.numbers[2].Text, QStringLiteral("8"));
    EXPECT_EQ(page.numbers[2].BackColor, state().FieldBackColor);
    // The spin button makes its field the active one: it steps, and leaving it checks nothing.
    page.NumbersSpin(3, -1);
    EXPECT_EQ(page.activeNumbersIndex, 3);
    EXPECT_EQ(page.numbers[3].Text, QStringLiteral("19"));
    // One step down from "Alle", which is 0, wraps to the top.
    page.WeeksSpin(-1);
    EXPECT_EQ(page.weeks.Text, QStringLiteral("9999"));
    EXPECT_TRUE(page.weeksFieldActive);
    EXPECT_EQ(page.activeNumbersIndex, -1);
    page.PressFilterBox();
    EXPECT_FALSE(page.weeksFieldActive);
    // A field pressed with the mouse is not checked when left; its count is still stored within
    // its bounds, never as typed.
    page.PressNumbersField(1);
    page.numbers[1].Text = QStringLiteral("60");
    page.NumberFieldChanged(1);
    page.LeaveNumbersField(1);
    EXPECT_EQ(page.numbers[1].Text, QStringLiteral("60"));
    page.StoreFilterParams();
    // The store applies the same wrap as the check would have, 60 to 8, and then switches the
    // filter off for too small a count.
    EXPECT_EQ(filterState().FilterLastDrawnCount, 8);
    EXPECT_EQ(state().WinParRecord.FilterLastDrawnCount, 8);
    EXPECT_FALSE(filterState().FilterLastDrawn) << "8 is below 2 x 6";
}
