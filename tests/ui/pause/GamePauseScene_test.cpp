/*
 * Pauses a level through its logic and checks what the pause scene does to sounds, rumble, time
 * scale and key focus. The pause appears as a child of the running scene, so the tests look it up
 * there and take its absence to mean that it has closed. Continue and Escape resume the game,
 * while Restart and Exit close the pause and leave the game's sounds paused. Frames and the menu
 * clock advance together in wait. The time scale and the graphics preset are shared by all tests
 * and have to be put back.
 */
#include "level/LevelLogicTestSupport.h"

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "media/vibration/ControllerVibration.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "support/UiTestSupport.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/MenuTestSupport.h"
#include "ui/pause/CircleTextLayer.h"
#include "ui/pause/GamePauseScene.h"
#include "ui/pause/PauseLayer.h"
#include "text/CommonTextContent.h"
#include "view/effects/BlurSprite.h"
#include "view/effects/EffectBlur.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace leveltest;

namespace
{
using Call = RecordingSoundEngine::Call;

// Member order counts here: logic is made from level, so level must be declared before it.
class GamePauseSceneTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		EntityManager::destroyInstance();
		// The circle text shows these titles, and the tests compare against them.
		CommonTextContent::getInstance()->setTexts({{"PAUSE", "Pause"},
		                                            {"PAUSE_CONTINUE", "Continue"},
		                                            {"PAUSE_RESTART", "Restart"},
		                                            {"PAUSE_MENU", "Menu"},
		                                            {"PAUSE_OPTIONS", "Options"},
		                                            {"PAUSE_CONTROLS", "Controls"}});
		// Preset 0 builds the pause without the blur sprite; the backdrop test switches it.
		GameSettings::getInstance()->setGraphicsPreset(0);
		// The logic stays out of the scene: its delayed restart or exit must not run here.
		frames.runScene();
		// Called by hand, because a logic outside the scene does not get this call from the
		// engine.
		logic->onEnterTransitionDidFinish();
		// The registry holds the bare address of a fixture member, so TearDown has to take it out
		// before the fixture is destroyed.
		ControllerVibration::getRegistry().push_back(&rumble);
		rumble.start();
		// One sound of the game and one of the interface group, to tell apart what a pause stops
		// and what it leaves playing.
		gameSound = SoundManager::getInstance()->playSound("AMBIENT");
		menuSound = SoundManager::getInstance()->playSoundInGroup("MENU_MUSIC", SoundGroup::Interface);
	}
	void TearDown() override
	{
		auto& registry = ControllerVibration::getRegistry();
		registry.erase(std::remove(registry.begin(), registry.end(), &rumble), registry.end());
		for (BaseSound* sound : {gameSound, menuSound})
		{
			// The manager lets go of the sound before it is deleted, or it would keep a pointer to
			// freed memory.
			SoundManager::getInstance()->removeSound(sound);
			delete sound;
		}
		CommonTextContent::getInstance()->clearTexts();
		// The logic never joined a scene, so nothing else holds it.
		logic->release();
		logic = nullptr;
	}

	/// Frames (and menu clock) for a span of seconds.
	void wait(float seconds)
	{
		const int count = static_cast<int>(seconds * 60.0f) + 1;
		for (int i = 0; i < count; ++i)
		{
			advance(1.0 / 60.0);
			frames.step();
		}
	}
	GamePauseScene* pauseAndOpen()
	{
		logic->pause();
		// Half a second lets the pause finish opening; keys are sent only after that.
		wait(0.5f);
		return findPause();
	}
	GamePauseScene* findPause() const
	{
		engine::Scene* running = engine::Director::getInstance()->getRunningScene();
		for (engine::Node* child : running->getChildren())
			if (auto* pause = dynamic_cast<GamePauseScene*>(child))
				return pause;
		// Null means that no pause is up. The tests use this after closing and do not touch the
		// old pointer.
		return nullptr;
	}
	void press(int code)
	{
		key(code);
		key(code, KEY_STATE_RELEASED);
		wait(0.25f);
	}
	bool gamePaused() const { return gameSound->isPaused(); }
	/// Presses Left so many times from Continue, then Enter: the pause closes without resuming.
	/// The pause is taken during a slow motion: leaving must not bring the slowed time back, or the
	/// scene change would run slowed.
	void leaveWith(int leftPresses)
	{
		// A scale of 0.25 differs from normal speed, so the check for 1.0 below can tell a level
		// left at normal speed from one returned to slow motion.
		engine::Director::getInstance()->getScheduler()->setTimeScale(0.25f);
		GamePauseScene* pause = pauseAndOpen();
		ASSERT_NE(pause, nullptr);
		for (int i = 0; i < leftPresses; ++i)
			press(GK_LEFT_ARROW);
		// Clears the calls logged while opening, so the count below covers only the leaving.
		sounds->clearLog();
		press(GK_ENTER);
		// Read before the wait below, during which the pause scene goes away.
		EXPECT_TRUE(pause->isLeaving());
		wait(0.5f);
		EXPECT_EQ(findPause(), nullptr);
		EXPECT_EQ(sounds->count(Call::Resumed, "AMBIENT"), 0);
		// Either state will do; what matters is that the rumble does not run on.
		EXPECT_TRUE(rumble.isPaused() || rumble.isStopped());
		EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f)
			<< "the level is left at normal speed";
		EXPECT_FALSE(logic->isPaused());
		engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
	}

	FrameStepper frames;
	TestLevel level;
	TestLevelLogic* logic = level.makeLogic();
	ControllerVibration rumble;
	BaseSound* gameSound = nullptr;
	BaseSound* menuSound = nullptr;
};

TEST_F(GamePauseSceneTest, ContinuePausesAndResumesGameSoundsAndRumbleButNotInterfaceSounds)
{
	GamePauseScene* pause = pauseAndOpen();
	ASSERT_NE(pause, nullptr);
	EXPECT_TRUE(pause->isOpen());
	EXPECT_TRUE(gamePaused());
	EXPECT_TRUE(rumble.isPaused());
	EXPECT_FALSE(menuSound->isPaused()) << "interface sounds keep playing";
	// Continue has the focus on opening, so the Enter below needs no arrow key.
	EXPECT_EQ(pause->getPauseLayer()->getCircleText()->getTitle(), "Continue");

	press(GK_ENTER);
	wait(0.5f);
	EXPECT_EQ(findPause(), nullptr);
	EXPECT_FALSE(logic->isPaused());
	EXPECT_FALSE(gamePaused());
	EXPECT_FALSE(rumble.isPaused());
}

TEST_F(GamePauseSceneTest, RestartLeavesTheGameSoundsPaused)
{
	// One Left from Continue is Restart.
	leaveWith(1);
}

TEST_F(GamePauseSceneTest, ExitLeavesTheGameSoundsPaused)
{
	// Two Lefts from Continue reach the exit choice, titled "Menu".
	leaveWith(2);
}

TEST_F(GamePauseSceneTest, LeftThreeTimesFromContinueStopsAtExit)
{
	GamePauseScene* pause = pauseAndOpen();
	ASSERT_NE(pause, nullptr);
	PauseLayer* layer = pause->getPauseLayer();
	// The choices run from 0 to 4: exit, Restart, Continue, Options, Controls. Three Lefts from 2
	// give 1, 0 and 0, which is why "Menu" is expected twice.
	EXPECT_EQ(layer->getMenu()->current, 2);
	const char* titles[] = {"Restart", "Menu", "Menu"};
	for (const char* title : titles)
	{
		press(GK_LEFT_ARROW);
		EXPECT_EQ(layer->getCircleText()->getTitle(), title);
	}
	EXPECT_EQ(layer->getMenu()->current, 0);
	EXPECT_EQ(layer->getSkeleton()->getCurrent(0)->getAnimationName(), "Exit");
	// Five Rights from 0 are one more than needed, so the last one has to stay at 4.
	for (int i = 0; i < 5; ++i)
		press(GK_RIGHT_ARROW);
	EXPECT_EQ(layer->getMenu()->current, 4) << "Right stops at Controls";
}

TEST_F(GamePauseSceneTest, EscapeClosesOnceAndASecondPauseKeyOpensNothing)
{
	GamePauseScene* pause = pauseAndOpen();
	ASSERT_NE(pause, nullptr);
	// The logic is already paused, so this second call must not add another scene.
	logic->pause();
	wait(0.1f);
	EXPECT_EQ(findPause(), pause) << "no second pause scene";
	// No frame runs between the two keys, so the second arrives while the pause is already
	// closing.
	key(GK_ESCAPE);
	key(GK_ESCAPE);
	EXPECT_FALSE(pause->isOpen());
	wait(0.5f);
	EXPECT_EQ(findPause(), nullptr);
	EXPECT_FALSE(gamePaused());
}

TEST_F(GamePauseSceneTest, OptionsPageTakesTheKeysAndGivesThemBack)
{
	GamePauseScene* pause = pauseAndOpen();
	ASSERT_NE(pause, nullptr);
	press(GK_RIGHT_ARROW);
	press(GK_ENTER);
	wait(0.5f);
	// While the page is open the pause ignores keys, so one Escape cannot close both.
	EXPECT_FALSE(pause->areKeysActive());
	key(GK_ESCAPE); // leaves the options page, not the pause
	key(GK_ESCAPE, KEY_STATE_RELEASED);
	wait(1.0f);
	EXPECT_TRUE(pause->isOpen());
	EXPECT_TRUE(pause->areKeysActive());
	EXPECT_EQ(pause->getPauseLayer()->getMenu()->current, 3) << "the same choice keeps the focus";
	press(GK_ESCAPE);
	wait(0.5f);
	EXPECT_EQ(findPause(), nullptr);
}

TEST_F(GamePauseSceneTest, APauseThatCannotBeBuiltLeavesTheLevelRunning)
{
	engine::FileUtils* files = engine::FileUtils::getInstance();
	const std::vector<std::string> searchPaths = files->getSearchPaths();
	// Only the fixture folder remains searchable, so the pause cannot find its own files.
	files->setSearchPaths({uiFixtureRoot()});
	// A skeleton still in the cache would let the pause be built without any file.
	skeleton::SkeletonDataCache::getInstance()->clear();
	// 0.5 shows that the scale was left alone; at 1.0 a reset to normal speed would go unnoticed.
	engine::Director::getInstance()->getScheduler()->setTimeScale(0.5f);
	const auto lines = loggedWhile([this]() { logic->pause(); });
	files->setSearchPaths(searchPaths);
	// Cleared again after the paths are back, so nothing from the failed attempt stays for later
	// tests.
	skeleton::SkeletonDataCache::getInstance()->clear();
	EXPECT_FALSE(logic->isPaused());
	EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 0.5f);
	EXPECT_FALSE(rumble.isPaused());
	EXPECT_FALSE(gamePaused());
	const auto failures = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
		return line.find("GamePauseScene") != std::string::npos;
	});
	// The failure is logged exactly once.
	EXPECT_EQ(failures, 1);
	engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
}
}

namespace
{
TEST_F(GamePauseSceneTest, ControlsPageClosesWithPadBOrEscapeBackToTheMenu)
{
	GamePauseScene* pause = pauseAndOpen();
	ASSERT_NE(pause, nullptr);
	ASSERT_NE(pause->getControlsPage(), nullptr);
	press(GK_RIGHT_ARROW);
	press(GK_RIGHT_ARROW);
	// The focus stays on choice 4 after the first round, so the second opens the page again with
	// Enter alone.
	for (int closeKey : {GK_PAD_B, GK_ESCAPE})
	{
		press(GK_ENTER);
		wait(0.5f);
		EXPECT_FALSE(pause->areKeysActive()) << closeKey;
		press(closeKey);
		wait(1.0f);
		EXPECT_TRUE(pause->isOpen()) << "the page closes, not the pause";
		EXPECT_TRUE(pause->areKeysActive()) << closeKey;
		EXPECT_EQ(pause->getPauseLayer()->getMenu()->current, 4);
	}
}

TEST(GamePauseSceneAdvice, ChapterPicksTheControlsAdvice)
{
	// The index is the chapter: chapters 2 and 3 share kind 2, while 0 and 4 give kind 0.
	const int expected[] = {0, 1, 2, 2, 0};
	for (int chapter = 0; chapter < 5; ++chapter)
		EXPECT_EQ(GamePauseScene::adviceKindForChapter(chapter), expected[chapter]) << chapter;
}
}

namespace
{
TEST_F(GamePauseSceneTest, BackdropBlursOnlyWithShaderEffects)
{
	GamePauseScene* sharp = pauseAndOpen();
	ASSERT_NE(sharp, nullptr);
	EXPECT_EQ(sharp->getBlurEffectSprite(), nullptr) << "preset 0 keeps the picture sharp";
	press(GK_ESCAPE);
	wait(1.0f);
	ASSERT_EQ(findPause(), nullptr);

	// The preset takes effect when a pause is built, so it changes only after the first pause is
	// gone.
	GameSettings::getInstance()->setGraphicsPreset(1);
	GamePauseScene* blurred = pauseAndOpen();
	ASSERT_NE(blurred, nullptr);
	BlurSprite* sprite = blurred->getBlurEffectSprite();
	ASSERT_NE(sprite, nullptr);
	EXPECT_EQ(blurred->getBlurSprite(), sprite);
	// The sprite may come without a blur effect; the radius is checked only when there is one.
	if (EffectBlur* blur = sprite->getBlur())
	{
		// With the half second of opening this is about three of the five seconds, so the radius
		// must have left 0 and not yet reached 10.
		wait(2.5f);
		EXPECT_GT(blur->getBlurRadius(), 0.5f) << "the blur grows towards 10 over five seconds";
		EXPECT_LT(blur->getBlurRadius(), 10.0f);
	}
	press(GK_ESCAPE);
	wait(1.0f);
	GameSettings::getInstance()->setGraphicsPreset(0);
}
} // namespace
