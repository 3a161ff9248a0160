/*
 * Checks the player's footstep sounds by the calls a recording sound engine has counted under each
 * name. One test plays kinds and surfaces straight through the helper. The other lets a player
 * walk over stone and counts the steps that its movement sets off.
 */
#include "../PlayerTestSupport.h"

#include "player/sound/FootstepSoundHelper.h"

using namespace playertest;

TEST(FootstepSounds, EachKindOnEachSurface)
{
	PlanetScene planet;
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	FootstepSoundHelper* sounds = level.player->getFootstepSounds();
	ASSERT_NE(sounds, nullptr);
	using Call = RecordingSoundEngine::Call;

	BaseSound* step = sounds->find(FootstepSoundHelper::Footstep, "STONE");
	ASSERT_NE(step, nullptr);
	// Counted after find(), so an object made by the lookup itself is in the baseline and only one
	// made by play() would raise it.
	const int made = level.sounds->count(Call::Created, "STEP_STONE");
	sounds->play(FootstepSoundHelper::Footstep, "STONE");
	sounds->play(FootstepSoundHelper::Footstep, "STONE");
	EXPECT_EQ(level.sounds->count(Call::Started, "STEP_STONE"), 2);
	EXPECT_EQ(level.sounds->count(Call::Created, "STEP_STONE"), made) << "one sound object serves every step";

	// Kind 2 never sounds; an unknown surface has no step or landing, but a hard landing.
	const int started = level.sounds->count(Call::Started);
	sounds->play(2, "GRASS");
	sounds->play(FootstepSoundHelper::Footstep, "NONE");
	sounds->play(FootstepSoundHelper::Landing, "NONE");
	EXPECT_EQ(level.sounds->count(Call::Started), started);
	sounds->play(FootstepSoundHelper::HardLanding, "ICE");
	EXPECT_EQ(level.sounds->count(Call::Started, "PLAYER_LANDING_HARD"), 1);
	sounds->play(FootstepSoundHelper::HardLanding, "GRASS");
	EXPECT_EQ(level.sounds->count(Call::Started, "HARD_GRASS"), 1);
	// Still 1 from the ICE landing: GRASS has its own hard landing and does not start the shared
	// one as well.
	EXPECT_EQ(level.sounds->count(Call::Started, "PLAYER_LANDING_HARD"), 1);
}

TEST(FootstepSounds, WalkingStepsSoundOnTheGroundUnderTheFeet)
{
	PlanetScene planet("STONE");
	PlayerLevel level(planet);
	ASSERT_NE(level.player, nullptr);
	level.frames(20);
	level.frames(120, [&] { level.player->moveRight(0.5f); });
	EXPECT_GE(level.sounds->count(RecordingSoundEngine::Call::Started, "STEP_STONE"), 4);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "STEP_GRASS"), 0);
}
