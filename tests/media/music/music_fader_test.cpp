/*
 * Runs real music faders and their manager against a recording sound engine, in fixed steps of a
 * quarter second. Starting a fader queues an act that moves the manager's shared music factor from
 * where it stands to the fader's Value over Time seconds. In each step the acts run first and the
 * manager second, which then picks the current fader and stops the one it replaces. The tests
 * follow that factor through full ramps, takeovers, instant jumps, and saving and loading.
 */
#include "app/state/GameSettings.h"
#include "content/WorldObjectFactories.h"
#include "content/WorldObjectFactory.h"
#include "level/acts/ActsHandler.h"
#include "media/music/MusicFader.h"
#include "media/music/MusicFadersManager.h"
#include "media/sound/SoundManager.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/properties/WorldObjectProperties.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr float kStep = 0.25f;

// Sets up global singletons around each test, so SetUp and TearDown must undo each other in full.
class MusicFaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EntityManager::destroyInstance();
        savedVolume = GameSettings::getInstance()->getMusicVolume();
        // At full volume the music bus carries the factor itself, so a factor of 0.3 reads as 0.3
        // on the bus.
        GameSettings::getInstance()->setMusicVolume(100);
        // Handed to SoundManager and not deleted here; the pointer is kept for reading bus volumes
        // until TearDown destroys SoundManager.
        engine = new RecordingSoundEngine();
        SoundManager::init(engine);
        manager = std::make_unique<MusicFadersManager>();
    }

    void TearDown() override
    {
        // Faders hold a pointer to the manager, so they go while it still exists.
        faders.clear();
        manager.reset();
        SoundManager::destroyInstance();
        EntityManager::destroyInstance();
        GameSettings::getInstance()->setMusicVolume(savedVolume);
    }

    MusicFader* makeFader(const std::string& properties)
    {
        // The fader is given a plain pointer to its properties, so the record is kept in the
        // fixture for as long as the fader lives. Its number is the count of records made before
        // it.
        records.push_back(std::make_unique<WorldObjectProperties>("fader", "MusicFader", "", properties, 0,
                                                                  static_cast<int>(records.size()), ""));
        auto fader = std::make_unique<MusicFader>();
        fader->setMainProperties(records.back().get());
        EXPECT_TRUE(fader->init());
        EXPECT_TRUE(fader->createView());
        fader->setMusicFadersManager(manager.get());
        faders.push_back(std::move(fader));
        // setFaders takes a whole list, so it is built again with the new fader last.
        std::vector<MusicFader*> all;
        for (auto& f : faders)
            all.push_back(f.get());
        manager->setFaders(all);
        return faders.back().get();
    }

    /// One fixed step of the level: every fader's acts, then the manager.
    void step()
    {
        for (auto& fader : faders)
            fader->getActsHandler()->fixedUpdate(kStep);
        manager->fixedUpdate(kStep);
    }

    int savedVolume = 100;
    RecordingSoundEngine* engine = nullptr;
    std::unique_ptr<MusicFadersManager> manager;
    std::vector<std::unique_ptr<WorldObjectProperties>> records;
    std::vector<std::unique_ptr<MusicFader>> faders;
};

TEST_F(MusicFaderTest, ReadsItsSettingsAndIsMadeByTheRegistry)
{
    MusicFader* fader = makeFader(R"({"Value":0.3,"Time":4})");
    EXPECT_FLOAT_EQ(fader->getValue(), 0.3f);
    EXPECT_FLOAT_EQ(fader->getTime(), 4.0f);
    EXPECT_EQ(fader->getType(), 259);
    MusicFader* plain = makeFader("{}");
    EXPECT_FLOAT_EQ(plain->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(plain->getTime(), 1.0f);

    std::unique_ptr<WorldObject> made(findFactory("MusicFader")->create());
    EXPECT_NE(dynamic_cast<MusicFader*>(made.get()), nullptr);
}

TEST_F(MusicFaderTest, TouchRampsTheFactorLinearlyAndOnlyOnce)
{
    MusicFader* fader = makeFader(R"({"Value":0.3,"Time":4})");
    fader->startFade();
    EXPECT_TRUE(fader->isWork());
    for (int i = 1; i <= 8; ++i)
    {
        step();
        // The factor falls by 0.7 over 4 s: after step 8, at 2 s, it should be 1 - 0.7 * 2 / 4 =
        // 0.65.
        EXPECT_NEAR(manager->getMusicFactor(), 1.0f - 0.7f * (i * kStep) / 4.0f, 1e-4f) << i;
    }
    for (int i = 9; i <= 16; ++i)
        step();
    EXPECT_NEAR(manager->getMusicFactor(), 0.3f, 1e-5f);
    step(); // rounding may leave the ramp a hair short at 4 s
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 0.3f);
    EXPECT_FALSE(fader->isWork());
    EXPECT_NEAR(engine->busVolume("MusicBus"), 0.3f, 1e-5f);

    fader->startFade();
    EXPECT_FALSE(fader->isWork()) << "the factor is at Value already";
    EXPECT_EQ(fader->getActsHandler()->getActCount(), 0u);
}

TEST_F(MusicFaderTest, ASecondFaderTakesOverWhereTheFirstStopped)
{
    MusicFader* first = makeFader(R"({"Value":0.0,"Time":4})");
    MusicFader* second = makeFader(R"({"Value":1.0,"Time":2})");
    first->startFade();
    step();
    step(); // 0.5 s: factor 0.875
    EXPECT_NEAR(manager->getMusicFactor(), 0.875f, 1e-4f);

    // The second fader is later in the list but still takes over, because the first is already the
    // current one.
    second->startFade();
    EXPECT_TRUE(second->isWork());
    step(); // both step once, then the manager stops the first where it is
    EXPECT_FALSE(first->isWork());
    EXPECT_EQ(first->getActsHandler()->getActCount(), 0u);
    // Both acts wrote the factor in this step, so the value is read rather than computed, and the
    // test asks only that it rises from there.
    const float handedOver = manager->getMusicFactor();
    for (int i = 0; i < 3; ++i)
        step();
    EXPECT_GT(manager->getMusicFactor(), handedOver);
    // With the steps above this makes 6 s in total, well past the second fader's 2 s.
    for (int i = 0; i < 20; ++i)
        step();
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 1.0f);
    EXPECT_FALSE(second->isWork());
}

TEST_F(MusicFaderTest, ZeroTimeJumpsAndEqualValueNeverStarts)
{
    MusicFader* same = makeFader(R"({"Value":1.0,"Time":3})");
    same->startFade();
    EXPECT_FALSE(same->isWork());
    EXPECT_EQ(same->getActsHandler()->getActCount(), 0u);

    MusicFader* jump = makeFader(R"({"Value":0.2,"Time":0})");
    jump->startFade();
    // A Time of 0 still needs one step: the act sets the value when it runs, not in startFade().
    step();
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 0.2f);
    EXPECT_FALSE(jump->isWork());
}

TEST_F(MusicFaderTest, WithoutAManagerNothingHappens)
{
    MusicFader* fader = makeFader(R"({"Value":0.5,"Time":1})");
    // makeFader() has linked the manager, so the link is cut again here. Both starting and
    // finishing must then leave the factor alone.
    fader->setMusicFadersManager(nullptr);
    fader->startFade();
    EXPECT_FALSE(fader->isWork());
    fader->finishFade();
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 1.0f);
}

TEST_F(MusicFaderTest, SavesItsWorkFlagAndARestoredRunningFaderWaitsForTheManager)
{
    MusicFader* fader = makeFader(R"({"Value":0.5,"Time":1})");
    fader->startFade();
    std::unique_ptr<ObjectState> saved(fader->save());
    EXPECT_TRUE(saved->getState()["IsWork"].asBool());
    // Six steps are 1.5 s, enough to end the 1 s fade before the running record is loaded.
    for (int i = 0; i < 6; ++i)
        step();
    ASSERT_FALSE(fader->isWork());

    ObjectState running(saved->getState(), nullptr);
    EXPECT_TRUE(fader->load(&running));
    // Loading restores the flag but no act, so the fader counts as running although nothing moves
    // the factor.
    EXPECT_TRUE(fader->isWork());
    fader->startFade();
    EXPECT_EQ(fader->getActsHandler()->getActCount(), 0u) << "running without an act ignores touches";

    ObjectState none(Json::Value(Json::objectValue), nullptr);
    EXPECT_TRUE(fader->load(&none));
    // A record without IsWork is read as not running.
    EXPECT_FALSE(fader->isWork());
}

TEST_F(MusicFaderTest, RestoringTheManagerFinishesTheRunningFader)
{
    MusicFader* fader = makeFader(R"({"Value":0.0,"Time":4})");
    std::unique_ptr<ObjectState> checkpoint(manager->save());
    fader->startFade();
    // The manager adopts a fader in its own fixedUpdate, so steps must pass before
    // getCurrentFader() can return it.
    step();
    step();
    const float reached = manager->getMusicFactor();
    ASSERT_LT(reached, 1.0f);
    ASSERT_EQ(manager->getCurrentFader(), fader);

    ObjectState record(checkpoint->getState(), nullptr);
    EXPECT_TRUE(manager->load(&record));
    EXPECT_FALSE(fader->isWork());
    // The checkpoint was taken at factor 1.0, but the load keeps the 0.875 reached after half a
    // second. The step below shows that the act is gone too.
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), reached);
    step();
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), reached);
}
} // namespace
