/*
 * Checks how VibrationProvider times two motors, first through a subclass that writes each device
 * call down as text, then through SteamControlleeHelper with a fake client. vibrate() stores a
 * duration and a strength per motor, and updateMotors() does the playing and, once the time is up,
 * the stopping. stopVibration() acts at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/SteamControlleeHelper.h"
#include "input/VibrationProvider.h"
#include "support/FakeSteamInput.h"

namespace
{
// Records what the motor update sends to the device.
class RecordingProvider final : public VibrationProvider
{
public:
    std::vector<std::string> calls;

protected:
    void stopLeftMotor() override { calls.push_back("stopL"); }
    void stopRightMotor() override { calls.push_back("stopR"); }
    void playRightMotor(float strength) override { calls.push_back("playR " + std::to_string(strength)); }
    void playLeftMotor(float strength) override { calls.push_back("playL " + std::to_string(strength)); }
    // The factor 10 makes the conversion visible: strength 0.5 must reach the play calls as
    // 5.000000, the six decimals coming from std::to_string.
    float convertStrength(float strength) override { return strength * 10.0f; }
};

using Calls = std::vector<std::string>;
} // namespace

TEST(VibrationProviderTest, BothMotorsRunUntilTheirTimeIsUp)
{
    RecordingProvider provider;
    provider.vibrate(VIBRATION_MOTOR_BOTH, 0.3f, 0.5f);
    EXPECT_TRUE(provider.calls.empty()); // nothing reaches the device before the next update
    provider.updateMotors(0.1f);
    provider.updateMotors(0.1f);
    EXPECT_EQ(provider.calls, (Calls{"playL 5.000000", "playR 5.000000", "playL 5.000000", "playR 5.000000"}));
    provider.calls.clear();
    // Two updates of 0.1 leave 0.1 of the 0.3 seconds; 0.25 runs past it, so this update stops
    // both motors without playing them again.
    provider.updateMotors(0.25f);
    EXPECT_EQ(provider.calls, (Calls{"stopL", "stopR"}));
    provider.calls.clear();
    provider.updateMotors(0.1f);
    EXPECT_TRUE(provider.calls.empty());
}

TEST(VibrationProviderTest, EachMotorKeepsItsOwnStrength)
{
    RecordingProvider provider;
    provider.vibrate(VIBRATION_MOTOR_LEFT, 1.0f, 0.2f);
    provider.vibrate(VIBRATION_MOTOR_RIGHT, 1.0f, 0.7f);
    provider.updateMotors(0.1f);
    EXPECT_EQ(provider.calls, (Calls{"playL 2.000000", "playR 7.000000"}));
}

TEST(VibrationProviderTest, RestartStopAndUnknownMotor)
{
    RecordingProvider provider;
    provider.vibrate(VIBRATION_MOTOR_BOTH, 0.3f, 0.5f);
    provider.updateMotors(0.2f);
    // A second command restarts the time and replaces the strength.
    provider.vibrate(VIBRATION_MOTOR_LEFT, 0.3f, 0.1f);
    provider.calls.clear();
    provider.updateMotors(0.2f);
    // The left motor was restarted at 0.3 and has 0.1 left; the right had 0.1 left of its first
    // 0.3 and runs out in this 0.2 step.
    EXPECT_EQ(provider.calls, (Calls{"playL 1.000000", "stopR"}));

    provider.calls.clear();
    provider.vibrate(VIBRATION_MOTOR_BOTH, 10.0f, 0.5f);
    provider.stopVibration(VIBRATION_MOTOR_LEFT);
    EXPECT_EQ(provider.calls, (Calls{"stopL"}));
    provider.calls.clear();
    provider.updateMotors(0.1f);
    EXPECT_EQ(provider.calls, (Calls{"playR 5.000000"}));

    provider.calls.clear();
    // Motor 3 matches neither side, so stopping it sends nothing. The left motor is inactive
    // because of the earlier stop.
    provider.vibrate(3, 1.0f, 1.0f);
    provider.stopVibration(3);
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_FALSE(provider.isLeftActive());
}

TEST(VibrationProviderTest, StoreControllerRumblesAtMotorSpeeds)
{
    FakeSteamInput fake;
    fake.setControllers({7});
    SteamControlleeHelper controllee;
    controllee.initSteamController();
    controllee.update(0.016f); // finds the controller

    controllee.vibrate(VIBRATION_MOTOR_BOTH, 1.0f, 1.0f);
    fake.vibrationCalls().clear();
    controllee.update(0.016f);
    ASSERT_EQ(fake.vibrationCalls().size(), 2u);
    // A call carries both speeds, and the pair is checked in the second one, after both motors
    // have been set.
    EXPECT_EQ(fake.vibrationCalls()[1].leftSpeed, 65535);
    EXPECT_EQ(fake.vibrationCalls()[1].rightSpeed, 65535);
    ASSERT_EQ(fake.pulseCalls().size(), 2u);
    EXPECT_EQ(fake.pulseCalls()[0].pad, steam::InputPad::Left);
    EXPECT_EQ(fake.pulseCalls()[0].duration, 65535);
    EXPECT_EQ(fake.pulseCalls()[1].pad, steam::InputPad::Right);

    // The left motor gets the left strength, the right one the right strength.
    controllee.vibrate(VIBRATION_MOTOR_LEFT, 1.0f, 0.25f);
    controllee.vibrate(VIBRATION_MOTOR_RIGHT, 1.0f, 0.5f);
    fake.vibrationCalls().clear();
    controllee.update(0.016f);
    ASSERT_FALSE(fake.vibrationCalls().empty());
    // The speed is the strength times 65535, cut to an integer: 0.25 gives 16383.75 and so 16383,
    // 0.5 gives 32767.5 and so 32767.
    EXPECT_EQ(fake.vibrationCalls().back().leftSpeed, 16383);
    EXPECT_EQ(fake.vibrationCalls().back().rightSpeed, 32767);

    fake.vibrationCalls().clear();
    controllee.stopVibration(VIBRATION_MOTOR_LEFT);
    ASSERT_EQ(fake.vibrationCalls().size(), 1u);
    EXPECT_EQ(fake.vibrationCalls()[0].leftSpeed, 0);
    // The stop resends the speed of the motor that keeps running, so that one is not silenced
    // along with it.
    EXPECT_EQ(fake.vibrationCalls()[0].rightSpeed, 32767);
}
