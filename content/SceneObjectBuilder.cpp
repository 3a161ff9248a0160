/*
 * Assembles world objects from scene parts, using the base type name and base object id as the
 * key. Each part gets a property record; the first part with a new key makes the object through
 * its type's factory, and later parts join it. Call collectBodyParts before collectImageParts,
 * because an image that names no object is assigned through the body-to-object map filled by the
 * first pass. A record whose object can't be made is deleted along with that part's turn.
 */
#include "content/SceneObjectBuilder.h"

#include "app/services/Logger.h"
#include "content/format/b2dJson.h"
#include "content/format/b2dJsonImage.h"
#include "content/format/b2dJsonNamedBody.h"
#include "content/PropertyReaders.h"
#include "content/WorldObjectFactories.h"
#include "content/WorldObjectFactory.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/ImageProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>

namespace
{
// A record names its object with a string "BaseTypeName" and an int "BaseObjectID".
bool namesObject(const b2dJsonItemProperties* props)
{
	// Both keys must be present with the right kind; an image with just one of them is treated as
	// attached to its body.
	return props && props->hasString("BaseTypeName") && props->hasInt("BaseObjectID");
}
} // namespace

SceneObjectBuilder::SceneObjectBuilder(b2dJson* reader)
	: _reader(reader)
{
}

// Searches the type's objects in creation order. An object whose main record is null can't be
// found here.
WorldObject* SceneObjectBuilder::findObject(const std::string& typeName, int objectId) const
{
	auto it = _objectsByType.find(typeName);
	if (it == _objectsByType.end())
		return nullptr;
	for (WorldObject* object : it->second)
	{
		WorldObjectProperties* main = object->getMainProperties();
		if (main && main->baseObjectId == objectId)
			return object;
	}
	return nullptr;
}

// On null the record has not been stored and still belongs to the caller, who must delete it. On
// success the object is listed before any part is added, so the next part with the same key finds
// it.
WorldObject* SceneObjectBuilder::createObject(WorldObjectProperties* properties)
{
	WorldObjectFactory* factory = findFactory(properties->getBaseTypeName());
	if (!factory)
		return nullptr;
	WorldObject* object = factory->create();
	if (!object)
		return nullptr;
	object->setMainProperties(properties);
	_objects.push_back(object);
	_objectsByType[properties->getBaseTypeName()].push_back(object);
	return object;
}

void SceneObjectBuilder::collectBodyParts()
{
	std::vector<b2dJsonNamedBody> namedBodies;
	_reader->collectNamedBodies(namedBodies);
	const std::map<b2Fixture*, std::string> fixtureNames = _reader->getFixtureNameMap();
	const std::map<b2Joint*, std::string> jointNames = _reader->getJointNameMap();
	// Unnamed fixtures and joints get an empty name.
	auto nameOf = [](const auto& map, auto* item) {
		auto it = map.find(item);
		return it == map.end() ? std::string() : it->second;
	};

	for (const b2dJsonNamedBody& named : namedBodies)
	{
		if (!namesObject(named.properties))
			continue;
		BodyProperties* record = readBodyProperties(named.properties, named.name);
		WorldObject* object = findObject(record->getBaseTypeName(), record->baseObjectId);
		if (!object)
			object = createObject(record);
		if (!object)
		{
			delete record;
			continue;
		}
		// The first body's record serves as main until the "MainBody" turns up. The swap keeps the
		// lookup working, since both records carry the same type name and id.
		if (record->getTypeName() == "MainBody")
			object->setMainProperties(record);
		object->addBody(named.body, record);

		for (b2Fixture* fixture = named.body->GetFixtureList(); fixture; fixture = fixture->GetNext())
		{
			FixtureProperties* fixtureRecord =
			    readFixtureProperties(_reader->findItemProperties(fixture, false), record, nameOf(fixtureNames, fixture));
			// A fixture the object already holds keeps its first record, so the new one is freed.
			if (object->getFixtureMap().count(fixture))
				delete fixtureRecord;
			else
				object->addFixture(fixture, fixtureRecord);
		}
		// Box2D lists a joint on both of its bodies. Within one object the second encounter is
		// skipped; between two objects the joint is added to each, with a record of its own.
		for (b2JointEdge* edge = named.body->GetJointList(); edge; edge = edge->next)
		{
			b2Joint* joint = edge->joint;
			// An object that holds the joint already keeps its first record.
			if (object->getJointMap().count(joint))
				continue;
			object->addJoint(joint, readJointProperties(_reader->findItemProperties(joint, false), record,
			                                            nameOf(jointNames, joint)));
		}
		// Bodies skipped above never enter this map, so images attached to them find no owner.
		_objectOfBody[named.body] = object;
	}
}

void SceneObjectBuilder::collectImageParts()
{
	std::vector<b2dJsonImage*> images = _reader->getImages();
	// Sorting first makes images reach their objects in render order; the stable sort keeps the
	// reader's order for equal images.
	std::stable_sort(images.begin(), images.end(), imageRenderOrderLess);

	for (b2dJsonImage* image : images)
	{
		const b2dJsonItemProperties* props = _reader->findItemProperties(image, false);
		if (!props)
			continue;
		ImageProperties* record = nullptr;
		WorldObject* object = nullptr;
		if (namesObject(props))
		{
			record = readImageProperties(props, image->name);
			object = findObject(record->getBaseTypeName(), record->baseObjectId);
			if (!object)
				object = createObject(record);
			// An image can replace a body's record as the main one, because this pass runs later.
			if (object && record->getTypeName() == "MainImage")
				object->setMainProperties(record);
		}
		else
		{
			auto owner = image->body ? _objectOfBody.find(image->body) : _objectOfBody.end();
			// The end iterator covers both an image without a body and a body without an object.
			if (owner == _objectOfBody.end() || !owner->second->getMainProperties())
			{
				// Nothing to take a type name and object id from.
				Logger::getInstance()->log("Skipping image \"" + image->name + "\" (" + image->file
				                           + "): it names no object and its body belongs to none");
				continue;
			}
			// The owner's current main record supplies the key, so the lookup below uses the same
			// type name and id as the owner.
			record = readAttachedImageProperties(props, owner->second->getMainProperties(), image->name);
			object = findObject(record->getBaseTypeName(), record->baseObjectId);
			if (!object)
				object = createObject(record);
		}
		if (!object)
		{
			// No object took the record, for instance because its type has no factory.
			delete record;
			continue;
		}
		object->addImage(image, record);
	}
}
