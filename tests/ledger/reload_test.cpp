/*
 * Runs three states of the file Z01, readable, missing and unreadable, through
 * selectAccountBalance and compares the shown text, the status and the content left behind. Each
 * case has a fresh in-memory directory, so no write carries over.
 */
#include "ledger/reload.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace ledger {
namespace {

// Only a balance file that does not exist is written with 0 when its account is chosen.
TEST(AccountBalance, ZeroGoesOnlyIntoAMissingFile) {
    const struct {
        const char* name;
        std::optional<QByteArray> before;
        bool unreadable;
        const char* shown;
        QByteArray after;
        bool ok;
    } cases[] = {
        {"readable", " 1200 \r\n", false, "1200", " 1200 \r\n", true},
        {"missing", std::nullopt, false, "0", " 0 \r\n", true},
        {"unreadable", " 1200 \r\n", true, "0", " 1200 \r\n", false},
    };
    for (const auto& c : cases) {
        support::MemoryDataDir data;
        if (c.before) data.file("Z01") = *c.before;
        // The file still exists but cannot be read: the 0 shown must come with a failed status,
        // and the stored 1200 must survive.
        if (c.unreadable) data.fs.unreadable.insert(data.dir.path("Z01"));
        const AccountBalance balance = selectAccountBalance(data.dir, "01");
        EXPECT_EQ(balance.text, c.shown) << c.name;
        EXPECT_EQ(balance.status.ok, c.ok) << c.name;
        EXPECT_EQ(data.file("Z01"), c.after) << c.name;
    }
}

}  // namespace
}  // namespace ledger
