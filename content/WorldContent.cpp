#include "content/WorldContent.h"

#include "app/Logger.h"
#include "content/LegacyJointValues.h"
#include "content/b2dJson.h"
#include "ui/text/DialogFileReader.h"
#include "ui/text/DialogResource.h"
#include "ui/text/ResourceItem.h"
#include "world/IStateble.h"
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
	clearDialogs();
	_sceneReader.reset();
}

void WorldContent::loadResources()
{
	for (const auto& dialog : _dialogs)
		for (ResourceItem* item : dialog.second->getItems())
			if (item)
				item->loadResources();
}

void WorldContent::clearDialogs()
{
	for (auto& dialog : _dialogs)
		delete dialog.second;
	_dialogs.clear();
}

DialogResource* WorldContent::getDialog(const std::string& name) const
{
	auto found = _dialogs.find(name);
	return found == _dialogs.end() ? nullptr : found->second;
}

void WorldContent::setSceneReader(b2dJson* reader)
{
	_sceneReader.reset(reader);
}

void WorldContent::loadDialogResources()
{
	Logger::getInstance()->log("Start loadDialogResources");
	clearDialogs();
	// Levels without dialogs name no file; the language folder alone is no file to read.
	if (!_dialogFileName.empty())
		_dialogs = readDialogFile(_dialogFileName);
	Logger::getInstance()->log("Finish loadDialogResources");
}

WorldObject* WorldContent::getObjectByName(const std::string& name) const
{
	for (WorldObject* object : _objects)
		if (object->getName() == name)
			return object;
	return nullptr;
}

WorldObject* WorldContent::findObjectByGuid(const std::string& guid) const
{
	for (WorldObject* object : _objects)
	{
		auto* stateble = dynamic_cast<IStateble*>(object);
		if (stateble && stateble->getStateKey() == guid)
			return object;
	}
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
