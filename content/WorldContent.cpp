/*
 * Owns a loaded scene's world objects, physics world and reader, and answers searches over the
 * objects. The searches walk the same list from front to back, so a single-object search returns
 * the first match and a list keeps the stored order. Returned pointers stay owned by this content
 * and die with it. Destruction follows a fixed order, from the objects down to the reader.
 */
#include "content/WorldContent.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "content/format/b2dJson.h"
#include "content/format/LegacyJointValues.h"
#include "text/DialogResource.h"
#include "text/ResourceItem.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "app/state/IStateble.h"
#include "world/objects/WorldObject.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/WorldObjectProperties.h"

WorldContent::WorldContent()
	: DialogResourcesManager(std::string())
{
}

WorldContent::~WorldContent()
{
	// Objects go first, while the bodies, fixtures and joints they refer to still exist; deleting
	// the physics world frees those.
	for (WorldObject* object : _objects)
		delete object;
	_objects.clear();
	if (_physicsWorld)
	{
		// The remembered joint values are keyed by address, so they are dropped before the world's
		// memory can be reused by another world or joint.
		LegacyJointValues::forgetWorld(_physicsWorld);
		delete _physicsWorld;
		_physicsWorld = nullptr;
	}
	clear();
	_sceneReader.reset();
}

void WorldContent::loadResources()
{
	loadItemResources();
}

// Takes ownership: a reader set earlier is released, and null just drops it.
void WorldContent::setSceneReader(b2dJson* reader)
{
	_sceneReader.reset(reader);
}

WorldObject* WorldContent::findObjectByGuid(const std::string& guid) const
{
	for (WorldObject* object : _objects)
	{
		// Objects that don't implement IStateble have no state key and are passed over.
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

// Names need not be unique; with duplicates the earliest object in the list wins.
WorldObject* WorldContent::findObjectByName(const std::string& name) const
{
	for (WorldObject* object : _objects)
		if (object->getName() == name)
			return object;
	return nullptr;
}

WorldObject* WorldContent::findObjectByName(const std::string& name, const std::string& owner) const
{
	WorldObject* object = findObjectByName(name);
	// A miss is reported under the owner's name, but the result is still null, so callers must
	// test it.
	if (!object)
		ContentMiss::report(owner, ContentMiss::kObject, name);
	return object;
}

std::vector<WorldObject*> WorldContent::findObjectsByName(std::string name) const
{
	std::vector<WorldObject*> found;
	for (size_t i = 0; i < _objects.size(); ++i)
		if (_objects[i]->getName() == name)
			found.push_back(_objects[i]);
	return found;
}

std::vector<WorldObject*> WorldContent::findObjectsByType(std::string typeName) const
{
	return getObjectsByTypeName(typeName);
}

namespace
{
/// The object's "BaseObjectID"; objects without a main record have none.
bool baseObjectId(const WorldObject* object, int* id)
{
	const WorldObjectProperties* properties = object->getMainProperties();
	if (!properties)
		return false;
	*id = properties->baseObjectId;
	return true;
}
} // namespace

WorldObject* WorldContent::findObjectByTypeAndId(int objectId, std::string typeName) const
{
	for (size_t i = 0; i < _objects.size(); ++i)
	{
		int id = 0;
		// The helper has to run before the comparison, because it fills id.
		if (_objects[i]->getBaseTypeName() == typeName && baseObjectId(_objects[i], &id) && id == objectId)
			return _objects[i];
	}
	return nullptr;
}

// Both ends count: 10 to 12 matches 10, 11 and 12. A range with lowestId above highestId finds
// nothing.
std::vector<WorldObject*> WorldContent::findObjectsByTypeInIdRange(int lowestId, int highestId,
                                                                   std::string typeName) const
{
	std::vector<WorldObject*> found;
	for (size_t i = 0; i < _objects.size(); ++i)
	{
		int id = 0;
		if (_objects[i]->getBaseTypeName() == typeName && baseObjectId(_objects[i], &id) && id >= lowestId &&
		    id <= highestId)
			found.push_back(_objects[i]);
	}
	return found;
}

std::vector<WorldObject*> WorldContent::findObjectsByTypeInPartIdRange(int lowestId, int highestId,
                                                                       std::string typeName) const
{
	std::vector<WorldObject*> found;
	for (WorldObject* object : _objects)
	{
		const WorldObjectProperties* properties = object->getMainProperties();
		// Tests the main record's objectId, where the search above tests baseObjectId. Objects
		// without a main record are left out.
		if (properties && object->getBaseTypeName() == typeName && properties->objectId >= lowestId &&
		    properties->objectId <= highestId)
			found.push_back(object);
	}
	return found;
}

std::vector<GravityPointApplicableObject*> WorldContent::findGravityPointApplicableObjects() const
{
	std::vector<GravityPointApplicableObject*> found;
	for (size_t i = 0; i < _objects.size(); ++i)
		if (auto* applicable = dynamic_cast<GravityPointApplicableObject*>(_objects[i]))
			found.push_back(applicable);
	return found;
}

// Null, or an object that is not a BaseWorldObject, gives false.
bool WorldContent::hasInventoryFlag(const WorldObject* object)
{
	auto* base = dynamic_cast<const BaseWorldObject*>(object);
	return base && base->isInventoryObject();
}

std::vector<WorldObject*> WorldContent::findInteractionObjects() const
{
	std::vector<WorldObject*> found;
	for (size_t i = 0; i < _objects.size(); ++i)
	{
		// Other kinds of object fail the cast and are skipped, so only a BaseWorldObject can be an
		// interaction object here.
		auto* object = dynamic_cast<BaseWorldObject*>(_objects[i]);
		if (object && object->isInteractionObject())
			found.push_back(_objects[i]);
	}
	return found;
}
