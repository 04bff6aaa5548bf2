/*
 * Feeds inputs one by one into a work queue and checks that the results come back in input order
 * on the calling thread. The parameterised tests run twice: thread() yields the fixture's scan
 * thread or null, and null makes the calling thread do the work itself. Results are taken during
 * add() or in finish(), so the tests look at what was taken after both, and after leaving without
 * finish().
 */
#include "ledger/reports/ordered_work.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ledger {
namespace {

struct WayCase {
    const char* name;
    bool onThread;  // on a scan thread of the test's own, or on the calling thread
};

class OrderedWorkTest : public ::testing::TestWithParam<WayCase> {
protected:
    ScanThread* thread() { return GetParam().onThread ? &scanThread : nullptr; }
    ScanThread scanThread;
};

// Uneven work, so that a later input can end before an earlier one.
int slowSquare(int& n) {
    // volatile keeps the compiler from dropping the loop. Input 4 spins 8000 times and input 5 not
    // at all, so 5 can be ready first.
    volatile int spin = 0;
    for (int i = 0; i < (n % 5) * 2000; ++i) spin = spin + 1;
    return n * n;
}

TEST_P(OrderedWorkTest, TakesEveryResultInOrderOnTheCallingThreadHoldingFewAtATime) {
    const auto caller = std::this_thread::get_id();
    std::vector<int> taken;
    bool elsewhere = false;
    OrderedWork<int, int> work(
        slowSquare,
        [&](int& n, int& square) {
            elsewhere |= std::this_thread::get_id() != caller;
            EXPECT_EQ(square, n * n);
            taken.push_back(n);
        },
        thread());
    constexpr int kInputs = 200;
    for (int n = 0; n < kInputs; ++n) {
        work.add(n);
        // n + 1 inputs have been added by now, so the difference is the number still held.
        EXPECT_LE(n + 1 - int(taken.size()), 16) << "after input " << n;
    }
    work.finish();
    EXPECT_FALSE(elsewhere);
    ASSERT_EQ(taken.size(), size_t(kInputs));
    for (int n = 0; n < kInputs; ++n) EXPECT_EQ(taken[n], n);
}

TEST_P(OrderedWorkTest, ThrowsWhatTheWorkThrewWhereItsResultWouldBeTaken) {
    std::vector<int> taken;
    const auto run = [&] {
        OrderedWork<int, std::unique_ptr<int>> work(
            [](int& n) {
                // Results 0 to 4 must still be taken first. The exception may surface from add()
                // or finish(), so the whole run sits inside the try.
                if (n == 5) throw std::runtime_error("input 5");
                return std::make_unique<int>(n);
            },
            [&](int&, std::unique_ptr<int>& result) { taken.push_back(*result); }, thread());
        for (int n = 0; n < 40; ++n) work.add(n);
        work.finish();
    };
    try {
        run();
        FAIL() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "input 5");
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Dropping the work mid-way waits for what the thread runs and leaves the rest undone.
TEST_P(OrderedWorkTest, DropsTheResultsNotTakenWhenLeftEarly) {
    int taken = 0;
    {
        OrderedWork<int, int> work(
            slowSquare, [&](int&, int&) { ++taken; }, thread());
        for (int n = 0; n < 10; ++n) work.add(n);
    }
    // Inline, add() has taken each result already; on the thread, ten inputs are too few for add()
    // to take one.
    EXPECT_EQ(taken, GetParam().onThread ? 0 : 10);
}

INSTANTIATE_TEST_SUITE_P(Ways, OrderedWorkTest,
                         ::testing::Values(WayCase{"inline", false}, WayCase{"one_thread", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger
