/*
 * Checks the packing of numbers into text, one or two bytes each, and the unpacking that validates
 * what it reads. Simple encode and decode round trips come first, then whole arrays and tickets,
 * then texts with bad numbers. A bad game or draw raises a notice, and the scripted answer decides
 * whether unpacking clears it and goes on or stops. Results land in the shared core state, mainly
 * TicketRows, so the tests that touch it create a TestPlatform first and set the week, the number
 * range and the games per ticket before they unpack.
 */
#include "core/packed.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "core/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

// Builds packed text from plain byte values, so that test data can hold codes with no printable
// character.
QString chars(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes) s += rt::Chr(c);
    return s;
}

// The reverse of chars(): comparing lists of codes makes a failed check print numbers instead of
// unreadable text.
std::vector<int> codes(const QString& s) {
    std::vector<int> out;
    for (QChar c : s) out.push_back(rt::Asc(QString(c)));
    return out;
}

// The digits are text and the week is padded to two characters, which is why the expected notices
// have two blanks in "Woche  6/97".
void setWeek6Of97() {
    state().CurrentWeekDigits = QStringLiteral(" 6");
    state().CurrentYearDigits = QStringLiteral("97");
}

// Collects one game, which is a column of TicketRows: the row is the position 1 to 6. Slot 0 of
// the result stays 0. The rows must already exist, because the indexing does not check for them.
std::array<int16_t, 7> gameOf(int game) {
    std::array<int16_t, 7> g{};
    for (int p = 1; p <= 6; ++p)
        g[static_cast<size_t>(p)] = state().TicketRows[static_cast<size_t>(p)][static_cast<size_t>(game)];
    return g;
}

const QString kBad = QStringLiteral("Unzulässige");

}  // namespace

TEST(Packed, EncodesLowByteFirst) {
    struct Case {
        int16_t width;
        int16_t value;
        std::vector<int> codes;
    };
    // Worked values: 500 is 244 + 1 * 256, so 244 comes first. -25201 is stored as 65536 - 25201 =
    // 40335, or 0x9D8F, giving 0x8F and then 0x9D. With width 1 only the low byte of 300 is kept,
    // 300 - 256 = 44.
    const Case cases[] = {{1, 49, {49}},   {2, 500, {244, 1}},     {2, -1, {255, 255}},
                          {1, 250, {250}}, {2, 32767, {255, 127}}, {2, -32768, {0, 128}},
                          {1, 129, {129}}, {1, 128, {128}},        {2, -25201, {0x8F, 0x9D}},
                          {1, 300, {44}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << " value " << c.value);
        const QString text = core::EncodeNumber(c.width, c.value);
        EXPECT_EQ(codes(text), c.codes);
        // One byte decodes as unsigned, 0 to 255, while two bytes decode as a signed 16-bit
        // number.
        const int16_t back = c.width == 1 ? static_cast<int16_t>(c.value & 0xFF) : c.value;
        EXPECT_EQ(core::DecodeNumber(text, c.width), back);
        EXPECT_EQ(core::DecodeLongNumber(text, c.width), back);
    }
    EXPECT_EQ(codes(core::EncodeLongNumber(2, 500)), (std::vector<int>{244, 1}));
    // A long that does not fit is limited to 32767, not cut to its low bytes, which would give
    // 70000 - 65536 = 4464.
    EXPECT_EQ(core::DecodeNumber(core::EncodeLongNumber(2, 70000), 2), 32767);
    EXPECT_EQ(core::DecodeNumber(QString(), 2), 0);
    // A text shorter than the width is read as if the missing high byte were 0.
    EXPECT_EQ(core::DecodeNumber(QStringLiteral("A"), 2), 65);
    EXPECT_EQ(core::DecodeNumber(chars({255, 255}), 2), -1);
}

TEST(Packed, SmallTextHelpers) {
    EXPECT_EQ(core::HexPad(255, 4), QStringLiteral("00FF"));
    // The width is a minimum: longer values are not cut. A negative number shows its 16-bit
    // pattern, so -1 gives four digits although two were asked for.
    EXPECT_EQ(core::HexPad(-1, 2), QStringLiteral("FFFF"));
    EXPECT_EQ(core::HexPad(0x12345, 2), QStringLiteral("12345"));
    EXPECT_EQ(core::HexPad(0, 3), QStringLiteral("000"));
    // The answers are -1 for true and 0 for false. A first text that is empty or all blanks counts
    // as a match for whatever the second holds.
    EXPECT_EQ(core::IsBlankOrSame(QString(), QStringLiteral("x")), -1);
    EXPECT_EQ(core::IsBlankOrSame(QStringLiteral("   "), QStringLiteral("x")), -1);
    EXPECT_EQ(core::IsBlankOrSame(QStringLiteral("ab"), QStringLiteral("ab")), -1);
    EXPECT_EQ(core::IsBlankOrSame(QStringLiteral("ab"), QStringLiteral("ac")), 0);
}

TEST(Packed, PacksArraysAndTicketsInOrder) {
    test::TestPlatform tp;
    // Slot 0 is not packed; counting starts at index 1, so a count of 3 takes 3, 500 and -1.
    const std::array<int16_t, 4> a{0, 3, 500, -1};
    EXPECT_EQ(codes(core::PackIntArray(a, 3, 2)), (std::vector<int>{3, 0, 244, 1, 255, 255}));
    EXPECT_EQ(codes(core::PackIntArray(a, 2, 1)), (std::vector<int>{3, 244}));
    const std::array<int32_t, 3> l{0, 7, 100000};
    EXPECT_EQ(codes(core::PackLongArray(l, 2, 2)), (std::vector<int>{7, 0, 255, 127}));
    EXPECT_EQ(core::PackIntArray(a, 9, 1).size(), 3);  // never past the array

    state().GamesPerTicket = 2;
    // Rows are positions and columns are games, but the packed text holds game 1 complete before
    // game 2 begins.
    core::TipRows rows(7);
    for (int p = 1; p <= 6; ++p) {
        rows[static_cast<size_t>(p)][1] = static_cast<int16_t>(p);
        rows[static_cast<size_t>(p)][2] = static_cast<int16_t>(40 + p);
    }
    const QString packed = core::PackTipArray(rows, 6, 1);
    EXPECT_EQ(codes(packed), (std::vector<int>{1, 2, 3, 4, 5, 6, 41, 42, 43, 44, 45, 46}));

    // The target starts without rows, so the unpacking has to size it before the checks below may
    // index it.
    core::TipRows back;
    core::UnpackTipNumbers(packed, back, 6, 1);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(back[static_cast<size_t>(p)][1], p);
        EXPECT_EQ(back[static_cast<size_t>(p)][2], 40 + p);
    }
}

TEST(Packed, OnlyTheBadGameIsReportedAndCleared) {
    test::TestPlatform tp;
    setWeek6Of97();
    state().GamesPerTicket = 3;
    // Three games of six one-byte numbers. Game 2 takes codes 7 to 12 of the text, and its fifth
    // number, 50, is the bad one.
    const QString text = chars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50, 12, 13, 14, 15, 16, 17, 18});
    // The last argument is the scripted answer as a button index: 0 is "&Ok", which clears the bad
    // game and goes on to the next.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Unzulässige Spielzahlen in Woche  6/97, Spiel 2!"), 0);
    core::UnpackTipNumbers(text, state().TicketRows, 6, 1);
    EXPECT_EQ(gameOf(1), (std::array<int16_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(gameOf(2), (std::array<int16_t, 7>{}));
    EXPECT_EQ(gameOf(3), (std::array<int16_t, 7>{0, 13, 14, 15, 16, 17, 18}));
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    const platform::Prompt& p = tp.interaction().asked()[0];
    EXPECT_EQ(p.lines, (QStringList{QStringLiteral("Unzulässige Spielzahlen in Woche  6/97, Spiel 2!"),
                                    QStringLiteral(" 7, 8, 9,10,50,12"),
                                    QStringLiteral("Bitte Spielzahlen korrrigieren")}));
    EXPECT_EQ(p.buttons, (QStringList{QStringLiteral("&Ok"), QStringLiteral("&Abbrechen")}));
}

TEST(Packed, CancelStopsTheUnpackingAtTheBadGame) {
    test::TestPlatform tp;
    setWeek6Of97();
    state().GamesPerTicket = 3;
    state().TicketRows.assign(7, {});
    // The 77s mark game 3, so the check below can tell "not touched" from "cleared to 0".
    for (int p = 1; p <= 6; ++p) state().TicketRows[static_cast<size_t>(p)][3] = 77;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), kBad, 1);
    core::UnpackTipNumbers(chars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99, 13, 14, 15, 16, 17, 18}),
                           state().TicketRows, 6, 1);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_EQ(gameOf(2), (std::array<int16_t, 7>{0, 7, 8, 9, 10, 11, 99}));  // left as read
    EXPECT_EQ(gameOf(3), (std::array<int16_t, 7>{0, 77, 77, 77, 77, 77, 77}));
}

TEST(Packed, StandardGamesDecodeOnlyFilledGames) {
    test::TestPlatform tp;
    core::state().StandardGameMode = true;
    state().GamesPerTicket = 2;
    // FilledGames counts games from 1. The skipped game reads as zeros, not as its filler.
    state().FilledGames[1] = 1;
    state().FilledGames[2] = 0;
    // Game 2 holds out-of-range filler but is not filled: it is skipped without a notice.
    core::UnpackTipNumbers(chars({1, 2, 3, 4, 5, 6, 250, 250, 250, 250, 250, 250}), state().TicketRows, 6, 1);
    EXPECT_EQ(gameOf(1), (std::array<int16_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(gameOf(2), (std::array<int16_t, 7>{}));
}

TEST(Packed, DrawChecks) {
    struct Case {
        const char* name;
        std::vector<int> field;
        int16_t commandId;
        bool bad;
    };
    // Only the seventh number, the Zusatzzahl, may be 0. The last two rows hold the same in-range
    // bytes, 32 being the code of a blank, so CommandId alone decides whether the draw is
    // rejected.
    const Case cases[] = {
        {"valid draw", {3, 12, 17, 25, 33, 49, 8}, 4001, false},
        {"Zusatzzahl 0 accepted", {3, 12, 17, 25, 33, 49, 0}, 4001, false},
        {"a 0 among the numbers", {3, 0, 17, 25, 33, 49, 8}, 4001, true},
        {"above the range", {3, 12, 17, 25, 33, 50, 8}, 4001, true},
        {"seven fillers", {250, 250, 250, 250, 250, 250, 250}, 4001, true},
        {"blank start during a command", {32, 32, 17, 25, 33, 44, 8}, 4001, true},
        {"blank start outside a command", {32, 32, 17, 25, 33, 44, 8}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestPlatform tp;
        setWeek6Of97();
        state().HighestNumber = 49;
        core::state().CommandId = c.commandId;
        core::state().DrawEvaluationMode = true;
        if (c.bad)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QStringLiteral("Unzulässige Ziehungszahlen in Woche  6/97!"), 0);
        QString text;
        for (int code : c.field) text += rt::Chr(code);
        std::array<int16_t, 8> draw{};
        core::UnpackDrawNumbers(text, draw, 7, 1, true);
        if (c.bad) {
            for (int i = 1; i <= 6; ++i) {
                // After "&Ok" the six numbers are cleared in the draw but kept as read in column 1
                // of TicketRows. The seventh stays in the draw.
                EXPECT_EQ(draw[static_cast<size_t>(i)], 0);
                EXPECT_EQ(state().TicketRows[static_cast<size_t>(i)][1], c.field[static_cast<size_t>(i - 1)]);
            }
            EXPECT_EQ(draw[7], c.field[6]);
            ASSERT_EQ(tp.interaction().asked().size(), 1u);
            EXPECT_EQ(tp.interaction().asked()[0].lines.value(2),
                      QStringLiteral("Bitte Ziehungszahlen korrrigieren"));
        } else {
            for (int i = 1; i <= 7; ++i)
                EXPECT_EQ(draw[static_cast<size_t>(i)], c.field[static_cast<size_t>(i - 1)]);
        }
        EXPECT_TRUE(core::state().DrawEvaluationMode);  // switched off only for the notice
    }

    test::TestPlatform tp;
    std::array<int32_t, 8> wide{};
    // With checking off, no notice comes up, and two bytes of 255 widen to -1 in the 32-bit
    // target.
    core::UnpackNumbers32(chars({244, 1, 255, 255}), wide, 2, 2, false);
    EXPECT_EQ(wide[1], 500);
    EXPECT_EQ(wide[2], -1);
}

TEST(Packed, NoticeText) {
    test::TestPlatform tp;
    setWeek6Of97();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Unzulässige Spielzahlen in Woche  6/97, Spiel 3!"), 0);
    // The first argument picks the wording: 0 speaks of a ticket's game and names it, 1 speaks of
    // the drawn numbers.
    core::ReportBadNumbers(0, 3, 6);

    state().DoubleDrawGame = true;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Unzulässige Ziehungszahlen in Woche  6/97 in ZIEHUNG A!"),
                                   0);
    core::ReportBadNumbers(1, 1, 6);
    state().AustriaActive = true;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("in RUNDE A!"), 0);
    core::ReportBadNumbers(1, 1, 6);

    // The slip printing's row text replaces the default one.
    core::packedHooks().FormatTipRowText = [](int16_t game, int16_t count) {
        return QStringLiteral("Spiel %1 mit %2 Zahlen").arg(game).arg(count);
    };
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Spiel 2 mit 6 Zahlen"), 0);
    core::ReportBadNumbers(0, 2, 6);
    // The hook is global, so it is removed here; otherwise later notices would carry this test's
    // text.
    core::packedHooks().FormatTipRowText = nullptr;
}

TEST(Packed, DecodingArbitraryTextsStaysInBounds) {
    test::TestPlatform tp;
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    std::mt19937 gen(99);
    state().HighestNumber = 255;  // width 1 never reports then
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int k = static_cast<int>(gen() % 40); k > 0; --k) text += rt::Chr(static_cast<int>(gen() % 256));
        const auto width = static_cast<int16_t>(gen() % 4);
        const int16_t v = core::DecodeNumber(text, width);
        // Widths 0 and 3 are tried on purpose. Only width 2 may give a negative number.
        if (width != 2) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 255);
        }
        EXPECT_EQ(core::DecodeNumber(core::EncodeNumber(2, v), 2), v);

        std::vector<int16_t> small(static_cast<size_t>(gen() % 5));
        // The array has 0 to 4 slots while the count runs from -5 to 54. The cast to int comes
        // before the subtraction, because an unsigned 3 - 5 would wrap round to a huge number.
        core::UnpackDrawNumbers(text, small, static_cast<int>(gen() % 60) - 5, width, false);
        state().GamesPerTicket = static_cast<int16_t>(static_cast<int>(gen() % 30) - 5);
        core::UnpackTipNumbers(text, state().TicketRows, static_cast<int>(gen() % 50), 1);
        (void)core::PackTipArray(state().TicketRows, static_cast<int>(gen() % 60), width);
    }
}
