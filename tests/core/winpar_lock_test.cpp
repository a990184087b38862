// The lock that program copies sharing the data folder take around open-change-write of WINPAR.DAT.
#include <gtest/gtest.h>

#include "core/state.h"
#include "core/winpar.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;

namespace {

// The destructor body closes WINPAR.DAT while tp still exists, since members are destroyed after
// it. A test that stops at a failed ASSERT therefore leaves no lock held for the next one.
struct WinParLock : ::testing::Test {
    ~WinParLock() override { core::CloseWinPar(); }
    QString lockPath() const { return test::dataPath(QStringLiteral("WINPAR.LCK")); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(WinParLock, HeldFromOpenToCloseAndTakenOnce) {
    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    ASSERT_TRUE(core::OpenWinPar());
    EXPECT_TRUE(tp.fileLocks().heldHere(lockPath()));
    // Opening an open file succeeds without asking for the lock again, which the attempt count of
    // 1 below confirms.
    ASSERT_TRUE(core::OpenWinPar());
    core::state().WinParRecord.RunWeeks1 = 5;
    ASSERT_TRUE(core::WriteWinPar());
    EXPECT_TRUE(tp.fileLocks().heldHere(lockPath()));
    core::CloseWinPar();
    EXPECT_FALSE(tp.fileLocks().heldHere(lockPath()));
    EXPECT_EQ(tp.fileLocks().attempts().size(), 1u) << "an open file keeps its lock";
    EXPECT_EQ(test::readWinPar().RunWeeks1, 5);
}

TEST_F(WinParLock, HeldByAnotherCopyGivesAShortTryAndTheWorkGoesOnUnserialised) {
    core::WinParRecord r = test::repairedWinParRecord();
    r.RunWeeks1 = 7;
    ASSERT_TRUE(test::writeWinPar(r));
    // From here the fake refuses the lock for this path, as if another program copy held it.
    tp.fileLocks().setHeldByOther(lockPath(), true);

    ASSERT_TRUE(core::OpenWinPar()) << "no message: the file is used without the lock";
    EXPECT_EQ(core::state().WinParRecord.RunWeeks1, 7);
    // One refused attempt is enough: the open goes on without a retry loop, and the limits below
    // keep its wait above 0 and at most 500 ms.
    ASSERT_EQ(tp.fileLocks().attempts().size(), 1u);
    const auto& attempt = tp.fileLocks().attempts()[0];
    EXPECT_EQ(attempt.path, lockPath());
    EXPECT_FALSE(attempt.granted);
    EXPECT_GT(attempt.timeoutMs, 0);
    EXPECT_LE(attempt.timeoutMs, 500) << "the GUI thread never waits for seconds";
    core::state().WinParRecord.RunWeeks1 = 8;
    // The write must reach the file although the lock was refused.
    ASSERT_TRUE(core::WriteWinPar());
    core::CloseWinPar();
    EXPECT_EQ(test::readWinPar().RunWeeks1, 8);
    EXPECT_FALSE(tp.fileLocks().heldHere(lockPath()));

    // Once the other copy has let go, the next open takes the lock again.
    tp.fileLocks().setHeldByOther(lockPath(), false);
    ASSERT_TRUE(core::OpenWinPar());
    EXPECT_TRUE(tp.fileLocks().heldHere(lockPath()));
    EXPECT_TRUE(tp.fileLocks().attempts().back().granted);
}
