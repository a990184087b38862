// Random texts to the row-count parser, the type text and the lock-letter rules: nothing may read
// outside a text (the sanitizer build runs this too), and the simple invariants hold.
#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "support/test_platform.h"
#include "systems/own_system_names.h"

using namespace numaris;

namespace {

QString anyText(std::mt19937& rng) {
    static const char16_t alphabet[] = u"0123456789.,-+ eE@\\_ADEHLPSTZXaz\u00e4";
    std::uniform_int_distribution<int> len(0, 24);
    std::uniform_int_distribution<int> pick(0, int(std::size(alphabet)) - 2);
    QString t;
    for (int i = len(rng); i > 0; --i) t += QChar(alphabet[pick(rng)]);
    return t;
}

TEST(OwnSystemFuzz, ParserTypeTextAndLockLetters) {
    test::TestPlatform tp;
    core::state().ThousandsSeparator = u'.';
    std::mt19937 rng(24);
    std::uniform_int_distribution<int> pos(-2, 30);
    for (int i = 0; i < 20000; ++i) {
        const QString t = anyText(rng);
        EXPECT_GE(systems::ParseRowCount(t), 0) << t.toStdString();
        QString type = t;
        systems::TypeTextDisplay(type);
        EXPECT_FALSE(type.isEmpty());
        const int p = pos(rng);
        const QString locked = systems::lockLetterName(t, p, true);
        if (p >= 1 && p <= t.size()) {
            ASSERT_EQ(locked.size(), t.size());
            EXPECT_TRUE(systems::isLockedAt(locked, p));
            EXPECT_FALSE(systems::isLockedAt(systems::lockLetterName(locked, p, false), p));
        } else {
            EXPECT_TRUE(locked.isEmpty());
        }
        int16_t lockPos = 0;
        systems::ClassifyListedSystem(t, lockPos);
        EXPECT_GE(lockPos, 0);
        (void)systems::generatedSystemName(t);
    }
}

}  // namespace
