/*
 * Holds the bodies, fixtures, joints and images of one level object, each paired with its
 * properties record, and finds them by type name, name or predicate. The add methods fill an
 * ordered list and a map that guards against duplicates; init then ties the bodies to this object,
 * so it has to run after they are added. Single lookups walk the lists, so the part added first
 * wins. When a body or joint goes, the forget and destroy methods keep lists, maps and the object
 * at the other end of a joint in step.
 */
#include "world/objects/WorldObject.h"

#include "app/services/ContentMiss.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/ImageProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

WorldObject::WorldObject() = default;

WorldObject::~WorldObject()
{
	// The user data records are ours; the bodies may already be gone with their world.
	for (BodyUserData* data : _userData)
		delete data;
	for (auto& entry : _bodies)
		delete entry.second;
	// Records of forgotten bodies and fixtures have left the lists above, so they are freed from
	// here; a record moves from one list to the other and is not deleted twice.
	for (BodyProperties* properties : _retiredBodyProperties)
		delete properties;
	for (FixtureProperties* properties : _retiredFixtureProperties)
		delete properties;
	for (auto& entry : _joints)
		delete entry.second;
	for (auto& entry : _fixtures)
		delete entry.second;
	for (auto& entry : _images)
		delete entry.second;
}

bool WorldObject::init()
{
	for (auto& entry : _bodies)
	{
		auto* data = new BodyUserData(entry.first, this);
		_userData.push_back(data);
		// The way back from a body to its object: destroyJoint and forgetBody read the owner from
		// this record to reach the object at the other end of a joint.
		entry.first->GetUserData().pointer = reinterpret_cast<uintptr_t>(data);
	}
	return true;
}

bool WorldObject::overlaps(WorldObject* other)
{
	if (!other)
		return false;
	const std::vector<b2Fixture*> mine = getAllFixtures();
	const std::vector<b2Fixture*> theirs = other->getAllFixtures();
	// Tests the exact shapes at the bodies' current transforms, so no contact or world step is
	// needed; 3 fixtures against 4 take at most 12 tests. Child index 0 is the whole shape for
	// circles, edges and polygons.
	for (b2Fixture* a : mine)
		for (b2Fixture* b : theirs)
			if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
			                  b->GetBody()->GetTransform()))
				return true;
	return false;
}

std::vector<b2Fixture*> WorldObject::getAllFixtures()
{
	std::vector<b2Fixture*> fixtures;
	fixtures.reserve(_fixtures.size());
	for (auto& entry : _fixtures)
		fixtures.push_back(entry.first);
	return fixtures;
}

void WorldObject::setCategoryBits(uint16 bits)
{
	for (auto& entry : _fixtures)
	{
		// The filter is copied, changed and set again so that the mask and group bits keep their
		// values. SetFilterData also makes Box2D filter the existing contacts anew.
		b2Filter filter = entry.first->GetFilterData();
		filter.categoryBits = bits;
		entry.first->SetFilterData(filter);
	}
}

void WorldObject::addBody(b2Body* body, BodyProperties* properties)
{
	// A body that is already known keeps its first record, and the caller still owns the one that
	// was turned away. The other add methods follow the same rule.
	if (!body || _bodyMap.count(body))
		return;
	_bodies.emplace_back(body, properties);
	_bodyMap.emplace(body, properties);
}

void WorldObject::addJoint(b2Joint* joint, WorldObjectProperties* properties)
{
	if (!joint || _jointMap.count(joint))
		return;
	_joints.emplace_back(joint, properties);
	_jointMap.emplace(joint, properties);
}

void WorldObject::addFixture(b2Fixture* fixture, FixtureProperties* properties)
{
	if (!fixture || _fixtureMap.count(fixture))
		return;
	_fixtures.emplace_back(fixture, properties);
	_fixtureMap.emplace(fixture, properties);
}

void WorldObject::addImage(b2dJsonImage* image, ImageProperties* properties)
{
	if (!image || _imageMap.count(image))
		return;
	_images.emplace_back(image, properties);
	_imageMap.emplace(image, properties);
}

std::string WorldObject::getName() const
{
	return _mainProperties ? _mainProperties->getName() : std::string();
}

std::string WorldObject::getBaseTypeName() const
{
	return _mainProperties ? _mainProperties->getBaseTypeName() : std::string();
}

namespace
{
template <typename Part, typename Record>
bool typeNameIs(const std::pair<Part*, Record*>& entry, const std::string& typeName)
{
	// A part added without a record matches no name, not even an empty one.
	return entry.second && entry.second->getTypeName() == typeName;
}

template <typename Part, typename Record>
bool nameIs(const std::pair<Part*, Record*>& entry, const std::string& name)
{
	return entry.second && entry.second->getName() == name;
}
} // namespace

WorldObject::BodyInfo WorldObject::getBodyInfo(const std::string& typeName) const
{
	// The search itself is silent, so findBodyInfo suits a part that may be absent, while this
	// method reports the miss. Both then answer with two nulls.
	const BodyInfo found = findBodyInfo(typeName);
	if (!found.first)
		reportMissingPart(ContentMiss::kBody, typeName);
	return found;
}

WorldObject::BodyInfo WorldObject::findBodyInfo(const std::string& typeName) const
{
	for (const auto& entry : _bodies)
		if (typeNameIs(entry, typeName))
			return entry;
	return BodyInfo(nullptr, nullptr);
}

std::vector<WorldObject::BodyInfo> WorldObject::getBodyInfos(const std::string& typeName) const
{
	std::vector<BodyInfo> found;
	for (const auto& entry : _bodies)
		if (typeNameIs(entry, typeName))
			found.push_back(entry);
	return found;
}

b2Body* WorldObject::getBodyByTypeName(const std::string& typeName) const
{
	return getBodyInfo(typeName).first;
}

b2Body* WorldObject::getBodyByName(const std::string& name) const
{
	for (const auto& entry : _bodies)
		if (nameIs(entry, name))
			return entry.first;
	reportMissingPart(ContentMiss::kBody, name);
	return nullptr;
}

std::vector<WorldObject::FixtureInfo> WorldObject::getFixtureInfos(const std::string& typeName) const
{
	std::vector<FixtureInfo> found;
	for (const auto& entry : _fixtures)
		if (typeNameIs(entry, typeName))
			found.push_back(entry);
	return found;
}

std::vector<b2Fixture*> WorldObject::getFixtures(const std::string& typeName) const
{
	std::vector<b2Fixture*> found;
	for (const auto& entry : _fixtures)
		if (typeNameIs(entry, typeName))
			found.push_back(entry.first);
	return found;
}

std::vector<WorldObject::FixtureInfo> WorldObject::getFixtureInfosOfPart(const std::string& typeName,
                                                                         int objectId) const
{
	std::vector<FixtureInfo> found;
	// The type test comes first because it also rules out a null record before objectId is read.
	for (const auto& entry : _fixtures)
		if (typeNameIs(entry, typeName) && entry.second->objectId == objectId)
			found.push_back(entry);
	return found;
}

std::vector<b2Fixture*> WorldObject::getFixturesOfPart(const std::string& typeName, int objectId) const
{
	std::vector<b2Fixture*> found;
	for (const auto& entry : _fixtures)
		if (typeNameIs(entry, typeName) && entry.second->objectId == objectId)
			found.push_back(entry.first);
	return found;
}

b2Fixture* WorldObject::getFixtureByName(const std::string& name) const
{
	for (const auto& entry : _fixtures)
		if (nameIs(entry, name))
			return entry.first;
	reportMissingPart(ContentMiss::kFixture, name);
	return nullptr;
}

WorldObject::JointInfo WorldObject::getJointInfo(const std::string& typeName) const
{
	// Every caller needs its joint; one destroyed in play keeps its entry and is not missing.
	for (const auto& entry : _joints)
		if (typeNameIs(entry, typeName))
			return entry;
	reportMissingPart(ContentMiss::kJoint, typeName);
	// Two nulls mean that no entry matched. A joint destroyed in play comes back with a null joint
	// and its record, so callers must check the joint itself.
	return JointInfo(nullptr, nullptr);
}

b2Joint* WorldObject::findJointByName(const std::string& name) const
{
	// A joint destroyed in play keeps its entry: gone, but not missing from the scene.
	for (const auto& entry : _joints)
		if (nameIs(entry, name))
			return entry.first;
	// Null is also the answer for a destroyed joint, but only a name without an entry gets
	// reported.
	reportMissingPart(ContentMiss::kJoint, name);
	return nullptr;
}

void WorldObject::reportMissingPart(const char* kind, const std::string& name) const
{
	ContentMiss::report(getBaseTypeName(), kind, name);
}

WorldObject::ImageInfo WorldObject::getImageInfo(const std::string& typeName) const
{
	// A missing image is not reported, unlike a missing body or joint; the caller sees only the
	// two nulls.
	for (const auto& entry : _images)
		if (typeNameIs(entry, typeName))
			return entry;
	return ImageInfo(nullptr, nullptr);
}

std::vector<WorldObject::BodyInfo> WorldObject::collectBodies(
	const std::function<bool(b2Body*, WorldObjectProperties*)>& pred) const
{
	std::vector<BodyInfo> found;
	// An empty predicate selects nothing; calling it would throw std::bad_function_call.
	for (const auto& entry : _bodies)
		if (pred && pred(entry.first, entry.second))
			found.push_back(entry);
	return found;
}

std::vector<WorldObject::JointInfo> WorldObject::collectJoints(
	const std::function<bool(b2Joint*, WorldObjectProperties*)>& pred) const
{
	std::vector<JointInfo> found;
	// The predicate can be handed a null joint, since destroyed joints keep their entries.
	for (const auto& entry : _joints)
		if (pred && pred(entry.first, entry.second))
			found.push_back(entry);
	return found;
}

std::vector<WorldObject::FixtureInfo> WorldObject::collectFixtures(
	const std::function<bool(b2Fixture*, WorldObjectProperties*)>& pred) const
{
	std::vector<FixtureInfo> found;
	for (const auto& entry : _fixtures)
		if (pred && pred(entry.first, entry.second))
			found.push_back(entry);
	return found;
}

std::vector<WorldObject::ImageInfo> WorldObject::collectImages(
	const std::function<bool(b2dJsonImage*, WorldObjectProperties*)>& pred) const
{
	std::vector<ImageInfo> found;
	for (const auto& entry : _images)
		if (pred && pred(entry.first, entry.second))
			found.push_back(entry);
	return found;
}

std::vector<WorldObject::BodyInfo> WorldObject::getGravityBodies() const
{
	std::vector<BodyInfo> found;
	for (const auto& entry : _bodies)
		if (entry.second && entry.second->isGravityApplicable)
			found.push_back(entry);
	return found;
}

bool WorldObject::isGravityBody(b2Body* body) const
{
	for (const auto& entry : _bodies)
		if (entry.first == body && entry.second && entry.second->isGravityApplicable)
			return true;
	return false;
}

FixtureProperties* WorldObject::findFixtureProperties(b2Fixture* fixture) const
{
	// An unknown fixture and one without a record both give null, which the queries built on this
	// turn into false, null or an empty string.
	for (const auto& entry : _fixtures)
		if (entry.first == fixture)
			return entry.second;
	return nullptr;
}

bool WorldObject::isOneSidePlatformFixture(b2Fixture* fixture) const
{
	const FixtureProperties* properties = findFixtureProperties(fixture);
	return properties && properties->isOneSidePlatform;
}

bool WorldObject::isSplashableFixture(b2Fixture* fixture) const
{
	const FixtureProperties* properties = findFixtureProperties(fixture);
	return properties && properties->splashable;
}

std::vector<b2Fixture*> WorldObject::getApplicableFixtures() const
{
	std::vector<b2Fixture*> found;
	for (const auto& entry : _fixtures)
		if (entry.second && entry.second->isApplicable)
			found.push_back(entry.first);
	return found;
}

InteractionObjectConfig* WorldObject::getInteractionConfig(b2Fixture* fixture) const
{
	const FixtureProperties* properties = findFixtureProperties(fixture);
	return properties ? properties->interactionConfig : nullptr;
}

std::string WorldObject::getGroundSurfaceType(b2Fixture* fixture) const
{
	const FixtureProperties* properties = findFixtureProperties(fixture);
	return properties ? properties->getGroundSurfaceType() : std::string();
}

void WorldObject::setFilterData(const b2Filter& filter)
{
	// Replaces category, mask and group together, where setCategoryBits changes the category
	// alone.
	for (auto& entry : _fixtures)
		entry.first->SetFilterData(filter);
}

void WorldObject::forgetJointEntry(b2Joint* joint)
{
	if (!joint)
		return;
	for (auto& entry : _joints)
		if (entry.first == joint)
			entry.first = nullptr;
	// The list keeps the entry and its record, so a saved state can make the joint again; the
	// map only names live joints.
	_jointMap.erase(joint);
}

void WorldObject::destroyJoint(b2Joint* joint)
{
	if (!joint || _joints.empty())
		return;
	// Only a joint still listed here is destroyed. A repeated call finds the entry already nulled
	// and returns before it reads through the old pointer.
	auto found = std::find_if(_joints.begin(), _joints.end(), [joint](const JointInfo& e) { return e.first == joint; });
	if (found == _joints.end())
		return;
	found->first = nullptr;
	_jointMap.erase(joint);

	b2Body* a = joint->GetBodyA();
	b2Body* b = joint->GetBodyB();
	WorldObject* other = nullptr;
	// Looks for the owner of the far end: if body B is ours, the owner of A is asked, otherwise
	// the owner of B. A joint between two of our own bodies gives this object, which the test
	// below leaves out.
	if (_bodyMap.count(b))
	{
		BodyUserData* data = BodyUserData::of(a);
		other = data ? data->owner : nullptr;
	}
	else if (_bodyMap.count(a))
	{
		BodyUserData* data = BodyUserData::of(b);
		other = data ? data->owner : nullptr;
	}
	// The other object has to hear of it while the joint still exists, since its list may hold the
	// same pointer.
	if (other && other != this)
		if (auto* base = dynamic_cast<BaseWorldObject*>(other))
			base->forgetJoint(joint);
	// Frees the joint, so nothing may read it after this. Box2D does not allow the call during a
	// world step, for instance from a contact callback.
	a->GetWorld()->DestroyJoint(joint);
}

// Drops a body from the books without destroying it. The body must still be alive, because its
// fixture and joint lists are walked here, so this has to come before the world destroys it.
void WorldObject::forgetBody(b2Body* body)
{
	auto found = std::find_if(_bodies.begin(), _bodies.end(), [body](const BodyInfo& e) { return e.first == body; });
	if (found == _bodies.end())
		return;

	// Fixtures and joints die with the body: drop them from our lists as well.
	for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
	{
		auto entry = std::find_if(_fixtures.begin(), _fixtures.end(),
		                          [fixture](const FixtureInfo& e) { return e.first == fixture; });
		if (entry != _fixtures.end())
		{
			// The record is set aside and not deleted, so pointers that earlier lookups handed out
			// stay good until this object is destroyed.
			_retiredFixtureProperties.push_back(entry->second);
			_fixtures.erase(entry);
		}
		_fixtureMap.erase(fixture);
	}
	for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
	{
		// Both ends of the joint may list it, so the entry is cleared here and in the object that
		// owns the other body.
		forgetJointEntry(edge->joint);
		BodyUserData* otherData = BodyUserData::of(edge->other);
		if (otherData && otherData->owner && otherData->owner != this)
			otherData->owner->forgetJointEntry(edge->joint);
	}

	BodyUserData* data = BodyUserData::of(body);
	// Deleted only if it is one of our records. The body's pointer is then zeroed so that it does
	// not lead to freed memory.
	auto owned = std::find(_userData.begin(), _userData.end(), data);
	if (owned != _userData.end())
	{
		delete data;
		_userData.erase(owned);
		body->GetUserData().pointer = 0;
	}

	// The record is saved first, because erasing the entry invalidates the iterator. Until here it
	// stayed valid, as the steps above leave _bodies alone.
	_retiredBodyProperties.push_back(found->second);
	_bodies.erase(found);
	_bodyMap.erase(body);
}

bool isPushableObject(WorldObject* object)
{
	// The cast gives null for a null object as well as for one that is no BaseWorldObject, so both
	// count as not pushable.
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	if (!base)
		return false;
	const int type = base->getType();
	// Ids are compared, not classes: a derived class counts only if its getType returns one of
	// these four.
	return type == ObjectType::DraggableBox || type == ObjectType::DraggableCart || type == ObjectType::MovablePusher ||
	       type == ObjectType::DogPile;
}
