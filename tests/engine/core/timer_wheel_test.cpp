// The timer wheel hands out exactly the timers that are due, whatever the clock does: small
// steps, standing still, jumps past the wheel's turn; far, past, endless and dropped timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/timer_wheel.h"

namespace {

// Checks eng::TimerWheel against a plain list that is scanned in full at every step. Each step
// adds timers to both, now and then drops some from both, moves the clock, then compares the ids
// the wheel hands out with those the list calls due. An id is the timer's index in the list, so
// the list must only grow. Wheel and list are given this same tolerance, or they would disagree
// about a timer at the edge.
constexpr double kTolerance = 1e-9;

struct Timer {
    double at = 0.0;
    int id = 0;
    bool taken = false;
    bool dropped = false;
};

struct ClockCase {
    const char* name;
    double minStep;
    double maxStep;
    double jumpEvery;  // seconds between jumps of the clock, 0 for none
    double jump;
};

class TimerWheelTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TimerWheelTest, TakesExactlyWhatIsDueAtEveryStep) {
    const ClockCase& c = GetParam();
    eng::Random random(11);
    eng::TimerWheel<int> wheel;
    std::vector<Timer> timers;
    double now = 0.0;
    double nextJump = c.jumpEvery;
    auto add = [&](double at) {
        int id = static_cast<int>(timers.size());
        timers.push_back({at, id});
        wheel.Add(at, id);
    };
    for (int step = 0; step < 3000; ++step) {
        // New timers: soon, in a few seconds, beyond the turn, already past, never.
        for (int k = 0; k < 3; ++k) {
            // The first draw picks the kind of timer, a second one its distance: r = 0.85 falls
            // through to the third branch and lands 5 seconds ahead plus the second draw times 30.
            double r = random.Value();
            if (r < 0.5)
                add(now + random.Value() * 0.5);
            else if (r < 0.8)
                add(now + random.Value() * 6.0);
            else if (r < 0.9)
                add(now + 5.0 + random.Value() * 30.0);
            else if (r < 0.97)
                add(now - random.Value());
            else
                add(std::numeric_limits<double>::quiet_NaN());
        }
        // 97 leaves 2 when divided by 5, so successive drops hit a different fifth of the ids:
        // remainders 0, 2, 4, 1, 3, then 0 again.
        if (step % 97 == 0) {
            // Drop a few of those still waiting.
            wheel.EraseIf([&](int id) {
                return id % 5 == step % 5 && !timers[static_cast<size_t>(id)].taken;
            });
            for (Timer& t : timers)
                if (t.id % 5 == step % 5 && !t.taken) t.dropped = true;
        }
        now += c.minStep + (c.maxStep - c.minStep) * random.Value();
        if (c.jumpEvery > 0.0 && now >= nextJump) {
            now += c.jump;
            // Counted from the clock after the jump: with 2.0 and 9.5, a jump from about 2 lands
            // near 11.5 and the next comes near 13.5.
            nextJump = now + c.jumpEvery;
        }
        std::vector<int> due;
        wheel.TakeDue(now, kTolerance, due);
        // The list is scanned in id order, so sorting makes the two comparable; the order within
        // one step is left untested.
        std::sort(due.begin(), due.end());
        std::vector<int> expected;
        // A NaN time makes this comparison false whatever the clock says, so such a timer waits
        // until it is dropped.
        for (Timer& t : timers)
            if (!t.taken && !t.dropped && now >= t.at - kTolerance) {
                t.taken = true;
                expected.push_back(t.id);
            }
        ASSERT_EQ(due, expected) << c.name << " at step " << step;
    }
    size_t waiting = 0;
    for (const Timer& t : timers) waiting += (!t.taken && !t.dropped) ? 1 : 0;
    EXPECT_EQ(wheel.size(), waiting);
    EXPECT_GT(waiting, 0u);  // the endless and far ones
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerWheelTest,
                         ::testing::Values(ClockCase{"frames", 1.0 / 60.0, 1.0 / 60.0, 0.0, 0.0},
                                           ClockCase{"uneven frames", 0.0, 0.05, 0.0, 0.0},
                                           ClockCase{"standing still", 0.0, 0.0, 0.0, 0.0},
                                           ClockCase{"jumps past a turn", 1.0 / 60.0, 1.0 / 30.0,
                                                     2.0, 9.5},
                                           ClockCase{"jumps within a turn", 0.001, 0.01, 0.5, 1.7}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "uneven frames" becomes "uneven_frames".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(TimerWheel, ATimerAtTheToleranceEdgeIsDueExactlyWhenTheClockReachesIt) {
    eng::TimerWheel<int> wheel;
    wheel.Add(1.0, 7);
    std::vector<int> due;
    // A timer at 1.0 is due from 1.0 - 1e-9 on: 2e-9 before is too early, 0.5e-9 before is enough.
    wheel.TakeDue(1.0 - 2e-9, kTolerance, due);
    EXPECT_TRUE(due.empty());
    wheel.TakeDue(1.0 - 0.5e-9, kTolerance, due);
    EXPECT_EQ(due, std::vector<int>{7});
    EXPECT_EQ(wheel.size(), 0u);
}

}  // namespace
