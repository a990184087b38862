// The Halvo items of the own-system editor: the first free sub-system number, the filter text, the
// sub-filter mapping, the filterings with up to four numbers, by value classes and automatically,
// the special generation and the number graph.
#include "systems/halvo_functions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <bit>
#include <numeric>

#include "core/commands.h"
#include "core/slots.h"
#include "core/startup.h"
#include "core/state.h"
#include "generation/blank_slips.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "generation/week_input.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "shell/menu_handlers.h"
#include "shell/print_options.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/halvo_files.h"
#include "systems/own_system_editor.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

using namespace numaris;

namespace {

using Rows = std::vector<std::vector<int16_t>>;

// Common start of the tests: the game first, then the ticket and date on top of it. Ticket " 1" is
// why sub-system files are expected under "00001\", and the fixed date lets RELAT record 2 be
// compared as a whole string.
void halvoSetUp() {
    test::halvoGame();
    auto& c = core::state();
    c.TicketNumberText = QStringLiteral(" 1");
    c.TodayText = QStringLiteral("27.12.2026");
}

// Every k-combination of 1..n, in order.
Rows combinations(int n, int k) {
    // Needs 1 <= k <= n: the first row is 1..k without a check against n. The rows come out in
    // ascending lexicographic order, which the tests rely on when they compare whole files or take
    // rows 1..7.
    Rows out;
    std::vector<int16_t> row(static_cast<size_t>(k), 0);
    std::iota(row.begin(), row.end(), int16_t(1));
    while (true) {
        out.push_back(row);
        // Finds the rightmost place that can still grow; place i can reach at most n - (k - 1 -
        // i), as larger numbers must fit behind it. For n = 9, k = 6 and the row 1 2 3 7 8 9, the
        // places of 9, 8 and 7 are full, so i stops at the 3.
        int i = k - 1;
        while (i >= 0 && row[size_t(i)] == n - (k - 1 - i)) --i;
        // With each place at its maximum, the row just stored was the last one. For k = n that is
        // already the first row, so combinations(6, 6) has exactly one.
        if (i < 0) return out;
        ++row[size_t(i)];
        // The places behind the raised one restart as low as possible: 1 2 3 7 8 9 is followed by
        // 1 2 4 5 6 7.
        for (int j = i + 1; j < k; ++j) row[size_t(j)] = int16_t(row[size_t(j - 1)] + 1);
    }
}

// Builds the 24 bytes in front of the rows: four fields of six characters, filled with blanks on
// the right. The last is the row count in upper-case hexadecimal, so 35 rows give "23" and 1260
// rows give "4EC". leftJustified does not cut longer text, so a count above FFFFFF would shift the
// rows.
QByteArray header(int64_t rows) {
    auto field = [](QByteArray t) { return t.leftJustified(6, ' '); };
    return field("NORMAL") + field("NUM49") + field("AUSW00") +
           field(QByteArray::number(qlonglong(rows), 16).toUpper());
}

// Each number takes one byte and there is no separator between rows, so a reader has to know the
// row width. The tests pass rows of six to match rowsOf.
QByteArray binarySystem(const Rows& rows) {
    QByteArray b = header(int64_t(rows.size()));
    for (const auto& r : rows)
        for (int16_t v : r) b += char(v);
    return b;
}

// Reads rows from the bytes alone and ignores the count in the header. That is why tests check the
// header separately: a wrong count would not show up here.
Rows rowsOf(const QByteArray& file) {
    Rows out;
    // Starts behind the 24-byte header. An incomplete row at the end is dropped, and a file of 24
    // bytes or fewer gives no rows.
    for (int at = 24; at + 6 <= file.size(); at += 6) {
        std::vector<int16_t> r;
        for (int i = 0; i < 6; ++i) r.push_back(int16_t(uint8_t(file[at + i])));
        out.push_back(r);
    }
    return out;
}

// The position of the numbers in the row does not matter, and an empty list is held by any row.
bool holds(const std::vector<int16_t>& row, std::initializer_list<int16_t> numbers) {
    return std::all_of(numbers.begin(), numbers.end(),
                       [&](int16_t n) { return std::find(row.begin(), row.end(), n) != row.end(); });
}

// The value file: value(i) for 1..49, then the limits.
void writeValues(const std::vector<int>& values, int lo = 1050, int hi = 1100) {
    // Numbers without a given value get themselves as value, so writeValues({}) means value(n) =
    // n. The default limits 1050 and 1100 are then out of reach for six numbers, whose highest sum
    // is 44 + 45 + 46 + 47 + 48 + 49 = 279; tests that generate rows bring other limits.
    QByteArray b;
    // One line is written for each number up to HighestNumber and the limits follow directly, so a
    // test with a smaller range must set HighestNumber before calling this.
    for (int i = 1; i <= core::state().HighestNumber; ++i)
        b += QByteArray::number(i <= int(values.size()) ? values[size_t(i - 1)] : i) + "\r\n";
    b += QByteArray::number(lo) + "\r\n" + QByteArray::number(hi) + "\r\n";
    test::writeDataFile(systems::GetHalvoValueName(), b);
}

// Records count from 1 and take 60 bytes: 58 of text and the line end. Record 6, for example,
// starts at byte 300. The padding is cut off, so expected texts are written without trailing
// blanks.
QString relatRecord(const QByteArray& relat, int record) {
    QString t = QString::fromLatin1(relat.mid((record - 1) * 60, 58));
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

// Records count from 1 and take 100 bytes each. In a ticket's COUNT file record 1 holds the totals
// and sub-system n has record n + 1; for the master, record 1 of its own COUNT file is read.
systems::CountRecord countRecord(const QString& stored, int record) {
    return rt::recordFromBytes<systems::CountRecord>(test::readDataFile(stored).mid((record - 1) * 100, 100));
}

// Queues the answer to the question for the sub-system number. A preset of 0 means that the number
// offered by the dialog is not checked, not that 0 is expected.
void answerNumber(test::TestPlatform& tp, int number, int preset = 0) {
    // The values are captured by copy because the handler runs later, inside EditOwnSystem, when
    // this function has long returned.
    tp.interaction().expectDialog("CompareOptions", [number, preset](const platform::Prompt& p) {
        if (preset > 0) {
            EXPECT_EQ(p.value.toInt(), preset);
        }
        platform::Reply r;
        r.accepted = true;
        r.value = number;
        return r;
    });
}

// Passes the numbers on in the order given, so a test can enter them unsorted and check that the
// result is sorted.
void enterNumbers(test::TestPlatform& tp, QVariantList numbers) {
    tp.interaction().expectDialog("VorzugsStandardZahlen", [numbers](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        r.value = numbers;
        return r;
    });
}

// Takes the stored form of a name, with backslashes, and has it mapped to the path on disk first.
bool exists(const QString& stored) {
    return rt::fileExists(systems::systemPathOnDisk(stored));
}

}  // namespace

TEST(HalvoFunctions, FirstFreeSubSystemNumberSkipsExistingFiles) {
    test::TestPlatform tp;
    halvoSetUp();
    // With no sub-system file at all the numbering begins at 1.
    EXPECT_EQ(systems::FirstFreeSubSystemNumber(QStringLiteral("00001\\")), 1);
    test::writeDataFile("00001\\00-HALVO001.DAT", header(0));
    test::writeDataFile("00001\\00-HALVO002.DAT", header(0));
    EXPECT_EQ(systems::FirstFreeSubSystemNumber(QStringLiteral("00001\\")), 3);
    // Leaves 002 and 004 in place after the removal below. The answer 1 then shows that the lowest
    // gap is taken, not the number behind the highest file.
    test::writeDataFile("00001\\00-HALVO004.DAT", header(0));
    QFile::remove(systems::systemPathOnDisk("00001\\00-HALVO001.DAT"));
    EXPECT_EQ(systems::FirstFreeSubSystemNumber(QStringLiteral("00001\\")), 1);
    // The preamble takes it as the sub-system number.
    writeValues({});
    systems::RunHalvoPreamble(17);
    EXPECT_EQ(core::state().CompareThreshold, 1);
    EXPECT_EQ(core::state().CommandId, 6013);
    EXPECT_TRUE(core::state().StatisticsEditMode);
}

TEST(HalvoFunctions, FilterTextIsElevenWideForOneToFourNumbers) {
    struct Case {
        std::vector<int16_t> numbers;
        QString text;
    };
    // Each number is two wide and joined by commas, and the text is filled up to eleven. The two
    // ends differ: no numbers give twelve blanks, and eight numbers give 8 * 2 + 7 = 23 characters
    // without being cut.
    const Case cases[] = {
        {{}, QString(12, u' ')},
        {{5, 9}, QStringLiteral(" 5, 9      ")},
        {{7}, QStringLiteral(" 7         ")},
        {{1, 22, 33, 49}, QStringLiteral(" 1,22,33,49")},
        {{1, 2, 3, 4, 5, 6, 7, 8}, QStringLiteral(" 1, 2, 3, 4, 5, 6, 7, 8")},
    };
    for (const Case& t : cases)
        EXPECT_EQ(systems::HalvoFilterText(t.numbers), t.text) << t.text.toStdString();
}

TEST(HalvoFunctions, SubFilterMappingMergesOnlyEqualValuesAboveZero) {
    // One entry more than the highest number, so that v[n] belongs to number n; entry 0 stays
    // unused.
    std::vector<int16_t> v(50, 0);
    // 1, 3 and 7 share 10; 2 and 5 share 0; 4 is -2; 6 is -2 as well; 8 alone.
    v[1] = 10, v[2] = 0, v[3] = 10, v[4] = -2, v[5] = 0, v[6] = -2, v[7] = 10, v[8] = 30;
    // The mapping replaces the values in place. Afterwards each entry holds the lowest number with
    // the same positive value, here 1 for 1, 3 and 7. Numbers with a value of zero or below map to
    // themselves even when their values are equal.
    systems::SubFilterMapping(std::span<int16_t>(v), 8);
    EXPECT_EQ(std::vector<int16_t>(v.begin() + 1, v.begin() + 9),
              (std::vector<int16_t>{1, 2, 1, 4, 5, 6, 1, 8}));
}

TEST(HalvoFunctions, FilterWithNumbersKeepsExactlyTheRowsHoldingThem) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    const Rows master = combinations(9, 6);  // 84 rows
    test::writeDataFile("00-HALVO.DAT", binarySystem(master));
    // An existing sub-system 1 makes 2 the first free number, which is the preset checked in the
    // next line.
    test::writeDataFile("00001\\00-HALVO001.DAT", header(0));
    answerNumber(tp, 2, 2);
    // Entered as 9, 5 but expected as " 5, 9" in RELAT, so the order of entry must not reach the
    // record.
    enterNumbers(tp, {9, 5});
    // With 5 and 9 fixed, four more numbers come from the other seven: C(7, 4) = 35 of the C(9, 6)
    // = 84 rows.
    tp.interaction().expectMessage("HINWEIS", "von 84 auf 35 Reihen reduziert!",
                                   test::ScriptedInteraction::kEnter);  // Enter: Übernehmen
    systems::EditOwnSystem(17);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();

    Rows expected;
    for (const auto& r : master)
        if (holds(r, {5, 9})) expected.push_back(r);
    // Compared with a list filtered here by holds, in master order. This checks both which rows
    // are kept and that their order is unchanged.
    const QByteArray sub = test::readDataFile("00001\\00-HALVO002.DAT");
    EXPECT_EQ(sub.left(24), header(35));
    EXPECT_EQ(rowsOf(sub), expected);
    // The RELAT header of a new file and the record of the sub-system.
    const QByteArray relat = test::readDataFile("00001\\" + systems::GetHalvoRelatName());
    EXPECT_EQ(relatRecord(relat, 1), "Zuordnung der Filterzahlen zur Unter-System-Nummer");
    EXPECT_EQ(relatRecord(relat, 2),
              "Filterung vom 27.12.2026, " + core::state().CommandTime + " in Schein 1");
    EXPECT_EQ(relatRecord(relat, 3), "Alle Filter-Zahlen:  (Keine automatische Filterung)");
    // Four head records come first, so sub-system n has record n + 4, here 6. The entry of this
    // filtering by hand ends in "**"; the entries of the automatic filtering do not.
    EXPECT_EQ(relatRecord(relat, 6), " 5, 9        ---  00-HALVO002  ---35 Spiel(e)**");
    // Byte 358 is where the text of record 6 ends. The line end is checked directly because
    // relatRecord leaves it out.
    EXPECT_EQ(relat.mid(5 * 60 + 58, 2), "\r\n");
    // The COUNT record of sub-system 2: 5 and 9 in every row.
    const auto count = countRecord("00001\\" + systems::GetHalvoCountName(), 3);
    EXPECT_EQ(count.Marker, -1);
    // Counts starts at 0 for number 1, so index 4 is number 5 and index 8 is number 9.
    EXPECT_EQ(count.Counts[4], 35);
    EXPECT_EQ(count.Counts[8], 35);
    // Number 1 stands for the seven numbers not filtered for: they share the four remaining places
    // of 35 rows evenly, 140 / 7 = 20 each.
    EXPECT_EQ(count.Counts[0], 35 * 4 / 7);
    EXPECT_EQ(count.Counts[9], 0);
}

TEST(HalvoFunctions, FilterWithoutMatchOrWithoutReductionDiscardsTheFile) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(9, 6)));
    answerNumber(tp, 1);
    // The master only has numbers up to 9, so no row can hold 12. The message shows the
    // eleven-wide filter text without its leading blank.
    enterNumbers(tp, {5, 12});
    tp.interaction().expectMessage("HINWEIS", "Keine Spielreihen mit den Zahlen '5,12      ' gefunden!", 0);
    systems::EditOwnSystem(17);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00001\\00-HALVO001.DAT"));

    // Every row of a master of 1..6 holds 1: nothing is reduced.
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(6, 6)));
    answerNumber(tp, 1);
    enterNumbers(tp, {1});
    tp.interaction().expectMessage("HINWEIS", "Das System wurde nicht reduziert!", 0);
    systems::EditOwnSystem(17);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00001\\00-HALVO001.DAT"));

    // "Abbrechen" at the question discards and ends.
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(9, 6)));
    // Number 1 is in C(8, 5) = 56 of the 84 rows, so the system really is reduced and the question
    // appears; answer 2 is "Abbrechen".
    answerNumber(tp, 1);
    enterNumbers(tp, {1});
    tp.interaction().expectMessage("HINWEIS", "reduziert!", 2);
    systems::EditOwnSystem(17);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00001\\00-HALVO001.DAT"));
}

TEST(HalvoFunctions, NoMasterOrNoValuesRefuseTheFilterings) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    // The master exists but has no bytes, not even a header; this is refused in the same way as a
    // system that was never generated.
    test::writeDataFile("00-HALVO.DAT", QByteArray());
    tp.interaction().expectMessage("FEHLER", "Sie müssen erst die Spezialgenerierung durchführen!", 0);
    systems::EditOwnSystem(16);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();

    // Without the value file the notice ends the command before the master is opened.
    QFile::remove(systems::systemPathOnDisk(systems::GetHalvoValueName()));
    QFile::remove(systems::systemPathOnDisk("00-HALVO.DAT"));
    tp.interaction().expectMessage("HINWEIS", "Filterwerte  für  Schein  1 nicht vorhanden!", 0);
    systems::EditOwnSystem(17);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The master was removed above and must still be absent, as a command that opened it for
    // binary access could have created it.
    EXPECT_FALSE(exists("00-HALVO.DAT"));
}

TEST(HalvoFunctions, SubFilterKeepsTheFirstRowOfEveryValueClass) {
    test::TestPlatform tp;
    halvoSetUp();
    // 1 and 2 share a value, 3 and 4 are 0 and stay apart.
    writeValues({7, 7, 0, 0});
    // With 2 mapped to 1, the second row equals the first and the fifth equals the third, so those
    // two go. The fourth becomes 1, 1, 10, 11, 12, 13 and stays, as does the sixth, because 3 and
    // 4 are not merged.
    const Rows master = {{1, 3, 10, 11, 12, 13}, {2, 3, 10, 11, 12, 13}, {1, 4, 10, 11, 12, 13},
                         {1, 2, 10, 11, 12, 13}, {2, 4, 10, 11, 12, 13}, {3, 4, 10, 11, 12, 13}};
    test::writeDataFile("00-HALVO.DAT", binarySystem(master));
    answerNumber(tp, 1);
    tp.interaction().expectMessage("HINWEIS", "von 6 auf 4 Reihen reduziert!", 2);  // Abbrechen
    systems::EditOwnSystem(16);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00001\\00-HALVO001.DAT"));

    // Taken over, the sub-system opens in the grid.
    answerNumber(tp, 1);
    tp.interaction().expectMessage("HINWEIS", "von 6 auf 4 Reihen reduziert!", 0);
    // Starts at -1 so that a grid that never opened can be told from one with no rows.
    int64_t gridRows = -1;
    tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
        // The row count is copied while the dialog is running, since the session belongs to the
        // command and may be gone once it returns.
        gridRows = std::any_cast<generation::OwnSystemGridSession*>(p.context)->RowCount;
        return platform::Reply{};
    });
    systems::EditOwnSystem(16);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(gridRows, 4);
    // The file holds the master's rows as they were, not the mapped ones: the last number pair of
    // a kept row is never rewritten to its class.
    EXPECT_EQ(rowsOf(test::readDataFile("00001\\00-HALVO001.DAT")),
              (Rows{master[0], master[2], master[3], master[5]}));
    // The counts are of the mapped rows: 2 counts as 1.
    const auto count = countRecord("00001\\" + systems::GetHalvoCountName(), 2);
    // The kept rows mapped: 1 with 3, 1 with 4, 1 with 1, and 3 with 4. Number 1 is counted twice
    // in the third of them, which makes four, and number 2 does not occur.
    EXPECT_EQ(count.Counts[0], 4);
    EXPECT_EQ(count.Counts[1], 0);
}

TEST(HalvoFunctions, AutomaticFilteringRunsEveryCombinationAndReusesDiscardedNumbers) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    const Rows master = combinations(9, 6);  // no row holds 10
    test::writeDataFile("00-HALVO.DAT", binarySystem(master));
    test::writeDataFile("00001\\00-HALVO007.DAT", header(0));  // an old sub-system goes
    auto& map = shell::commandMap();
    // The sizes are set directly here; the test that goes through the menu leaves them to the menu
    // item.
    map.HalvoPoolSize = 10;
    map.HalvoPickSize = 4;
    enterNumbers(tp, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    tp.interaction().expectMessage("HINWEIS", "126 Unter-Systeme erzeugt.", 0);
    systems::EditOwnSystem(18);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // All C(10, 4) = 210 picks are tried. The C(9, 3) = 84 picks with the number 10 match no row,
    // which leaves C(9, 4) = 126.
    EXPECT_EQ(systems::halvoState().Filterings, 210);
    EXPECT_EQ(systems::halvoState().KeptSubSystems, 126);
    // Numbers 001..126 without gaps; the first is 1, 2, 3, 4; the last 6, 7, 8, 9.
    EXPECT_TRUE(exists("00001\\00-HALVO126.DAT"));
    // A discarded pick must give its number back. If it did not, the files would run beyond 126
    // and have gaps.
    EXPECT_FALSE(exists("00001\\00-HALVO127.DAT"));
    const Rows first = rowsOf(test::readDataFile("00001\\00-HALVO001.DAT"));
    // With four numbers fixed, two more come from the other five: C(5, 2) = 10 rows. ASSERT is
    // used so that the loop below cannot pass on an empty list.
    ASSERT_EQ(first.size(), 10u);
    for (const auto& r : first) EXPECT_TRUE(holds(r, {1, 2, 3, 4}));
    const QByteArray relat = test::readDataFile("00001\\" + systems::GetHalvoRelatName());
    EXPECT_EQ(relatRecord(relat, 3), "Alle Filter-Zahlen:  1, 2, 3, 4, 5, 6, 7, 8, 9,10");
    EXPECT_EQ(relatRecord(relat, 5), " 1, 2, 3, 4  ---  00-HALVO001  ---10 Spiel(e)");
    EXPECT_EQ(relatRecord(relat, 130), " 6, 7, 8, 9  ---  00-HALVO126  ---10 Spiel(e)");
    // The collecting file: every kept row once per sub-system.
    const QByteArray all = test::readDataFile("00001\\00-HALVO000.DAT");
    // 126 sub-systems of 10 rows each. A master row appears once for each sub-system it belongs
    // to, so this is far more than the 84 rows of the master.
    EXPECT_EQ(all.left(24), header(1260));
    EXPECT_EQ(rowsOf(all).size(), 1260u);
    const auto totals = countRecord("00001\\" + systems::GetHalvoCountName(), 1);
    EXPECT_EQ(totals.Marker, -1);
    // Each of the 1260 rows adds six to the totals, so the sum must be 7560 whichever numbers the
    // rows hold.
    int64_t sum = 0;
    for (int i = 0; i < 49; ++i) sum += totals.Counts[i];
    EXPECT_EQ(sum, 1260 * 6);
    EXPECT_EQ(totals.Counts[9], 0);
}

TEST(HalvoFunctions, AutomaticFilteringAsksAgainForTooFewNumbers) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(8, 6)));
    auto& map = shell::commandMap();
    map.HalvoPoolSize = 8;
    map.HalvoPickSize = 3;
    // Three numbers for a pool of eight: the message must be followed by the entry dialog again,
    // not by the end of the command.
    enterNumbers(tp, {1, 2, 3});
    tp.interaction().expectMessage("FEHLER", "Sie müssen 8 Zahlen eingeben!", 0);
    // The second entry is left without an answer, which ends the command; the check below shows
    // that no collecting file was begun.
    tp.interaction().expectDialog("VorzugsStandardZahlen",
                                  [](const platform::Prompt&) { return platform::Reply{}; });
    systems::EditOwnSystem(18);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(exists("00001\\00-HALVO000.DAT"));
}

TEST(HalvoFunctions, SpecialGenerationKeepsTheCombinationsWithinTheLimits) {
    test::TestPlatform tp;
    halvoSetUp();
    auto& c = core::state();
    // Must come before writeValues, which writes one line per number up to HighestNumber and the
    // limits right behind them.
    c.HighestNumber = 20;
    c.NumberRange = QStringLiteral("20");
    std::vector<int> values;
    // The twenty values are all different and lie between 1 and 22, because 23 is prime and does
    // not divide 37; they begin 14, 5, 19. They do not rise with the number, so the limits cannot
    // be met by simply stopping at a highest number.
    for (int i = 1; i <= 20; ++i) values.push_back((i * 37) % 23);
    writeValues(values, 60, 70);
    test::writeDataFile("00001\\00-HALVO003.DAT", header(0));
    // The independent count, bounds included.
    int64_t expected = 0;
    // Counts by plain summing over all C(20, 6) = 38,760 rows, without using the generator under
    // test.
    for (const auto& r : combinations(20, 6)) {
        int sum = 0;
        for (int16_t n : r) sum += values[size_t(n - 1)];
        if (sum >= 60 && sum <= 70) ++expected;
    }
    // With no expected row the comparisons below would hold for an empty result too.
    ASSERT_GT(expected, 0);
    tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt& p) {
        // The generation runs inside the handler of the grid dialog, so the limits dialog and the
        // final question queued below are answered while the grid is still open.
        std::any_cast<generation::OwnSystemGridSession*>(p.context)->generate();
        return platform::Reply{};
    });
    tp.interaction().expectDialog("BlankoScheine", [](const platform::Prompt& p) {
        auto* b = std::any_cast<generation::BlankoScheineSession*>(p.context);
        // The limits offered are those stored behind the values in the value file.
        EXPECT_EQ(b->First, 60);
        EXPECT_EQ(b->Second, 70);
        EXPECT_TRUE(b->DeleteOldSubSystems);
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    tp.interaction().expectMessage("HINWEIS", "System übernehmen?", 0);
    systems::EditOwnSystem(14);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QByteArray master = test::readDataFile("00-HALVO.DAT");
    // Byte 18 starts the fourth header field, the row count in hexadecimal.
    EXPECT_EQ(master.left(24).mid(18),
              QByteArray::number(qlonglong(expected), 16).toUpper().leftJustified(6, ' '));
    const Rows rows = rowsOf(master);
    ASSERT_EQ(int64_t(rows.size()), expected);
    for (const auto& r : rows) {
        int sum = 0;
        for (int16_t n : r) sum += values[size_t(n - 1)];
        EXPECT_TRUE(sum >= 60 && sum <= 70);
    }
    // The rows are collected in the work file first. After "Ja" that file must be gone and, as the
    // old sub-systems were to be deleted, so must sub-system 3.
    EXPECT_FALSE(exists("00-HALVO.TMP"));
    EXPECT_FALSE(exists("00001\\00-HALVO003.DAT"));
    EXPECT_EQ(countRecord(systems::GetHalvoCountName(), 1).Marker, -1);
}

TEST(HalvoFunctions, SpecialGenerationNotTakenKeepsTheOldMaster) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    const QByteArray old = binarySystem(combinations(7, 6));
    test::writeDataFile("00-HALVO.DAT", old);
    tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt& p) {
        std::any_cast<generation::OwnSystemGridSession*>(p.context)->generate();
        return platform::Reply{};
    });
    tp.interaction().expectDialog("BlankoScheine", [](const platform::Prompt& p) {
        auto* b = std::any_cast<generation::BlankoScheineSession*>(p.context);
        // Overrides the limits offered from the file, which no six numbers could reach. No other
        // six different numbers sum to 21, as it is the lowest sum possible.
        b->First = 21;  // exactly 1 + 2 + 3 + 4 + 5 + 6: one row
        b->Second = 21;
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    tp.interaction().expectMessage("HINWEIS", "Insgesamt 1 Spiele gespeichert.", 1);  // Nein
    systems::EditOwnSystem(14);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Compared byte for byte with the file written above, so a changed header would be noticed as
    // well.
    EXPECT_EQ(test::readDataFile("00-HALVO.DAT"), old);
    EXPECT_FALSE(exists("00-HALVO.TMP"));
}

// The grid's "&Generieren" on the master of 20 numbers whose value is the number itself: the
// limits 21..21 keep the one row 1..6, 1..1 keep none; each answer to the report and a failing
// replace, with the master, the work file and the report lines.
TEST(HalvoFunctions, TheGridsGenerationTakesOverOnlyWithJa) {
    struct Case {
        const char* name;
        int64_t limit;  // both limits
        int answer;     // 0 Ja / OK, 1 Nein / Abbrechen, 2 Abbrechen
        bool replaceFails;
        bool masterNew, workLeft;
        const char* first;  // report line 1
    };
    // The master is replaced only after "Ja" with a kept row and a working replace. The work file
    // stays in two cases: after "Abbrechen" with a kept row, and when the replace fails, so that
    // the generated row is not lost.
    const Case cases[] = {
        {"kept, Ja", 21, 0, false, true, false, "Insgesamt 1 Spiele gespeichert."},
        {"kept, Nein", 21, 1, false, false, false, "Insgesamt 1 Spiele gespeichert."},
        {"kept, Abbrechen", 21, 2, false, false, true, "Insgesamt 1 Spiele gespeichert."},
        {"none kept, OK", 1, 0, false, false, false, "Keine Spiele gespeichert."},
        {"none kept, Abbrechen", 1, 1, false, false, false, "Keine Spiele gespeichert."},
        {"kept, Ja, the replace fails", 21, 0, true, false, true, "Insgesamt 1 Spiele gespeichert."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets its own platform, so answers and files of one case do not reach the next.
        test::TestPlatform tp;
        halvoSetUp();
        auto& c = core::state();
        c.HighestNumber = 20;
        c.NumberRange = QStringLiteral("20");
        // Needed for the "38.760" in the report line checked below.
        c.ThousandsSeparator = u'.';
        writeValues({});
        const QByteArray old = binarySystem(combinations(7, 6));
        test::writeDataFile("00-HALVO.DAT", old);
        // A work file left over from an earlier run is replaced.
        test::writeDataFile("00-HALVO.TMP", "alt");
        QString pathAfter;
        tp.interaction().expectDialog("VorzugsStandardZahlen", [&](const platform::Prompt& p) {
            auto* grid = std::any_cast<generation::OwnSystemGridSession*>(p.context)->Grid;
            EXPECT_NE(grid, nullptr);
            // EXPECT_NE lets the handler go on after a failure, so the pointer is tested again
            // before use.
            if (grid) grid->buttonClicked(QStringLiteral("GenerateButton"));
            pathAfter = c.SystemPath;
            return platform::Reply{};
        });
        // The button asks this before it overwrites a master with rows, here C(7, 6) = 7. The
        // tests that call generate() directly do not get the question.
        tp.interaction().expectMessage("HINWEIS", "Wollen Sie die vorhandenen 7 Spielreihen überschreiben?",
                                       0);
        tp.interaction().expectDialog("BlankoScheine", [&](const platform::Prompt& p) {
            auto* b = std::any_cast<generation::BlankoScheineSession*>(p.context);
            b->First = b->Second = k.limit;
            platform::Reply r;
            r.accepted = true;
            return r;
        });
        QStringList report;
        tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
            report = p.lines;
            // The fault is set only when the report is answered, so preparing the old master and
            // generating the rows are not disturbed. It lets the write of record 0 of the master
            // fail with 61 and leaves other files and operations alone.
            if (k.replaceFails)
                rt::setRecordFaultHook([](const QString& path, rt::RecordOp op, int64_t record) {
                    return path.endsWith(QStringLiteral("00-HALVO.DAT")) && op == rt::RecordOp::Write &&
                                   record == 0
                               ? 61
                               : 0;
                });
            // The last member is true for answer 0, and for "Nein" when a row was kept. With no
            // row kept, answer 1 is "Abbrechen" and therefore counts as not accepted.
            return platform::Reply{k.answer, {}, k.answer == 0 || (k.limit == 21 && k.answer == 1)};
        });
        if (k.replaceFails) tp.interaction().expectMessage("FEHLER", "00-HALVO.DAT", 0);
        systems::EditOwnSystem(14);
        // The hook is global. It is cleared before the first ASSERT, so a case that ends early
        // cannot pass the fault on to a later test.
        rt::setRecordFaultHook(nullptr);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        ASSERT_GE(report.size(), 4);
        EXPECT_EQ(report[0], QString::fromLatin1(k.first));
        EXPECT_EQ(report[1], QString());
        EXPECT_TRUE(report[2].startsWith(QStringLiteral("Insgesamt ")) &&
                    report[2].endsWith(" Sekunden gerechnet."))
            << report[2].toStdString();
        // 38.760 is C(20, 6): every combination is checked, whether or not a row is kept.
        EXPECT_TRUE(report[3].startsWith(QStringLiteral("(38.760 Prüfungen, ")) &&
                    report[3].endsWith(QStringLiteral(" Prüfungen/Sekunde.)")))
            << report[3].toStdString();
        if (k.limit == 21) {
            EXPECT_EQ(report.value(5), QStringLiteral("System übernehmen?"));
        }
        const QByteArray master = test::readDataFile("00-HALVO.DAT");
        if (k.masterNew) {
            EXPECT_EQ(rowsOf(master), (Rows{{1, 2, 3, 4, 5, 6}}));
        } else {
            EXPECT_EQ(master, old);
        }
        EXPECT_EQ(exists("00-HALVO.TMP"), k.workLeft);
        if (k.workLeft) {
            EXPECT_EQ(rowsOf(test::readDataFile("00-HALVO.TMP")), (Rows{{1, 2, 3, 4, 5, 6}}));
        }
        // Abbrechen goes on with the work file.
        EXPECT_EQ(pathAfter.endsWith(QStringLiteral(".TMP")), k.answer == 2);
    }
}

TEST(HalvoFunctions, StartWithTheSwitchRunsTheAutomaticFilteringFromTheMenu) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    auto& c = core::state();
    // The order matters: the command line is read before the switch is asked for, and the menus
    // are built last, because the visibility of the item depends on the switch.
    tp.system().setCommandLine(QStringLiteral("numaris /BR"));
    core::ReadCommandLine();
    c.HalvoMenuSwitch = core::HasSwitch(QStringLiteral("/BR"));
    core::SetStartupMenus();
    // The item and its filter size as the menu offers them.
    const shell::MenuDef* own = shell::findMenu(QStringLiteral("BearbeitenSubSub"));
    ASSERT_NE(own, nullptr);
    const shell::MenuItemDef* item = own->item(18);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption, "Halvo &automatische Filterung");
    EXPECT_TRUE(c.MenuItemVisible[shell::positionId(*own, 18)]);
    const shell::MenuDef* sizes = shell::findMenu(item->subMenu);
    ASSERT_NE(sizes, nullptr);
    // The first entry of the sub-menu, "3 aus 8", is the one run below as item 0; its pool and
    // filter size are not set by the test.
    EXPECT_EQ(sizes->item(0)->caption, "3 aus &8");

    // A master of every 6 of 1..10: each 3 of the pool 1..8 keeps C(7, 3) = 35 of its 210 rows.
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(10, 6)));
    enterNumbers(tp, {1, 2, 3, 4, 5, 6, 7, 8});
    // C(8, 3) = 56. The master holds each pick of three, so none is discarded.
    tp.interaction().expectMessage("HINWEIS", "56 Unter-Systeme erzeugt.", 0);
    shell::RunMenuItem(QStringLiteral("HalvoAutoFilter"), 0);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(c.HalvoSystemActive);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    // The first and the last sub-system stand for the rest; the numbers are filled to three digits
    // in the file name.
    for (int n : {1, 56}) {
        const QString name = "00001\\00-HALVO" + QString::number(n).rightJustified(3, u'0') + ".DAT";
        const QByteArray sub = test::readDataFile(name);
        EXPECT_EQ(sub.left(24), header(35)) << name.toStdString();
        EXPECT_EQ(rowsOf(sub).size(), 35u);
    }
    EXPECT_FALSE(exists("00001\\00-HALVO057.DAT"));
    // The count is 1960, "7A8" in the header: the collecting file repeats a row for each pick it
    // satisfies.
    EXPECT_EQ(test::readDataFile("00001\\00-HALVO000.DAT").left(24), header(56 * 35));
    const QByteArray relat = test::readDataFile("00001\\" + systems::GetHalvoRelatName());
    // Four head records and one record for each sub-system, with nothing behind them.
    EXPECT_EQ(relat.size(), 60 * (4 + 56));
    EXPECT_EQ(relatRecord(relat, 3), "Alle Filter-Zahlen:  1, 2, 3, 4, 5, 6, 7, 8");
    // The row count is right-aligned, here three wide with a master of 210 rows; in the tests with
    // 84 rows it is two wide.
    EXPECT_EQ(relatRecord(relat, 60), " 6, 7, 8     ---  00-HALVO056  --- 35 Spiel(e)");
    const QString count = "00001\\" + systems::GetHalvoCountName();
    // One record for the totals and 56 for the sub-systems.
    EXPECT_EQ(test::readDataFile(count).size(), 100 * 57);
    const auto first = countRecord(count, 2);  // sub-system 1: 1, 2, 3 in every row
    EXPECT_EQ(first.Marker, -1);
    EXPECT_EQ(first.Counts[0], 35);
    // Number 10 lies outside the pool but is in the master. With 1, 2 and 3 fixed, the other seven
    // numbers share three places: 105 / 7 = 15.
    EXPECT_EQ(first.Counts[9], 35 * 3 / 7);
    EXPECT_EQ(countRecord(count, 1).Marker, -1);
}

namespace {

// The file dialog takes the Halvo system `stored`; the print options are left with Esc.
void chooseForGraph(test::TestPlatform& tp, const QString& stored, int64_t first, int64_t last) {
    // Does by hand what choosing a file would leave behind: the path, the bare name, the flag to
    // continue and the closed dialog. The graph command goes on from this state.
    tp.interaction().expectDialog("GetFiles", [stored](const platform::Prompt& p) {
        auto& c = core::state();
        c.SystemPath = stored;
        // For a name without a backslash lastIndexOf gives -1, so mid(0) returns the whole name.
        systems::state().CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        c.ContinueFlag = -1;
        std::any_cast<systems::FileDialogController*>(p.context)->CloseDialog();
        return platform::Reply{};
    });
    tp.interaction().expectDialog("BlankoScheine", [first, last](const platform::Prompt& p) {
        auto* b = std::any_cast<generation::BlankoScheineSession*>(p.context);
        EXPECT_EQ(b->First, 1);
        b->First = first;
        // A last row of 0 leaves the offered end as it is, which selects the whole system when the
        // first row is 1.
        if (last > 0) b->Second = last;
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
        std::any_cast<shell::PrintOptionsController*>(p.context)->esc();
        return platform::Reply{};
    });
}

}  // namespace

TEST(HalvoFunctions, NumberGraphUsesAValidCountRecordOnlyForTheWholeSystem) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    const Rows master = combinations(8, 6);  // 28 rows; each number in 21 of them
    test::writeDataFile("00-HALVO.DAT", binarySystem(master));
    auto& c = core::state();

    // Nothing stored: counted over the whole system and stored.
    chooseForGraph(tp, "00-HALVO.DAT", 1, 0);
    systems::EditOwnSystem(19);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // NumberFrequency is indexed by the number itself, while Counts starts at 0 for number 1. Each
    // number is in C(7, 5) = 21 of the 28 rows.
    EXPECT_EQ(c.NumberFrequency[1], 21);
    EXPECT_EQ(c.NumberFrequency[9], 0);
    auto stored = countRecord(systems::GetHalvoCountName(), 1);
    EXPECT_EQ(stored.Marker, -1);
    EXPECT_EQ(stored.Counts[7], 21);

    // A valid record stands for the whole system.
    stored.Counts[0] = 99;
    test::writeDataFile(systems::GetHalvoCountName(), rt::recordToBytes(stored));
    chooseForGraph(tp, "00-HALVO.DAT", 1, 0);
    systems::EditOwnSystem(19);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.NumberFrequency[1], 99);

    // A part range is always counted and stores nothing: rows 1..7 all hold 1.
    chooseForGraph(tp, "00-HALVO.DAT", 1, 7);
    systems::EditOwnSystem(19);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(c.NumberFrequency[1], 7);
    EXPECT_EQ(core::state().HeadLines[2], "Untersuchte Spiele: 1 bis 7");
    EXPECT_EQ(countRecord(systems::GetHalvoCountName(), 1).Counts[0], 99);
}

TEST(HalvoFunctions, ValuesEditorStoresTheValuesAndTheLimits) {
    test::TestPlatform tp;
    halvoSetUp();
    // The limits 900 and 950 are not part of the dialog's answer and must come through the saving
    // unchanged.
    writeValues({}, 900, 950);
    QVariantList gap;
    // The list starts at 0 for number 1. Numbers 3 and 4 get zero and a negative value to check
    // that both are stored as entered.
    for (int i = 1; i <= 49; ++i) gap << (i == 3 ? 0 : i == 4 ? -5 : 100 + i);
    tp.interaction().expectDialog("GraphicsForm", [gap](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        r.value = QVariantMap{{QStringLiteral("gap"), gap}};
        return r;
    });
    systems::EditOwnSystem(15);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QByteArray stored = test::readDataFile(systems::GetHalvoValueName());
    // Zero and positive values are stored with a leading blank in the place of the sign, negative
    // ones with the minus. writeValues leaves the blank out.
    EXPECT_TRUE(stored.startsWith(" 101\r\n 102\r\n 0\r\n-5\r\n 105\r\n")) << stored.left(40).toStdString();
    EXPECT_TRUE(stored.endsWith(" 149\r\n 900\r\n 950\r\n")) << stored.right(30).toStdString();
    EXPECT_FALSE(core::state().StatisticsEditMode);

    // Esc keeps the file.
    tp.interaction().expectDialog("GraphicsForm", [](const platform::Prompt&) { return platform::Reply{}; });
    systems::EditOwnSystem(15);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(test::readDataFile(systems::GetHalvoValueName()), stored);
}

TEST(HalvoFunctions, ProgressPercentOnlyMovesForwardAndTheCountLineIsCentred) {
    test::TestPlatform tp;
    halvoSetUp();
    auto& h = systems::halvoState();
    auto& y = systems::state();
    struct Step {
        double done, total;
        int32_t shown;
    };
    // 2 of 3 gives 66, so the percentage is cut off, not rounded. Going back to 1 of 3 keeps 66,
    // and 5 of 3 stops at 100.
    const Step steps[] = {{1, 3, 33}, {2, 3, 66}, {1, 3, 66}, {5, 3, 100}, {7, 3, 100}};
    for (const Step& s : steps) {
        systems::UpdateProgressPercent(s.done, s.total);
        EXPECT_EQ(y.ProgressBarValue, s.shown) << s.done << "/" << s.total;
    }
    // With the last percentage reset, 0 of 10 is still no step forward, so the bar stays at the
    // 100 of the steps before.
    h.LastPercent = 0;
    systems::UpdateProgressPercent(0, 10);
    EXPECT_EQ(y.ProgressBarValue, 100) << "0 percent moves nothing";

    systems::state().GenerateSystemMode = true;
    systems::ShowFilteredCount(1234, 10, 3);
    EXPECT_TRUE(h.FilteredCountText.isEmpty()) << "1234 is not shown with every 10th";
    // 1231 is 123 * 10 + 1 and is shown with a step of ten, unlike 1234 above. With a step of one,
    // further down, 5 is shown.
    systems::ShowFilteredCount(1231, 10, 3);
    EXPECT_EQ(h.FilteredCountText, QString(10, u' ') + "1.231 Spiel(e) gefiltert." + QString(10, u' '));
    EXPECT_EQ(h.SubSystemsText, "3 Unter-Systeme erzeugt");
    // Without a third argument there are no sub-systems to report, and the line from the call
    // before has to be cleared.
    systems::ShowFilteredCount(5, 1);
    EXPECT_EQ(h.FilteredCountText.trimmed(), "5 Spiel(e) gefiltert.");
    EXPECT_TRUE(h.SubSystemsText.isEmpty());
}

TEST(HalvoFunctions, AbortedAutomaticFilteringKeepsWhatWasWrittenAndFinishes) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(10, 6)));
    auto& map = shell::commandMap();
    map.HalvoPoolSize = 8;
    map.HalvoPickSize = 3;
    // The break key is pressed during the third filtering. Each look at the events takes the
    // interval the abort check waits between looks, so every check sees the events.
    struct BreakOnThird : shell::MainView {
        test::FakeClock* clock = nullptr;
        int calls = 0;
        void ProcessEvents() override {
            clock->advance(30);
            // The calls are counted only while the automatic filtering is the current command,
            // because the command check comes first. The flag is set once, at the third call, and
            // not again later.
            if (core::state().CommandId == 6018 && ++calls == 3) core::state().BreakFlag = -1;
        }
    } view;
    // The clock must be set before the view is attached, as ProcessEvents uses it without a check.
    view.clock = &tp.clock();
    shell::MainViewAttachment attached(&view);
    enterNumbers(tp, {1, 2, 3, 4, 5, 6, 7, 8});
    tp.interaction().expectMessage(QString(), "Bearbeitung abbrechen?", 0);
    // The third filtering was under way when it was broken off. Its unfinished sub-system is
    // dropped and not counted.
    tp.interaction().expectMessage("HINWEIS", "2 Unter-Systeme erzeugt.", 0);
    systems::EditOwnSystem(18);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(exists("00001\\00-HALVO002.DAT"));
    EXPECT_FALSE(exists("00001\\00-HALVO003.DAT"));
    // Two sub-systems of C(7, 3) = 35 rows. The header must match the rows really in the file even
    // though the run ended early.
    EXPECT_EQ(test::readDataFile("00001\\00-HALVO000.DAT").left(24), header(70));
    EXPECT_EQ(rowsOf(test::readDataFile("00001\\00-HALVO000.DAT")).size(), 70u);
}

TEST(HalvoFunctions, NumberGraphOfASubSystemReadsTheTicketsCountRecord) {
    test::TestPlatform tp;
    halvoSetUp();
    writeValues({});
    test::writeDataFile("00-HALVO.DAT", binarySystem(combinations(8, 6)));
    test::writeDataFile("00001\\00-HALVO002.DAT", binarySystem(combinations(7, 6)));
    // Record 3 of the ticket's COUNT file belongs to sub-system 2.
    systems::CountRecord r{};
    r.Marker = -1;
    // Index 6 is number 7. The 77 is more than the seven rows of the sub-system could give, so it
    // can only come from this record.
    r.Counts[6] = 77;
    // 200 zero bytes stand for records 1 and 2, which puts the record at byte 200.
    test::writeDataFile("00001\\" + systems::GetHalvoCountName(),
                        QByteArray(200, '\0') + rt::recordToBytes(r));
    chooseForGraph(tp, "00001\\00-HALVO002.DAT", 1, 0);
    systems::EditOwnSystem(19);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The sub-system number is taken over from the chosen file, 00-HALVO002, and leads to record
    // 3.
    EXPECT_EQ(core::state().CompareThreshold, 2);
    EXPECT_EQ(core::state().NumberFrequency[7], 77);
    // Counting the rows would give 6 for number 1, so 0 confirms that the stored record was taken.
    EXPECT_EQ(core::state().NumberFrequency[1], 0);
}
