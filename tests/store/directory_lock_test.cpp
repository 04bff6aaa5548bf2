/*
 * Checks that a data directory has one lock holder at a time, that a refused lock can tell the
 * holder's process id, and that a leftover lock file doesn't keep the next start out.
 */
#include "store/directory_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_data_dir.h"

namespace store {
namespace {

TEST(DirectoryLock, OneHolderAtATimeNamedByItsProcessId) {
    support::TempDataDir data;
    {
        const DirectoryLock first(data.prefix());
        ASSERT_TRUE(first.acquired());
        const DirectoryLock second(data.prefix());
        EXPECT_FALSE(second.acquired());
        EXPECT_EQ(second.holder(), long(::getpid()));
        EXPECT_TRUE(alreadyRunningMessage(second.holder()).contains(QString::number(::getpid())));
    }
    // Both earlier locks ended with their scope, so the directory is free again.
    const DirectoryLock later(data.prefix());
    EXPECT_TRUE(later.acquired());
}

TEST(DirectoryLock, TakesOverTheFileACrashLeft) {
    support::TempDataDir data;
    data.write("mozura.lock", "999999999\n");
    const DirectoryLock lock(data.prefix());
    // The file alone doesn't count as a holder; its old id gives way to this process's.
    EXPECT_TRUE(lock.acquired());
    EXPECT_EQ(data.read("mozura.lock"), QByteArray::number(::getpid()) + "\n");
}

}  // namespace
}  // namespace store
