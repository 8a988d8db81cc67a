#include "core/cast_odds.h"
#include "counter/quenlark_counter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <set>

namespace {

TEST(Counter, ValuesStayBelowTheRejectionBoundThroughoutAndOutsideItsLife)
{
    // Before StartCount, during, and after EndCount: always a good value.
    std::set<int32_t> seen;
    for (int phase = 0; phase < 3; ++phase) {
        if (phase == 1)
            StartCount();
        if (phase == 2)
            EndCount();
        for (int i = 0; i < 5000; ++i) {
            const int32_t value = ReadCount();
            ASSERT_GE(value, 0);
            ASSERT_LT(value, 2147000000);
            seen.insert(value);
        }
    }
    EXPECT_GT(seen.size(), 14990u); // a stuck or repeating source would show here
}

// A coarse fairness check on the coin reduction: each of the 16 low-bit
// patterns must be hit about equally. The bound is ten standard deviations, so
// a fair source fails it practically never while a biased one cannot pass.
TEST(Counter, LowBitsAreEvenlySpread)
{
    constexpr int kDraws = 1600000;
    std::array<int, 16> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(ReadCount() & 15)];
    const double expected = kDraws / 16.0;
    const double sigma = std::sqrt(expected * (15.0 / 16.0));
    for (int low = 0; low < 16; ++low)
        EXPECT_NEAR(counts[static_cast<std::size_t>(low)], expected, 10 * sigma) << low;
}

} // namespace

TEST(Counter, AForkedChildDrawsValuesOfItsOwn)
{
    StartCount();
    ReadCount(); // the pool is filled and in use when the process forks
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::array<int32_t, 8> values{};
        for (auto& value : values)
            value = ReadCount();
        const bool written = write(pipeFds[1], values.data(), sizeof values) == static_cast<ssize_t>(sizeof values);
        _exit(written ? 0 : 1);
    }
    std::array<int32_t, 8> parent{};
    for (auto& value : parent)
        value = ReadCount();
    std::array<int32_t, 8> fromChild{};
    ASSERT_EQ(read(pipeFds[0], fromChild.data(), sizeof fromChild), static_cast<ssize_t>(sizeof fromChild));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    close(pipeFds[1]);
    EXPECT_NE(parent, fromChild);
    EndCount();
}
