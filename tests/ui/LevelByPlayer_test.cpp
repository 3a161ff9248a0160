// The game played from the main menu as a player plays it, through SDL's event queue: the pause's
// Restart followed past the pause screen, and a pad that plays from the menu into a level.
#include "UiPlayerInput.h"

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "player/Player.h"
#include "support/CampaignDriver.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/pause/GamePauseScene.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace levelbyplayer
{
GamePauseScene* runningPause()
{
	engine::Scene* running = engine::Director::getInstance()->getRunningScene();
	if (!running)
		return nullptr;
	for (engine::Node* child : running->getChildren())
		if (auto* pause = dynamic_cast<GamePauseScene*>(child))
			return pause;
	return nullptr;
}

class LevelByPlayerTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(input.ready()) << SDL_GetError();
		UiPlayerInput::restartControllers();
		// Every frame of the run ends with the frame's event pump, as the game loop's does.
		driver.onFrame = [this]() {
			UiPlayerInput::pump();
			elapsed += driver.frames().getDt();
		};
		ASSERT_TRUE(driver.openMenu()) << driver.why();
	}

	/// Frames for a span of game seconds.
	void wait(float seconds)
	{
		const float until = elapsed + seconds;
		driver.runUntil([&]() { return elapsed >= until; }, seconds + 1.0f, "a wait");
	}
	bool until(const std::function<bool()>& done, float seconds, const std::string& what)
	{
		return driver.runUntil(done, seconds, what);
	}
	void tap(const std::string& name)
	{
		input.key(name, true);
		wait(0.1f);
		input.key(name, false);
		wait(0.35f);
	}
	void tapPad(SDL_GameControllerButton which)
	{
		input.button(which, true);
		wait(0.1f);
		input.button(which, false);
		wait(0.35f);
	}
	/// New game from the fresh menu (its first entry), until level 1 runs and its hero stands.
	bool startLevelOne(const std::function<void()>& press)
	{
		press();
		return until(
			[&]() {
				BaseLevelLogic* level = driver.runningLevel();
				return driver.runningLevelName() == "level1" && level && level->getPlayer() &&
				       !level->isInTransition();
			},
			30.0f, "level 1 from New game");
	}
	/// Whether the hero takes the player's commands (the opening's dialogs and scenes are over).
	bool controlOn() const
	{
		BaseLevelLogic* level = driver.runningLevel();
		DefaultControllerListener* listener = level ? level->getDefaultControllerListener() : nullptr;
		return listener && listener->mode == 1;
	}
	/// The level's opening, its dialogs moved on with press (Space, or the pad's A), until the hero
	/// is the player's.
	bool takeControl(const std::function<void()>& press)
	{
		for (int i = 0; i < 120 && !controlOn(); ++i)
			press();
		return controlOn();
	}
	b2Vec2 heroAt() const
	{
		BaseLevelLogic* level = driver.runningLevel();
		Player* hero = level ? level->getPlayer() : nullptr;
		return hero ? hero->getPosition() : b2Vec2(0.0f, 0.0f);
	}

	UiPlayerInput input;
	CampaignDriver driver;
	float elapsed = 0.0f;
};

// Restart in the pause menu, taken while the level runs slowed: the level loads again and starts
// from its beginning (the hero back where the level puts him, no checkpoint taken up), at
// normal speed.
TEST_F(LevelByPlayerTest, RestartFromThePauseStartsTheLevelAgainFromItsBeginning)
{
	ASSERT_TRUE(startLevelOne([this]() { tap("Return"); })) << driver.why();
	BaseLevelLogic* first = driver.runningLevel();
	ASSERT_NE(first, nullptr);
	const b2Vec2 start = heroAt();
	ASSERT_TRUE(takeControl([this]() { tap("Space"); })) << "the opening of level 1 never ends";

	// Walk away from the start, past the house.
	input.key("Right", true);
	until([&]() { return (heroAt() - start).Length() > 12.0f; }, 8.0f, "a walk");
	input.key("Right", false);
	wait(0.5f);
	ASSERT_EQ(driver.runningLevel(), first) << "still in the first run of the level";
	const b2Vec2 walked = heroAt();
	ASSERT_GT((walked - start).Length(), 3.0f) << "the hero walked away from the start";

	// A slow motion runs when the pause is taken.
	engine::Director::getInstance()->getScheduler()->setTimeScale(0.3f);
	tap("Escape");
	ASSERT_TRUE(until([]() { return runningPause() && runningPause()->isOpen(); }, 3.0f, "the pause")) << driver.why();
	// The first run is gone once another scene has run in its place: the new run's logic may be
	// made at the address the old one had, so the pointer alone cannot tell them apart.
	bool firstGone = false;
	tap("Left"); // Continue -> Restart
	tap("Return");
	ASSERT_TRUE(until(
		[&]() {
			BaseLevelLogic* level = driver.runningLevel();
			firstGone = firstGone || level != first;
			return firstGone && level && driver.runningLevelName() == "level1" && !level->isInTransition();
		},
		30.0f, "level 1 again"))
		<< driver.why();
	EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
	EXPECT_FALSE(driver.runningLevel()->isContinued()) << "no checkpoint is taken up";
	wait(1.0f);
	const b2Vec2 again = heroAt();
	EXPECT_LT((again - start).Length(), 1.0f) << "the hero starts where the level starts him";
	EXPECT_GT((again - walked).Length(), 2.0f);
}

// A pad alone: A on New game, the level loads, A moves its opening's dialogs on, the stick walks the
// hero out and the d-pad back, Start pauses and Start again goes back to the level.
TEST_F(LevelByPlayerTest, APadPlaysFromTheMenuIntoALevel)
{
	ASSERT_TRUE(input.attachPad()) << SDL_GetError();
	wait(0.3f);
	ASSERT_TRUE(startLevelOne([this]() { tapPad(SDL_CONTROLLER_BUTTON_A); })) << driver.why();
	EXPECT_EQ(GameSettings::getInstance()->getControllerType(), CONTROLLER_TYPE_SDL);
	ASSERT_TRUE(takeControl([this]() { tapPad(SDL_CONTROLLER_BUTTON_A); })) << "the opening of level 1 never ends";
	wait(0.5f);
	const b2Vec2 start = heroAt();

	const b2Vec2 before = heroAt();
	input.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
	wait(0.6f);
	input.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
	wait(0.5f);
	const b2Vec2 walked = heroAt();
	EXPECT_GT((walked - before).Length(), 1.0f) << "the stick walks the hero";
	EXPECT_GT((walked - start).Length(), 1.0f);

	input.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
	wait(0.4f);
	input.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
	wait(0.5f);
	EXPECT_LT((heroAt() - start).Length(), (walked - start).Length()) << "the d-pad walks him back";

	BaseLevelLogic* level = driver.runningLevel();
	tapPad(SDL_CONTROLLER_BUTTON_START);
	ASSERT_TRUE(until([]() { return runningPause() && runningPause()->isOpen(); }, 3.0f, "the pause")) << driver.why();
	EXPECT_TRUE(level->isPaused());
	tapPad(SDL_CONTROLLER_BUTTON_START);
	ASSERT_TRUE(until([]() { return runningPause() == nullptr; }, 3.0f, "back in the level")) << driver.why();
	EXPECT_FALSE(level->isPaused());
	EXPECT_EQ(driver.runningLevel(), level);
}
} // namespace levelbyplayer
