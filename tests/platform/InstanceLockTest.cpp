/*
 * Tests InstanceLock's slots per folder: Acquire succeeds until the given count is held, Release
 * frees one, and an unusable folder still grants the lock.
 */
#include <gtest/gtest.h>

#include "platform/InstanceLock.h"
#include "support/TempDir.h"

TEST(InstanceLock, EachCopyTakesOneOfTheSlotsAndFreesItWhenDone) {
    TempDir dir;
    InstanceLock first, second, third;
    EXPECT_TRUE(first.Acquire(dir.Path(), 2));
    EXPECT_TRUE(second.Acquire(dir.Path(), 2));
    // Both slots of 2 are held, so a third copy is refused until one is released.
    EXPECT_FALSE(third.Acquire(dir.Path(), 2));
    first.Release();
    EXPECT_TRUE(third.Acquire(dir.Path(), 2));
}

TEST(InstanceLock, AFolderThatCannotBeUsedNeverLocksThePlayerOut) {
    InstanceLock lock;
    EXPECT_TRUE(lock.Acquire("", 1));
    EXPECT_TRUE(lock.Acquire("/proc/no-such-folder/", 1));
}
