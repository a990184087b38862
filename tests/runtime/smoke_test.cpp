/*
 * Checks that a data folder is set while tests run.
 */
#include <gtest/gtest.h>

#include "runtime/datapaths.h"

TEST(DataFolder, TestsRunInATemporaryFolder) { EXPECT_FALSE(numaris::rt::dataFolder().isEmpty()); }
