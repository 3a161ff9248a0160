#pragma once

#include "content/WorldContent.h"
#include "support/TestTempFolder.h"
#include "content/WorldLoader.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "player/Player.h"
#include "support/RecordingSoundEngine.h"
#include "support/SceneBuilder.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace creaturescene
{
constexpr float kStep = 1.0f / 60.0f;
constexpr float kPlanetRadius = 10.0f;

inline std::string tempFolder()
{
	static std::string folder;
	if (folder.empty())
	{
		folder = makeTestTempFolder("creatures");
	}
	return folder;
}

/// A point on the planet's surface at an angle (radians, 0 at the top, positive to the right),
/// lifted by height above the ground.
inline b2Vec2 onPlanet(float angle, float height)
{
	return (kPlanetRadius + height) * b2Vec2(std::sin(angle), std::cos(angle));
}

/// Every fixture here shares collision group 1, which the driver's filter asks for.
/// A planet of radius 10 with radial gravity and the real player standing on it at an angle.
/// Creatures, walls and markers are added before the level is built.
struct CreatureScene
{
	SceneBuilder scene;
	int player = -1;

	explicit CreatureScene(float playerAngle = 0.0f)
	{
		scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
		const int planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "planet");
		Json::Value& ground = scene.addCircle(planet, kPlanetRadius, 0.0f);
		ground["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(ground, "IsGround", true);
		SceneBuilder::setPart(scene.body(planet), "Planet", 0, "MainBody", "Planet_0");

		player = scene.addBody(2, onPlanet(playerAngle, 0.85f), "Player", -playerAngle);
		scene.body(player)["fixedRotation"] = true;
		Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
		main["name"] = "MainBodyFixture";
		main["filter-groupIndex"] = 1;
		SceneBuilder::setFloat(main, "friction", 0.0f);
		SceneBuilder::setPart(main, "Player", 0, "Main");
		SceneBuilder::setBoolProperty(main, "Damageable", true);
		SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
		Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
		SceneBuilder::setPart(image, "Player", 0, "Player");
		SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
		SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}

	/// A static wall standing on the planet at the angle, 3 m tall.
	void addWall(float angle)
	{
		const int wall = scene.addBody(0, onPlanet(angle, 1.5f), "wall", -angle);
		Json::Value& box = scene.addBox(wall, 0.3f, 1.5f, 0.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(box, "IsGround", true);
		SceneBuilder::setPart(scene.body(wall), "Wall", 1, "MainBody", "Wall_1");
	}

	/// A dog at the angle: main body, the two jaws, its skeleton; properties as JSON text. The
	/// levels build the jaws as sensors (sensorJaws); the door tests here were written on solid ones.
	void addDog(const std::string& name, int id, float angle, const std::string& properties, bool sensorJaws = false)
	{
		const int body = scene.addBody(2, onPlanet(angle, 0.4f), name, -angle);
		scene.body(body)["fixedRotation"] = true;
		Json::Value& box = scene.addBox(body, 0.6f, 0.4f, 1.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setFloat(box, "friction", 0.0f);
		SceneBuilder::setPart(box, "Dog", id, "Main");
		SceneBuilder::setPart(scene.body(body), "Dog", id, "MainBody", name + "_main");
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
		for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
		{
			// Dynamic, so that they meet static doors too; the dog places them every step.
			const int part = scene.addBody(2, onPlanet(angle, 0.6f), name + jaw, -angle);
			SceneBuilder::setFloat(scene.body(part), "gravityScale", 0.0f);
			Json::Value& fixture = scene.addBox(part, 0.3f, 0.15f, 0.1f);
			fixture["filter-groupIndex"] = 1;
			fixture["sensor"] = sensorJaws;
			SceneBuilder::setPart(fixture, "Dog", id, jaw);
			SceneBuilder::setBoolProperty(fixture, "DamageFixture", true);
			SceneBuilder::setPart(scene.body(part), "Dog", id, jaw, name + jaw);
		}
		Json::Value& image = scene.addImage(body, "", 4.0f, "Dog");
		SceneBuilder::setPart(image, "Dog", id, "Dog");
		SceneBuilder::setStringProperty(image, "AnimationFile", "creatures/Dog/skeleton");
		SceneBuilder::setStringProperty(image, "AnimationName", "Stay");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}

	/// A fast headless at the angle with a long blade in its hand (the hand follows a bone of its
	/// skeleton); properties as JSON text.
	void addHeadlessFast(const std::string& name, int id, float angle, const std::string& properties)
	{
		const int body = scene.addBody(2, onPlanet(angle, 0.9f), name, -angle);
		scene.body(body)["fixedRotation"] = true;
		Json::Value& box = scene.addBox(body, 0.35f, 0.9f, 1.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setFloat(box, "friction", 0.0f);
		SceneBuilder::setPart(box, "HeadlessFast", id, "Main");
		SceneBuilder::setBoolProperty(box, "Damageable", true);
		SceneBuilder::setPart(scene.body(body), "HeadlessFast", id, "MainBody", name + "_main");
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
		const int hand = scene.addBody(1, onPlanet(angle, 0.9f), "DamageBody", -angle);
		Json::Value& blade = scene.addBox(hand, 1.5f, 0.6f, 0.0f);
		blade["filter-groupIndex"] = 1;
		blade["sensor"] = true;
		SceneBuilder::setPart(blade, "HeadlessFast", id, "Weapon");
		SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
		SceneBuilder::setPart(scene.body(hand), "HeadlessFast", id, "DamageBody", name + "Hand");
		Json::Value& image = scene.addImage(body, "", 2.0f, "HeadlessFastImage");
		SceneBuilder::setPart(image, "HeadlessFast", id, "HeadlessFastImage");
		SceneBuilder::setStringProperty(image, "AnimationFile", "creatures/HeadlessFast/skeleton");
		SceneBuilder::setStringProperty(image, "AnimationName", "Stand");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	}

	/// A spider at the angle with its attack body on its back; properties as JSON text.
	void addSpider(const std::string& name, int id, float angle, const std::string& properties, float height = 0.3f)
	{
		const int body = scene.addBody(2, onPlanet(angle, height), name, -angle);
		scene.body(body)["fixedRotation"] = true;
		Json::Value& box = scene.addBox(body, 0.5f, 0.3f, 1.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setFloat(box, "friction", 0.0f);
		SceneBuilder::setPart(box, "Spider", id, "Main");
		SceneBuilder::setPart(scene.body(body), "Spider", id, "MainBody", name + "_main");
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
		const int attack = scene.addBody(1, onPlanet(angle, height + 0.5f), name + "Attack", -angle);
		Json::Value& jaws = scene.addBox(attack, 0.4f, 0.2f, 0.0f);
		jaws["filter-groupIndex"] = 1;
		SceneBuilder::setPart(jaws, "Spider", id, "Attack");
		SceneBuilder::setPart(scene.body(attack), "Spider", id, "AttackBody", name + "_attack");
		Json::Value& image = scene.addImage(body, "", 4.0f, "Spider");
		SceneBuilder::setPart(image, "Spider", id, "Spider");
		SceneBuilder::setStringProperty(image, "AnimationFile", "creatures/Spider/skeleton");
		SceneBuilder::setStringProperty(image, "AnimationName", "Wait");
		SceneBuilder::setFloatProperty(image, "AnimationScale", 0.05f);
	}

	/// One of a spider's marker bodies (a "SpiderBarrier", "SpiderBarrierAlarmAborting" or
	/// "AlarmBarrier") on the ground at the angle; a solid box the spider must pass into.
	void addMarker(int spiderId, const std::string& typeName, const std::string& name, int objectId, float angle,
	               const std::string& properties = "")
	{
		const int body = scene.addBody(0, onPlanet(angle, 0.5f), name, -angle);
		Json::Value& box = scene.addBox(body, 0.3f, 0.5f, 0.0f);
		box["filter-groupIndex"] = 1;
		SceneBuilder::setPart(box, "Spider", spiderId, typeName);
		SceneBuilder::setPart(scene.body(body), "Spider", spiderId, typeName, name + "_marker");
		SceneBuilder::setIntProperty(scene.body(body), "ObjectID", objectId);
		if (!properties.empty())
			SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	}
};

/// The level as the game runs it: content loaded, a level world that takes every object
/// (views made), and the fixed-step driver with the contact rules; every skeleton advances with
/// each frame, and the node actions (fades, scales) run too.
struct CreatureLevel
{
	/// Owned by the world.
	WorldContent* content = nullptr;
	BaseLevelWorld* world = nullptr;
	std::unique_ptr<FixedTimeInterpolationTest> driver;
	RecordingSoundEngine* sounds = nullptr;
	Player* player = nullptr;

	explicit CreatureLevel(const SceneBuilder& scene, const std::string& file = "creatures.json")
	{
		engine::RandomHelper::seed(7);
		EntityManager::destroyInstance();
		sounds = new RecordingSoundEngine();
		SoundManager::init(sounds);
		const std::string path = tempFolder() + "/" + file;
		EXPECT_TRUE(scene.writeFile(path));
		WorldLoader loader("", path);
		EXPECT_TRUE(loader.load(0));
		content = loader.getContent();
		if (!content)
			return;
		for (b2Body* body = content->getPhysicsWorld()->GetBodyList(); body; body = body->GetNext())
			body->ResetMassData();
		world = new BaseLevelWorld(content);
		EXPECT_TRUE(world->init());
		player = dynamic_cast<Player*>(content->findObjectByName("Player"));
		driver = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(), content->getPhysicsWorld(), 60);
		driver->init();
	}

	~CreatureLevel()
	{
		driver.reset();
		if (world)
			world->release();
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
	}
	CreatureLevel(const CreatureLevel&) = delete;
	CreatureLevel& operator=(const CreatureLevel&) = delete;

	/// Frames of one fixed step each; each runs before the step when given.
	void frames(int count, const std::function<void()>& each = nullptr)
	{
		engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
		for (int i = 0; i < count; ++i)
		{
			if (each)
				each();
			driver->update(kStep, 0);
			for (SkeletonAnimationBody* skeleton : skeletons)
			{
				// The level scene is not running here: actions start paused on these nodes.
				actions->resumeTarget(skeleton);
				skeleton->update(kStep);
			}
			actions->update(kStep);
		}
	}

	/// Steps until the condition holds (true) or the frames run out (false).
	bool until(const std::function<bool()>& done, int limit, const std::function<void()>& each = nullptr)
	{
		for (int i = 0; i < limit; ++i)
		{
			if (done())
				return true;
			frames(1, each);
		}
		return done();
	}

	/// The skeletons that advance with the frames; the node actions of each are started.
	void follow(SkeletonAnimationBody* skeleton)
	{
		if (!skeleton)
			return;
		skeletons.push_back(skeleton);
		engine::Director::getInstance()->getActionManager()->resumeTarget(skeleton);
	}

	template <typename T>
	T* find(const std::string& name) const
	{
		return dynamic_cast<T*>(content->findObjectByName(name));
	}

	/// Puts the player on the planet at an angle, standing.
	void placePlayer(float angle)
	{
		b2Body* body = player->getMainBody();
		body->SetTransform(onPlanet(angle, 0.85f), -angle);
		body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	}

	int started(const std::string& id) const { return sounds->count(RecordingSoundEngine::Call::Started, id); }

	std::vector<SkeletonAnimationBody*> skeletons;
};

inline Json::Value savedState(IStateble* object)
{
	std::unique_ptr<ObjectState> state(object->save());
	return state ? state->getState() : Json::Value();
}

inline void loadState(IStateble* object, const Json::Value& value)
{
	ObjectState state(value, nullptr);
	object->load(&state);
}
} // namespace creaturescene
