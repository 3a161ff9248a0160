/*
 * Drives the two scripted light states, entering and leaving, by commands sent to the player, and
 * follows them through animation, sound, opacity and state type. Entering looks up, dissolves on
 * command and then stays in its state; leaving keeps the player unseen until told to emerge, then
 * lands and stands. Level frames advance the player, but fades also need the director's scheduler,
 * so the tests that wait for an opacity run both.
 */
#include "../PlayerTestSupport.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "platform/skeleton/TrackEntry.h"
#include "player/PlayerCommandId.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"

using namespace playertest;

namespace
{
class LightPassageTypedDamage final : public DamageInfo
{
public:
	// The amount is a field of the base class, so it is assigned in the body and cannot stand in
	// the initializer list.
	LightPassageTypedDamage(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

// Gives an empty string when there is no skeleton or nothing plays on track 0, so a missing
// animation shows as a failed comparison and not as a null access.
std::string passageAnimationOf(Player* player)
{
	skeleton::TrackEntry* track = player->getSkeleton() ? player->getSkeleton()->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

/// Frames with the director's actions running too (fades are node actions).
void framesWithActions(PlayerLevel& level, int count)
{
	// The fade is an action on the skeleton node, so the node is resumed before the scheduler is
	// driven.
	level.player->getSkeleton()->resume();
	level.frames(count, []() { engine::Director::getInstance()->getScheduler()->update(kStep); });
}
} // namespace

TEST(LightPassageTest, ScriptedLightStatesIgnoreDamageAndMovement)
{
	PlanetScene planet;
	PlayerLevel level(planet, "light-passage-ignore.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(30);
	// Both states exist before the first pass, and the second replaces the first on the same
	// player.
	for (PlayerStateController* state :
	     std::initializer_list<PlayerStateController*>{new PlayerLightEnterStateController(), new PlayerLightExitStateController()})
	{
		level.player->setState(state);
		const PlayerStateTypeId type = level.player->getStateType();
		const float around = level.around();
		LightPassageTypedDamage hit(DamageType::TrapDamageInfo, 10.0f);
		level.player->takeDamage(&hit);
		level.frames(1, [&level]() { level.player->moveRight(1.0f); });
		level.frames(30, [&level]() { level.player->moveRight(1.0f); });
		EXPECT_EQ(level.player->getStateType(), type);
		// The pointer is compared as well as the type, since a state left and entered anew would
		// still have the same type.
		EXPECT_EQ(level.player->getCurrentState(), state);
		EXPECT_NEAR(level.around(), around, 1e-3f) << "the player does not walk out of the light";
	}
}

TEST(LightPassageTest, ThePlayerDissolvesIntoTheLightWithItsSoundAndFade)
{
	PlanetScene planet;
	PlayerLevel level(planet, "light-enter.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(10);
	level.player->setState(new PlayerLightEnterStateController());
	level.frames(1);
	EXPECT_EQ(passageAnimationOf(level.player), "LookUp");
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::EnteringLight);
	// Another light command comes first to show that only the dissolve command starts the sound.
	level.player->sendCommand(PlayerCommandId::LightAuraBurst, nullptr);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "LIGHT_ENTER"), 0);
	level.player->sendCommand(PlayerCommandId::DissolveIntoLight, nullptr);
	// No frame runs between command and check: sound and animation must start inside sendCommand.
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "LIGHT_ENTER"), 1);
	EXPECT_EQ(passageAnimationOf(level.player), "LightGiving");
	framesWithActions(level, 70);
	EXPECT_EQ(level.player->getSkeleton()->getOpacity(), 0) << "faded out into the light";
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::EnteringLight) << "it waits for the script";
}

TEST(LightPassageTest, ThePlayerStaysUnseenUntilItEmergesThenLandsAndStands)
{
	PlanetScene planet;
	PlayerLevel level(planet, "light-exit.json");
	ASSERT_NE(level.player, nullptr);
	level.frames(10);
	level.player->setState(new PlayerLightExitStateController());
	// The scheduler runs here too, so a fade-in begun too early would show as an opacity above 0.
	framesWithActions(level, 30);
	EXPECT_EQ(level.player->getSkeleton()->getOpacity(), 0);
	EXPECT_EQ(passageAnimationOf(level.player), "Stand1");

	// Emerging before any aura burst still shows the player.
	level.player->sendCommand(PlayerCommandId::EmergeFromLight, nullptr);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "LIGHT_EXIT"), 1);
	EXPECT_EQ(passageAnimationOf(level.player), "JumpLanding");
	framesWithActions(level, 5);
	skeleton::TrackEntry* landing = level.player->getSkeleton()->getCurrent(0);
	// The time is copied before the second command, which may rewind or replace the entry. Without
	// an entry it is 0, and the comparison below then fails, as no track time lies under 0.
	const float landingTime = landing ? landing->getTrackTime() : 0.0f;
	// A second emergence starts the landing and the fade over.
	level.player->sendCommand(PlayerCommandId::EmergeFromLight, nullptr);
	skeleton::TrackEntry* again = level.player->getSkeleton()->getCurrent(0);
	ASSERT_NE(again, nullptr);
	EXPECT_LT(again->getTrackTime(), landingTime);
	// The fade was started over, so it needs its full length again before the opacity can reach
	// 255.
	framesWithActions(level, 70);
	EXPECT_EQ(level.player->getSkeleton()->getOpacity(), 255);
	EXPECT_EQ(level.player->getStateType(), PlayerStateTypeId::Standing);
}
