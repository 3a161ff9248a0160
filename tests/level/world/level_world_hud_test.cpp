/*
 * Runs the in-level HUD inside a real planet world and checks its veils, death counter and
 * hardcore hearts. The fixture builds the world over a recording sound engine; a test adds the
 * HUD, steps frames of 0.05 s and reads opacity, text or started sounds back. The hearts tests add
 * a small skeleton built on the spot, so they need none of the game's own art. Settings,
 * statistics, sounds and entities are singletons, so what a test changes in them outlives it
 * unless it is put back.
 */
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "level/worlds/BasePlanetWorld.h"
#include "level/world/FrontLayer.h"
#include "level/world/HardcoreHeartsView.h"
#include "level/world/LayerNames.h"
#include "level/world/NumberText.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "support/SkeletonBuilder.h"
#include "content/statistics/GameStatistics.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <limits>

namespace levelworldhudtest
{
using Call = RecordingSoundEngine::Call;

// A running level world with its HUD, sounds recorded.
class HudTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Entities left by an earlier test go first, and the recorder is in place before the world
		// is created, so sounds are recorded from the world's creation on.
		EntityManager::destroyInstance();
		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
		GameSettings::getInstance()->setHardcore(false);
		_world = BasePlanetWorld::create(new WorldContent());
		ASSERT_NE(_world, nullptr);
		engine::Scene* scene = engine::Scene::create();
		scene->addChild(_world, 2, 1);
		_frames.runScene(scene);
	}

	void TearDown() override
	{
		// Running no scene and stepping a frame lets the world and its HUD go while the managers
		// still exist. The managers are destroyed only after that.
		_frames.runScene();
		_frames.step(1);
		GameSettings::getInstance()->setHardcore(false);
		SoundManager::destroyInstance();
		EntityManager::destroyInstance();
	}

	// The highest opacity the veil reaches over the seconds, frame by frame.
	int peakOpacity(engine::Node* veil, float seconds)
	{
		int peak = 0;
		// The added half rounds to the nearest frame count: 1.0 s at 0.05 s is 20 frames even if
		// the float division lands just under 20.
		for (int frames = static_cast<int>(seconds / _frames.getDt() + 0.5f); frames > 0; --frames)
		{
			_frames.step(1);
			peak = std::max(peak, static_cast<int>(veil->getOpacity()));
		}
		return peak;
	}

	// Adds a new HUD to the running world, in whose tree it then hangs, so the tests never delete
	// it. The check is an EXPECT because ASSERT returns without a value and does not compile in a
	// function that returns one.
	FrontLayer* addHud()
	{
		auto* hud = new FrontLayer();
		EXPECT_TRUE(hud->addToWorld(_world));
		return hud;
	}

	FrameStepper _frames{0.05f};
	RecordingSoundEngine* _sounds = nullptr;
	BasePlanetWorld* _world = nullptr;
};

TEST(NumberTextTest, SignedAndUnsigned)
{
	EXPECT_EQ(intToString(-5), "-5");
	// The lowest int32 has no positive counterpart in 32 bits, so a conversion that negates first
	// would overflow here.
	EXPECT_EQ(intToString(std::numeric_limits<int32_t>::min()), "-2147483648");
	EXPECT_EQ(uintToString(0u), "0");
	EXPECT_EQ(uintToString(std::numeric_limits<uint32_t>::max()), "4294967295");
}

TEST_F(HudTest, LivesInTheHudLayerWithIdleVeils)
{
	FrontLayer* hud = addHud();
	EXPECT_EQ(hud->getParent(), _world->getLayer(LayerNames::kHud));
	EXPECT_EQ(hud->engine::Layer::getName(), "FrontLayer");
	EXPECT_EQ(hud->getType(), 231);
	for (engine::LayerColor* veil : {hud->getWhiteLayer(), hud->getBlackLayer()})
	{
		ASSERT_NE(veil, nullptr);
		EXPECT_FALSE(veil->isVisible());
		EXPECT_EQ(veil->getOpacity(), 0);
		EXPECT_EQ(veil->getLocalZOrder(), -1);
	}
	EXPECT_EQ(hud->getWhiteLayer()->getColor(), engine::Color3B(255, 255, 255));
	EXPECT_EQ(hud->getBlackLayer()->getColor(), engine::Color3B(0, 0, 0));
	// Both sounds are made once and wait for a flash.
	EXPECT_NE(hud->getFlashSound(), nullptr);
	EXPECT_EQ(_sounds->count(Call::Started, "FLASH"), 0);
}

// Of the 2 s, 0.5 s fade in and 1.5 s fade out. With the one-frame start of 0.05 s the peak falls
// at 0.55 s, half way down at 1.3 s and the end at 2.05 s, which the last step, to 2.1 s, passes.
TEST_F(HudTest, FlashWhiteFadesInAQuarterAndOutThreeQuarters)
{
	FrontLayer* hud = addHud();
	engine::LayerColor* white = hud->getWhiteLayer();
	hud->flashWhite(2.0f);
	EXPECT_EQ(_sounds->count(Call::Started, "FLASH"), 1);
	EXPECT_TRUE(white->isVisible());
	// An action takes its first step in the frame after it is run.
	_frames.stepSeconds(0.55f);
	EXPECT_GE(white->getOpacity(), 250);
	_frames.stepSeconds(0.75f);
	EXPECT_NEAR(white->getOpacity(), 127, 10);
	_frames.stepSeconds(0.8f);
	EXPECT_FALSE(white->isVisible());
	EXPECT_EQ(white->getOpacity(), 0);

	// The karma flash rings its own bell: the FLASH count stays at the 1 left by the flash above.
	hud->flashWhiteKarma(1.0f);
	EXPECT_EQ(_sounds->count(Call::Started, "KARMA_BELL"), 1);
	EXPECT_EQ(_sounds->count(Call::Started, "FLASH"), 1);
}

TEST_F(HudTest, VeilsStopAtTheirAlpha)
{
	FrontLayer* hud = addHud();
	struct Case
	{
		bool white;
		float alpha;
		int opacity;
	};
	// The peak is alpha times 255 with the fraction cut: 0.5 gives 127.5 and so 127, 0.999 gives
	// 254.745 and so 254. Rounding would give 128 and 255.
	const Case cases[] = {{true, 0.5f, 127}, {false, 1.0f, 255}, {false, 0.999f, 254}};
	for (const Case& c : cases)
	{
		engine::LayerColor* veil = c.white ? hud->getWhiteLayer() : hud->getBlackLayer();
		if (c.white)
			hud->flashWhiteTo(1.0f, 0.5f, 2.0f, c.alpha, false);
		else
			hud->fadeBlackTo(1.0f, 0.5f, 2.0f, c.alpha);
		_frames.stepSeconds(1.2f); // in the hold
		EXPECT_EQ(veil->getOpacity(), c.opacity) << c.alpha;
		EXPECT_TRUE(veil->isVisible());
		// This brings the time to 3.7 s, past the 3.5 s that the three durations add up to and the
		// one-frame start.
		_frames.stepSeconds(2.5f);
		EXPECT_FALSE(veil->isVisible()) << c.alpha;
	}
	EXPECT_EQ(_sounds->count(Call::Started, "FLASH"), 0);
}

TEST_F(HudTest, FadeBlackThroughRunsTheCallbackWhileBlack)
{
	FrontLayer* hud = addHud();
	engine::LayerColor* black = hud->getBlackLayer();
	// No veil has opacity -1, so a callback that never ran fails the check below.
	int opacityAtCall = -1;
	hud->fadeBlackThrough([&]() { opacityAtCall = black->getOpacity(); });
	_frames.stepSeconds(0.6f);
	EXPECT_EQ(opacityAtCall, 255);
	_frames.stepSeconds(2.6f);
	EXPECT_FALSE(black->isVisible());

	// A callback without a target still fades.
	hud->fadeBlackThrough(std::function<void()>());
	// Calling an empty std::function throws, so the fade has to pass over it. The peak is taken
	// over the frames because full black may come and go within the second.
	EXPECT_GE(peakOpacity(black, 1.0f), 250);
	EXPECT_TRUE(black->isVisible());
}

TEST_F(HudTest, DeathCounterShowsTheTotalOfAllDeaths)
{
	GameStatistics* statistics = GameStatistics::getInstance();
	// The counts outlive a test, so they are cleared before the HUD fills its label from them.
	statistics->reset();
	FrontLayer* hud = addHud();
	ASSERT_NE(hud->getDeathCountLabel(), nullptr);
	EXPECT_EQ(hud->getDeathCountLabel()->getString(), "0");
	EXPECT_EQ(hud->getDeathCountLabel()->getOpacity(), 0);

	// The HUD has hooked into the statistics by now. The three deaths reach the label through this
	// callback at once, with no frame stepped in between.
	ASSERT_TRUE(static_cast<bool>(statistics->deathAddedCallback));
	statistics->addDeath(0);
	statistics->addDeath(1);
	statistics->addDeath(2);
	EXPECT_EQ(hud->getDeathCountLabel()->getString(), uintToString(statistics->getCount(TotalDeaths)));
	EXPECT_NE(hud->getDeathCountLabel()->getString(), "0");

	// Levels without a counter leave the number alone.
	hud->setDeathCounterEnabled(false);
	const std::string shown = hud->getDeathCountLabel()->getString();
	statistics->addDeath(0);
	EXPECT_EQ(hud->getDeathCountLabel()->getString(), shown);

	// The HUD takes its callback back when it goes.
	_frames.runScene();
	_frames.step(1);
	EXPECT_FALSE(static_cast<bool>(statistics->deathAddedCallback));
	statistics->reset();
}

TEST_F(HudTest, OptionsSwitchTheCounterInTheRunningLevel)
{
	GameSettings* settings = GameSettings::getInstance();
	// Off before the HUD is built, so the label's later fade-in comes from the change and not from
	// its starting state.
	settings->setShowDeathCount(false);
	FrontLayer* hud = addHud();
	engine::Label* label = hud->getDeathCountLabel();
	ASSERT_NE(label, nullptr);
	settings->setShowDeathCount(true);
	_frames.stepSeconds(1.5f);
	EXPECT_GT(label->getOpacity(), 200);
	settings->setShowDeathCount(false);
	_frames.stepSeconds(1.5f);
	EXPECT_EQ(label->getOpacity(), 0);

	// Once the HUD is gone a change reaches nothing.
	_frames.runScene();
	_frames.step(1);
	// There is no value to compare: a HUD still listening would be called after its deletion, and
	// the test passes by getting through. The setting ends switched off.
	settings->setShowDeathCount(true);
	settings->setShowDeathCount(false);
}

TEST_F(HudTest, HardcoreNeverShowsTheCounter)
{
	GameSettings::getInstance()->setHardcore(true);
	GameSettings::getInstance()->setShowDeathCount(true);
	// Cleared by hand, so that an empty callback after addHud() speaks for this HUD, whatever ran
	// before.
	GameStatistics::getInstance()->deathAddedCallback = nullptr;
	FrontLayer* hud = addHud();
	EXPECT_FALSE(static_cast<bool>(GameStatistics::getInstance()->deathAddedCallback));
	// The setting was already on when the HUD was built, so the change is handed over directly;
	// the label must stay dark even then.
	hud->onShowDeathCountChanged(true);
	_frames.stepSeconds(1.5f);
	EXPECT_EQ(hud->getDeathCountLabel()->getOpacity(), 0);
	GameSettings::getInstance()->setShowDeathCount(false);
}

// Heart skeletons where the game looks for them, in a folder searched first.
class HeartsTest : public HudTest
{
protected:
	void SetUp() override
	{
		HudTest::SetUp();
		_folder = SkeletonBuilder::makeTempFolder();
		SkeletonBuilder heart;
		heart.bone("root").slot("heart", "root", "heart").region("heart", "heart", 20, 18);
		// The first row plays On and Off; the second row starts in On1.
		for (const char* name : {"On", "Off", "On1", "Off1"})
			heart.animation(name, 0.5f);
		ASSERT_TRUE(heart.write(_folder + "/world/animations/Heart"));
		engine::FileUtils* files = engine::FileUtils::getInstance();
		// Kept before the temporary folder goes in front, so that TearDown can restore the list.
		_searchPaths = files->getSearchPaths();
		files->addSearchPath(_folder, true);
		// An earlier test may have tried the game's own heart and had it fail; failures stay cached.
		skeleton::SkeletonDataCache::getInstance()->clear();
	}

	void TearDown() override
	{
		engine::FileUtils::getInstance()->setSearchPaths(_searchPaths);
		// Without this a later test could get the built heart from the cache although its folder
		// is no longer searched.
		skeleton::SkeletonDataCache::getInstance()->clear();
		HudTest::TearDown();
	}

	// A missing heart or an idle track gives an empty string, so the comparison fails instead of
	// the test crashing.
	static std::string animationOf(skeleton::SkeletonAnimation* heart)
	{
		skeleton::TrackEntry* track = heart ? heart->getCurrent(0) : nullptr;
		return track ? track->getAnimationName() : std::string();
	}

	std::string _folder;
	std::vector<std::string> _searchPaths;
};

TEST_F(HeartsTest, LivesLeftAreLitAndALostLifeIsStored)
{
	FrontLayer* hud = addHud();
	// Two lives light hearts 1 and 2 of the three. This row is numbered from 1, the second row
	// from 0.
	HardcoreHeartsView hearts(2, hud, false);
	ASSERT_NE(hearts.getHeart(1), nullptr);
	ASSERT_TRUE(hearts.getHeart(1)->isLoaded());
	EXPECT_EQ(animationOf(hearts.getHeart(1)), "On");
	EXPECT_EQ(animationOf(hearts.getHeart(2)), "On");
	EXPECT_EQ(animationOf(hearts.getHeart(3)), "Off");
	ASSERT_NE(hearts.getHeartsNode(), nullptr);
	EXPECT_EQ(hearts.getHeartsNode()->getParent(), hud);
	EXPECT_EQ(hearts.getHeartsNode()->getOpacity(), 0);
	EXPECT_EQ(hearts.getSecondRowNode(), nullptr);
	// Three hearts side by side, the row's top 5 points under the window's.
	const float height = hearts.getHeartsNode()->getContentSize().height;
	EXPECT_GT(height, 0.0f);
	EXPECT_FLOAT_EQ(hearts.getHeartsNode()->getPositionY(), hud->getContentSize().height - height - 5.0f);
	EXPECT_FLOAT_EQ(hearts.getHeart(3)->getPositionX() - hearts.getHeart(1)->getPositionX(),
		hearts.getHeartsNode()->getContentSize().width * 2.0f / 3.0f);

	// A loss puts out the lit heart with the highest number and stores the new count in the
	// settings at once: 2 lives become 1 and heart 2 goes dark.
	hearts.loseHeart();
	EXPECT_EQ(hearts.getLivesLeft(), 1);
	EXPECT_EQ(GameSettings::getInstance()->getHardcoreLiveCount(), 1);
	EXPECT_EQ(animationOf(hearts.getHeart(2)), "Off");
	EXPECT_EQ(animationOf(hearts.getHeart(1)), "On");

	// Past the last heart: the count stops at 0 and no heart changes.
	hearts.loseHeart();
	hearts.loseHeart();
	EXPECT_EQ(hearts.getLivesLeft(), 0);
	EXPECT_EQ(GameSettings::getInstance()->getHardcoreLiveCount(), 0);
	EXPECT_EQ(animationOf(hearts.getHeart(1)), "Off");
	EXPECT_EQ(animationOf(hearts.getHeart(3)), "Off");
	// The stored count outlives the test, so it is left at a full three.
	GameSettings::getInstance()->setHardcoreLiveCount(3);
}

TEST_F(HeartsTest, SecondRowSitsUnderTheFirstAndStartsHidden)
{
	FrontLayer* hud = addHud();
	HardcoreHeartsView hearts(3, hud, true);
	ASSERT_TRUE(hearts.hasSecondRow());
	ASSERT_NE(hearts.getSecondRowNode(), nullptr);
	for (int key = 0; key < 3; ++key)
	{
		ASSERT_NE(hearts.getSecondRowHeart(key), nullptr);
		EXPECT_EQ(animationOf(hearts.getSecondRowHeart(key)), "On1");
		EXPECT_EQ(hearts.getSecondRowHeart(key)->getOpacity(), 0);
	}
	// Positions grow upwards here, so the smaller y is the lower row.
	EXPECT_LT(hearts.getSecondRowNode()->getPositionY(), hearts.getHeartsNode()->getPositionY());
}
} // namespace levelworldhudtest
