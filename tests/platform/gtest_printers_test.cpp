// A failed comparison of Qt texts shows the texts.
#include <gtest/gtest.h>

#include <QStringList>

TEST(GtestPrinters, ShowQtTextsReadably) {
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("Grüße \"A\\B\"\r\n")),
              "\"Grüße \\\"A\\\\B\\\"\\u000d\\u000a\"");
    // The length 8 is needed because of the zero byte: built from the pointer alone, the array
    // would end after the "r" and lose the quote.
    EXPECT_EQ(::testing::PrintToString(QByteArray("M\xfcller\0\"", 8)), "\"M\\xfcller\\x00\\\"\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("Lotto"), QStringLiteral("Toto")}),
              "{ \"Lotto\", \"Toto\" }");
}
