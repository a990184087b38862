/*
 * Checks the parsers for foreign lottery systems on byte arrays in memory, without dialogs or a
 * data folder. AnalyseFirstLine finds the separator and row width of a text table; the CSV,
 * free-format and Pennavo readers return an error code together with the rows. The tests hold them
 * to one contract: a result is either complete, with rows of equal width and values within range,
 * or an error with no rows. Fixed tables cover the known cases, and a seeded random run applies
 * the same contract to arbitrary bytes.
 */
#include "systems/foreign_systems.h"

#include <gtest/gtest.h>

#include <random>

using namespace numaris::systems;

namespace {

// A Pennavo file: a first line padded to `firstWidth`, then the header, selection and rows.
QByteArray pennavo(int rows, int n, int code, const QByteArray& rest, int firstWidth = 90) {
    QByteArray head = QByteArray::number(rows) + ",0,0," + QByteArray::number(n) + ",0,\"Titel\"," +
                      QByteArray::number(code);
    // leftJustified() pads but does not cut, so a header longer than `firstWidth` keeps its full
    // length.
    head = head.leftJustified(firstWidth, ' ');
    return head + "\r\n" + rest;
}

}  // namespace

TEST(ForeignSystems, FirstLineSeparatorAndWidth) {
    struct Case {
        const char* line;
        bool csv;
        ForeignError error;
        char separator;
        int width;
    };
    // The flag selects the CSV rules: blanks separate numbers only without it. Empty fields in the
    // middle are skipped, but a separator at the end of the line is an error. Separator and width
    // are compared only on success, so the zeros in the refused cases are mere fillers.
    const Case cases[] = {
        {"1;2;3;4;5;6", true, ForeignError::None, ';', 6},
        {"1;2;;3;4;5;6", true, ForeignError::None, ';', 6},
        {" 1; 2; 3; 4; 5; 6 ", true, ForeignError::None, ';', 6},
        {"1 2 3 4 5 6", false, ForeignError::None, ' ', 6},
        {"1 2 3 4 5 6", true, ForeignError::NoSeparator, 0, 0},
        {"123456", false, ForeignError::NoSeparator, 0, 0},
        {"1,2,3,4,5,6,", false, ForeignError::BadStructure, 0, 0},
        {"1;2;3;4;5;6;", true, ForeignError::BadStructure, 0, 0},
        {"1,2,3", false, ForeignError::None, ',', 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QChar sep;
        int16_t width = 0;
        ForeignError e = ForeignError::None;
        const bool ok = AnalyseFirstLine(QString::fromLatin1(c.line), c.csv, sep, width, e);
        // The return value and the error must agree, so a caller may test either one.
        EXPECT_EQ(ok, c.error == ForeignError::None);
        EXPECT_EQ(e, c.error);
        if (ok) {
            EXPECT_EQ(sep, QLatin1Char(c.separator));
            EXPECT_EQ(width, c.width);
        }
    }
}

TEST(ForeignSystems, TextTablesReadTheirRows) {
    // The doubled separator adds no number and the blank last line adds no row.
    const auto csv = ReadCsvSystem("1;2;;3;4;5;6\r\n7;8;9;10;11;12\r\n\r\n", 49);
    ASSERT_EQ(csv.error, ForeignError::None);
    ASSERT_EQ(csv.rows.size(), 2u);
    EXPECT_EQ(csv.rows[0], (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(csv.rows[1], (std::vector<int16_t>{7, 8, 9, 10, 11, 12}));
    // The first line fixes the width at 6. After that the free format reads number by number
    // across line ends and mixed separators, so "7,8,9" and "10 11 12" together form the second
    // row.
    const auto asc = ReadFreeFormatSystem("1 2 3 4 5 6\r\n7,8,9\r\n10 11 12\r\n", 49);
    ASSERT_EQ(asc.error, ForeignError::None);
    ASSERT_EQ(asc.rows.size(), 2u);
    EXPECT_EQ(asc.rows[1], (std::vector<int16_t>{7, 8, 9, 10, 11, 12}));
    // 120 rows of plain text.
    QByteArray many;
    for (int i = 0; i < 120; ++i) many += "1,2,3,4,5," + QByteArray::number(6 + i % 40) + "\r\n";
    const auto big = ReadFreeFormatSystem(many, 49);
    EXPECT_EQ(big.rows.size(), 120u);
    // The row count is padded to eight digits here; the Pennavo name uses two digits for the first
    // number and five for the second.
    EXPECT_EQ(ConvertedSystemName(int64_t(big.rows.size())), QStringLiteral("00-00000120.DAT"));
    EXPECT_EQ(PennavoSystemName(7, 42), QStringLiteral("07-00042.PLH"));
}

TEST(ForeignSystems, TextTablesRefuseBadValues) {
    // Each text starts with a good row of three, so a reader that kept what it had read before the
    // error would be caught by the empty check.
    const std::pair<const char*, bool> cases[] = {
        {"1;2;3\r\n4;5\r\n", true},     // a short line
        {"1;2;3\r\n4;x;6\r\n", true},   // no number
        {"1;2;3\r\n4;50;6\r\n", true},  // beyond the highest number
        {"1;2;3\r\n0;5;6\r\n", true},   // below 1
        {"1,2,3\r\n4,5\r\n", false},    // read past the end
        {"1,2,3\r\n4,5,99999999999\r\n", false},
        {"1,2,3\r\n\"4\",5,-6\r\n", false},
    };
    for (const auto& [text, csv] : cases) {
        SCOPED_TRACE(text);
        // 49 is the highest number allowed, which is why 50 is refused in the third case.
        const auto s = csv ? ReadCsvSystem(text, 49) : ReadFreeFormatSystem(text, 49);
        EXPECT_EQ(s.error, ForeignError::BadStructure);
        EXPECT_TRUE(s.rows.empty());
    }
}

TEST(ForeignSystems, PennavoCodesAndRowsColumnByColumn) {
    // Code 1: 8 selection numbers, then value 9, then 2 rows of 3 column by column.
    const auto one =
        ReadPennavoSystem(pennavo(2, 8, 1, "3,5,7,9,11,13,15,17\r\n0\r\n1,2,3,4,5,6\r\n"), 3, 49);
    ASSERT_EQ(one.error, ForeignError::None);
    EXPECT_EQ(one.code, 1);
    EXPECT_EQ(one.selection, (std::vector<int16_t>{3, 5, 7, 9, 11, 13, 15, 17}));
    ASSERT_EQ(one.rows.size(), 2u);
    EXPECT_EQ(one.rows[0], (std::vector<int16_t>{1, 3, 5}));
    EXPECT_EQ(one.rows[1], (std::vector<int16_t>{2, 4, 6}));
    const auto three = ReadPennavoSystem(pennavo(1, 6, 3, "0\r\n1,2,3\r\n"), 3, 49);
    ASSERT_EQ(three.error, ForeignError::None);
    EXPECT_TRUE(three.selection.empty());
    // The same body as the accepted code 3 file, so the code alone causes the refusal. It is still
    // returned in the result.
    const auto two = ReadPennavoSystem(pennavo(1, 6, 2, "0\r\n1,2,3\r\n"), 3, 49);
    EXPECT_EQ(two.error, ForeignError::UnknownCode);
    EXPECT_EQ(two.code, 2);
    // Only the width of the first line differs from the accepted file: 60 instead of 90.
    EXPECT_EQ(ReadPennavoSystem(pennavo(1, 6, 3, "0\r\n1,2,3\r\n", 60), 3, 49).error,
              ForeignError::NotPennavo);
}

TEST(ForeignSystems, PennavoRefusesHostileHeaders) {
    // The header's counts must be checked against the data before they are relied on. 10^9 rows of
    // 3 would need 3,000,000,000 values, beyond a 32-bit int, and 5 rows need 15 where the file
    // has 3.
    const std::pair<const char*, QByteArray> cases[] = {
        {"row count 10^9", pennavo(1000000000, 6, 3, "0\r\n1,2,3\r\n")},
        {"row count 0", pennavo(0, 6, 3, "0\r\n")},
        {"row count beyond the file", pennavo(5, 6, 3, "0\r\n1,2,3\r\n")},
        {"selection count 0", pennavo(1, 0, 3, "0\r\n1,2,3\r\n")},
        {"selection count 300", pennavo(1, 300, 3, "0\r\n1,2,3\r\n")},
        {"selection number 300", pennavo(1, 2, 1, "1,300\r\n0\r\n1,2,3\r\n")},
        {"row value 300", pennavo(1, 6, 3, "0\r\n1,300,3\r\n")},
        {"no number", pennavo(1, 6, 3, "0\r\n1,x,3\r\n")},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        const auto s = ReadPennavoSystem(file, 3, 49);
        EXPECT_EQ(s.error, ForeignError::BadStructure);
        EXPECT_TRUE(s.rows.empty());
    }
}

TEST(ForeignSystems, GarbageNeverCrashes) {
    std::mt19937 rng(4165);
    const QByteArray alphabet = "0123456789,; \r\n\"-x";
    for (int round = 0; round < 3000; ++round) {
        QByteArray b;
        // 0 to 299 bytes, so empty input is included.
        const int len = int(rng() % 300);
        for (int i = 0; i < len; ++i)
            b += round % 3 == 0 ? char(rng() % 256) : alphabet[int(rng() % alphabet.size())];
        // Random bytes would hardly ever form a Pennavo header, so every fifth round puts a
        // well-formed one in front. Row counts stay below 2,000,000,000 and therefore fit an int;
        // selection counts of 0 and code 2 occur as well.
        if (round % 5 == 0) b = pennavo(int(rng() % 2000000000), int(rng() % 60), 1 + int(rng() % 3), b);
        // All three readers get the same bytes, whatever format they imitate, and have finished
        // before the first result is checked.
        for (const auto& s :
             {ReadPennavoSystem(b, 6, 49), ReadFreeFormatSystem(b, 49), ReadCsvSystem(b, 49)}) {
            if (s.error != ForeignError::None) {
                EXPECT_TRUE(s.rows.empty());
                continue;
            }
            for (const auto& row : s.rows) {
                // An accepted result may be empty of rows, but each row present must have the
                // reported width.
                EXPECT_EQ(int(row.size()), s.rowWidth);
                for (int16_t v : row) EXPECT_TRUE(v >= 1 && v <= 49);
            }
        }
    }
}
