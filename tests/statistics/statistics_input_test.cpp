/*
 * Drives a StatisticsInput with keys and clicks and checks its selection, cell texts, page and
 * outcome. An input starts with begin(), which takes both value lists; the first page edits the
 * frequencies, OK moves on to the gaps, and a second OK ends the input. The test platform answers
 * the messages, so an expected one is queued before the key or click that raises it.
 */
#include "statistics/statistics_input.h"

#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "support/test_platform.h"

using namespace numaris;
using statistics::StatisticsInput;

namespace {

// Index 0 stays unused so that number n sits at index n: values(100) holds 101 to 149.
std::vector<int32_t> values(int32_t base) {
    std::vector<int32_t> v(50, 0);
    for (int i = 1; i <= 49; ++i) v[static_cast<size_t>(i)] = base + i;
    return v;
}

// 49 numbers in rows of 7; cell 1 starts with frequency 101 and gap 1.
StatisticsInput input49() {
    StatisticsInput in;
    in.begin(49, 7, values(100), values(0), false);
    return in;
}

// Takes digits only, since the key code is worked out from the distance to '0'.
void type(StatisticsInput& in, const QString& digits) {
    for (QChar d : digits) in.key(Qt::Key_0 + (d.unicode() - u'0'), QString(d));
}

}  // namespace

TEST(StatisticsInput, TheNumberEntrySelectsACell) {
    test::TestPlatform tp;
    StatisticsInput in = input49();
    EXPECT_EQ(in.selected(), 1);
    in.clickNumberEntry();
    type(in, QStringLiteral("42"));
    // Two digits complete an entry. A single 5 could still become a longer number, so selected()
    // stays 0 until Return.
    EXPECT_EQ(in.selected(), 42) << "without Enter";
    in.clickNumberEntry();
    type(in, QStringLiteral("5"));
    EXPECT_EQ(in.selected(), 0);
    in.key(Qt::Key_Return);
    EXPECT_EQ(in.selected(), 5);
    in.clickNumberEntry();
    // The last argument is the button used as the answer: 0 for OK, 1 for Abbrechen.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Zahl muss zwischen '1' und' 49' sein!"), 0);
    type(in, QStringLiteral("50"));
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(in.selected(), 0);
    type(in, QStringLiteral("7"));  // OK: the next digit starts a new number
    in.key(Qt::Key_Return);
    EXPECT_EQ(in.selected(), 7);
    // Abbrechen at the error ends the input as Esc.
    in.clickNumberEntry();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString(), 1);
    type(in, QStringLiteral("99"));
    EXPECT_EQ(in.outcome(), StatisticsInput::Outcome::Escape);
}

TEST(StatisticsInput, NavigationWrapsInsideTheGrid) {
    test::TestPlatform tp;
    StatisticsInput in = input49();
    struct Case {
        int from, key, to;
    };
    // The bottom row holds 43 to 49. Right from 49 stays in that row and wraps to 43; down from 45
    // stays in column 3 and wraps to 3.
    const Case cases[] = {
        {49, Qt::Key_Right, 43}, {45, Qt::Key_Down, 3}, {3, Qt::Key_Up, 45},   {1, Qt::Key_Left, 7},
        {7, Qt::Key_Right, 1},   {8, Qt::Key_Left, 14}, {20, Qt::Key_Home, 1}, {20, Qt::Key_End, 49},
    };
    for (const Case& k : cases) EXPECT_EQ(in.navigate(k.from, k.key), k.to) << k.from << " " << k.key;
    // A last row that is not full: left from its first cell goes to the highest number, up from a
    // column the last row lacks to the row above it.
    StatisticsInput in45;
    // Rows of ten leave 41 to 45 in the last one, so column 8 ends at 38.
    in45.begin(45, 10, values(0), values(0), false);
    EXPECT_EQ(in45.navigate(41, Qt::Key_Left), 45);
    EXPECT_EQ(in45.navigate(45, Qt::Key_Right), 41);
    EXPECT_EQ(in45.navigate(8, Qt::Key_Up), 38);
    EXPECT_EQ(in45.navigate(38, Qt::Key_Down), 8);
}

TEST(StatisticsInput, ChangedValuesStayMarkedAndBadKeysBeep) {
    test::TestPlatform tp;
    StatisticsInput in = input49();
    EXPECT_EQ(in.cellText(1), QStringLiteral("101"));
    type(in, QStringLiteral("7"));  // the first digit replaces the value
    EXPECT_EQ(in.cellText(1), QStringLiteral("7"));
    // The cell is left before each check of its mark. The mark depends on the value given to
    // begin(), so entering 101 again removes it.
    in.key(Qt::Key_Right);
    EXPECT_TRUE(in.changed(1));
    in.key(Qt::Key_Left);
    type(in, QStringLiteral("101"));
    in.key(Qt::Key_Right);
    EXPECT_FALSE(in.changed(1)) << "back to its first value";
    // Two of the following keys beep, the letter and the fourth digit; Shift stays silent.
    const int before = tp.beeper().count();
    in.key(Qt::Key_A, QStringLiteral("a"));
    type(in, QStringLiteral("1234"));  // the fourth digit is refused
    EXPECT_EQ(in.cellText(2), QStringLiteral("123"));
    in.key(Qt::Key_Shift);
    EXPECT_EQ(tp.beeper().count(), before + 2);
    // Three strokes empty "123", so the next one finds nothing to remove.
    for (int i = 0; i < 3; ++i) in.key(Qt::Key_Backspace);
    in.key(Qt::Key_Backspace);
    EXPECT_EQ(tp.beeper().count(), before + 3) << "backspace on an empty text";
}

TEST(StatisticsInput, TwoPagesThenOkOrDelete) {
    test::TestPlatform tp;
    StatisticsInput in = input49();
    EXPECT_EQ(in.page(), 1);
    type(in, QStringLiteral("9"));
    // No Return or move comes before this click, so OK itself has to take over the 9. The second
    // page starts at cell 1 again, which is why 44 ends up in gap()[1].
    in.okClicked();
    EXPECT_EQ(in.page(), 2);
    EXPECT_EQ(in.title(),
              QString::fromUtf8("Häufigkeit in der die Zahlen hintereinander nicht gezogen wurden"));
    EXPECT_EQ(in.cellText(3), QStringLiteral("3"));
    type(in, QStringLiteral("44"));
    in.okClicked();
    EXPECT_EQ(in.outcome(), StatisticsInput::Outcome::Ok);
    EXPECT_EQ(in.frequency()[1], 9);
    EXPECT_EQ(in.frequency()[2], 102);
    EXPECT_EQ(in.gap()[1], 44);

    StatisticsInput del = input49();
    // Answer 1 is Nein and leaves the input open; answer 0 confirms and ends it with Delete.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8("Ziehungsstatistik löschen?"),
                                   1);
    del.deleteClicked();
    EXPECT_EQ(del.outcome(), StatisticsInput::Outcome::Open) << "Nein";
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString(), 0);
    del.deleteClicked();
    EXPECT_EQ(del.outcome(), StatisticsInput::Outcome::Delete);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST(StatisticsInput, RandomKeysStayInsideTheGrid) {
    test::TestPlatform tp;
    // The fixed seed repeats the same keys on each run, so a failing step can be reproduced.
    std::mt19937 random(11);
    const int keys[] = {Qt::Key_0,    Qt::Key_5,     Qt::Key_9,  Qt::Key_Backspace, Qt::Key_Return,
                        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,      Qt::Key_Home,
                        Qt::Key_End,  Qt::Key_A,     Qt::Key_F1, Qt::Key_Plus,      Qt::Key_Shift};
    for (int round = 0; round < 20; ++round) {
        StatisticsInput in = input49();
        for (int step = 0; step < 400; ++step) {
            const int k = keys[random() % std::size(keys)];
            // Yields cell numbers from -5 to 54, so some clicks aim outside 1 to 49.
            if (random() % 50 == 0) in.clickCell(static_cast<int>(random() % 60) - 5);
            // 0 means that no cell is selected, as during a number entry, where digits such as 99
            // would raise a message nobody queued.
            if (in.selected() == 0) {
                in.clickCell(1);  // keep error messages out of the loop
            }
            in.key(k, k >= Qt::Key_0 && k <= Qt::Key_9 ? QString(QChar(u'0' + (k - Qt::Key_0))) : QString());
            ASSERT_GE(in.selected(), 1);
            ASSERT_LE(in.selected(), 49);
            ASSERT_LE(in.cellText(in.selected()).size(), 3);
        }
    }
}
