/*
 * Tests the fader manager alone, with a hand-stepped list in place of the level logic and faders
 * that are mere flags. The manager multiplies its factor into the music volume and, when it fades
 * by itself, puts a handler into the running list until the target is reached. Loading a saved
 * factor starts such a fade, unless a fader is running; then that fader is ended instead. Which
 * fader is current is decided in fixedUpdate, not at the moment a fader starts.
 */
#include "app/state/GameSettings.h"
#include "media/music/MusicFader.h"
#include "media/music/MusicFadersManager.h"
#include "media/sound/SoundManager.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "world/entities/LogicHandler.h"
#include "world/entities/LogicHandlerRunner.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace musicfaderstest
{
// Sixty steps make one second, so the five-second fade after a load should take about 300.
constexpr float kMusicFadersStep = 1.0f / 60.0f;

/// The level logic's running list, stepped by hand.
class Runner final : public LogicHandlerRunner
{
public:
    void addLogicHandler(LogicHandler* handler) override
    {
        running.push_back(handler);
        // Counts additions over the whole test, while running shrinks again; a zero shows that no
        // fade was ever started.
        ++added;
        handler->start();
    }
    void removeLogicHandler(LogicHandler* handler) override
    {
        // The handler leaves the list before stop() is called, so a handler that looks at the list
        // while stopping no longer finds itself.
        running.erase(std::remove(running.begin(), running.end(), handler), running.end());
        handler->stop();
    }
    void step()
    {
        // A handler may remove itself during update(), which would upset a loop over running. The
        // loop uses a copy, and the lookup skips handlers removed earlier in the same pass.
        const std::vector<LogicHandler*> pass = running;
        for (LogicHandler* handler : pass)
            if (std::find(running.begin(), running.end(), handler) != running.end())
                handler->update(kMusicFadersStep);
    }

    std::vector<LogicHandler*> running;
    int added = 0;
};

// Has no act and no clock: it runs until finishFade() is called, which lets a test count how often
// the manager ended it.
class Fader final : public MusicFader
{
public:
    bool isWork() const override { return work; }
    void startFade() override { work = true; }
    void finishFade() override
    {
        work = false;
        ++finished;
    }
    void setMusicFadersManager(MusicFadersManager* m) override { manager = m; }

    bool work = false;
    int finished = 0;
    MusicFadersManager* manager = nullptr;
};

class MusicFadersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EntityManager::destroyInstance();
        _savedVolume = GameSettings::getInstance()->getMusicVolume();
        // Not 100, so that volume and factor can be told apart: a factor of 0.5 must give 0.8 *
        // 0.5 = 0.4 on the bus.
        GameSettings::getInstance()->setMusicVolume(80);
        engine = new RecordingSoundEngine();
        SoundManager::init(engine);
        manager = std::make_unique<MusicFadersManager>();
        manager->setLevelLogic(&runner);
    }
    void TearDown() override
    {
        manager.reset();
        SoundManager::destroyInstance();
        EntityManager::destroyInstance();
        GameSettings::getInstance()->setMusicVolume(_savedVolume);
    }

    RecordingSoundEngine* engine = nullptr;
    // Declared before the manager, which keeps a pointer to it, so it is destroyed after the
    // manager.
    Runner runner;
    std::unique_ptr<MusicFadersManager> manager;

private:
    int _savedVolume = 50;
};

TEST_F(MusicFadersTest, FactorScalesTheMusicVolume)
{
    EXPECT_TRUE(EntityManager::getInstance()->contains(manager.get()));
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 1.0f);
    manager->setMusicFactor(0.5f);
    EXPECT_FLOAT_EQ(engine->busVolume("MusicBus"), 0.4f);

    // Without a sound engine only the factor is kept.
    SoundManager::destroyInstance();
    manager->setMusicFactor(0.25f);
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 0.25f);
}

TEST_F(MusicFadersTest, FadeToTheCurrentFactorDoesNothing)
{
    // The factor starts at 1.0 and the last argument asks for 1.0 again, so no handler is added.
    manager->fadeMusic(2.0f, 0.3f, 1.0f);
    EXPECT_EQ(runner.added, 0);
    EXPECT_EQ(manager->getFadeAct(), nullptr);
}

TEST_F(MusicFadersTest, SaveAndLoadFadeTheFactorBackInFiveSeconds)
{
    manager->setMusicFactor(0.6f);
    std::unique_ptr<ObjectState> saved(manager->save());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved->getKey(), "MusicFadersManager");
    EXPECT_FLOAT_EQ(saved->getState()["_musicVolumeValue"].asFloat(), 0.6f);

    Json::Value state;
    state["_musicVolumeValue"] = 0.2;
    ObjectState checkpoint(state, nullptr);
    // Starts above the saved 0.2, so the fade runs downwards and the loop can demand that no step
    // raises the factor.
    manager->setMusicFactor(1.0f);
    ASSERT_TRUE(manager->load(&checkpoint));
    ASSERT_EQ(runner.running.size(), 1u);
    float last = manager->getMusicFactor();
    int steps = 0;
    // The fade is over when its handler has left the list; the limit of 1000 keeps a fade that
    // never ends from hanging the test.
    while (!runner.running.empty() && steps < 1000)
    {
        runner.step();
        ASSERT_LE(manager->getMusicFactor(), last);
        last = manager->getMusicFactor();
        ++steps;
    }
    // Adding up sixtieths in floats may end a step early or late, hence the margin of two.
    EXPECT_NEAR(steps, 300, 2);
    EXPECT_FLOAT_EQ(manager->getMusicFactor(), 0.2f);
    EXPECT_FLOAT_EQ(engine->busVolume("MusicBus"), 0.8f * 0.2f);

    // A bad record changes nothing.
    Json::Value broken;
    broken["_musicVolumeValue"] = "loud";
    ObjectState bad(broken, nullptr);
    // Text in place of a number makes the load fail before a handler is added.
    EXPECT_FALSE(manager->load(&bad));
    EXPECT_TRUE(runner.running.empty());
}

TEST_F(MusicFadersTest, OneFaderRunsAtATime)
{
    Fader first, second;
    manager->setFaders({&first, &second});
    manager->fixedUpdate(kMusicFadersStep);
    EXPECT_EQ(manager->getCurrentFader(), nullptr);

    second.startFade();
    manager->fixedUpdate(kMusicFadersStep);
    EXPECT_EQ(manager->getCurrentFader(), &second);

    // Both running: the first of the list takes over and the other's fade is ended.
    first.startFade();
    // The second fader was current, so the newly running first one replaces it and finishFade() is
    // called once on the second.
    manager->fixedUpdate(kMusicFadersStep);
    EXPECT_EQ(manager->getCurrentFader(), &first);
    EXPECT_EQ(second.finished, 1);
    EXPECT_FALSE(second.work);

    // Loading while a fader runs ends that fade and ignores the saved factor.
    Json::Value state;
    state["_musicVolumeValue"] = 0.2;
    ObjectState checkpoint(state, nullptr);
    EXPECT_TRUE(manager->load(&checkpoint));
    EXPECT_EQ(first.finished, 1);
    // No handler was added, so the factor does not travel towards the saved 0.2.
    EXPECT_EQ(runner.added, 0);
}
} // namespace musicfaderstest
