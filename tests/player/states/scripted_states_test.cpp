/*
 * Puts the player into its scripted states inside a small level and checks how each treats damage,
 * keys, passing time and a portal's pull. The tests install a state with setState, step the level
 * with frames, then read back the state type, the animation on track 0, the body's velocity and
 * the skeleton's time scale. A hook counts the end of the hospital fall. The portal double
 * supplies nothing but a body, so the pull's direction depends wholly on the body a test gives it.
 */
#include "../PlayerTestSupport.h"

#include "platform/skeleton/TrackEntry.h"
#include "player/PlayerCommandId.h"
#include "player/states/StandingRealStateController.h"
#include "player/states/scripted/PlayerHospitalFallStateController.h"
#include "player/states/scripted/PlayerHospitalWakeUpStateController.h"
#include "player/states/scripted/PlayerPortalStateController.h"
#include "player/states/scripted/PlayerToPrincessStateController.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "content/format/PhysicsWorld.h"
#include "world/objects/DefaultWorldObject.h"

using namespace playertest;

namespace
{
class ScriptedStatesTypedDamage final : public DamageInfo
{
public:
	ScriptedStatesTypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// A portal: just a body to be drawn toward.
class PortalDouble final : public DefaultWorldObject
{
public:
	b2Body* getMainBody() override { return body; }
	b2Body* body = nullptr;
};

// Gives an empty string both without a skeleton and without a track, so a missing animation fails
// the comparison instead of crashing the test.
std::string scriptedAnimationOf(Player* player)
{
	skeleton::TrackEntry* track = player->getSkeleton() ? player->getSkeleton()->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(ScriptedStatesTest, ScenesPlayTheirAnimationAndIgnoreDamageAndInput)
{
	struct Case
	{
		const char* name;
		std::function<PlayerStateController*()> make;
		PlayerStateTypeId type;
		// Null skips the animation check, as in the portal row.
		const char* animation;
	};
	// Its body stays null in this test, so the portal state also has to get through its frames
	// with nothing to be drawn toward.
	PortalDouble portal;
	const Case cases[] = {
		{"hospital fall", []() { return new PlayerHospitalFallStateController(); }, PlayerStateTypeId::HospitalFalling, "HospitalFall"},
		{"hospital wake-up", []() { return new PlayerHospitalWakeUpStateController(); }, PlayerStateTypeId::HospitalWakingUp,
		 "HospitalWakeUp"},
		{"to princess", []() { return new PlayerToPrincessStateController(); }, PlayerStateTypeId::BecomingPrincess, "ToPrincess"},
		{"portal", [&portal]() { return new PlayerPortalStateController(&portal); }, PlayerStateTypeId::InPortal, nullptr},
	};
	PlanetScene planet;
	PlayerLevel level(planet, "scripted-ignore.json");
	ASSERT_NE(level.player, nullptr);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The scripted states ignore keys and hits, so a direct stand() is what takes the player
		// out of the previous row's state.
		level.player->stand();
		level.frames(2);
		PlayerStateController* state = c.make();
		level.player->setState(state);
		level.frames(1);
		EXPECT_EQ(level.player->getStateType(), c.type);
		if (c.animation)
		{
			EXPECT_EQ(scriptedAnimationOf(level.player), c.animation);
		}
		ScriptedStatesTypedDamage hit(DamageType::TrapDamageInfo, 10.0f);
		level.player->takeDamage(&hit);
		level.player->moveRight(1.0f);
		level.player->jump();
		level.frames(1);
		// Compares the object rather than the type: a fresh state of the same type would also
		// count as a reaction.
		EXPECT_EQ(level.player->getCurrentState(), state);
		// Lets go of the move, so that it is not still held when the next row begins.
		level.player->stopMoveRight();
	}
}

TEST(ScriptedStatesTest, HospitalFallHandsOverToItsHookAndTheWakeUpStandsInTheRealWorld)
{
	PlanetScene planet;
	PlayerLevel level(planet, "hospital.json");
	ASSERT_NE(level.player, nullptr);
	int fallen = 0;
	level.player->hooks[Player::onHospitalFallFinished] = [&fallen]() { ++fallen; };
	level.player->setState(new PlayerHospitalFallStateController());
	level.frames(60);
	// The end is bracketed: not yet after 60 frames, exactly once by frame 120.
	EXPECT_EQ(fallen, 0);
	level.frames(60);
	EXPECT_EQ(fallen, 1);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::HospitalFalling) << "the script moves on, not the state";

	level.player->setState(new PlayerHospitalWakeUpStateController());
	level.frames(130);
	EXPECT_NE(dynamic_cast<StandingRealStateController*>(level.player->getCurrentState()), nullptr);
	EXPECT_EQ(fallen, 1) << "the fall's listener went with its state";
}

TEST(ScriptedStatesTest, ThePortalDrawsThePlayerSlowlyThenPullsItInOnMoveLeftOnly)
{
	PlanetScene planet;
	PlayerLevel level(planet, "portal.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(10);
	b2BodyDef def;
	def.position = level.body()->GetPosition() + b2Vec2(3.0f, 0.0f);
	PortalDouble portal;
	portal.body = level.content->getPhysicsWorld()->CreateBody(&def);
	level.player->setState(new PlayerPortalStateController(&portal));
	// Projects the velocity on the unit vector toward the portal, so sideways motion adds nothing:
	// velocity (0.3, 0) with the portal straight along x gives 0.3. The direction is worked out
	// anew at each call because the player moves.
	auto towardPortal = [&]() {
		b2Vec2 d = portal.body->GetPosition() - level.body()->GetPosition();
		d.Normalize();
		return b2Dot(level.body()->GetLinearVelocity(), d);
	};
	level.frames(20);
	EXPECT_NEAR(towardPortal(), 0.3f, 0.05f);
	EXPECT_NEAR(level.player->getSkeleton()->getTimeScale(), 0.5f, 1e-3f) << "the animation slows to half";

	level.frames(1, [&level]() { level.player->moveRight(1.0f); });
	EXPECT_NEAR(towardPortal(), 0.3f, 0.05f) << "only MoveLeft pulls";
	level.player->moveLeft(1.0f);
	level.frames(1);
	EXPECT_NEAR(towardPortal(), 15.5f, 0.5f);
	level.frames(60);
	EXPECT_NEAR(level.player->getSkeleton()->getTimeScale(), 2.0f, 1e-3f);

	// Leaving the portal has to restore the time scale, or later animations would keep running at
	// double speed.
	level.player->stand();
	level.frames(1);
	EXPECT_FLOAT_EQ(level.player->getSkeleton()->getTimeScale(), 1.0f);
}

TEST(ScriptedStatesTest, APortalOnThePlayerGivesNoDirectionAndNoSpeed)
{
	PlanetScene planet;
	PlayerLevel level(planet, "portal-here.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(10);
	PortalDouble portal;
	// With the player's own body as the portal, the difference of positions is the zero vector,
	// which normalizing leaves at zero.
	portal.body = level.body();
	level.player->setState(new PlayerPortalStateController(&portal));
	// Calls the state directly instead of stepping the level, so no physics step can change the
	// velocity before it is read.
	level.player->getCurrentState()->update(kStep);
	EXPECT_FLOAT_EQ(level.body()->GetLinearVelocity().Length(), 0.0f);
}
