#include "content/WorldContent.h"

#include "app/Logger.h"
#include "content/LegacyJointValues.h"
#include "content/b2dJson.h"
#include "world/PhysicsWorld.h"
#include "world/WorldObject.h"

WorldContent::WorldContent() = default;

WorldContent::~WorldContent()
{
	for (WorldObject* object : _objects)
		delete object;
	_objects.clear();
	if (_physicsWorld)
	{
		LegacyJointValues::forgetWorld(_physicsWorld);
		delete _physicsWorld;
		_physicsWorld = nullptr;
	}
	_sceneReader.reset();
}

void WorldContent::loadResources()
{
}

void WorldContent::setSceneReader(b2dJson* reader)
{
	_sceneReader.reset(reader);
}

void WorldContent::loadDialogResources()
{
	Logger::getInstance()->log("Start loadDialogResources");
	Logger::getInstance()->log("Finish loadDialogResources");
}

WorldObject* WorldContent::getObjectByName(const std::string& name) const
{
	for (WorldObject* object : _objects)
		if (object->getName() == name)
			return object;
	return nullptr;
}

std::vector<WorldObject*> WorldContent::getObjectsByTypeName(const std::string& typeName) const
{
	std::vector<WorldObject*> found;
	for (WorldObject* object : _objects)
		if (object->getBaseTypeName() == typeName)
			found.push_back(object);
	return found;
}
