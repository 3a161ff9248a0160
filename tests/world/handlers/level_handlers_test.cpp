/*
 * Tests the handler that tells a player which view points hold it, and the handler that repairs
 * objects inside a lit aura. View point commands go through the player's current state; a
 * recording state lists them and can pass them on, so a test sees both what was sent and what the
 * player ends up looking at. The aura tests vary the aura's state, radius and body and count the
 * repairs. Bodies only supply positions here: they are placed directly and the physics world is
 * never stepped.
 */
#include "../WorldTestSupport.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerLightAura.h"
#include "player/PlayerStateController.h"
#include "player/SimplePlayerStateCommand.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "level/handlers/LightAuraHandler.h"
#include "level/handlers/PlayerViewPointsHandler.h"
#include "world/objects/RepairableObject.h"
#include "world/properties/BodyProperties.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace worldtest;

namespace levelhandlerstest
{
BodyProperties* mainBodyRecord()
{
	return new BodyProperties("body_MainBody", "Test", "MainBody", "", 0, 1, false, false, "", "", "", "");
}

/// A round view point in engine points.
struct RoundViewPoint final : PlayerViewPoint
{
	engine::Vec2 centre;
	float radius;
	RoundViewPoint(engine::Vec2 c, float r) : centre(c), radius(r) {}
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	// A point exactly on the rim counts as inside.
	bool isInside(const engine::Vec2& p) override { return centre.distance(p) <= radius; }
};

using Sent = std::pair<int, void*>;

/// Records what reaches it; hands look-at commands on to the player when asked to, as the
/// player's real states do.
struct RecordingState final : PlayerStateController
{
	std::vector<Sent>* sent;
	// When false, the command ends here and the player's look target stays as it was, so the
	// handler meets the same target again on its next update.
	bool forward;
	PlayerStateTypeId type = PlayerStateTypeId::Standing;
	// This flag and the next live in the test, since the state is already deleted when the last of
	// them is read.
	bool* exited = nullptr;
	bool* deleted = nullptr;
	RecordingState(std::vector<Sent>* s, bool f) : sent(s), forward(f) {}
	~RecordingState() override
	{
		if (deleted)
			*deleted = true;
	}
	void update(float) override {}
	void exit() override
	{
		if (exited)
			*exited = true;
	}
	void handleCommand(PlayerStateCommand* command) override
	{
		// The downcast relies on commands arriving here being SimplePlayerStateCommand objects;
		// another kind would be undefined behaviour.
		sent->emplace_back(command->getId(), static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		if (forward)
			handleInteraction(command);
	}
	PlayerStateTypeId getStateType() override { return type; }
};

struct ViewPointsFixture : ::testing::Test
{
	std::unique_ptr<PhysicsWorld> world = makeWorld();
	// Declared after the world, so it is destroyed first, while the world that holds its body
	// still exists.
	Player player;
	b2Body* body = nullptr;
	std::vector<Sent> sent;

	void SetUp() override
	{
		body = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 1.0f));
		player.addBody(body, mainBodyRecord());
	}
	// The player takes the state over and deletes it some time after a replacement, so the
	// returned pointer must not be used beyond that.
	RecordingState* giveState(bool forward)
	{
		auto* state = new RecordingState(&sent, forward);
		player.setState(state);
		return state;
	}
	// Takes metres, while view points are in points at 20 to the metre: (10, 10) here is (200,
	// 200) there.
	void moveTo(float x, float y) { body->SetTransform(b2Vec2(x, y), 0.0f); }
	void steps(PlayerViewPointsHandler& handler, int count)
	{
		for (int i = 0; i < count; ++i)
			handler.update(1.0f / 60.0f);
	}
};

struct Repairable final : RepairableObject
{
	b2Vec2 position;
	int repairs = 0;
	explicit Repairable(b2Vec2 p) : position(p) {}
	void repair() override { ++repairs; }
	b2Vec2 getRepairPosition() override { return position; }
};

/// An aura whose wave has a fixed size; the real one measures its skeleton.
struct SizedAura final : PlayerLightAura
{
	// In metres, like the body positions it is compared with.
	float radius = 0.0f;
	float getRadius() override { return radius; }
};

TEST_F(ViewPointsFixture, ContainedPointsAreOfferedEveryStepInListOrder)
{
	// The body stands at (1, 1) m, that is (20, 20) points; the point at (1, 1) points does not
	// hold it, which shows the handler tests in points, not metres.
	RoundViewPoint near(engine::Vec2(20.0f, 20.0f), 5.0f);
	// The body's (20, 20) is about 28.3 points from the origin, inside the radius of 40.
	RoundViewPoint wide(engine::Vec2(0.0f, 0.0f), 40.0f);
	RoundViewPoint metres(engine::Vec2(1.0f, 1.0f), 1.0f);
	giveState(false);
	PlayerViewPointsHandler handler({&near, &metres, &wide}, &player);
	EXPECT_TRUE(handler.start());
	steps(handler, 3);
	const std::vector<Sent> once{{PlayerCommandId::LookAt, &near}, {PlayerCommandId::LookAt, &wide}};
	std::vector<Sent> expected;
	// The handler does not suppress repeats: three steps send near and wide three times each, six
	// commands in all.
	for (int i = 0; i < 3; ++i)
		expected.insert(expected.end(), once.begin(), once.end());
	EXPECT_EQ(sent, expected);
	EXPECT_TRUE(handler.stop());
}

TEST_F(ViewPointsFixture, LeftPointIsWithdrawnWhileItStaysCurrent)
{
	RoundViewPoint point(engine::Vec2(20.0f, 20.0f), 5.0f);
	RoundViewPoint other(engine::Vec2(500.0f, 500.0f), 5.0f);
	// This state keeps whatever the player looks at, so the withdrawal repeats.
	giveState(false);
	PlayerViewPointsHandler handler({&point, &other}, &player);
	player.setLookTarget(&point);

	// At (200, 200) points the player is outside both. Only the current target is withdrawn, by a
	// LookAt with a null argument; other was never looked at and causes no command.
	moveTo(10.0f, 10.0f);
	steps(handler, 2);
	EXPECT_EQ(sent, (std::vector<Sent>{{PlayerCommandId::LookAt, nullptr}, {PlayerCommandId::LookAt, nullptr}}));

	sent.clear();
	// Without a current target there is nothing to withdraw, although the player is still outside
	// both points.
	player.setLookTarget(nullptr);
	steps(handler, 2);
	EXPECT_TRUE(sent.empty());

	// Switched off while it holds the player and is current: withdrawn as well.
	moveTo(1.0f, 1.0f);
	point.setActive(false);
	player.setLookTarget(&point);
	steps(handler, 1);
	EXPECT_EQ(sent, (std::vector<Sent>{{PlayerCommandId::LookAt, nullptr}}));
}

TEST_F(ViewPointsFixture, StateThatHandsThePointOnClearsItOnLeaving)
{
	RoundViewPoint point(engine::Vec2(20.0f, 20.0f), 5.0f);
	giveState(true);
	PlayerViewPointsHandler handler({&point}, &player);
	steps(handler, 1);
	EXPECT_EQ(player.getLookTarget(), &point);

	moveTo(10.0f, 10.0f);
	// The first step clears the target through the state, so the other two find nothing to
	// withdraw: one null command, not three.
	steps(handler, 3);
	EXPECT_EQ(player.getLookTarget(), nullptr);
	EXPECT_EQ(sent, (std::vector<Sent>{{PlayerCommandId::LookAt, &point}, {PlayerCommandId::LookAt, nullptr}}));
}

TEST_F(ViewPointsFixture, NothingIsSentWithoutAStateOrABody)
{
	RoundViewPoint point(engine::Vec2(20.0f, 20.0f), 5.0f);
	PlayerViewPointsHandler handler({&point}, &player);
	// The point holds the player and is its target, so only the missing state keeps the command
	// back.
	player.setLookTarget(&point);
	steps(handler, 2);
	EXPECT_TRUE(sent.empty());

	Player bodiless;
	// This player has a state that would record a command, which leaves the missing body as the
	// reason for silence.
	bodiless.setState(new RecordingState(&sent, false));
	PlayerViewPointsHandler noBody({&point}, &bodiless);
	steps(noBody, 1);
	PlayerViewPointsHandler noPlayer({&point}, nullptr);
	steps(noPlayer, 1);
	EXPECT_TRUE(sent.empty());
}

TEST_F(ViewPointsFixture, DeadPlayerStopsLooking)
{
	RoundViewPoint point(engine::Vec2(20.0f, 20.0f), 5.0f);
	RecordingState* state = giveState(true);
	PlayerViewPointsHandler handler({&point}, &player);
	steps(handler, 1);
	ASSERT_EQ(player.getLookTarget(), &point);
	// The player has not moved out of the point, so only the changed state type accounts for the
	// cleared target.
	state->type = PlayerStateTypeId::Dead;
	steps(handler, 1);
	EXPECT_EQ(player.getLookTarget(), nullptr);
}

TEST_F(ViewPointsFixture, ReplacedStateLivesUntilTheNextFixedUpdate)
{
	bool exited = false;
	bool deleted = false;
	RecordingState* first = giveState(false);
	first->exited = &exited;
	first->deleted = &deleted;
	// Exit runs at once, but deletion waits for the next fixedUpdate. A state that gets replaced
	// from inside one of its own methods therefore stays valid until that method returns.
	player.setState(nullptr);
	EXPECT_TRUE(exited);
	EXPECT_FALSE(deleted);
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Other);
	// The old state still exists at this point, yet it must no longer receive commands.
	player.sendCommand(PlayerCommandId::Jump, nullptr);
	EXPECT_TRUE(sent.empty());
	player.fixedUpdate(1.0f / 60.0f);
	EXPECT_TRUE(deleted);
}

TEST(LightAuraHandler, RepairsOnlyWhileLitAndWithinTheRadius)
{
	auto world = makeWorld();
	SizedAura aura;
	// The body's (2, 0) is the centre from which the distances noted below are measured.
	aura.addBody(makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 0.0f)), mainBodyRecord());
	ASSERT_TRUE(aura.init());
	Repairable inside(b2Vec2(2.0f, 3.0f));  // 3 m away
	Repairable onEdge(b2Vec2(-3.0f, 0.0f)); // 5 m away
	Repairable outside(b2Vec2(8.0f, 0.0f)); // 6 m away
	LightAuraHandler handler(&aura, {&inside, &onEdge, &outside});
	EXPECT_TRUE(handler.start());

	// Before its view (state 2) and when idle (state 1) the aura lights nothing, however large.
	aura.radius = 1000.0f;
	EXPECT_EQ(aura.getAuraState(), PlayerLightAura::NoView);
	handler.update(1.0f / 60.0f);
	aura.createView();
	EXPECT_EQ(aura.getAuraState(), PlayerLightAura::Idle);
	handler.update(1.0f / 60.0f);
	for (const Repairable* object : {&inside, &onEdge, &outside})
		EXPECT_EQ(object->repairs, 0);

	aura.radius = 5.0f;
	aura.startLight();
	ASSERT_EQ(aura.getAuraState(), PlayerLightAura::Lighting);
	// Repair is called on each update while the light lasts, not once per object, and a distance
	// equal to the radius still counts: three updates give three repairs at 5 m and none at 6 m.
	for (int i = 0; i < 3; ++i)
		handler.update(1.0f / 60.0f);
	EXPECT_EQ(inside.repairs, 3);
	EXPECT_EQ(onEdge.repairs, 3);
	EXPECT_EQ(outside.repairs, 0);
	EXPECT_TRUE(handler.stop());
}

TEST(LightAuraHandler, MissingAuraOrBodyLightsNothing)
{
	Repairable object(b2Vec2(0.0f, 0.0f));
	SizedAura bodiless;
	// Large enough to cover the object, but without a body there is no centre to measure from.
	bodiless.radius = 1000.0f;
	bodiless.startLight();
	LightAuraHandler noBody(&bodiless, {&object});
	noBody.update(1.0f / 60.0f);
	LightAuraHandler noAura(nullptr, {&object});
	noAura.update(1.0f / 60.0f);
	EXPECT_EQ(object.repairs, 0);
	// The real aura measures its skeleton; with no view created it reports 0.
	EXPECT_FLOAT_EQ(PlayerLightAura().getRadius(), 0.0f);
}
} // namespace levelhandlerstest
