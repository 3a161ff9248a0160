#pragma once

#include "world/movement/SurfaceInfo.h"
#include "support/TestTempFolder.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "player/Player.h"
#include "support/RecordingSoundEngine.h"
#include "support/SceneBuilder.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/movement/SurfaceInfoContent.h"
#include "world/physics/FixedTimeInterpolationTest.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace playertest
{
constexpr float kStep = 1.0f / 60.0f;
constexpr float kPlanetRadius = 10.0f;

/// A level world with a sound helper, as the levels make it.
class SoundWorld final : public BaseLevelWorld
{
public:
	SoundWorld() { _worldSoundHelper = new WorldSoundHelper(this); }
	~SoundWorld() override { delete _worldSoundHelper; }
};

inline std::string tempFolder()
{
	static std::string folder;
	if (folder.empty())
	{
		folder = makeTestTempFolder("player");
	}
	return folder;
}

/// The surfaces the tests walk on, each with its own footstep, landing and hard-landing sounds
/// ("ICE" has no hard landing of its own).
inline void setSurfaces()
{
	std::map<std::string, SurfaceInfo*> surfaces;
	for (const char* name : {"GRASS", "STONE", "ICE"})
	{
		auto* info = new SurfaceInfo();
		info->name = name;
		info->sounds["PlayerFootStepWalk"] = std::string("STEP_") + name;
		info->sounds["PlayerLanding"] = std::string("LAND_") + name;
		if (std::string(name) != "ICE")
			info->sounds["PlayerLandingHard"] = std::string("HARD_") + name;
		surfaces[name] = info;
	}
	SurfaceInfoContent::getInstance()->setSurfaces(surfaces);
}

/// A round planet of radius 10 with radial gravity, the player standing on top; walls and
/// blocks may be added before building.
struct PlanetScene
{
	SceneBuilder scene;
	int planet = -1;
	int player = -1;

	explicit PlanetScene(const std::string& surface = "GRASS", bool withShovel = false)
	{
		scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
		planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "planet");
		Json::Value& ground = scene.addCircle(planet, kPlanetRadius, 0.0f);
		ground["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(ground, "IsGround", true);
		SceneBuilder::setStringProperty(ground, "GroundSurfaceType", surface);
		SceneBuilder::setPart(scene.body(planet), "Planet", 0, "MainBody", "Planet_0");

		player = scene.addBody(2, b2Vec2(0.0f, kPlanetRadius + 0.85f), "Player");
		scene.body(player)["fixedRotation"] = true;
		Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
		main["filter-groupIndex"] = 1;
		main["name"] = "MainBodyFixture";
		SceneBuilder::setFloat(main, "friction", 0.0f);
		SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
		if (withShovel)
		{
			const int shovel = scene.addBody(1, b2Vec2(0.5f, kPlanetRadius + 0.85f), "shovel");
			Json::Value& blade = scene.addBox(shovel, 0.1f, 0.4f, 0.0f);
			blade["sensor"] = true;
			SceneBuilder::setPart(scene.body(shovel), "Player", 0, "ShovelBody");
		}
		Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
		SceneBuilder::setPart(image, "Player", 0, "Player");
		SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
		SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}

	/// A static wall standing on the planet at the given angle (radians, 0 at the top, positive
	/// toward the right), 3 m tall.
	void addWall(float angle)
	{
		const b2Vec2 up(std::sin(angle), std::cos(angle));
		const int wall = scene.addBody(0, (kPlanetRadius + 1.2f) * up, "wall", -angle);
		Json::Value& box = scene.addBox(wall, 0.3f, 1.5f, 0.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(box, "IsGround", true);
		SceneBuilder::setPart(scene.body(wall), "Wall", 1, "MainBody", "Wall_1");
	}
};

/// The level as the game runs it: the loaded content, a level world with sounds, the player
/// with its view, and the fixed-step driver; the skeleton advances with each frame.
class PlayerLevel
{
public:
	explicit PlayerLevel(const PlanetScene& planet, const std::string& name = "planet.json")
	{
		EntityManager::destroyInstance();
		sounds = new RecordingSoundEngine();
		SoundManager::init(sounds);
		setSurfaces();
		const std::string path = tempFolder() + "/" + name;
		EXPECT_TRUE(planet.scene.writeFile(path));
		WorldLoader loader("", path);
		EXPECT_TRUE(loader.load(0));
		content.reset(loader.getContent());
		world = new SoundWorld();
		if (!content)
			return;
		player = dynamic_cast<Player*>(content->findObjectByName("Player"));
		if (!player)
			return;
		player->setWorld(world);
		player->createView();
		driver = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(), content->getPhysicsWorld(), 60);
		driver->init();
	}

	~PlayerLevel()
	{
		driver.reset();
		content.reset();
		world->release();
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
	}

	/// Runs frames of one fixed step each.
	void frames(int count, const std::function<void()>& each = nullptr)
	{
		for (int i = 0; i < count; ++i)
		{
			if (each)
				each();
			driver->update(kStep, 0);
			if (SkeletonAnimationBody* skeleton = player->getSkeleton())
				skeleton->update(kStep);
		}
	}

	BodyMovementController& movement() { return *player->getMovementController(); }
	b2Body* body() { return player->getMainBody(); }
	/// Height of the body's centre above the planet's surface.
	float height() { return body()->GetPosition().Length() - kPlanetRadius; }
	/// The angle round the planet, radians, growing to the right (clockwise).
	float around() { return std::atan2(body()->GetPosition().x, body()->GetPosition().y); }

	RecordingSoundEngine* sounds = nullptr;
	std::unique_ptr<WorldContent> content;
	BaseLevelWorld* world = nullptr;
	Player* player = nullptr;
	std::unique_ptr<FixedTimeInterpolationTest> driver;
};
} // namespace playertest
