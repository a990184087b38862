/*
 * Checks that draw statistics survive the trip between the shared state objects and the two
 * records of the PAR file, and that the values derived from them are right. Record 1 counts
 * without the Zusatzzahl and record 2 with it; WithZusatzzahl decides which one LoadDrawStatistics
 * takes. A typical test puts a prepared record into the file, loads it, applies a draw or a
 * calculation and compares the state or the record read back. Inputs and results pass largely
 * through core, draws, shell and statistics state, so a TestPlatform is created first and order
 * matters within a test: record and flags before the load, flags before the update.
 */
#include "statistics/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/graphics_form.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// Lotto am Samstag in Nordrhein-Westfalen with an empty week file (file 1); the current week
// (year, week).
rt::RecordFile* enterGame(int16_t year, int16_t week) {
    // The country is entered before the game form is chosen, and the week is set on the game thus
    // selected. The returned pointer is the open PAR file with records of 250 bytes; tests use it
    // to write and read records behind the store's back.
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(year, week);
    return rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
}

// Sets the week as numbers and as texts together, since the store takes both: the numbers for the
// order of weeks, the text for the week of an extreme sum. Only the week is trimmed and the year
// is not shortened, so week 10 of year 126 becomes "10/126".
void makeWeek(int16_t year, int16_t week) {
    auto& c = core::state();
    c.CurrentWeekYear = year;
    c.CurrentWeekNumber = week;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = c.CurrentWeekDigits.trimmed() + u'/' + c.CurrentYearDigits;
}

struct Draw {
    std::array<uint8_t, 7> numbers{};  // the Zusatzzahl last, 0 = none
    int digit = 0;
};

// Draws of `weeks` weeks from a seeded generator, every fifth one without a Zusatzzahl.
std::vector<Draw> randomDraws(int weeks, unsigned seed) {
    // The fixed seed repeats the same draws on each run with one standard library. std::shuffle
    // may order differently in another library, which does no harm because the expected values are
    // counted from the draws themselves.
    std::mt19937 random(seed);
    std::vector<Draw> draws;
    for (int w = 0; w < weeks; ++w) {
        // The pool is refilled for each week, and the first seven places after the shuffle are
        // taken, so a number cannot occur twice in one draw, Zusatzzahl included.
        std::vector<uint8_t> pool(49);
        for (int i = 0; i < 49; ++i) pool[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        std::shuffle(pool.begin(), pool.end(), random);
        Draw d;
        std::copy_n(pool.begin(), 7, d.numbers.begin());
        // Weeks 0, 5, 10 and so on lose the Zusatzzahl. In 300 weeks that is 60 draws, which gives
        // the 300 * 7 - 60 = 2040 counted numbers expected for record 2.
        if (w % 5 == 0) d.numbers[6] = 0;
        d.digit = static_cast<int>(random() % 10);
        draws.push_back(d);
    }
    return draws;
}

// A valid record of 1/25 to 52/25: every number 10 times, 3 weeks ago.
statistics::StatisticsRecord statisticsRecord() {
    statistics::StatisticsRecord r;
    // Clears all bytes, so fields not set below, such as OutdatedMarker and the sum extremes, hold
    // 0 in the file and not chance values.
    std::memset(&r, 0, sizeof r);
    r.MaxFrequency = 10;
    r.MaxGap = 3;
    // The record counts from 0: place i belongs to number i + 1. The vectors in core state are
    // indexed by the number itself, with place 0 unused.
    for (int i = 0; i < 49; ++i) {
        r.Frequency[i] = 10;
        r.GapText[i] = 3;
    }
    // The field is one character longer than the 49 numbers; the last place belongs to no number.
    r.GapText[49] = ' ';
    r.RangeMarker = 12345;
    // The week fields are two characters wide with a leading blank for one digit, so week 1 is "
    // 1". After an update the record is expected to keep this form.
    rt::putFixed(r.StartWeekText, QStringLiteral(" 1"));
    rt::putFixed(r.StartYearText, QStringLiteral("25"));
    rt::putFixed(r.EndWeekText, QStringLiteral("52"));
    rt::putFixed(r.EndYearText, QStringLiteral("25"));
    // A record with this marker loads with SuperzahlStatisticsValid set; a 0 here marks its
    // Superzahl figures as unusable.
    r.SuperzahlMarker = 12121;
    for (int d = 0; d < 10; ++d) {
        // In spite of the field names the counts are stored as character codes, not as digits: the
        // value 5, not '5'. A count above 255 therefore has no room.
        r.SuperzahlFrequencyText[d] = 5;
        r.SuperzahlGapText[d] = 2;
    }
    return r;
}

}  // namespace

// Years count from 1900, so 125 is 2025. The step must know the length of the year: 2025 ends with
// week 52, 2026 has a week 53, so 52/126 is followed by 53/126 and only 53/126 by 1/127.
TEST(StatisticsStore, NextDrawWeekRunsIntoTheNextYear) {
    test::TestPlatform tp;
    auto& s = statistics::serviceState();
    struct Case {
        int16_t week, year, nextWeek, nextYear;
    };
    const Case cases[] = {{52, 125, 1, 126}, {52, 126, 53, 126}, {53, 126, 1, 127}, {10, 97, 11, 97}};
    for (const Case& c : cases) {
        // GetNextDrawWeek takes the end of the statistics from the state and returns the following
        // week through its arguments. They start at 0, a value no case expects, so an output left
        // unwritten fails.
        s.StatisticsEndWeek = c.week;
        s.RangeEndYear = c.year;
        int16_t week = 0;
        int16_t year = 0;
        statistics::GetNextDrawWeek(week, year);
        EXPECT_EQ(week, c.nextWeek) << c.week << "/" << c.year;
        EXPECT_EQ(year, c.nextYear) << c.week << "/" << c.year;
    }
}

// The two maxima decide whether a record counts as statistics at all, while its period and its
// outdated mark are taken either way: the expectations on them hold for the refused cases too.
TEST(StatisticsStore, LoadTakesTheRangeAndRefusesMaximaOutOfBounds) {
    test::TestPlatform tp;
    rt::RecordFile* f =
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    ASSERT_NE(f, nullptr);
    struct Case {
        int16_t frequency, gap;
        int32_t loadedFrequency;
    };
    // Both maxima must lie between 1 and 7999. One bad value discards both: a gap of 0 also turns
    // the frequency of 30 into 0, and 8000 is the first value too large.
    const Case cases[] = {{30, 20, 30}, {8000, 20, 0}, {30, 0, 0}, {-1, 5, 0}, {7999, 7999, 7999}};
    for (const Case& c : cases) {
        statistics::StatisticsRecord r;
        std::memset(&r, 0, sizeof r);
        r.MaxFrequency = c.frequency;
        r.MaxGap = c.gap;
        r.OutdatedMarker = 12345;
        r.RangeMarker = 12345;
        // The period covers both ways of reading a two-digit year: "55" becomes 55 for 1955 and
        // "26" becomes 126 for 2026. The blank in " 3" must be gone from the loaded text.
        rt::putFixed(r.StartWeekText, QStringLiteral("42"));
        rt::putFixed(r.StartYearText, QStringLiteral("55"));
        rt::putFixed(r.EndWeekText, QStringLiteral(" 3"));
        rt::putFixed(r.EndYearText, QStringLiteral("26"));
        EXPECT_TRUE(f->put(2, r));
        auto& s = statistics::serviceState();
        // Selects record 2, the one just written; without the flag the load would take record 1.
        s.WithZusatzzahl = true;
        statistics::LoadDrawStatistics();
        EXPECT_EQ(s.StatisticsRecordNo, 2);
        EXPECT_EQ(s.MaxFrequency, c.loadedFrequency) << c.frequency << " " << c.gap;
        // MaxGap must be 0 exactly when MaxFrequency is, so that callers may test either one for
        // missing statistics.
        EXPECT_EQ(s.MaxGap == 0, c.loadedFrequency == 0);
        EXPECT_TRUE(s.StatisticsOutdated);
        EXPECT_EQ(s.StatisticsEndWeekText, QStringLiteral("3"));
        EXPECT_EQ(s.StatisticsEndWeek, 3);
        EXPECT_EQ(s.RangeEndYear, 126);
        EXPECT_EQ(s.RangeStartYear, 55);
    }
}

// Runs 300 draws through ApplyWeekToStatistics, saves and reloads them, and compares the result
// with a count made here without the store. An error in counting, in packing the record or in
// loading it shows up as a difference.
TEST(StatisticsStore, BothRecordsEqualAnIndependentCount) {
    test::TestPlatform tp;
    rt::RecordFile* f = enterGame(126, 52);
    ASSERT_NE(f, nullptr);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    auto& d = draws::serviceState();
    core::state().StatisticsCommand = true;
    core::state().SuperzahlActive = true;
    // The vector shares its name with the namespace. Names before :: are looked up only among
    // namespaces and types, so draws::serviceState() and draws::HisRecord below still mean the
    // namespace.
    const std::vector<Draw> draws = randomDraws(300, 5);
    for (int16_t record : {1, 2}) {
        s.WithZusatzzahl = record == 2;
        // The load from the empty record also prepares the count: it leaves no frequencies behind
        // from the pass before and sets DrawSize, which decides whether six or seven numbers of a
        // draw are counted.
        statistics::LoadDrawStatistics();  // an empty record: no statistics
        ASSERT_EQ(s.MaxFrequency, 0);
        ASSERT_EQ(draws::serviceState().DrawSize, record == 2 ? 7 : 6);
        // ApplyWeekToStatistics adds to these running figures. Without the reset the pass for
        // record 2 would start from the Superzahl counts of record 1.
        s.SuperzahlFrequency.fill(0);
        s.SuperzahlGap.fill(0);
        // The start values lie outside the possible sums, which run from 21 (1 to 6) to 322 (43 to
        // 49), so the first week replaces both.
        s.MaxSumByRecord[static_cast<size_t>(record)] = 0;
        s.MinSumByRecord[static_cast<size_t>(record)] = 1000;
        for (size_t w = 0; w < draws.size(); ++w) {
            d.CurrentHisRecord = draws::HisRecord{};
            std::copy(draws[w].numbers.begin(), draws[w].numbers.end(), d.CurrentHisRecord.DrawA);
            d.CurrentHisRecord.SuperzahlDigits = static_cast<int16_t>(draws[w].digit);
            // Every year is given 52 weeks here: w = 0 is 1/100, w = 52 is 1/101 and the last, w =
            // 299, is 40/105. The end texts written below must agree with that last week.
            makeWeek(static_cast<int16_t>(100 + w / 52), static_cast<int16_t>(w % 52 + 1));
            statistics::ApplyWeekToStatistics(record, false, true, c.NumberFrequency, c.NumberGap);
        }
        // ApplyWeekToStatistics works on the figures only; validity, marker and period are set by
        // hand so that the reload accepts the Superzahl part and finds the range.
        s.SuperzahlStatisticsValid = true;
        s.ParStatistics.SuperzahlMarker = 12121;
        s.StatisticsStartWeekText = QStringLiteral("1");
        s.StatisticsStartYearText = QStringLiteral("00");
        s.StatisticsEndWeekText = QStringLiteral("40");
        s.StatisticsEndYearText = QStringLiteral("05");
        // Packs the state into ParStatistics. The put after it is what places the result under the
        // record number of this pass.
        statistics::SaveStatisticsRecord(0);
        EXPECT_TRUE(f->put(record, s.ParStatistics));
    }

    // The independent count: per number how often and how many weeks since it was last drawn.
    for (int16_t record : {1, 2}) {
        const size_t counted = record == 2 ? 7 : 6;
        std::array<int32_t, 50> frequency{};
        std::array<int32_t, 50> gap{};
        std::array<int32_t, 10> digitFrequency{};
        std::array<int32_t, 10> digitGap{};
        int32_t total = 0;
        int32_t maxSum = 0;
        int32_t minSum = 1000;
        QString maxWeek;
        QString minWeek;
        for (size_t w = 0; w < draws.size(); ++w) {
            // All gaps grow first and the drawn numbers then go back to 0. A number of the latest
            // week thus has gap 0, and one drawn the week before has gap 1.
            for (auto& g : gap) ++g;
            int32_t sum = 0;
            for (size_t i = 0; i < counted; ++i) {
                const uint8_t n = draws[w].numbers[i];
                // A missing Zusatzzahl is 0. Counting it would raise frequency[0] and the total,
                // although it would not change the sum.
                if (n == 0) continue;
                ++frequency[n];
                gap[n] = 0;
                sum += n;
                ++total;
            }
            const QString week = QString::number(w % 52 + 1) + u'/' + QString::number(100 + w / 52);
            // The comparison is strict, so of several weeks with the same sum the earliest keeps
            // the extreme; the store must do likewise for the week texts to agree. The comma ties
            // both assignments to the condition.
            if (sum > maxSum) maxSum = sum, maxWeek = week;
            if (sum < minSum) minSum = sum, minWeek = week;
            for (auto& g : digitGap) ++g;
            ++digitFrequency[static_cast<size_t>(draws[w].digit)];
            digitGap[static_cast<size_t>(draws[w].digit)] = 0;
        }
        s.WithZusatzzahl = record == 2;
        // Replaces the figures in core state with those from the file, so the comparison below
        // covers the saved record and not what the counting loop left in memory.
        statistics::LoadDrawStatistics();
        int32_t loadedTotal = 0;
        for (int n = 1; n <= 49; ++n) {
            EXPECT_EQ(c.NumberFrequency[static_cast<size_t>(n)], frequency[static_cast<size_t>(n)]) << n;
            // A gap is stored in one character and stops at 255. MaxGap has a field of its own and
            // is compared below without this limit.
            EXPECT_EQ(c.NumberGap[static_cast<size_t>(n)], std::min(gap[static_cast<size_t>(n)], 255)) << n;
            loadedTotal += c.NumberFrequency[static_cast<size_t>(n)];
        }
        EXPECT_EQ(c.NumberFrequency[0], 0) << "a missing Zusatzzahl counts as no number";
        EXPECT_EQ(loadedTotal, total);
        // Place 0 is left out because it is no number. In the gap array it is never reset and
        // reaches 300 after all weeks, which would always be the maximum.
        EXPECT_EQ(s.MaxFrequency, *std::max_element(frequency.begin() + 1, frequency.end()));
        EXPECT_EQ(s.MaxGap, *std::max_element(gap.begin() + 1, gap.end()));
        EXPECT_EQ(s.MaxSumByRecord[static_cast<size_t>(record)], maxSum);
        EXPECT_EQ(s.MinSumByRecord[static_cast<size_t>(record)], minSum);
        EXPECT_EQ(s.MaxSumWeekText[static_cast<size_t>(record)], maxWeek);
        EXPECT_EQ(s.MinSumWeekText[static_cast<size_t>(record)], minWeek);
        EXPECT_FALSE(s.StatisticsOutdated);
        EXPECT_EQ(s.StatisticsEndWeek, 40);
        EXPECT_EQ(s.RangeEndYear, 105);
        if (record == 2) {
            // Six numbers a week without a Zusatzzahl, seven otherwise.
            EXPECT_EQ(total, 300 * 7 - 60);
            // The Superzahl figures are compared for record 1 only.
            continue;
        }
        ASSERT_TRUE(s.SuperzahlStatisticsValid);
        for (size_t z = 0; z < 10; ++z) {
            EXPECT_EQ(s.SuperzahlFrequency[z], digitFrequency[z]) << z;
            EXPECT_EQ(s.SuperzahlGap[z], digitGap[z]) << z;
        }
    }
}

// Draw A (1 to 6) and draw B (6 to 11) share just the number 6, so the cases drawn in one, in both
// and in neither can be told apart. Their sums are 21 and 51.
TEST(StatisticsStore, ATwoDrawWeekCountsBothDrawsAndMarksTheExtremes) {
    test::TestPlatform tp;
    enterGame(126, 10);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.DoubleDrawGame = true;
    c.DrawnNumberCount = 7;
    core::state().StatisticsCommand = true;
    makeWeek(126, 10);
    // With six numbers counted, the seventh byte of each draw is ignored.
    draws::serviceState().DrawSize = 6;
    s.MaxSumByRecord[1] = 0;
    s.MinSumByRecord[1] = 1000;
    std::vector<int32_t> frequency(50, 1);
    std::vector<int32_t> gap(50, 5);
    const uint8_t a[7] = {1, 2, 3, 4, 5, 6, 0};
    const uint8_t b[7] = {6, 7, 8, 9, 10, 11, 0};
    std::memcpy(d.CurrentHisRecord.DrawA, a, 7);
    std::memcpy(d.CurrentHisRecord.DrawB, b, 7);
    // One draw a week: the first draw over extremes of 0 and 1000 sets both to its sum.
    c.DoubleDrawGame = false;
    // DrawB is filled here too but must be ignored without DoubleDrawGame: the maximum is 21 and
    // not the 51 of draw B, and the week text has no letter.
    statistics::ApplyWeekToStatistics(1, false, true, frequency, gap);
    EXPECT_EQ(s.MaxSumByRecord[1], 21);
    EXPECT_EQ(s.MinSumByRecord[1], 21);
    EXPECT_EQ(s.MaxSumWeekText[1], QStringLiteral("10/126"));
    EXPECT_EQ(s.MinSumWeekText[1], QStringLiteral("10/126"));
    c.DoubleDrawGame = true;
    // The first call changed the extremes and both vectors; they go back to their start values, or
    // the second call would count on top of it.
    s.MaxSumByRecord[1] = 0;
    s.MinSumByRecord[1] = 1000;
    frequency.assign(50, 1);
    gap.assign(50, 5);
    statistics::ApplyWeekToStatistics(1, false, true, frequency, gap);
    // Number 1 is missing from the later draw B and still ends at 0: being drawn in either draw of
    // the week is enough.
    EXPECT_EQ(gap[1], 0) << "drawn in draw A only";
    EXPECT_EQ(gap[7], 0) << "drawn in draw B only";
    // A week of two draws lengthens the gap by two for a number drawn in neither: 5 + 2 = 7.
    EXPECT_EQ(gap[12], 7) << "drawn in neither";
    // It starts at 1 and gains one from each draw.
    EXPECT_EQ(frequency[6], 3) << "drawn in both";
    EXPECT_EQ(frequency[1], 2);
    EXPECT_EQ(frequency[12], 1);
    EXPECT_EQ(s.MinSumByRecord[1], 21);
    EXPECT_EQ(s.MinSumWeekText[1], QStringLiteral("10/126  (A)"));
    EXPECT_EQ(s.MaxSumByRecord[1], 51);
    EXPECT_EQ(s.MaxSumWeekText[1], QStringLiteral("10/126  (B)"));
}

// The records end with 52/25, so only a new draw for 1/26 may be added to them. The other parts
// check what happens to a draw for a later week, a corrected draw, Polen and a draw that did not
// change.
TEST(StatisticsStore, TheUpdateWithTheNextWeekKeepsTheStatisticsInOrder) {
    test::TestPlatform tp;
    rt::RecordFile* f = enterGame(126, 1);
    ASSERT_NE(f, nullptr);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    auto& d = draws::serviceState();
    // Rebuilds both records and sets the flags again before each part, because AddDrawToStatistics
    // writes to the file and to the state. A part that needs another flag must set it after this
    // call, which would otherwise overwrite it.
    const auto prepare = [&](int16_t year, int16_t week, bool polen = false) {
        auto r1 = statisticsRecord();
        // Only record 1 gets sum extremes. The new draw has the sum 21, below the stored minimum
        // of 50 and far from the maximum of 200, so just the minimum may move.
        r1.SumMarker = 12121;
        r1.MaxSum = 200;
        r1.MinSum = 50;
        EXPECT_TRUE(f->put(1, r1));
        EXPECT_TRUE(f->put(2, statisticsRecord()));
        makeWeek(year, week);
        c.PolandActive = polen;
        d.CurrentDrawWeek = draws::DrawWeekRecord{};
        // Without a Zusatzzahl the draw has the same effect on the numbers in both records, which
        // lets one set of expectations serve for both.
        const int16_t numbers[7] = {1, 2, 3, 4, 5, 6, 0};
        std::copy(std::begin(numbers), std::end(numbers), d.CurrentDrawWeek.DrawA);
        d.CurrentDrawWeek.SuperzahlA = 7;
        core::state().DrawPresent = true;
        core::state().SuperzahlActive = true;
        core::state().DrawEvaluationMode = true;
        core::state().WeekInHistoryRange = true;
        d.DrawChanged = true;
        core::state().WeekInDataRange = true;
        d.ChangeDrawConfirmed = false;
        statistics::state().SumRangeValid = true;
    };
    const auto read = [&](int record) {
        statistics::StatisticsRecord r{};
        f->get(record, r);
        return r;
    };
    QString gaps;

    prepare(126, 1);
    statistics::AddDrawToStatistics(gaps);
    for (int record : {1, 2}) {
        const auto r = read(record);
        EXPECT_EQ(r.OutdatedMarker, 0) << record;
        EXPECT_EQ(rt::getFixed(r.EndWeekText), QStringLiteral(" 1")) << record;
        EXPECT_EQ(rt::getFixed(r.EndYearText), QStringLiteral("26")) << "two digits from 2000 on";
        // Place 0 is number 1, which was drawn: 10 + 1 = 11 and gap 0. Place 6 is number 7, not
        // drawn: its frequency stays 10 and its gap grows from 3 to 4. The maxima follow to 11 and
        // 4.
        EXPECT_EQ(r.Frequency[0], 11);
        EXPECT_EQ(r.Frequency[6], 10);
        EXPECT_EQ(r.GapText[0], 0);
        EXPECT_EQ(r.GapText[6], 4);
        EXPECT_EQ(r.MaxFrequency, 11);
        EXPECT_EQ(r.MaxGap, 4);
    }
    EXPECT_EQ(read(1).MinSum, 21);
    EXPECT_EQ(read(1).MaxSum, 200);
    EXPECT_EQ(read(1).SuperzahlFrequencyText[7], 6) << "the Superzahl in record 1";
    EXPECT_EQ(read(1).SuperzahlGapText[7], 0);
    EXPECT_EQ(read(2).SuperzahlFrequencyText[7], 5) << "record 2 keeps its Superzahl";
    EXPECT_FALSE(s.StatisticsOutdated);

    // Any other week, or a changed draw, puts them out of order and keeps the end.
    for (bool changed : {false, true}) {
        // With changed set the week is the right one, 1/26, and only the confirmed correction
        // stands in the way: the old draw may already be counted. Otherwise week 3 leaves out
        // weeks 1 and 2.
        prepare(126, changed ? 1 : 3);
        d.ChangeDrawConfirmed = changed;
        statistics::AddDrawToStatistics(gaps);
        for (int record : {1, 2}) {
            EXPECT_EQ(read(record).OutdatedMarker, 12345) << record;
            // The end stays at week 52 because the new draw was not counted; the marker alone
            // records that the figures lag behind.
            EXPECT_EQ(rt::getFixed(read(record).EndWeekText), QStringLiteral("52"));
        }
        EXPECT_TRUE(s.StatisticsOutdated);
    }

    // In Polen record 2 is not touched; without a changed draw nothing is.
    prepare(126, 1, true);
    // Compares the whole record as raw bytes, so a change to a field this test does not know would
    // be noticed as well.
    QByteArray before(250, '\0');
    f->get(2, before.data());
    statistics::AddDrawToStatistics(gaps);
    QByteArray after(250, '\0');
    f->get(2, after.data());
    EXPECT_EQ(after, before);
    EXPECT_EQ(read(1).OutdatedMarker, 0);
    prepare(126, 1);
    // Set after prepare, which turns it on. The frequency then stays at the prepared 10, although
    // the week would fit.
    d.DrawChanged = false;
    statistics::AddDrawToStatistics(gaps);
    EXPECT_EQ(read(1).Frequency[0], 10);
}

// Numbers and Superzahl digits treat a figure above 255 differently: a gap is stored as 255 and
// remains usable, a Superzahl frequency is stored as 255 but makes the whole Superzahl part
// invalid.
TEST(StatisticsStore, ValuesThatDoNotFitOneCharacter) {
    test::TestPlatform tp;
    rt::RecordFile* f = enterGame(126, 1);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    EXPECT_TRUE(f->put(1, statisticsRecord()));
    statistics::LoadDrawStatistics();
    ASSERT_TRUE(s.SuperzahlStatisticsValid);
    // Changes only the state. The loaded MaxGap was 3, so the 300 expected in the record must have
    // been worked out again from NumberGap.
    c.NumberGap[5] = 300;
    statistics::SortNumbersByStatistics();
    const QString packed = statistics::PackedGapText();
    // Number 5 sits at position 4 of the packed text.
    EXPECT_EQ(packed.at(4).unicode(), 255);
    statistics::StoreStatisticsRecord(packed);
    // The cast is needed because char may be signed, where the stored 255 would read as -1.
    EXPECT_EQ(static_cast<uint8_t>(s.ParStatistics.GapText[4]), 255);
    EXPECT_EQ(s.ParStatistics.MaxGap, 300);
    EXPECT_EQ(s.ParStatistics.SuperzahlMarker, 12121);
    s.SuperzahlFrequency[3] = 256;
    statistics::StoreStatisticsRecord(packed);
    EXPECT_EQ(s.ParStatistics.SuperzahlMarker, 0) << "no wrong Superzahl figures after a restart";
    EXPECT_EQ(static_cast<uint8_t>(s.ParStatistics.SuperzahlFrequencyText[3]), 255);
}

// No real draw has a sum of 0, so a 0 in either extreme makes the pair unusable. The load also
// corrects the file: the record read back has lost its SumMarker.
TEST(StatisticsStore, AStoredExtremeOfZeroInvalidatesTheSumRange) {
    test::TestPlatform tp;
    rt::RecordFile* f = enterGame(126, 1);
    auto& s = statistics::serviceState();
    for (const auto& [maxSum, minSum, valid] : {std::tuple{200, 30, true}, {200, 0, false}, {0, 30, false}}) {
        auto r = statisticsRecord();
        r.SumMarker = 12121;
        r.MaxSum = static_cast<int16_t>(maxSum);
        r.MinSum = static_cast<int16_t>(minSum);
        EXPECT_TRUE(f->put(1, r));
        // Selects record 1, the one written above.
        s.WithZusatzzahl = false;
        statistics::LoadDrawStatistics();
        EXPECT_EQ(statistics::state().SumRangeValid, valid) << maxSum << " " << minSum;
        statistics::StatisticsRecord back{};
        f->get(1, back);
        EXPECT_EQ(back.SumMarker, valid ? 12121 : 0);
    }
}

// The sort puts high frequencies first but does not promise an order among equal ones;
// OrderTiesByNumber then sorts each run of equal keys by number. The keys n % 3 give three large
// runs: 2, 5, 8 and so on, then 1, 4, 7, then 3, 6, 9.
TEST(StatisticsStore, EqualKeysAreOrderedByNumber) {
    test::TestPlatform tp;
    enterGame(126, 1);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    c.NumberFrequency.assign(50, 0);
    for (int n = 1; n <= 49; ++n) c.NumberFrequency[static_cast<size_t>(n)] = n % 3;
    statistics::SortNumbersByStatistics();
    statistics::OrderTiesByNumber(std::span<const int32_t>(s.FrequencySortKeys), c.FrequencyRankOrder, 1, 49);
    // The leading 0 is the unused place of the order, which is counted from 1.
    std::vector<int16_t> expected{0};
    for (int key : {2, 1, 0})
        for (int n = 1; n <= 49; ++n)
            if (n % 3 == key) expected.push_back(static_cast<int16_t>(n));
    EXPECT_EQ(c.FrequencyRankOrder, expected);
    // The keys belong to places, not to numbers. Places 1 and 2 share key 4 and hold 5, 2, which
    // become 2, 5; places 3 to 5 share key 3 and hold 4, 1, 3, which become 1, 3, 4. Nothing moves
    // from one run to another.
    const std::vector<int16_t> keys16{0, 4, 4, 3, 3, 3};
    std::vector<int16_t> order{0, 5, 2, 4, 1, 3};
    statistics::OrderTiesByNumber(std::span<const int16_t>(keys16), order, 1, 5);
    EXPECT_EQ(order, (std::vector<int16_t>{0, 2, 5, 1, 3, 4}));
}

TEST(StatisticsStore, AveragesAndTheRecommendedSuperzahl) {
    test::TestPlatform tp;
    enterGame(126, 1);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    // Place 0 is filled as well but must not be counted: the expected total is 49 * 10 = 490 and
    // not 500, and the gaps add up to 49 * 2 = 98.
    c.NumberFrequency.assign(50, 10);
    c.NumberGap.assign(50, 2);
    struct Case {
        bool withZusatzzahl;
        int32_t weeks, total, average;
    };
    // With the Zusatzzahl the period also enters the total: 20 weeks give 490 + 20 = 510. The
    // average is rounded, not cut off: 510 / 49 = 10.4 gives 10 and 526 / 49 = 10.7 gives 11.
    for (const Case& k : {Case{false, 100, 490, 10}, Case{true, 20, 510, 10}, Case{true, 100, 526, 11}}) {
        s.WithZusatzzahl = k.withZusatzzahl;
        // The number of weeks is not passed but taken from the run range in shell state, both ends
        // included.
        shell::state().RunFirstIndex = 1;
        shell::state().RunLastIndex = k.weeks;
        int32_t total = 0, gaps = 0, average = 0, averageGap = 0;
        std::vector<int32_t> gapCopy, frequencyCopy;
        statistics::ComputeStatisticsAverages(total, gaps, average, averageGap, gapCopy, frequencyCopy);
        EXPECT_EQ(total, k.total) << k.weeks;
        EXPECT_EQ(average, k.average) << k.weeks;
        EXPECT_EQ(gaps, 98);
        EXPECT_EQ(averageGap, 2);
        EXPECT_EQ(frequencyCopy, c.NumberFrequency);
    }
    // weight = gap + average - frequency: digit 4 (2 + 5 - 1) before digit 9 (4 + 5 - 4).
    s.SuperzahlFrequency = {5, 5, 5, 5, 1, 5, 5, 5, 5, 4};
    s.SuperzahlGap = {0, 1, 0, 1, 2, 0, 1, 0, 0, 4};
    statistics::RankSuperzahlDigits();
    EXPECT_EQ(s.BestSuperzahl1, 4);
    EXPECT_EQ(s.BestSuperzahl2, 9);
}

// SelectStatisticsRecord remembers the last choice and asks for a recalculation only when the new
// one differs. The steps depend on one another: the second repeats the first and the third
// switches over.
TEST(StatisticsStore, TheRecordChoiceAsksForARecalculationWhenItChanges) {
    test::TestPlatform tp;
    enterGame(126, 1);
    auto& s = statistics::serviceState();
    auto& t = tickets::state();
    QString word;
    struct Step {
        bool flag, recalc;
        const char* word;
        bool forgetFirst;
    };
    for (const Step& k : {Step{true, true, "Mit", false}, Step{true, false, "Mit", false},
                          Step{false, true, "Ohne", false}, Step{false, true, "Ohne", true}}) {
        // GetAnalysisRange makes the remembered choice void, so the same "Ohne" as in the step
        // before asks again.
        if (k.forgetFirst) {
            QString a, b, cText;
            int16_t w = 0, y = 0;
            statistics::GetAnalysisRange(false, a, b, cText, w, y);
        }
        t.RecalcNeeded = false;
        // The flag is passed by reference and may be changed, hence a copy.
        bool flag = k.flag;
        statistics::SelectStatisticsRecord(flag, word);
        EXPECT_EQ(t.RecalcNeeded, k.recalc) << k.word;
        EXPECT_EQ(word, QString::fromLatin1(k.word));
        EXPECT_EQ(s.StatisticsRecordNo, k.flag ? 2 : 1);
        EXPECT_EQ(draws::serviceState().DrawSize, k.flag ? 7 : 6);
    }
    core::state().PolandActive = true;
    // In Polen the call turns the wish for the Zusatzzahl off itself and takes record 1. Since the
    // last step had also chosen record 1, no recalculation is asked for.
    bool flag = true;
    t.RecalcNeeded = false;
    statistics::SelectStatisticsRecord(flag, word);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(t.RecalcNeeded);
    EXPECT_EQ(s.StatisticsRecordNo, 1);
}

// The statistics cover 10/25 to 20/26 and the history only 15/25 to 18/26, so the history cuts the
// period at both ends.
TEST(StatisticsStore, TheAnalysisRangeFollowsTheStatisticsAndTheHistory) {
    test::TestPlatform tp;
    enterGame(126, 30);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    auto& d = draws::serviceState();
    auto& g = generation::serviceState();
    auto& sh = shell::state();
    s.StatisticsStartWeekText = QStringLiteral("10");
    s.StatisticsStartYearText = QStringLiteral("25");
    s.StatisticsStartWeek = 10;
    s.RangeStartYear = 125;
    s.StatisticsEndWeekText = QStringLiteral("20");
    s.StatisticsEndYearText = QStringLiteral("26");
    s.StatisticsEndWeek = 20;
    s.RangeEndYear = 126;
    c.DrawHistoryAvailable = true;
    d.HisFirstYear = 125;
    d.HisFirstWeek = 15;
    // The indexes count weeks from the start of the base year 125, so week 15 of that year has
    // index 15 and week 18 of the next year comes from GetAbsWeek.
    d.HisFirstIndex = 15;
    d.HisLastIndex = core::GetAbsWeek(126, 125, 18);
    QString from, startWeek, startYear;
    int16_t week = 0, year = 0;
    statistics::GetAnalysisRange(false, from, startWeek, startYear, week, year);
    // The period is narrowed to the history as the bounds are; the start outputs stay the statistics'.
    EXPECT_EQ(from, QStringLiteral("15/25"));
    // The end of the period has no output argument; it is returned in PeriodToText of core state.
    EXPECT_EQ(c.PeriodToText, QStringLiteral("18/26"));
    EXPECT_EQ(startYear, QStringLiteral("25"));
    EXPECT_EQ(week, 10);
    EXPECT_EQ(year, 125);
    EXPECT_EQ(c.IndexBaseYear, 125);
    EXPECT_EQ(g.WeekLowerBound, 15) << "narrowed to the history";
    EXPECT_EQ(g.WeekUpperBound, d.HisLastIndex);
    EXPECT_EQ(sh.RunFirstIndex, 15);
    EXPECT_EQ(sh.RunLastIndex, d.HisLastIndex);

    // Asked: the period dialog gives the run range and the texts; Esc ends the command.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        EXPECT_EQ(p.value.toStringList(), (QStringList{QStringLiteral("15/25"), QStringLiteral("18/26")}));
        platform::Reply r;
        r.accepted = true;
        r.value = QStringList{QStringLiteral("16/25"), QStringLiteral("3/26")};
        return r;
    });
    statistics::GetAnalysisRange(true, from, startWeek, startYear, week, year);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(from, QStringLiteral("16/25"));
    EXPECT_EQ(c.PeriodToText, QStringLiteral("3/26"));
    EXPECT_EQ(sh.RunFirstIndex, 16);
    EXPECT_EQ(sh.RunLastIndex, core::GetAbsWeek(126, 125, 3));
    // A start before the history is corrected to the history's first week after the message.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        r.value = QStringList{QStringLiteral("1/25"), QStringLiteral("3/26")};
        return r;
    });
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Gewünschte Woche kleiner als"),
                                   0);
    // Only the start is replaced by the history's 15/25; the end 3/26 entered with it stays.
    statistics::GetAnalysisRange(true, from, startWeek, startYear, week, year);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(from, QStringLiteral("15/25"));
    EXPECT_EQ(c.PeriodToText, QStringLiteral("3/26"));
    EXPECT_EQ(sh.RunFirstIndex, 15);
    EXPECT_EQ(sh.RunLastIndex, core::GetAbsWeek(126, 125, 3));
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    // A default reply is not accepted, which stands for Esc here and sets ContinueFlag to 0.
    statistics::GetAnalysisRange(true, from, startWeek, startYear, week, year);
    EXPECT_EQ(c.ContinueFlag, 0);

    // Without a history the statistics start is the base.
    c.DrawHistoryAvailable = false;
    statistics::GetAnalysisRange(false, from, startWeek, startYear, week, year);
    EXPECT_EQ(c.IndexBaseWeek, 10);
    EXPECT_EQ(g.WeekLowerBound, 10);
    EXPECT_EQ(g.WeekUpperBound, core::GetAbsWeek(126, 125, 20));
}

// Both ends count, so a period from a week to itself is 1. From 52/26 to 1/27 there are 3 because
// 2026 has a week 53; from 52/99 to 1/00 there are 2, the years being read as 1999 and 2000.
TEST(StatisticsStore, CountRangeWeeks) {
    test::TestPlatform tp;
    struct Case {
        const char *from, *to;
        int32_t count;
    };
    for (const Case& k : {Case{"5/97", "5/97", 1}, Case{"52/25", "1/26", 2}, Case{"52/26", "1/27", 3},
                          Case{"52/99", "1/00", 2}, Case{"1/26", "53/26", 53}}) {
        int32_t count = 0;
        statistics::CountRangeWeeks(QString::fromLatin1(k.from), QString::fromLatin1(k.to), count);
        EXPECT_EQ(count, k.count) << k.from << " " << k.to;
    }
}

// Random bytes in both records must pass through loading, sorting, range and update calls without
// a crash or an access out of range. The values that come out are left open apart from two
// conditions.
TEST(StatisticsStore, GarbageRecordsNeverBreakTheStore) {
    test::TestPlatform tp;
    rt::RecordFile* f = enterGame(126, 1);
    auto& s = statistics::serviceState();
    auto& c = core::state();
    std::mt19937 random(101);
    QString gaps;
    for (int round = 0; round < 300; ++round) {
        for (int record : {1, 2}) {
            QByteArray bytes(250, '\0');
            // The cast keeps the low byte of each random value, so all byte values occur, in the
            // markers, texts and counts alike.
            for (char& b : bytes) b = static_cast<char>(random());
            EXPECT_TRUE(f->put(record, bytes.constData()));
        }
        // Alternates between the two records from round to round.
        s.WithZusatzzahl = round % 2 == 1;
        statistics::LoadDrawStatistics();
        // A refused record must leave no frequencies at all, neither its own nor those of the
        // round before.
        if (s.MaxFrequency == 0) {
            ASSERT_TRUE(std::all_of(c.NumberFrequency.begin(), c.NumberFrequency.end(),
                                    [](int32_t v) { return v == 0; }));
        }
        statistics::SortNumbersByStatistics();
        int32_t count = 0;
        statistics::CountRangeWeeks(s.StatisticsStartWeekText + u'/' + s.StatisticsStartYearText,
                                    s.StatisticsEndWeekText + u'/' + s.StatisticsEndYearText, count);
        QString a, b, cText;
        int16_t w = 0, y = 0;
        statistics::GetAnalysisRange(false, a, b, cText, w, y);
        int16_t nextWeek = 0, nextYear = 0;
        statistics::GetNextDrawWeek(nextWeek, nextYear);
        // Opens the way into the update, which would otherwise do nothing; a draw is present only
        // in every third round.
        draws::serviceState().DrawChanged = true;
        core::state().WeekInDataRange = true;
        core::state().WeekInHistoryRange = true;
        core::state().DrawPresent = round % 3 == 0;
        statistics::AddDrawToStatistics(gaps);
        // The text carries one character per place of the gap field and may not outgrow its 50.
        ASSERT_LE(gaps.size(), 50);
    }
}
