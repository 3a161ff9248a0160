#pragma once

#include "content/WorldContent.h"
#include "level/logic/PlatformerLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "world/entities/LogicHandler.h"
#include "world/objects/BaseWorldObject.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/WorldObjectProperties.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace leveltest
{

/// A named level object without display; it may take part in checkpoints.
class NamedObject : public BaseWorldObject
{
public:
	NamedObject(const std::string& name, const std::string& type, int id, bool saved)
		: _properties(name, type, "MainBody", "", 0, id, ""), _saved(saved)
	{
		setMainProperties(&_properties);
		_stateKey = name + "_" + std::to_string(id);
	}
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	int getType() override { return 68; }
	bool isStateSaved() override { return _saved; }
	bool hasPhysicsState() override { return false; }
	ObjectState* save() override
	{
		Json::Value state(Json::objectValue);
		state["value"] = value;
		return new ObjectState(state, &_stateKey);
	}
	bool load(ObjectState* state) override
	{
		++loads;
		value = state ? state->getState()["value"].asInt() : value;
		return true;
	}

	int value = 0;
	int loads = 0;

private:
	WorldObjectProperties _properties;
	bool _saved;
};

/// Records its calls; may be told to count its deletion.
struct RecordingHandler final : LogicHandler
{
	std::vector<std::string>* log;
	std::string name;
	int* deleted = nullptr;
	int starts = 0;
	int stops = 0;
	int updates = 0;
	float lastDt = 0.0f;
	RecordingHandler(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
	~RecordingHandler() override
	{
		if (deleted)
			++*deleted;
	}
	bool start() override
	{
		++starts;
		return true;
	}
	bool stop() override
	{
		++stops;
		return true;
	}
	void update(float dt) override
	{
		++updates;
		lastDt = dt;
		if (log)
			log->push_back(name);
	}
};

/// The platformer logic, as a hospital level without its script.
class TestLevelLogic final : public PlatformerLevelLogic
{
public:
	explicit TestLevelLogic(BaseLevelWorld* world) : PlatformerLevelLogic(world) {}
	using BaseLevelLogic::disownLogicHandler;
};

/// A loaded level built by hand: a content with a physics world and the objects given, a
/// level world owning it, and a level record.
struct TestLevel
{
	WorldContent* content = nullptr;
	BaseLevelWorld* world = nullptr;
	std::unique_ptr<LevelInfo> info;

	explicit TestLevel(b2Vec2 gravity = b2Vec2(0.0f, -10.0f))
	{
		content = new WorldContent();
		content->setPhysicsWorld(new PhysicsWorld(gravity, false, 0.0f));
		world = new BaseLevelWorld(content);
		info = std::make_unique<LevelInfo>(3, "test.json", "TestLevel", "", 0, true, false, "");
	}
	~TestLevel()
	{
		if (world)
			world->release();
	}
	TestLevel(const TestLevel&) = delete;
	TestLevel& operator=(const TestLevel&) = delete;

	template <typename T>
	T* add(T* object)
	{
		content->addObject(object);
		return object;
	}

	TestLevelLogic* makeLogic()
	{
		auto* logic = new TestLevelLogic(world);
		logic->setLevelInfo(info.get());
		return logic;
	}
};

} // namespace leveltest
