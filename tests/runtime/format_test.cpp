/*
 * Checks Format and FormatDateTime, which turn numbers, Currency, text and dates into German text
 * under Visual Basic style patterns. Patterns are written with a point for decimals and a comma
 * for grouping, and the output swaps the two. The kind of value and the kind of placeholder
 * together choose the path: number patterns also apply to numeric text, and text placeholders also
 * apply to numbers.
 */
#include "runtime/format.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <limits>

using namespace numaris::rt;

// Halves round away from zero, judged on the decimal digits: the double for 2.675 lies slightly
// below that value, yet the result is 2,68. A negative value that rounds to zero loses its sign,
// as -0.04 does.
TEST(Format, NumberPatternsWithGermanSeparators) {
    const struct {
        double v;
        // "0" forces a digit and "#" shows one only if needed, so 0.5 under "#.##" is ",5" and 0
        // under "#" is empty. A percent sign multiplies by 100, and a comma after the last digit
        // place divides by 1000: 1234567 becomes 1234.567 and then "1.235".
        const char* pattern;
        const char* want;
    } cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {0, "#,##0.00", "0,00"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {999.995, "#,##0.00", "1.000,00"},
        {1234, "#,##0", "1.234"},
        {0, "#,##0", "0"},
        {12, "#,##0", "12"},
        {123456789, "#,##0", "123.456.789"},
        {-1000, "#,##0", "-1.000"},
        {0.5, "#,##0", "1"},
        {1.5, "#,##0", "2"},
        {2.5, "#,##0", "3"},
        {-2.5, "#,##0", "-3"},
        {7, "00", "07"},
        {123, "00", "123"},
        {7, "000", "007"},
        {7, "#0", "7"},
        {0, "#0", "0"},
        {12, "##0", "12"},
        {3.14159, "0.00", "3,14"},
        {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},
        {0.05, "0.0", "0,1"},
        {-0.04, "0.0", "0,0"},
        {0, "#", ""},
        {0.5, "#.##", ",5"},
        {5, "#.##", "5,"},
        {1000, "#,###.", "1.000,"},
        {1234, "###,###.", "1.234,"},
        {1.5, "###,###.000", "1,500"},
        {12.25, "###,###.00", "12,25"},
        {1234567, "##,###,###", "1.234.567"},
        {99, "###0", "99"},
        {5, "System 00", "System 05"},
        {0.256, "0%", "26%"},
        {1234567, "#,##0,", "1.235"},
        {5, "\"Nr. \"0", "Nr. 5"},
        {0.523, "##.0%", "52,3%"},
        {0.48, "##.0%", "48,0%"},
        {0.003, "##.0%", ",3%"},
        {12.3456, "###0.000", "12,346"},
        {1234.5, "#,###,###,###.00", "1.234,50"},
        {3.14159265, "##0.0000000", "3,1415927"},
        {0.5, "###.00000", ",50000"},
        {42, "0000000", "0000042"},
        {1234, "00-00", "12-34"},
        {12345678901234.0, "#,##0", "12.345.678.901.234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.v, QString::fromLatin1(c.pattern)), QString::fromUtf8(c.want))
            << c.v << " " << c.pattern;
}

TEST(Format, Sections) {
    // The second section receives the value without its sign, since the section shows negativity
    // in its own way, here by brackets.
    EXPECT_EQ(Format(-5.0, QStringLiteral("0;(0)")), QStringLiteral("(5)"));
    EXPECT_EQ(Format(5.0, QStringLiteral("0;(0)")), QStringLiteral("5"));
    // A third section takes over for zero, and its quoted text is copied as it stands.
    EXPECT_EQ(Format(0.0, QStringLiteral("0;(0);\"null\"")), QStringLiteral("null"));
}

TEST(Format, WithoutPatternShortestGermanForm) {
    EXPECT_EQ(Format(1.5, QString()), QStringLiteral("1,5"));
    EXPECT_EQ(Format(-12.0, QString()), QStringLiteral("-12"));
    EXPECT_EQ(Format(0.0, QString()), QStringLiteral("0"));
}

// Raw 50 is 0.0050, exactly half a cent, and becomes 0,01. This rounds away from zero, unlike the
// half-to-even rounding of Currency::toScaled, which gives 0 for the same amount in cents.
TEST(Format, CurrencyIsExact) {
    const struct {
        int64_t raw;
        const char* pattern;
        const char* want;
    } cases[] = {
        {12345000, "#,##0.00", "1.234,50"},
        {-12345000, "#,##0.00", "-1.234,50"},
        {5, "#,##0.00", "0,00"},
        {50, "#,##0.00", "0,01"},
        {-50, "#,##0.00", "-0,01"},
        {15000, "###,###.000", "1,500"},
        {std::numeric_limits<int64_t>::min(), "#,##0", "-922.337.203.685.478"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(Currency::fromRaw(c.raw), QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.want))
            << c.raw;
}

// "@" pads with blanks on the left, and "!" moves the padding to the right. "&" adds nothing for a
// missing character and ">" makes capitals. Text longer than the pattern is kept whole: "abcdef"
// survives "@@@".
TEST(Format, TextPlaceholders) {
    const struct {
        const char* text;
        const char* pattern;
        const char* want;
    } cases[] = {
        {"ab", "@@@@", "  ab"},  {"abcdef", "@@@", "abcdef"},     {"", "@@", "  "},
        {"ab", "!@@@@", "ab  "}, {"1.234", "@@@@@@@", "  1.234"}, {"ab", "&&&&", "ab"},
        {"ab", ">@@@", " AB"},   {"12", "(@@@)", "( 12)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.want))
            << c.text << " " << c.pattern;
    // The progress text: the running number right-aligned in the width of the total.
    const QString total = Format(12345.0, QStringLiteral("#,##0"));
    // The total is "12.345", six characters, so six placeholders put five blanks before the 7.
    EXPECT_EQ(Format(Format(7.0, QStringLiteral("#,##0")), QString(total.size(), u'@')),
              QStringLiteral("     7"));
}

TEST(Format, NumberWithATextPattern) {
    EXPECT_EQ(Format(7.0, QStringLiteral("@@@")), QStringLiteral("  7"));
    // The number first becomes its short German text "-1,5", whose four characters then fill five
    // places.
    EXPECT_EQ(Format(-1.5, QStringLiteral("@@@@@")), QStringLiteral(" -1,5"));
    EXPECT_EQ(Format(Currency::fromInt(12), QStringLiteral("@@@@")), QStringLiteral("  12"));
}

TEST(Format, NumericTextWithANumberPattern) {
    EXPECT_EQ(Format(QStringLiteral("7"), QStringLiteral("00")), QStringLiteral("07"));
    // Text that is no number passes through a number pattern unchanged.
    EXPECT_EQ(Format(QStringLiteral("abc"), QStringLiteral("00")), QStringLiteral("abc"));
}

TEST(Format, DateAndTime) {
    // Day, month, hour, minute and second are all different single digits, so a mix-up or a
    // missing leading zero shows.
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 3));
    const struct {
        // "mm" means the month unless it follows the hours, where it means minutes; "dd.mm.yy
        // hh:mm" uses both. "nn" stands for minutes, and "/" comes out as the German date
        // separator, a dot.
        const char* pattern;
        const char* want;
    } cases[] = {
        {"dd.mm.yy", "07.03.26"},
        {"dd.mm.yyyy", "07.03.2026"},
        {"hh:mm", "09:05"},
        {"hh:mm:ss", "09:05:03"},
        {"d.m.yy", "7.3.26"},
        {"dd/mm/yy", "07.03.26"},
        {"hh:nn", "09:05"},
        {"dd.mm.yy hh:mm", "07.03.26 09:05"},
        {"dd.mm.yyyy, hh:mm", "07.03.2026, 09:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(when, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.want))
            << c.pattern;
    EXPECT_EQ(FormatDateTime(QDateTime(QDate(1997, 12, 31), QTime(23, 59)), QStringLiteral("dd.mm.yy")),
              QStringLiteral("31.12.97"));
    // An invalid date and time gives empty text.
    EXPECT_EQ(FormatDateTime(QDateTime(), QStringLiteral("dd.mm.yy")), QString());
}
