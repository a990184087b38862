// A service slot left empty is a wiring fault that fails loudly; the wired program fills them all.
#include "core/slots.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/packed.h"
#include "core/state.h"
#include "runtime/program_error.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

namespace numaris {
namespace {

// Each case sets one hook to null and then makes the call that needs it. The error must carry
// number 51 and the slot's name as its source.
TEST(Slots, AnEmptyServiceRaisesInternalErrorNamingTheSlot) {
    struct Case {
        const char* slot;
        std::function<void()> empty;
        std::function<void()> call;
    } const cases[] = {
        {"SystemSize", [] { core::gameHooks().SystemSize = nullptr; }, [] { core::SelectSystem(0); }},
        {"SetSpielformFlags", [] { core::gameHooks().SetSpielformFlags = nullptr; },
         [] { core::SelectGameType(0); }},
        {"FormatTipRowText", [] { core::packedHooks().FormatTipRowText = nullptr; },
         [] { core::ReportBadNumbers(0, 1, 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        test::TestPlatform tp;
        test::enterCountry(1);
        // The country and game form are entered while the slot is still filled, so the error
        // caught below belongs to c.call().
        core::SelectGameForm(1, 1);
        c.empty();
        try {
            c.call();
            // Reached when the call returns normally, so a null slot that is quietly passed over
            // fails the test.
            ADD_FAILURE() << "the empty slot was skipped";
        } catch (const rt::ProgramError& e) {
            EXPECT_EQ(e.number(), 51);
            EXPECT_EQ(e.source(), QLatin1String(c.slot));
        }
        EXPECT_TRUE(tp.interaction().asked().empty());
    }
}

TEST(Slots, TheWiredProgramCallsTheServices) {
    test::TestPlatform tp;
    test::enterCountry(1);
    core::SelectGameForm(1, 1);
    EXPECT_NO_THROW(core::SelectSystem(0));
    // Position 0 goes in and SystemIndex comes out as 1, so the index counts from 1.
    EXPECT_EQ(core::state().SystemIndex, 1);
    EXPECT_TRUE(tp.interaction().asked().empty());
}

}  // namespace
}  // namespace numaris
