/*
 * Runs the built level frame by frame and checks that the park's button, Ferris wheel and arrow
 * react to one another. A force on the button's plate stands in for the player's weight; the
 * button's state then drives the wheel and arrow, which the test only reads. The steps depend on
 * order, as each phase begins from the state the last one left.
 */
#include "Level1TestSupport.h"

#include "objects/machines/FerrisWheel.h"
#include "objects/scenery/DefaultSpineObject.h"
#include "objects/switches/PrismaticButton.h"

#include <box2d/box2d.h>

using namespace level1test;

namespace
{
using Level1Park = Level1Fixture;

/// Holds the button's plate down against its motor for the given frames, as a player standing on it would.
void standOn(PrismaticButton* button, FrameStepper& frames, int count)
{
	b2Body* plate = button->getJoint()->GetBodyB();
	for (int i = 0; i < count; ++i)
	{
		// Down is towards the world's origin: a plate at (0, 12) gets the direction (0, -1) and so
		// a force of (0, -40).
		b2Vec2 down = -plate->GetPosition();
		down.Normalize();
		// A force acts for one physics step, so it is applied again before each frame; once the
		// loop ends, the motor can lift the plate.
		plate->ApplyForceToCenter(40.0f * down, true);
		frames.step();
	}
}
} // namespace

TEST_F(Level1Park, TheWheelStandsStillUntilTheButtonIsPressedAndStopsWhenItIsLeft)
{
	ASSERT_NE(build(), nullptr);
	auto* wheel = find<FerrisWheel>("FerrisWhellPlatform");
	auto* button = find<PrismaticButton>("ParkPlatformButton");
	auto* arrow = find<DefaultSpineObject>("ParkArrow");
	ASSERT_NE(wheel, nullptr);
	ASSERT_NE(button, nullptr);
	ASSERT_NE(arrow, nullptr);
	ASSERT_NE(wheel->getJoint(), nullptr) << "the scene gives the wheel its motor";
	ASSERT_NE(button->getJoint(), nullptr) << "and the button its rail";
	EXPECT_EQ(wheel->getCabins().size(), 6u);

	_frames.stepSeconds(1.0f);
	EXPECT_EQ(wheel->getState(), 1) << "still until the park is switched on";
	EXPECT_FLOAT_EQ(wheel->getJoint()->GetMotorSpeed(), 0.0f);
	EXPECT_EQ(button->getState(), 1) << "its motor holds the plate up";
	const float restAngle = wheel->getJoint()->GetJointAngle();

	// Counted before the press, so that only a clack started by the press can raise it.
	const int clacks = started("UPDOWN_SWITCHER");
	EXPECT_EQ(started("SPOTLIGHT_BUZZ"), 0) << "dark, it is silent";
	standOn(button, _frames, 30);
	EXPECT_EQ(button->getState(), 0);
	EXPECT_EQ(arrow->getState() == 0 || arrow->getState() == 2, true) << "the arrow lights";
	EXPECT_GT(started("UPDOWN_SWITCHER"), clacks) << "with the switch's clack";
	// With the 30 frames before, the plate has been held for 270 frames, or 4.5 seconds.
	standOn(button, _frames, 240);
	EXPECT_EQ(wheel->getState(), 0) << "running once its start ramp is over";
	EXPECT_GT(std::fabs(wheel->getJoint()->GetJointAngle() - restAngle), 0.3f) << "and the rim turns";

	_frames.stepSeconds(0.5f);
	EXPECT_EQ(button->getState(), 1) << "stepping off lets the plate up";
	EXPECT_TRUE(wheel->getState() == 2 || wheel->getState() == 1) << "and the wheel slows to a stop";
	_frames.stepSeconds(4.0f);
	EXPECT_EQ(wheel->getState(), 1);
	EXPECT_TRUE(arrow->getState() == 1 || arrow->getState() == 3);
	EXPECT_GT(started("SPOTLIGHT_BUZZ"), 0) << "it buzzed while lit";
}
