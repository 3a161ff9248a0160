/*
 * Checks the sound manager against an engine that records the calls it gets, so no audio is
 * needed. The manager takes over the engine given to init and frees it when it is replaced or when
 * the manager is destroyed. Sounds are kept in a game group and an interface group; whoever
 * creates one removes it from the manager and then deletes it, except for sounds that are played
 * and forgotten. Fades of the main bus and the freeing of forgotten sounds happen in update, so
 * the tests step time by calling it.
 */
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundBusName.h"
#include "media/sound/SoundManager.h"
#include "support/RecordingSoundEngine.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Call = RecordingSoundEngine::Call;

// A fresh manager over a recording engine, with known settings volumes.
class SoundManagerTest : public ::testing::Test
{
protected:
    // The settings are filled in before init, because init already sends the three bus volumes to
    // the engine.
    void SetUp() override
    {
        GameSettings* settings = GameSettings::getInstance();
        // The settings object is shared by the whole process, so the old volumes are kept for
        // TearDown.
        _saved = {settings->getVolume(), settings->getMusicVolume(), settings->getEffectVolume()};
        settings->setVolume(80);
        settings->setMusicVolume(50);
        settings->setEffectVolume(25);
        _engine = new RecordingSoundEngine();
        SoundManager::init(_engine);
        _manager = SoundManager::getInstance();
    }

    void TearDown() override
    {
        // This also deletes the engine, so _engine must not be used after it.
        SoundManager::destroyInstance();
        GameSettings* settings = GameSettings::getInstance();
        settings->setVolume(_saved[0]);
        settings->setMusicVolume(_saved[1]);
        settings->setEffectVolume(_saved[2]);
    }

    RecordingSound* recorded(BaseSound* sound) { return static_cast<RecordingSound*>(sound); }

    // Not owned here: init hands the engine to the manager. The pointer is kept for reading the
    // recorded calls.
    RecordingSoundEngine* _engine = nullptr;
    SoundManager* _manager = nullptr;
    std::array<int, 3> _saved{};
};

// Settings are whole percentages and the engine gets fractions, so 80 becomes 0.8. The order main,
// music, effects is checked as well.
TEST_F(SoundManagerTest, BusVolumesFollowTheSettings)
{
    const std::vector<std::pair<std::string, float>> expected = {
        {SoundBusName::MainBus, 0.8f}, {SoundBusName::MusicBus, 0.5f}, {SoundBusName::SFXBus, 0.25f}};
    ASSERT_EQ(_engine->getBusHistory().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(_engine->getBusHistory()[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(_engine->getBusHistory()[i].second, expected[i].second);
    }
}

// Even a fade of no length waits for the next update, which then jumps straight to the target. The
// three recorded calls are those made by init.
TEST_F(SoundManagerTest, ZeroSecondFadeSetsTheMasterOnTheFirstUpdate)
{
    _manager->fadeInMainBus(0.0f);
    EXPECT_TRUE(_manager->isFadingMainBus());
    EXPECT_EQ(_engine->getBusHistory().size(), 3u); // nothing applied before the update
    _manager->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(_engine->busVolume(SoundBusName::MainBus), 0.8f);
    EXPECT_FALSE(_manager->isFadingMainBus());
    EXPECT_EQ(_engine->getUpdateCount(), 1);
}

TEST_F(SoundManagerTest, LevelFadeRampsTheMasterOnly)
{
    _manager->fadeInMainBus(8.0f);
    const float dt = 1.0f / 60.0f;
    _manager->update(dt);
    // The ramp climbs to 0.8 in 8 seconds, so one step of 1/60 s gives 0.8 / 8 / 60, about 0.0017.
    EXPECT_NEAR(_engine->busVolume(SoundBusName::MainBus), 0.8f / 8.0f * dt, 1e-6f);
    // A second fade starts over from 0.
    for (int i = 0; i < 60; ++i)
        _manager->update(dt);
    // By now 61 steps have brought the master to about 0.1. Restarting must drop it back to the
    // first step's value, not carry on from there.
    _manager->fadeInMainBus(8.0f);
    _manager->update(dt);
    EXPECT_NEAR(_engine->busVolume(SoundBusName::MainBus), 0.8f / 8.0f * dt, 1e-6f);
    // 8 * 60 steps cover the fade and five more allow for rounding. The ramp must stop at 0.8 and
    // not overshoot in the extra steps.
    for (int i = 0; i < 8 * 60 + 5; ++i)
        _manager->update(dt);
    EXPECT_FLOAT_EQ(_engine->busVolume(SoundBusName::MainBus), 0.8f);
    EXPECT_FALSE(_manager->isFadingMainBus());
    EXPECT_FLOAT_EQ(_engine->busVolume(SoundBusName::MusicBus), 0.5f);
    EXPECT_FLOAT_EQ(_engine->busVolume(SoundBusName::SFXBus), 0.25f);
}

// Asking twice for one id gives two separate sounds. playSound puts its sound in the game group
// without being told, and each group lists its sounds in the order they were created.
TEST_F(SoundManagerTest, CreatedSoundsAreNamedRegisteredAndUnstarted)
{
    BaseSound* a = _manager->createSound("MENU_SELECT", SoundGroup::Game);
    BaseSound* b = _manager->createSound("MENU_SELECT", SoundGroup::Game);
    BaseSound* played = _manager->playSound("CHECK_POINT");
    BaseSound* menu = _manager->createInterfaceSound("MENU_MUSIC");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getName(), "MENU_SELECT");
    EXPECT_EQ(a->getStateKey(), "MENU_SELECT");
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(played->isPlaying());
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(_manager->getGroupSounds(SoundGroup::Game), (std::vector<BaseSound*>{a, b, played}));
    EXPECT_EQ(_manager->getGroupSounds(SoundGroup::Interface), (std::vector<BaseSound*>{menu}));
    for (BaseSound* sound : {a, b, played, menu})
    {
        // Removing comes before deleting, since the manager still works on the sound while
        // removing it, for instance to stop it.
        _manager->removeSound(sound);
        delete sound;
    }
}

TEST_F(SoundManagerTest, RemovingKeepsTheOrderOfTheOthers)
{
    BaseSound* first = _manager->createSound("A", SoundGroup::Game);
    BaseSound* middle = _manager->playSound("B");
    BaseSound* last = _manager->createSound("C", SoundGroup::Game);
    _manager->removeSound(middle);
    // Removing a playing sound stops it, but does not delete it.
    EXPECT_EQ(_engine->count(Call::Stopped, "B"), 1);
    EXPECT_FALSE(_manager->isRegistered(middle));
    EXPECT_EQ(_manager->getGroupSounds(SoundGroup::Game), (std::vector<BaseSound*>{first, last}));
    // Again, or with a pointer never registered or null: nothing else is touched.
    _manager->removeSound(middle);
    _manager->removeSound(nullptr);
    EXPECT_EQ(_manager->getGroupSounds(SoundGroup::Game), (std::vector<BaseSound*>{first, last}));
    // Deleted only now, because the second removal above still needed the pointer to be valid.
    delete middle;
    for (BaseSound* sound : {first, last})
    {
        _manager->removeSound(sound);
        delete sound;
    }
}

TEST_F(SoundManagerTest, PauseSceneAndFocusLoss)
{
    BaseSound* game = _manager->playSound("LEVEL_10_MUSIC");
    BaseSound* menu = _manager->playSoundInGroup("MENU_MUSIC", SoundGroup::Interface);

    // The pause scene opens: interface sounds ignore it.
    _manager->pauseGameSounds();
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(menu->isPaused());

    // Focus lost and regained: only what was playing before comes back.
    _manager->pauseAll();
    EXPECT_TRUE(menu->isPaused());
    _manager->resumeAll();
    // pauseAll remembers what was playing at that moment. The game sound was already paused by the
    // pause scene, so resumeAll leaves it alone and brings back just the menu sound.
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(menu->isPaused());

    // The pause scene closes.
    _manager->resumeGameSounds();
    EXPECT_FALSE(game->isPaused());

    // The set is forgotten after resumeAll.
    _manager->pauseAll();
    // This time both sounds were playing when pauseAll ran, so both must come back.
    _manager->resumeAll();
    EXPECT_FALSE(game->isPaused());
    EXPECT_FALSE(menu->isPaused());

    for (BaseSound* sound : {game, menu})
    {
        _manager->removeSound(sound);
        delete sound;
    }
}

TEST_F(SoundManagerTest, StoppingGroupsKeepsSoundsRegistered)
{
    BaseSound* game = _manager->playSound("DOOR");
    BaseSound* menu = _manager->playSoundInGroup("MENU_SELECT", SoundGroup::Interface);
    _manager->stopGameSounds();
    EXPECT_TRUE(game->isStopped());
    EXPECT_TRUE(menu->isPlaying());
    _manager->stopAll();
    EXPECT_TRUE(menu->isStopped());
    // Stopping is not removing: the sound stays in its group and can be started again.
    EXPECT_TRUE(_manager->isRegistered(game));
    game->start();
    EXPECT_TRUE(game->isPlaying());
    for (BaseSound* sound : {game, menu})
    {
        _manager->removeSound(sound);
        delete sound;
    }
}

// A sound started and forgotten by its caller (a menu click) is the manager's: freed once it has
// stopped, or with the manager while it still plays (the sanitizer pass would see a leak).
TEST_F(SoundManagerTest, ForgottenSoundsAreFreedOnceStopped)
{
    _manager->playAndForget("MENU_SELECT", SoundGroup::Interface);
    ASSERT_EQ(_manager->getGroupSounds(SoundGroup::Interface).size(), 1u);
    // playAndForget gives the caller no pointer, so the test fetches the sound from its group.
    BaseSound* click = _manager->getGroupSounds(SoundGroup::Interface).front();
    EXPECT_TRUE(click->isPlaying());
    _manager->update(1.0f / 60.0f);
    EXPECT_TRUE(_manager->isRegistered(click));
    _manager->stopAll();
    // Freeing happens in update, not in stopAll. From here on click points to a deleted sound and
    // must not be used.
    _manager->update(1.0f / 60.0f);
    EXPECT_TRUE(_manager->getGroupSounds(SoundGroup::Interface).empty());

    // Left playing on purpose, so that it is TearDown, destroying the manager, that has to free
    // it.
    _manager->playAndForget("MENU_SELECT", SoundGroup::Interface);
    EXPECT_EQ(_manager->getGroupSounds(SoundGroup::Interface).size(), 1u);
}

TEST_F(SoundManagerTest, TheEngineRunsWithTheScheduler)
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    ASSERT_TRUE(scheduler->isScheduledUpdate(_manager));
    _manager->fadeInMainBus(1.0f);
    const float scale = scheduler->getTimeScale();
    scheduler->setTimeScale(0.5f);
    scheduler->update(0.1f);
    scheduler->setTimeScale(scale);
    EXPECT_EQ(_engine->getUpdateCount(), 1);
    // The scheduler halves 0.1 s to 0.05 s before passing it on, and a one-second fade to 0.8 has
    // then reached 0.8 * 0.05 = 0.04.
    EXPECT_NEAR(_engine->busVolume(SoundBusName::MainBus), 0.8f * 0.05f, 1e-5f);
    // The address is kept just to ask the scheduler about it once the manager is gone.
    SoundManager* manager = _manager;
    SoundManager::destroyInstance();
    EXPECT_FALSE(scheduler->isScheduledUpdate(manager));
    // Gives TearDown a manager to destroy again; _engine and _manager still point to the old,
    // deleted objects.
    SoundManager::init(new RecordingSoundEngine());
}

// With a null engine the caller still gets a named sound that never plays, and has to remove and
// delete it as usual, so calling code needs no null checks.
TEST(SoundManagerLifetimeTest, WithoutAnEngineSoundsAreSilent)
{
    SoundManager::init(nullptr);
    BaseSound* sound = SoundManager::getInstance()->playSound("DOOR");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(sound->getName(), "DOOR");
    SoundManager::getInstance()->update(0.1f);
    SoundManager::getInstance()->removeSound(sound);
    delete sound;
    SoundManager::destroyInstance();
}

TEST(SoundManagerLifetimeTest, ReinitialisingReleasesTheOldEngineOnce)
{
    // Both variables are written through pointers held by the engine, so they have to outlive it.
    // They also let the test see the deletion without touching the deleted engine.
    int releases = 0;
    bool deleted = false;
    auto* first = new RecordingSoundEngine();
    first->releaseCounter = &releases;
    first->deletedFlag = &deleted;
    SoundManager::init(first);
    SoundManager::init(new RecordingSoundEngine());
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(deleted);
    SoundManager::destroyInstance();
    // After destruction getInstance returns null; a new manager appears only through init.
    EXPECT_EQ(SoundManager::getInstance(), nullptr);
}

// init must notice that it already holds this engine. Freeing the old one first, as in a normal
// replacement, would leave the manager with a deleted engine.
TEST(SoundManagerLifetimeTest, ReinitialisingWithTheSameEngineKeepsIt)
{
    int releases = 0;
    bool deleted = false;
    auto* engine = new RecordingSoundEngine();
    engine->releaseCounter = &releases;
    engine->deletedFlag = &deleted;
    SoundManager::init(engine);
    SoundManager::init(engine);
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(SoundManager::getInstance()->getEngine(), engine);
    SoundManager::destroyInstance();
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(deleted);
}

} // namespace
