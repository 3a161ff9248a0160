/*
 * Checks the end of a level world: its children must be destroyed before its sound and vibration
 * helpers, and its frame update must run its vibrations. Probe nodes note from their destructors
 * what they can still reach, in records that the test owns and that outlive the nodes.
 */
#include "content/WorldContent.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "level/worlds/BasePlanetWorld.h"
#include "media/sound/SoundManager.h"
#include "media/vibration/VibrationHelper.h"
#include "media/vibration/VibrationSource.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"

#include <gtest/gtest.h>

namespace levelworldshutdowntest
{
// What a child of the world saw of the world's helpers while it was destroyed.
struct Sighting
{
	// Tells a probe that found no helper from one that was never destroyed; both would leave the
	// other two flags false.
	bool destroyed = false;
	bool hadSoundHelper = false;
	bool hadVibrationHelper = false;
};

// A node that reaches back into its world on destruction, as a HUD world object does.
class WorldProbe final : public engine::Node
{
public:
	// Autorelease gives up the creator's hold at the end of the frame, after which the parent
	// alone keeps the probe alive.
	WorldProbe(BaseLevelWorld* world, Sighting* sighting) : _world(world), _sighting(sighting) { autorelease(); }
	~WorldProbe() override
	{
		// Reads the world through a plain pointer while the world is itself being torn down, so
		// the helpers have to outlast its child nodes.
		_sighting->destroyed = true;
		_sighting->hadSoundHelper = _world->getWorldSoundHelper() != nullptr;
		_sighting->hadVibrationHelper = _world->getVibrationHelper() != nullptr;
	}

private:
	BaseLevelWorld* _world;
	Sighting* _sighting;
};

class LevelWorldShutdownTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntityManager::destroyInstance();
		SoundManager::init(new RecordingSoundEngine());
		_world = BasePlanetWorld::create(new WorldContent());
		ASSERT_NE(_world, nullptr);
		engine::Scene* scene = engine::Scene::create();
		scene->addChild(_world);
		_frames.runScene(scene);
	}

	void TearDown() override
	{
		_frames.runScene();
		_frames.step(1);
		SoundManager::destroyInstance();
		EntityManager::destroyInstance();
	}

	FrameStepper _frames{0.05f};
	BasePlanetWorld* _world = nullptr;
};

TEST_F(LevelWorldShutdownTest, ChildrenGoWhileTheHelpersAreStillThere)
{
	Sighting direct;
	Sighting nested;
	_world->addChild(new WorldProbe(_world, &direct), 5);
	_world->getMainLayer()->addChild(new WorldProbe(_world, &nested));
	// Lets the frame's autorelease pass, so that the probes then go with the world and not before
	// it.
	_frames.step(1);
	_frames.runScene();
	_frames.step(2);
	for (const Sighting* sighting : {&direct, &nested})
	{
		EXPECT_TRUE(sighting->destroyed);
		EXPECT_TRUE(sighting->hadSoundHelper);
		EXPECT_TRUE(sighting->hadVibrationHelper);
	}
}

TEST_F(LevelWorldShutdownTest, WorldDrivesAndReleasesItsVibrations)
{
	VibrationHelper* vibrations = _world->getVibrationHelper();
	ASSERT_NE(vibrations, nullptr);
	// The second argument decides what happens at the end: with false the source stays with the
	// helper, with true it is let go.
	VibrationSource* kept = vibrations->addVibrationAt(engine::Vec2(0.0f, 0.0f), false, VibrationDistances(), 0.1f);
	VibrationSource* released = vibrations->addVibrationAt(engine::Vec2(0.0f, 0.0f), true, VibrationDistances(), 0.1f);
	kept->start();
	released->start();
	EXPECT_EQ(vibrations->getVibrationCount(), 2u);
	// The world's own frame update runs the vibrations' clocks.
	_frames.step(10);
	EXPECT_EQ(vibrations->getVibrationCount(), 1u);
	// Only the kept source may still be used here; the other has left the helper.
	EXPECT_TRUE(vibrations->holds(kept->getVibration()));
}
} // namespace levelworldshutdowntest
