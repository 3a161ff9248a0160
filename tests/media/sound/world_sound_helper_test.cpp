/*
 * Checks where WorldSoundHelper places sounds relative to a listener node, and when it deletes
 * them. The tests create or play sounds at a point, on a node or on a Box2D body, move things,
 * call update and read the new position back from the sound. Twenty world points make one sound
 * unit, and the world's vertical axis lands on z. Stops and deletions are read from the recording
 * engine that SetUp hands to SoundManager, so the manager has to exist before the helper makes a
 * sound.
 */
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "support/RecordingSoundEngine.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using WorldSoundHelperCall = RecordingSoundEngine::Call;

// A level world with a main layer and a camera node, sounds recorded.
class WorldSoundHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = new RecordingSoundEngine();
        SoundManager::init(_engine);
        _world = new BaseLevelWorld();
        _mainLayer = engine::Node::create();
        _mainLayer->retain();
        _world->registerLayer(WorldSoundHelper::kMainLayerName, _mainLayer);
        _camera = engine::Node::create();
        _camera->retain();
        _target = engine::Node::create();
        _target->retain();
        _helper = std::make_unique<WorldSoundHelper>(_world);
    }

    void TearDown() override
    {
        // The helper goes first because its destructor stops and deletes its sounds and lets go of
        // followed nodes, which needs both the nodes and SoundManager alive.
        _helper.reset();
        _target->release();
        _camera->release();
        _mainLayer->release();
        _world->release();
        SoundManager::destroyInstance();
    }

    static void expectPosition(BaseSound* sound, float x, float z)
    {
        const engine::Vec3 position = sound->getPosition();
        EXPECT_NEAR(position.x, x, 1e-3f);
        EXPECT_EQ(position.y, 0.0f);
        EXPECT_NEAR(position.z, z, 1e-3f);
    }

    RecordingSoundEngine* _engine = nullptr;
    BaseLevelWorld* _world = nullptr;
    engine::Node* _mainLayer = nullptr;
    engine::Node* _camera = nullptr;
    engine::Node* _target = nullptr;
    std::unique_ptr<WorldSoundHelper> _helper;
};

TEST_F(WorldSoundHelperTest, RotatedCameraTurnsTheSoundAndZoomDoesNotMoveIt)
{
    _helper->setListenerNode(_camera);
    _camera->setPosition(100.0f, 100.0f);
    _target->setPosition(140.0f, 100.0f); // 40 points to the camera's right in world space
    BaseSound* sound = _helper->playNodeSound(_target, "SPOTLIGHT_BUZZ", false);
    // 40 points to the right divided by 20 gives 2.0.
    expectPosition(sound, 2.0f, 0.0f);

    // If zoom leaked into the offset, doubling the scale would change the 2.0.
    _camera->setScale(2.0f);
    _helper->update(0.016f);
    expectPosition(sound, 2.0f, 0.0f);

    _camera->setRotation(90.0f);
    _helper->update(0.016f);
    const engine::Vec3 turned = sound->getPosition();
    EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
    // The sign is left open: the test fixes the axis the sound turns onto, not the side.
    EXPECT_NEAR(std::fabs(turned.z), 2.0f, 1e-3f);

    // The target now lies 40 points away along world y, which the quarter turn of the camera maps
    // onto the sound's x axis.
    _target->setPosition(100.0f, 140.0f);
    _helper->update(0.016f);
    const engine::Vec3 above = sound->getPosition();
    EXPECT_NEAR(std::fabs(above.x), 2.0f, 1e-3f);
    EXPECT_NEAR(above.z, 0.0f, 1e-3f);
}

TEST_F(WorldSoundHelperTest, SoundsFollowTheListenerOnceItIsSet)
{
    _target->setPosition(60.0f, -20.0f);
    BaseSound* sound = _helper->createNodeSound(_target, "GRAVITY_POINT", false);
    expectPosition(sound, 0.0f, 0.0f); // no listener yet: centred
    EXPECT_FALSE(sound->isPlaying());
    _helper->setListenerNode(_camera);
    // Setting the listener repositions existing sounds without an update call. The camera is still
    // at the origin, so 60 / 20 = 3 and -20 / 20 = -1.
    expectPosition(sound, 3.0f, -1.0f);
    BaseSound* fixed = _helper->playSoundAt(engine::Vec2(-40.0f, 0.0f), "CAGE_FALL", false);
    expectPosition(fixed, -2.0f, 0.0f);
    EXPECT_TRUE(fixed->isPlaying());
    EXPECT_TRUE(SoundManager::getInstance()->isRegistered(fixed));
}

TEST_F(WorldSoundHelperTest, BodySoundsAreLaidOutInTheMainLayer)
{
    _helper->setListenerNode(_camera);
    _mainLayer->setPosition(10.0f, 0.0f);
    b2World physics(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.position.Set(3.0f, 4.0f);
    b2Body* body = physics.CreateBody(&def);
    BaseSound* sound = _helper->playBodySound(body, "BIG_SAW_ENGINE", false);
    // The body's 3 m are 60 points, the layer adds 10, and 70 / 20 = 3.5. After the move below it
    // is (-20 + 10) / 20 = -0.5.
    expectPosition(sound, 3.5f, 4.0f);
    body->SetTransform(b2Vec2(-1.0f, 0.0f), 0.0f);
    _helper->update(0.016f);
    expectPosition(sound, -0.5f, 0.0f);
}

TEST_F(WorldSoundHelperTest, AutoReleaseTakesOnlySoundsThatHavePlayed)
{
    _helper->setListenerNode(_camera);
    BaseSound* oneShot = _helper->playSoundAt(engine::Vec2(), "SPIKE_HIT", true);
    BaseSound* kept = _helper->playSoundAt(engine::Vec2(), "SPIKE_HIT", false);
    // A null body is accepted, and the sound is managed although it follows nothing.
    BaseSound* waiting = _helper->createBodySound(nullptr, "BIG_SAW_NAG_START", true);

    _helper->update(0.016f);
    EXPECT_EQ(_helper->getSoundCount(), 3u); // all still running or waiting to be started

    static_cast<RecordingSound*>(oneShot)->finish();
    static_cast<RecordingSound*>(kept)->finish();
    _helper->update(0.016f);
    // The sound is already deleted, so the pointer may be compared by address but not
    // dereferenced.
    EXPECT_FALSE(_helper->manages(oneShot));
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted, "SPIKE_HIT"), 1);
    EXPECT_TRUE(_helper->manages(kept));
    // The unstarted auto-release sound is still there for its owner to play.
    ASSERT_TRUE(_helper->manages(waiting));
    waiting->start();
    _helper->update(0.016f);
    EXPECT_TRUE(_helper->manages(waiting));
    static_cast<RecordingSound*>(waiting)->finish();
    _helper->update(0.016f);
    EXPECT_FALSE(_helper->manages(waiting));
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted, "BIG_SAW_NAG_START"), 1);
}

TEST_F(WorldSoundHelperTest, RemovingActsOnceAndOnlyOnItsOwnSounds)
{
    BaseSound* sound = _helper->playSoundAt(engine::Vec2(), "DOOR", false);
    // Made directly through SoundManager, so the helper has no record of it and must leave it
    // alone.
    BaseSound* foreign = SoundManager::getInstance()->createSound("DOOR", SoundGroup::Game);
    _helper->removeSound(foreign);
    EXPECT_TRUE(SoundManager::getInstance()->isRegistered(foreign));
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted), 0);

    _helper->removeSound(sound);
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Stopped, "DOOR"), 1);
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted, "DOOR"), 1);
    // The pointer dangles by now, so removeSound has to look it up before touching it.
    _helper->removeSound(sound);
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted, "DOOR"), 1);

    // Unregistering does not free the sound, so the test deletes it itself.
    SoundManager::getInstance()->removeSound(foreign);
    delete foreign;
}

TEST_F(WorldSoundHelperTest, TheEndOfTheWorldDeletesEverySound)
{
    _helper->playSoundAt(engine::Vec2(), "A", true);
    _helper->createNodeSound(_target, "B", false);
    _helper->playNodeSound(_target, "C", false);
    const unsigned int references = _target->getReferenceCount();
    _helper.reset();
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Deleted), 3);
    // B was never started, yet it is stopped too: the helper stops a sound before deletion
    // whatever its state.
    EXPECT_EQ(_engine->count(WorldSoundHelperCall::Stopped), 3);
    EXPECT_TRUE(SoundManager::getInstance()->getGroupSounds(SoundGroup::Game).empty());
    // B and C each held one reference to the target, hence the drop of two.
    EXPECT_EQ(_target->getReferenceCount(), references - 2); // the followed node is let go
}

} // namespace
