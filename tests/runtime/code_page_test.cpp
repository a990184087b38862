/*
 * Pins down the conversions between Unicode text and single-byte Windows-1252 and code page 850
 * data, and the fixed-width fields written with them. The field tests expect one Windows-1252 byte
 * per character, so a field's width counts both bytes and characters. A field carries no
 * terminator, which is why its contents are compared with memcmp over the full width.
 */
#include "runtime/code_page.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace numaris::rt;

TEST(CodePage, Cp850OfGermanLetters) {
    const struct {
        char16_t c;
        int byte;
    } cases[] = {
        {u'ö', 148}, {u'ü', 129}, {u'ß', 225}, {u'ä', 132}, {u'Ä', 142}, {u'Ö', 153},
        {u'Ü', 154}, {u'é', 130}, {u'A', 65},  {u'§', 245}, {u'│', 179},
    };
    for (const auto& c : cases) {
        const QByteArray b = toCp850(QString(QChar(c.c)));
        ASSERT_EQ(b.size(), 1);
        // The cast matters where char is signed: the byte 148 for ö would otherwise compare as
        // -108.
        EXPECT_EQ(static_cast<unsigned char>(b[0]), c.byte) << int(c.c);
        EXPECT_EQ(fromCp850(b), QString(QChar(c.c)));
    }
    EXPECT_EQ(charToOem(QStringLiteral("Grüße")), toCp850(QStringLiteral("Grüße")));
}

TEST(CodePage, Cp1252RoundTrip) {
    const QString text = QStringLiteral("Österreich");
    const QByteArray b = toCp1252(text);
    EXPECT_EQ(b, QByteArray("\xD6sterreich"));
    EXPECT_EQ(fromCp1252(b), text);
    EXPECT_EQ(toCp1252(QStringLiteral("5 €")), QByteArray("5 \x80"));
    EXPECT_EQ(toCp1252(QStringLiteral("„Zitat“")), QByteArray("\x84Zitat\x93"));
}

TEST(CodePage, EveryByteSurvivesBothWays) {
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
    // Windows-1252 assigns no printable character to bytes such as 0x81; they still need distinct
    // codes in between, or the way back would lose them.
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(toCp850(fromCp850(all)), all);
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toCp1252(QStringLiteral("a\u4E00b")), QByteArray("a?b"));
    EXPECT_EQ(toCp850(QStringLiteral("5 €")), QByteArray("5 ?"));  // no euro sign in code page 850
    EXPECT_EQ(toCp1252(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));  // one "?" per character
    EXPECT_EQ(toCp850(QString(QChar(0xD800))), QByteArray("?"));                 // a lone surrogate
}

TEST(FixedText, PadsCutsAndTrims) {
    char field[6];
    putFixedText(field, 6, QStringLiteral("Köln"));
    EXPECT_EQ(0, std::memcmp(field, "K\xF6ln  ", 6));
    EXPECT_EQ(getFixedText(field, 6), QStringLiteral("Köln  "));
    EXPECT_EQ(getTrimmedText(field, 6), QStringLiteral("Köln"));

    putFixedText(field, 6, QStringLiteral("Mönchengladbach"));
    EXPECT_EQ(0, std::memcmp(field, "M\xF6nche", 6));

    putFixed(field, QString());
    EXPECT_EQ(0, std::memcmp(field, "      ", 6));
    EXPECT_EQ(getTrimmedText(field, 6), QString());

    // Trailing blanks and NULs both go, while the blank between a and b stays.
    const char withNuls[6] = {'a', ' ', 'b', ' ', '\0', '\0'};
    EXPECT_EQ(getTrimmedText(withNuls, 6), QStringLiteral("a b"));
    EXPECT_EQ(getFixed(withNuls).size(), 6);
}

TEST(FixedText, WritesNothingOutsideTheField) {
    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    // Starting at buf + 1 leaves X bytes on both sides, so a write before the field or a
    // terminator after it would show.
    putFixedText(buf + 1, 3, QStringLiteral("abcdef"));
    EXPECT_EQ(0, std::memcmp(buf, "XabcXXXX", 8));
    putFixedText(buf + 1, 0, QStringLiteral("z"));
    putFixedText(buf + 1, -4, QStringLiteral("z"));
    EXPECT_EQ(0, std::memcmp(buf, "XabcXXXX", 8));
    EXPECT_EQ(getFixedText(buf, 0), QString());
}
