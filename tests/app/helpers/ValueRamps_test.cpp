/*
 * Steps two kinds of value ramp with hand-picked frame times and compares the values with results
 * worked out by hand. TimeIncreaser covers its range in a given duration, SpeedIncreaser covers it
 * at a given speed. The run helper drives either one and hands back the value after each step, so
 * the path is checked as well as the end. State 0 is read as still moving, kFinished as arrived.
 */
#include "app/helpers/SpeedIncreaser.h"
#include "app/helpers/TimeIncreaser.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
template <typename Ramp>
std::vector<float> run(Ramp& ramp, float dt, int steps)
{
    std::vector<float> values;
    for (int i = 0; i < steps; ++i)
    {
        ramp.update(dt);
        values.push_back(ramp.getValue());
    }
    return values;
}
} // namespace

TEST(TimeIncreaser, EndsExactlyOnItsEndValue)
{
    // Arguments are duration, start and end: half of a second out of two moves the value by 0.25,
    // so only the fourth step reaches 1.
    TimeIncreaser up(2.0f, 0.0f, 1.0f);
    const std::vector<float> values = run(up, 0.5f, 3);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(values[2], 0.75f);
    EXPECT_EQ(up.getState(), 0);
    up.update(0.5f);
    EXPECT_EQ(up.getValue(), 1.0f);
    EXPECT_EQ(up.getState(), TimeIncreaser::kFinished);
    // A step after the end must leave the value where it is.
    up.update(0.5f);
    EXPECT_EQ(up.getValue(), 1.0f);

    TimeIncreaser down(1.0f, 1.0f, 0.0f);
    const std::vector<float> downs = run(down, 0.3f, 4);
    EXPECT_NEAR(downs[0], 0.7f, 1e-6);
    EXPECT_NEAR(downs[1], 0.4f, 1e-6);
    EXPECT_NEAR(downs[2], 0.1f, 1e-6);
    // The fourth step would give 0.1 - 0.3 = -0.2, so the value has to be held at the exact end.
    EXPECT_EQ(downs[3], 0.0f);
    EXPECT_EQ(down.getState(), TimeIncreaser::kFinished);
}

TEST(TimeIncreaser, ZeroDurationZeroStepAndRestart)
{
    TimeIncreaser instant(0.0f, 3.0f, 7.0f);
    instant.update(0.016f);
    EXPECT_EQ(instant.getValue(), 7.0f);
    EXPECT_EQ(instant.getState(), TimeIncreaser::kFinished);

    // A frame that took no time (or went backwards) neither moves nor ends the ramp.
    TimeIncreaser stalled(1.0f, 0.0f, 5.0f);
    stalled.update(0.0f);
    stalled.update(-0.1f);
    EXPECT_EQ(stalled.getValue(), 0.0f);
    EXPECT_EQ(stalled.getState(), 0);
    // A real step too small to move the value still ends it.
    TimeIncreaser tiny(1.0f, 0.0f, 5.0f);
    tiny.update(1e-12f);
    EXPECT_EQ(tiny.getValue(), 5.0f);
    EXPECT_EQ(tiny.getState(), TimeIncreaser::kFinished);

    // start replaces both duration and range; half of the new second gives 2 + (4 - 2) * 0.5 = 3.
    stalled.start(1.0f, 2.0f, 4.0f);
    EXPECT_EQ(stalled.getState(), 0);
    EXPECT_EQ(stalled.getValue(), 2.0f);
    stalled.update(0.5f);
    EXPECT_FLOAT_EQ(stalled.getValue(), 3.0f);
}

TEST(SpeedIncreaser, MovesTowardTheTarget)
{
    SpeedIncreaser down(10.0f, 4.0f, 5.0f);
    // The speed is passed as a positive 5 and takes its sign from the direction. Each half second
    // moves the value by -2.5, and the third step, which would reach 2.5, stops at 4.
    EXPECT_EQ(down.getSpeed(), -5.0f);
    const std::vector<float> values = run(down, 0.5f, 3);
    EXPECT_FLOAT_EQ(values[0], 7.5f);
    EXPECT_FLOAT_EQ(values[1], 5.0f);
    EXPECT_EQ(values[2], 4.0f);
    EXPECT_EQ(down.getState(), SpeedIncreaser::kFinished);

    SpeedIncreaser same(2.0f, 2.0f, 1.0f);
    // With no distance to cover even a zero step finishes, while the paused ramp below still has a
    // way to go and stays in state 0.
    same.update(0.0f);
    EXPECT_EQ(same.getState(), SpeedIncreaser::kFinished);

    SpeedIncreaser paused(0.0f, 1.0f, 1.0f);
    paused.update(0.0f);
    EXPECT_EQ(paused.getState(), 0);
    EXPECT_EQ(paused.getValue(), 0.0f);
}
