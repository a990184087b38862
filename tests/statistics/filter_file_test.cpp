// The filter-value file (FIL): its record at every offset, reading and writing with the format
// message, and the filter settings with their bounds.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <functional>
#include <random>
#include <utility>

#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using statistics::FilterRecord;
using statistics::filterState;

namespace {

// Gives the resolved path for direct QFile and QDir access. test::writeFile takes the bare
// FilterFileName() instead, so the two forms must not be swapped.
QString filterPath() {
    return rt::resolvePath(statistics::FilterFileName());
}

// Stores the low byte first, whatever the host's byte order: 12345 is 0x3039 and becomes the bytes
// 39 30. The array must already reach offset + 1.
void put16(QByteArray& b, int offset, int16_t v) {
    b[offset] = static_cast<char>(v & 0xff);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xff);
}

// Lotto 6 aus 49 in Niedersachsen with this parameter record in WINPAR.DAT.
void prepare(const std::function<void(core::WinParRecord&)>& change = {}) {
    // The change is applied before the record goes both to WINPAR.DAT and into the state, so the
    // two copies agree when the settings are loaded. A failing ASSERT here leaves this helper but
    // not the calling test, which would then run on half-prepared state.
    core::WinParRecord rec = test::repairedWinParRecord(9);
    // An empty std::function tests as false, so the {} in the case table means an unchanged
    // record.
    if (change) change(rec);
    ASSERT_TRUE(test::writeWinPar(rec));
    core::state().WinParRecord = rec;
    test::enterCountry(9);
    core::CloseWinPar();
}

// The expected bytes are placed by explicit offsets and not copied from a FilterRecord, so a
// moved, resized or padded field shows up as a difference in the file.
TEST(FilterFile, GoldenBytesOfTheRecordWritten) {
    test::TestPlatform tp;
    prepare();
    FilterRecord& r = filterState().Record;
    r = FilterRecord{};
    r.SumBounds = {0, 199, 100, 5, 1};
    r.EndDigitSumBounds = {0, 34, 20, 3, 6};
    r.Distinct5Classes = {0, 5, 4, 6, 3};
    r.Distinct8Classes = {0, 4, 5, 3, 6};
    r.Distinct10Classes = {0, 4, 3, 5, 2};
    r.EqualEndDigits = {0, 2, 1, 3, 4};
    r.Mehrlinge = {0, 1, 2, 3, 4};
    r.EvenCount = {0, 3, 2, 4, 1};
    r.LowCount = {0, 3, 4, 2, 5};
    r.LowEndDigitCount = {0, 3, 2, 4, 5};
    r.FavouritesCount = {0, 3, 4, 2, 5};
    r.AbsenteesCount = {0, 3, 2, 4, 1};
    r.Level = 4;
    r.Marker = 12345;
    statistics::ReadWriteFilterFile(true);
    EXPECT_TRUE(filterState().FilterFileValid);

    // The layout is 15 slots of five 16-bit values (bytes 0 to 149), the level at 150 and the
    // marker at 152. From byte 154 up to 588 zeros are expected, which is why the record is reset
    // before it is filled.
    QByteArray want(588, '\0');
    // One row for each slot in file order. The empty rows are slots 2, 4 and 6, the reserved ones,
    // and are filled with zeros.
    const int16_t values[][5] = {{0, 199, 100, 5, 1},
                                 {0, 34, 20, 3, 6},
                                 {},
                                 {0, 5, 4, 6, 3},
                                 {},
                                 {0, 4, 5, 3, 6},
                                 {},
                                 {0, 4, 3, 5, 2},
                                 {0, 2, 1, 3, 4},
                                 {0, 1, 2, 3, 4},
                                 {0, 3, 2, 4, 1},
                                 {0, 3, 4, 2, 5},
                                 {0, 3, 2, 4, 5},
                                 {0, 3, 4, 2, 5},
                                 {0, 3, 2, 4, 1}};
    // A slot takes 10 bytes, so slot 3 starts at byte 30, and the last value, slot 14 element 4,
    // lies at 148, right before the level.
    for (int slot = 0; slot < 15; ++slot)
        for (int e = 0; e < 5; ++e) put16(want, slot * 10 + 2 * e, values[slot][e]);
    put16(want, 150, 4);
    put16(want, 152, 12345);
    QFile f(filterPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the hex text also compares the length, and a failure prints readable bytes.
    EXPECT_EQ(f.readAll().toHex(' '), want.toHex(' '));

    // The slots in the order the tip properties use; the reserved ones have none.
    for (int k : {2, 4, 6}) EXPECT_EQ(statistics::FilterSlot(r, k), nullptr) << k;
    // The pointer must lead into the record passed in, not to a copy, so addresses are compared
    // and not values.
    EXPECT_EQ(statistics::FilterSlot(r, 3), &r.Distinct5Classes);
    EXPECT_EQ(statistics::FilterSlot(r, 14), &r.AbsenteesCount);

    // Read back: the same record, valid, with the Zusatzzahl.
    filterState() = statistics::FilterState{};
    statistics::LoadFilterFile();
    EXPECT_TRUE(filterState().FilterFileValid);
    EXPECT_TRUE(filterState().FilterWithZusatzzahl);
    EXPECT_EQ(filterState().Record.Distinct10Classes, r.Distinct10Classes);
    // Level 4 counts the Zusatzzahl as well: 6 + 1 = 7 numbers. With level 3 the count is 6, as a
    // case of the next test shows.
    EXPECT_EQ(filterState().AnalysedNumberCount, 7);
}

// The reading of the file and the settings' bounds, each from a fresh start.
TEST(FilterFile, EdgeCasesOfReadingAndSettings) {
    // One run of the loop below: winpar alters the parameter record, file is written as the FIL,
    // both are loaded, and then check looks at the resulting state.
    struct Case {
        const char* what;
        std::function<void(core::WinParRecord&)> winpar;
        QByteArray file;  // the FIL content; null: none
        std::function<void()> check;
    };
    // Builds file content from the record's own memory. Everything but the level, the marker and
    // the first sum bound is zero, so a case depends on no other value.
    const auto record = [](int16_t level, int16_t marker, int16_t firstSum = 0) {
        FilterRecord r{};
        r.Level = level;
        r.Marker = marker;
        r.SumBounds[1] = firstSum;
        return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
    };
    const Case cases[] = {
        {"a file of 0 bytes is deleted and missing",
         {},
         QByteArray(""),
         [] {
             EXPECT_FALSE(filterState().FilterFileValid);
             EXPECT_FALSE(QFile::exists(filterPath()));
         }},
        {"Level 4: with the Zusatzzahl, level 4 allowed", [](core::WinParRecord& w) { w.OptimizeLevel = 4; },
         record(4, 12345),
         [] {
             EXPECT_TRUE(filterState().FilterWithZusatzzahl);
             EXPECT_EQ(filterState().MaxCorrectionLevel, 4);
             EXPECT_EQ(filterState().CorrectionLevel, 4);
             EXPECT_TRUE(statistics::serviceState().WithZusatzzahl);
         }},
        {"Level 3 caps the level at 3", [](core::WinParRecord& w) { w.OptimizeLevel = 4; }, record(3, 12345),
         [] {
             EXPECT_FALSE(filterState().FilterWithZusatzzahl);
             EXPECT_EQ(filterState().MaxCorrectionLevel, 3);
             // The settings give 4; every analysis, so every filter test, caps it first.
             statistics::ApplyFilterFileLevel();
             // The setting asks for 4 while the file's level 3 permits no more than 3, so the
             // smaller one remains. The check after it shows that six numbers are analysed.
             EXPECT_EQ(filterState().CorrectionLevel, 3);
             EXPECT_EQ(filterState().AnalysedNumberCount, 6);
         }},
        {"OptimizeLevel 0 is 4, then 3 without the Zusatzzahl",
         [](core::WinParRecord& w) { w.OptimizeLevel = 0; }, record(4, 12345),
         [] {
             EXPECT_EQ(filterState().CorrectionLevel, 4);
             // The flag is cleared directly while the file's level was 4, so the cap of 3 that
             // follows comes from the flag.
             filterState().FilterWithZusatzzahl = false;
             statistics::ApplyFilterFileLevel();
             EXPECT_EQ(filterState().CorrectionLevel, 3);
         }},
        {"OptimizeLevel 7 is 4", [](core::WinParRecord& w) { w.OptimizeLevel = 7; }, record(4, 12345),
         [] { EXPECT_EQ(filterState().CorrectionLevel, 4); }},
        {"both master switches: the quantitative filters win",
         [](core::WinParRecord& w) {
             // In the parameter record a switch that is on is stored as -1; in the state it is a
             // bool.
             w.QualitativeFiltersOn = -1;
             w.QuantitativeFiltersOn = -1;
         },
         record(4, 12345),
         [] {
             EXPECT_TRUE(core::state().QuantitativeFiltersOn);
             EXPECT_FALSE(core::state().QualitativeFiltersOn);
         }},
        {"last drawn 10: kept, the filter off; frequent 10: kept as the page accepts it, on",
         [](core::WinParRecord& w) {
             w.QuantitativeFiltersOn = -1;
             w.FilterLastDrawn = -1;
             w.FilterLastDrawnCount = 10;
             w.FilterFrequent = -1;
             w.FilterFrequentCount = 10;
         },
         record(4, 12345),
         [] {
             EXPECT_EQ(filterState().FilterLastDrawnCount, 10);
             EXPECT_FALSE(filterState().FilterLastDrawn);
             EXPECT_EQ(filterState().FilterFrequentCount, 10);
             EXPECT_TRUE(filterState().FilterFrequent);
             // From N + 2 to the highest number a count is kept; outside it is half the numbers.
             const std::pair<int16_t, int16_t> counts[] = {{8, 8},  {7, 24},  {49, 49},   {50, 24},
                                                           {0, 24}, {-5, 24}, {32767, 24}};
             // Here N is 6 and the highest number 49: 8 and 49 are the outermost counts kept,
             // while 7, 50, 0, -5 and 32767 become 49 / 2 = 24. A replaced count leaves the filter
             // switched on.
             for (const auto& [stored, loaded] : counts) {
                 core::state().WinParRecord.FilterFrequentCount = stored;
                 test::writeWinPar(core::state().WinParRecord);
                 statistics::LoadFilterSettings(true);
                 EXPECT_EQ(filterState().FilterFrequentCount, loaded) << stored;
                 EXPECT_TRUE(filterState().FilterFrequent) << stored;
             }
         }},
        {"weeks within the history kept, above it 52",
         [](core::WinParRecord& w) { w.FilterFrequentWeeks = 40; }, record(4, 12345),
         [] {
             // The loop sets HisDrawCount to 40, so 40 is the last value kept and 41, one above
             // it, is replaced by 52.
             EXPECT_EQ(filterState().FilterFrequentWeeks, 40);
             core::state().WinParRecord.FilterFrequentWeeks = 41;
             test::writeWinPar(core::state().WinParRecord);
             statistics::LoadFilterSettings(true);
             EXPECT_EQ(filterState().FilterFrequentWeeks, 52);
         }},
        {"same numbers 7 of 6: 2; preferred weeks only with the filter",
         [](core::WinParRecord& w) {
             // A line has six numbers, so seven equal ones are out of range and the count falls
             // back to 2. The 5 weeks are dropped because their own filter is stored as 0.
             w.FilterSameNumbersCount = 7;
             w.FilterPreferredDelete = 0;
             w.FilterPreferredDeleteWeeks = 5;
         },
         record(4, 12345),
         [] {
             EXPECT_EQ(filterState().FilterSameNumbersCount, 2);
             EXPECT_EQ(filterState().FilterPreferredDeleteWeeks, 0);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        prepare(k.winpar);
        // Has to be set before the settings are loaded, since the check of the weeks compares with
        // it.
        draws::serviceState().HisDrawCount = 40;
        // Null and empty differ here: QByteArray("") is empty but not null, so the first case does
        // write a file of 0 bytes.
        if (!k.file.isNull()) {
            ASSERT_TRUE(test::writeFile(statistics::FilterFileName(), k.file));
        }
        statistics::LoadFilterFile();
        // The case with 0 bytes skips the settings, so its check sees what LoadFilterFile alone
        // has left behind.
        if (filterState().FilterFileValid) {
            statistics::LoadFilterSettings(false);
            EXPECT_EQ(core::state().ContinueFlag, -1);
        }
        k.check();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
}

TEST(FilterFile, AWrongMarkerIsNeverUsedAndTheFileGoesWhenDeclined) {
    for (const int button : {0, 1}) {  // Ok and Abbrechen alike
        SCOPED_TRACE(button);
        test::TestPlatform tp;
        prepare();
        FilterRecord r{};
        r.Level = 4;
        // The marker is the one thing wrong with this file: it has the full size and a valid
        // level, so the message can come from nothing else.
        r.Marker = 12121;
        // The 199 must differ from 0, or the later check of SumBounds[1] could not tell whether
        // the values were taken over.
        r.SumBounds = {0, 199, 100, 0, 0};
        ASSERT_TRUE(test::writeFile(statistics::FilterFileName(),
                                    QByteArray(reinterpret_cast<const char*>(&r), sizeof r)));
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QString::fromUtf8("Das Format der Filterdatei hat sich geändert!"),
                                       button);
        // Set beforehand so that the 0 expected at the end proves that the load cleared it.
        core::state().BreakFlag = -1;
        statistics::LoadFilterFile();
        EXPECT_TRUE(tp.interaction().allConsumed());
        const auto& asked = tp.interaction().asked().back();
        // QStringList::value gives an empty string when the line does not exist, so a shorter
        // message fails the comparison instead of reading out of range.
        EXPECT_EQ(asked.lines.value(1), "Bitte lassen Sie die Zahlenverteilungsanalyse neu berechnen.");
        EXPECT_TRUE(asked.buttons.contains(QStringLiteral("Analyse &berechnen")));
        EXPECT_FALSE(filterState().FilterFileValid);
        EXPECT_EQ(filterState().Record.SumBounds[1], 0) << "its values are not taken";
        EXPECT_FALSE(QFile::exists(filterPath()));
        // Declining lets the caller go on here. That differs from values missing while a filter is
        // on, where the flag becomes 0.
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(core::state().BreakFlag, 0);
    }
}

// With every filter off (a new installation) the missing values are not asked for.
TEST(FilterFile, MissingValuesAreNotAskedForWhileNoFilterIsOn) {
    test::TestPlatform tp;
    prepare();
    statistics::LoadFilterSettings(false);
    // The text after << is evaluated on failure only, when a prompt has been asked, so front() is
    // not called on an empty list.
    EXPECT_TRUE(tp.interaction().asked().empty())
        << tp.interaction().asked().front().lines.join(u'|').toStdString();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    // The settings count as loaded even though there are no valid filter values; the two flags are
    // independent.
    EXPECT_TRUE(filterState().FilterSettingsLoaded);
    EXPECT_FALSE(filterState().FilterFileValid);
}

TEST(FilterFile, MissingValuesOfferTheAnalysisAndStopTheCallerWhenDeclined) {
    test::TestPlatform tp;
    // One master switch is enough to make the filter values necessary, even with no single filter
    // chosen here.
    prepare([](core::WinParRecord& r) { r.QualitativeFiltersOn = -1; });
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Verteilungsanalyse nicht vorhanden"), 1);
    statistics::LoadFilterSettings(false);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // 0 tells the caller to stop, and the settings remain marked as not loaded.
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(filterState().FilterSettingsLoaded);
    // The extra button computes the analysis: its period dialog cancelled leaves no values either.
    core::state().ContinueFlag = -1;
    // ContinueFlag was put back to -1 just above, so the 0 at the end stems from this second call.
    // Button 2 leads on to the period dialog, so its expectation comes next.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Verteilungsanalyse nicht vorhanden"), 2);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    statistics::LoadFilterSettings(false);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(filterState().FilterFileValid);
}

TEST(FilterFile, AWriteThatFailsLeavesTheValuesInvalid) {
    test::TestPlatform tp;
    prepare();
    // A folder where the file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(filterPath()));
    // The marker is valid, so the write that fails is the sole reason for the values to be invalid
    // afterwards.
    filterState().Record.Marker = 12345;
    statistics::ReadWriteFilterFile(true);
    EXPECT_FALSE(filterState().FilterFileValid);
}

TEST(FilterFile, GarbageFilesNeitherCrashNorCountAsValid) {
    test::TestPlatform tp;
    prepare();
    // The fixed seed gives the same 300 files in each run, so a failure can be reproduced by its
    // index i.
    std::mt19937 rng(33);
    int valid = 0;
    for (int i = 0; i < 300; ++i) {
        // Sizes run from 0 to 699 bytes, which covers empty files, files shorter than the 588
        // bytes of a full record and longer ones.
        QByteArray bytes(static_cast<int>(rng() % 700), '\0');
        for (auto& b : bytes) b = static_cast<char>(rng());
        // Every third one carries the marker, so that garbage values are read too.
        const bool marked = i % 3 == 0 && bytes.size() >= 154;
        // The marker ends at byte 153, hence the minimum size of 154; put16 would write past the
        // end of a smaller array. A marked file shorter than 588 bytes is still expected to be
        // valid.
        if (marked) put16(bytes, 152, 12345);
        ASSERT_TRUE(test::writeFile(statistics::FilterFileName(), bytes));
        if (!bytes.isEmpty() && !marked)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString(), 0);
        statistics::LoadFilterFile();
        // Stops the whole test, because an expectation left over would be met by a later file and
        // blur which one failed.
        ASSERT_TRUE(tp.interaction().allConsumed()) << i;
        EXPECT_EQ(filterState().FilterFileValid, marked) << i;
        EXPECT_EQ(QFile::exists(filterPath()), marked) << i;
        // The level in a marked file is random too, so the correction level must stay within its
        // cap for any value read.
        EXPECT_LE(filterState().CorrectionLevel, filterState().MaxCorrectionLevel);
        valid += marked;
    }
    // 100 of the 300 files are candidates, and 546 of the 700 possible sizes are large enough, so
    // about 78 are marked. The bound guards against a loop that hardly tests any valid file.
    EXPECT_GT(valid, 50);
}

}  // namespace
