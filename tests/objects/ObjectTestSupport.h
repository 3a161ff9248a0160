#pragma once

#include "content/TemplateWorldObjectFactory.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "content/WorldObjectFactories.h"
#include "engine/files/FileUtils.h"
#include "level/world/BaseLevelWorld.h"
#include "support/SceneBuilder.h"
#include "media/sound/SoundManager.h"
#include "support/RecordingSoundEngine.h"
#include "support/SkeletonBuilder.h"
#include "world/entities/EntityManager.h"
#include "world/objects/DefaultWorldObject.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#ifndef STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#endif
#include <stb/stb_image_write.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace objecttest
{

/// Stands in for the player: a body with the "MainBodyFixture" the zones look for.
class PlayerDouble final : public DefaultWorldObject
{
public:
	int getType() override { return ObjectType::Player; }
	bool isStateSaved() override { return false; }
};

/// Serves the "Player" key with the double until the game's own player class takes it.
inline void registerPlayerDouble()
{
	static const bool done = registerWorldObjectFactory("Player", new TemplateWorldObjectFactory<PlayerDouble>());
	(void)done;
}

/// A folder for the test's files, also searched for resources (skeletons).
inline std::string resourceFolder()
{
	static std::string folder;
	if (folder.empty())
	{
		folder = SkeletonBuilder::makeTempFolder();
		engine::FileUtils::getInstance()->addSearchPath(folder, true);
	}
	return folder;
}

/// Writes a skeleton with the given animations (each lasting the given time) under
/// "world/animations/<name>"; the scene names it "<name>/skeleton".
inline std::string writeSkeleton(const std::string& name, const std::vector<std::string>& animations,
                                 float duration = 0.5f)
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const std::string& animation : animations)
		skeleton.animation(animation, duration);
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	return name + "/skeleton";
}

/// A plain picture of the given size in the test folder; answers its path.
inline std::string writePicture(const std::string& name, int width, int height)
{
	const std::string path = resourceFolder() + "/" + name + ".png";
	std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
	stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
	return path;
}

/// A static floor whose fixture is ground (or not), 20 m wide, its top at y = 0.5.
inline int addFloor(SceneBuilder& scene, bool ground = true, int id = 1, const b2Vec2& at = b2Vec2(0.0f, 0.0f))
{
	const int floor = scene.addBody(0, at, "Floor" + std::to_string(id));
	SceneBuilder::setPart(scene.body(floor), "Object", id, "MainBody", "floor_" + std::to_string(id));
	Json::Value& fixture = scene.addBox(floor, 10.0f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	fixture["friction"] = SceneBuilder::encodeFloat(0.8f);
	SceneBuilder::setPart(fixture, "Object", id, "Ground");
	SceneBuilder::setBoolProperty(fixture, "IsGround", ground);
	return floor;
}

/// A scene object's main body: part "MainBody" of the given type and id, named.
inline int addObjectBody(SceneBuilder& scene, int type, const b2Vec2& at, const std::string& baseType, int id,
                         const std::string& name, const std::string& typeName = "MainBody")
{
	const int body = scene.addBody(type, at, name);
	SceneBuilder::setPart(scene.body(body), baseType, id, typeName, name + "_" + std::to_string(id));
	return body;
}

/// Marks a fixture as a part of an object with the given type name.
inline void setFixturePart(Json::Value& fixture, const std::string& baseType, int id, const std::string& typeName,
                           const std::string& name = std::string())
{
	SceneBuilder::setPart(fixture, baseType, id, typeName);
	if (!name.empty())
		fixture["name"] = name;
}

/// The player double as a 0.5 x 1 m box, its one fixture the main body fixture.
inline int addPlayer(SceneBuilder& scene, const b2Vec2& at, bool gravity = true)
{
	registerPlayerDouble();
	const int body = addObjectBody(scene, 2, at, "Player", 1, "Player");
	Json::Value& fixture = scene.addBox(body, 0.25f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "Player", 1, "Main", "MainBodyFixture");
	SceneBuilder::setBoolProperty(scene.body(body), "IsGravityApplicable", gravity);
	return body;
}

/// The game's own player ("Player/skeleton"), standing with its main body fixture at x.
inline int addGamePlayer(SceneBuilder& scene, float x = 0.0f)
{
	const int player = scene.addBody(2, b2Vec2(x, 1.35f), "Player");
	scene.body(player)["fixedRotation"] = true;
	Json::Value& main = scene.addBox(player, 0.35f, 0.8f, 1.0f);
	main["filter-groupIndex"] = 1;
	main["name"] = "MainBodyFixture";
	SceneBuilder::setPart(scene.body(player), "Player", 0, "MainBody", "Player_0");
	Json::Value& image = scene.addImage(player, "", 5.0f, "Player");
	SceneBuilder::setPart(image, "Player", 0, "Player");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Player/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stand1");
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.2f);
	return player;
}

/// A pick-up item drawn by a skeleton: its GUID is "SpineInventoryObject_<id>".
inline int addPickUpItem(SceneBuilder& scene, int id, const std::string& name, const b2Vec2& at,
                         const std::string& state, const std::string& typeName)
{
	const int item = addObjectBody(scene, 0, at, "SpineInventoryObject", id, name);
	Json::Value& shape = scene.addBox(item, 0.2f, 0.1f);
	shape["sensor"] = true;
	SceneBuilder::setStringProperty(scene.body(item), "CustomProperty",
	                                R"({"InventoryObject": {"InventoryObjectState": ")" + state + R"(", "TypeName": ")" +
	                                    typeName + R"("}})");
	Json::Value& picture = scene.addImage(item, "", 3.0f, "Animation");
	SceneBuilder::setPart(picture, "SpineInventoryObject", id, "Image");
	SceneBuilder::setStringProperty(picture, "AnimationFile", writeSkeleton("PickUpItem", {"Lie", "Inventory"}));
	return item;
}

/// An applicable sensor zone of the object's body, carrying its interaction configuration.
inline void addInteractionZone(SceneBuilder& scene, int body, const std::string& baseType, int id,
                               const std::string& configuration, float halfWidth = 1.5f, float halfHeight = 1.0f,
                               const b2Vec2& center = b2Vec2(0.0f, 0.0f))
{
	Json::Value& zone = scene.addBox(body, halfWidth, halfHeight, 0.0f, center);
	zone["sensor"] = true;
	setFixturePart(zone, baseType, id, "Zone");
	SceneBuilder::setBoolProperty(zone, "IsApplicable", true);
	SceneBuilder::setStringProperty(zone, "CustomProperty", R"({"InteractionObject": )" + configuration + "}");
}

/// A loaded level: the scene read by the world loader, put into a level world (views made)
/// and stepped by the game's fixed-step driver with its contact rules.
struct Level
{
	WorldContent* content = nullptr;
	BaseLevelWorld* world = nullptr;
	std::unique_ptr<FixedTimeInterpolationTest> driver;
	/// Every sound the objects make (owned by the sound manager).
	RecordingSoundEngine* sounds = nullptr;

	/// before runs on the loaded content before the objects join the world.
	explicit Level(const SceneBuilder& scene, const std::function<void(WorldContent*)>& before = {},
	               const std::string& file = "level.json")
	{
		EntityManager::destroyInstance();
		sounds = new RecordingSoundEngine();
		SoundManager::init(sounds);
		const std::string path = resourceFolder() + "/" + file;
		EXPECT_TRUE(scene.writeFile(path));
		WorldLoader loader("", path);
		EXPECT_TRUE(loader.load(0));
		content = loader.getContent();
		// Scene files carry each body's mass; ours leave it out, so it comes from the fixtures.
		for (b2Body* body = content->getPhysicsWorld()->GetBodyList(); body; body = body->GetNext())
			body->ResetMassData();
		if (before)
			before(content);
		world = new BaseLevelWorld(content);
		EXPECT_TRUE(world->init());
		driver = std::make_unique<FixedTimeInterpolationTest>(EntityManager::getInstance(),
		                                                     content->getPhysicsWorld(), 60);
		driver->init();
	}
	~Level()
	{
		driver.reset();
		world->release();
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
	}

	/// How many times a sound of the id was started.
	int started(const std::string& id) const { return sounds->count(RecordingSoundEngine::Call::Started, id); }
	Level(const Level&) = delete;
	Level& operator=(const Level&) = delete;

	void steps(int n)
	{
		for (int i = 0; i < n; ++i)
			driver->update(1.0f / 60.0f, 0);
	}

	template <typename T>
	T* find(const std::string& name) const
	{
		return dynamic_cast<T*>(content->findObjectByName(name));
	}

	b2Body* body(const std::string& objectName) const
	{
		auto* object = dynamic_cast<BaseWorldObject*>(content->findObjectByName(objectName));
		return object ? object->getMainBody() : nullptr;
	}

	PhysicsWorld* physics() const { return content->getPhysicsWorld(); }
};

/// The object's saved JSON, as the state file would hold it (without the physics part).
inline Json::Value savedState(IStateble* object)
{
	std::unique_ptr<ObjectState> state(object->save());
	return state ? state->getState() : Json::Value();
}

/// {name: value}
inline Json::Value member(const char* name, const Json::Value& value)
{
	Json::Value object(Json::objectValue);
	object[name] = value;
	return object;
}

inline void loadState(IStateble* object, const Json::Value& value)
{
	ObjectState state(value, nullptr);
	object->load(&state);
}

} // namespace objecttest
