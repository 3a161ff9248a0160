#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/EffectsLayer.h"
#include "levels/chapter3/level17/Level17Logic.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/draggables/DraggableCart.h"
#include "objects/lifts/CartLift.h"
#include "objects/lifts/CartLiftIndicator.h"
#include "objects/switches/ButtonCatcher.h"
#include "player/Player.h"
#include "player/states/PlayerGroundTests.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PlayerCameraHandler.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace scriptedlevel;

namespace level17scene
{
constexpr int kLiftMovingUp = 0;
constexpr int kLiftAtUpper = 2;
constexpr int kLiftAtLower = 3;
constexpr int kDoorClosed = 1;
constexpr int kDoorUp = 3;
constexpr int kGreen = 0;
constexpr int kRed = 1;
constexpr int kYellow = 2;

class Level17Scene : public ScriptedLevelFixture<Level17Logic>
{
protected:
	Level17Scene() : ScriptedLevelFixture(16, "level17.xml", "lvl17.json") {}

	/// Sets the whole cart down where it stood, shifted along the cabin's floor and lifted.
	void placeCart(float along, float lift)
	{
		auto* cart = find<DraggableCart>("Cart");
		if (_cartHome.empty())
			for (const char* name : {"Cart", "DraggableBody", "LeftWheelBody", "RightWheelBody"})
			{
				b2Body* body = cart->getBodyByName(name);
				_cartHome.emplace_back(body, body->GetPosition());
			}
		const b2Body* bed = _cartHome.front().first;
		const b2Vec2 shift = along * bed->GetWorldVector(b2Vec2(1.0f, 0.0f)) + lift * bed->GetWorldVector(b2Vec2(0.0f, 1.0f));
		for (auto& [body, home] : _cartHome)
		{
			body->SetTransform(home + shift, body->GetAngle());
			body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
			body->SetAngularVelocity(0.0f);
			body->SetAwake(true);
		}
	}

	std::vector<std::pair<b2Body*, b2Vec2>> _cartHome;

	bool blockerEnabled() { return find<BaseWorldObject>("CartBlocker")->getMainBody()->IsEnabled(); }
};
} // namespace level17scene

using namespace level17scene;

TEST_F(Level17Scene, TheChurchKeepsTheControlsTwelveAndAHalfSecondsThenTheLevelIsSaved)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	_frames.stepSeconds(12.5f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0) << "still lying in the ruins";
	logic->getStateStorage()->waitForWrites();
	EXPECT_FALSE(logic->getStateStorage()->fileExists()) << "nothing saved while the church falls";
	_frames.stepSeconds(0.3f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	logic->getStateStorage()->waitForWrites();
	EXPECT_TRUE(logic->getStateStorage()->fileExists()) << "the end of the intro is a checkpoint";
}

// While the church falls the camera holds still on a handler that shows its node, so the break's
// shake reaches the screen; the stations' doors stay as the level set them, the upper one up.
TEST_F(Level17Scene, TheFallingChurchHoldsTheCameraStillAndTheDoorsStayWhereTheLevelSetThem)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* up = find<ArenaDoor>("DoorUp");
	auto* down = find<ArenaDoor>("DoorDown");
	ASSERT_TRUE(up && down && up->getJoint() && down->getJoint());
	const float upAt = up->getJoint()->GetJointTranslation();
	_frames.stepSeconds(1.0f);
	ASSERT_NE(logic->getBaseCameraHandler(), nullptr);
	EXPECT_EQ(logic->getCameraHandler(), logic->getBaseCameraHandler()) << "the still camera holds the view";
	_frames.stepSeconds(12.0f);
	EXPECT_EQ(logic->getCameraHandler(), logic->getPlayerCameraHandler()) << "and the hero is followed again";
	EXPECT_EQ(up->getState(), kDoorUp);
	EXPECT_EQ(down->getState(), kDoorClosed);
	EXPECT_NEAR(up->getJoint()->GetJointTranslation(), upAt, 0.05f) << "the upper door did not come down";
}

// Coming down, the cabin crushes a hero standing on the ground under it.
TEST_F(Level17Scene, TheCartLiftComingDownCrushesAHeroUnderIt)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lift = find<CartLift>("CartLift");
	auto* button = find<ButtonCatcher>("LiftButton");
	Player* player = find<Player>("Player");
	ASSERT_TRUE(lift && button && player && player->getMainBody() && lift->getJoint());
	_frames.stepSeconds(13.0f);
	ASSERT_EQ(lift->getState(), kLiftAtLower);
	const b2Vec2 floor = lift->getJoint()->GetBodyB()->GetPosition();
	const float angle = lift->getJoint()->GetBodyB()->GetAngle();
	button->onPlayerAction();
	for (int i = 0; i < 60 * 8 && lift->getState() != kLiftAtUpper; ++i)
		_frames.step();
	ASSERT_EQ(lift->getState(), kLiftAtUpper);
	_frames.stepSeconds(2.5f);
	// Stood where the cabin stood at the bottom, upright to the planet.
	const b2Vec2 out = (1.0f / floor.Length()) * floor;
	player->getMainBody()->SetTransform(floor + 0.6f * out, std::atan2(out.y, out.x) - 1.5707964f);
	player->getMainBody()->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_frames.step(20);
	ASSERT_FALSE(player->isDead());
	button->onPlayerAction();
	for (int i = 0; i < 60 * 6 && !player->isDead() && lift->getState() != kLiftAtLower; ++i)
		_frames.step();
	EXPECT_TRUE(player->isDead()) << "the cabin came down on the hero and spared him, at angle " << angle;
}

TEST_F(Level17Scene, TheIndicatorFollowsTheWheelsAndAHalfStandingCartKeepsTheLiftDown)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lift = find<CartLift>("CartLift");
	auto* indicator = find<CartLiftIndicator>("CartLiftIndicator");
	auto* button = find<ButtonCatcher>("LiftButton");
	ASSERT_TRUE(lift && indicator && button);
	_frames.stepSeconds(3.0f);
	ASSERT_EQ(lift->getState(), kLiftAtLower);
	EXPECT_EQ(lift->getWheelState(), 1) << "the cart stands on the lift from the start";

	// The cart rolls on: no wheel, one wheel, both wheels.
	const int changes = started("CART_LIFT_INDICATOR_CHANGE");
	placeCart(0.0f, 30.0f);
	_frames.step(2);
	EXPECT_EQ(indicator->getLight(), kYellow);
	placeCart(1.0f, 0.05f);
	_frames.step(10);
	EXPECT_EQ(indicator->getLight(), kRed);
	EXPECT_EQ(lift->getWheelState(), 3);

	// Half on the lift, the press only plays the button.
	button->onPlayerAction();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lift->getState(), kLiftAtLower);
	EXPECT_EQ(button->getState(), 2) << "the button is back On";

	placeCart(0.0f, 0.05f);
	_frames.step(10);
	EXPECT_EQ(indicator->getLight(), kGreen);
	EXPECT_EQ(started("CART_LIFT_INDICATOR_CHANGE"), changes + 3);
	button->onPlayerAction();
	EXPECT_EQ(button->getState(), 0) << "the button is Off while the lift rides";
	_frames.stepSeconds(1.2f);
	EXPECT_EQ(lift->getState(), kLiftMovingUp);
}

TEST_F(Level17Scene, AContinueAfterTheCartLeftKeepsTheBlocker)
{
	Level17Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_FALSE(blockerEnabled());
	_frames.stepSeconds(13.0f);
	logic->onCartEnter();
	logic->onCartExit();
	_frames.step(3);
	EXPECT_TRUE(blockerEnabled());
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	// The level again from its state file: the flag comes back before the blocker is found.
	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level17Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isCarBlockerUsed());
	EXPECT_TRUE(blockerEnabled());
	EXPECT_EQ(again->getDefaultControllerListener()->mode, 0) << "the church falls again after a continue";
}

TEST_F(Level17Scene, TheCartHidesTheLensFlaresAsTheHeroDoes)
{
	ASSERT_NE(build(), nullptr);
	auto* cart = find<DraggableCart>("Cart");
	ASSERT_NE(cart, nullptr);
	const auto overlaps = _world->getEffectsLayer()->getOverlapObjects();
	EXPECT_EQ(overlaps.count(cart), 1u);
	EXPECT_EQ(cart->getOverlapFixture(), cart->getLensFlareOverlapFixture());
	EXPECT_NE(cart->getOverlapFixture(), nullptr);
}

// The hero's side probes see only what counts as ground to him: the cart's frame does, so a hero
// beside it, facing it, finds it to take hold of, as the Action then does.
TEST_F(Level17Scene, AHeroBesideTheCartFindsItsFrameToTakeHoldOf)
{
	ASSERT_NE(build(), nullptr);
	auto* cart = find<DraggableCart>("Cart");
	Player* player = find<Player>("Player");
	ASSERT_TRUE(cart && player && player->getMainBody());
	_frames.stepSeconds(13.0f);
	b2Body* frame = cart->getBodyByName("DraggableBody");
	b2Body* hero = player->getMainBody();
	// Stood on the cabin's floor right of the cart, facing it.
	const b2Vec2 right = frame->GetWorldVector(b2Vec2(1.0f, 0.0f));
	const b2Vec2 up = frame->GetWorldVector(b2Vec2(0.0f, 1.0f));
	hero->SetTransform(frame->GetPosition() + 1.05f * right + 0.2f * up, frame->GetAngle());
	hero->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	player->getMovementController()->facing = 1;
	_frames.step(10);
	player->getMovementController()->facing = 1;
	_frames.step(1);
	EXPECT_EQ(PlayerGroundTests::grabbableAhead(*player->getMovementController()), nullptr)
		<< "on the lift the cart is not to be dragged";
	// As once it has left the lift at the top.
	cart->draggable = true;
	b2Fixture* found = PlayerGroundTests::grabbableAhead(*player->getMovementController());
	ASSERT_NE(found, nullptr) << "the hero beside the cart does not find it";
	EXPECT_EQ(found->GetBody(), frame);
}
