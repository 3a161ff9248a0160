/*
 * Gives a level object its link to the running level: settings read from its parts, one-side
 * platforms, sounds, vibrations, acts, damage messages and saved physics. init reads the JSON
 * texts of bodies and fixtures into flags, keys and lookup maps that the other methods rely on.
 * Sounds, vibrations and acts are forwarded to LevelObjectServices together with the level world,
 * and come to nothing when no services exist. Saving and loading physics share one scheme of body
 * and joint names, and a joint that was forgotten keeps an empty slot from which loading can bring
 * it back.
 */
#include "world/objects/BaseWorldObject.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "world/objects/PhysicsStateRecords.h"
#include "app/state/StateFileStorage.h"
#include "engine/nodes/Node.h"
#include "world/properties/InteractionObjectConfig.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/damage/DamageableEntity.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/entities/EntityMessageKind.h"
#include "world/objects/LevelObjectServices.h"
#include "world/objects/SoundCommandInfo.h"
#include "world/physics/FallZoneHooks.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/FixtureProperties.h"

#include <json/reader.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <memory>

namespace
{
/// Empty or malformed texts leave the defaults, silently.
bool parseJson(const std::string& text, Json::Value& out)
{
	if (text.empty())
		return false;
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	std::string errors;
	// JsonCpp throws instead of returning false when the nesting exceeds its stack limit; the
	// catch turns that into the same quiet failure.
	try
	{
		Json::Value value;
		if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
			return false;
		// Written only after a complete parse, so on failure the caller's value keeps what it
		// held.
		out = value;
		return true;
	}
	catch (const std::exception&)
	{
		return false;
	}
}

/// A string member of a loaded record, or empty: a checkpoint may hold anything.
std::string stringMember(const Json::Value& record, const char* name)
{
	// JsonCpp raises an error when a member is looked up by name in a value such as a number or an
	// array, so the kind is checked first.
	if (!record.isObject())
		return std::string();
	const Json::Value& value = record[name];
	return value.isString() ? value.asString() : std::string();
}

/// The member of "Bodies" of each body, in body-list order: "B" and the part's global id. Bodies
/// without an id would all be "B" and overwrite one another; the first keeps that name (older
/// checkpoints hold it), the later ones are numbered among them: "B#2", "B#3", ...
std::vector<std::string> bodyStateKeys(const std::vector<WorldObject::BodyInfo>& bodies)
{
	std::vector<std::string> keys;
	keys.reserve(bodies.size());
	// Counts only the bodies without an id: global ids "12", "", "7", "" give the keys "B12", "B",
	// "B7", "B#2". The numbering depends on the order of the body list, so saving and loading must
	// see these bodies in the same order.
	int withoutId = 0;
	for (const auto& entry : bodies)
	{
		const std::string globalId = entry.second ? entry.second->getGlobalId() : std::string();
		if (!globalId.empty())
			keys.push_back("B" + globalId);
		else if (++withoutId == 1)
			keys.push_back("B");
		else
			keys.push_back("B#" + std::to_string(withoutId));
	}
	return keys;
}

/// The elements of an array, or the members of an object.
std::vector<Json::Value> elementsOf(const Json::Value& value)
{
	// A scalar or null yields an empty list, and the member names of an object are dropped.
	std::vector<Json::Value> elements;
	if (value.isArray() || value.isObject())
		for (const Json::Value& element : value)
			elements.push_back(element);
	return elements;
}
} // namespace

// Allocated here so that getCustomProperties can dereference the pointer even before init has run.
BaseWorldObject::BaseWorldObject() : _customProperties(std::make_unique<Json::Value>()) {}

BaseWorldObject::~BaseWorldObject()
{
	// Their sounds go back through removeSound, so the level world must still be there.
	LevelObjectServices* services = LevelObjectServices::get();
	for (SoundCommand* command : _objectSoundCommands)
		if (services)
			services->releaseSoundCommand(_world, command);
	_objectSoundCommands.clear();
	if (services)
		services->destroyActsHandler(_actsHandler);
	// This vector owns the platform records; the maps by fixture and by part id hold the same
	// pointers and must not free them.
	for (OneSidePlatformInfo* platform : _oneSidePlatforms)
		delete platform;
}

// Reads the settings in a fixed order: bodies first, then the main properties with the state key,
// then the fixtures, whose interaction configs are built with that key.
bool BaseWorldObject::init()
{
	WorldObject::init();
	LevelObjectServices* services = LevelObjectServices::get();
	if (!_actsHandler && services)
		_actsHandler = services->createActsHandler();

	for (auto& entry : _bodies)
	{
		b2Body* body = entry.first;
		BodyProperties* properties = entry.second;
		if (properties)
		{
			// One body with the flag is enough for the whole object; the flags are only ever
			// raised here, so the order of the bodies does not matter.
			if (properties->isGravityApplicable)
				_gravityApplicable = true;
			// An inventory object always counts as an interaction object too; the fixture loop
			// below can raise the second flag alone.
			if (properties->isInventoryObject)
				_inventoryObject = _interactionObject = true;
			// Only the main body decides the layer; layer names on other bodies are ignored.
			if (properties->getTypeName() == "MainBody")
				_layerName = properties->getLayerName();
			Json::Value soundInfo;
			// The checks run left to right, and isObject has to precede isMember, which JsonCpp
			// does not allow on arrays or scalars.
			if (parseJson(properties->getSoundInfo(), soundInfo) && soundInfo.isObject() &&
			    soundInfo.isMember("SoundsObjects"))
			{
				for (const Json::Value& element : elementsOf(soundInfo["SoundsObjects"]))
				{
					if (!element.isObject())
						continue;
					auto* info = new SoundCommandInfo();
					info->body = body;
					// An entry without commands gets a null value, and one whose name is missing
					// or not a string is registered under the empty name.
					info->commands = element.get("Commands", Json::Value());
					const Json::Value& name = element["Name"];
					registerSoundCommand(name.isString() ? name.asString() : std::string(), info);
				}
			}
		}
		// Recorded for each body, with or without properties; forgetDestroyedBody removes the
		// entry again.
		_initialBodyActivity[body] = body->IsEnabled();
	}

	if (_mainProperties)
	{
		*_customProperties = Json::Value();
		// The value was reset to null just before, so a text that fails to parse leaves null here
		// and not the result of an earlier init.
		_customPropertiesParsed = parseJson(_mainProperties->getCustomProperty(), *_customProperties);
		_stateKey = makeGuid(getBaseTypeName(), _mainProperties->baseObjectId);
	}

	for (auto& entry : _fixtures)
	{
		FixtureProperties* properties = entry.second;
		if (!properties)
			continue;
		Json::Value custom;
		if (parseJson(properties->getCustomProperty(), custom))
		{
			// Kept whatever JSON kind it is; only the interaction config below needs an object.
			properties->parsedCustomProperties = custom;
			if (custom.isObject() && custom.isMember("InteractionObject"))
			{
				// Null on the first run, where delete does nothing; on a repeated init this frees
				// the config about to be replaced.
				delete properties->interactionConfig;
				properties->interactionConfig = new InteractionObjectConfig(_stateKey, custom["InteractionObject"]);
				_interactionObject = true;
			}
		}
		// Several fixtures of one part carry the same object id. With three flagged fixtures of
		// part 5, the first creates the platform and the other two find 5 in the map, so the part
		// gets a single record.
		if (properties->isOneSidePlatform && !_platformByPartId.count(properties->objectId))
			createOneSidePlatform(properties->objectId);
	}

	// Reached when no main body was found or its layer name was empty; worldLayer then still has a
	// name to look up.
	if (_layerName.empty())
		_layerName = "MAIN_LAYER";

	// Not every object has a main body: scenery and sound places may be bodies of other kinds.
	auto mainBody = findBodyInfo("MainBody");
	if (mainBody.first)
	{
		_mainBodyActive = mainBody.first->IsEnabled();
		Json::Value groups;
		// The groups may be given as a single value or as an array of them.
		if (mainBody.second && parseJson(mainBody.second->getProcessingGroups(), groups) && groups.isObject() &&
		    groups.isMember("ProcessingGroups"))
		{
			const Json::Value& value = groups["ProcessingGroups"];
			if (value.isArray())
			{
				// Numbers and booleans convert as well, so 3 becomes the group "3"; nested arrays
				// and objects are skipped, because asString would throw on them.
				for (const Json::Value& element : value)
					if (element.isConvertibleTo(Json::stringValue))
						addProcessingGroup(element.asString());
			}
			else if (value.isConvertibleTo(Json::stringValue))
				addProcessingGroup(value.asString());
		}
	}
	return true;
}

// Builds one platform from the sensor and main fixtures of a part. Callers check _platformByPartId
// first, since a second call for the same id would add another record and redirect the maps to it.
void BaseWorldObject::createOneSidePlatform(int objectId)
{
	auto* platform = new OneSidePlatformInfo();
	platform->sensorFixtures = getFixturesOfPart("OneSidePlatformSensorFixture", objectId);
	platform->mainFixtures = getFixturesOfPart("OneSidePlatformMainFixture", objectId);
	_oneSidePlatforms.push_back(platform);
	_platformByPartId[objectId] = platform;
	// Sensor and main fixtures both lead to the same record, so getOneSidePlatform can be asked
	// with either kind.
	for (b2Fixture* fixture : platform->sensorFixtures)
		_platformByFixture[fixture] = platform;
	for (b2Fixture* fixture : platform->mainFixtures)
		_platformByFixture[fixture] = platform;
}

OneSidePlatformInfo* BaseWorldObject::getOneSidePlatform(b2Fixture* fixture) const
{
	auto found = _platformByFixture.find(fixture);
	return found != _platformByFixture.end() ? found->second : nullptr;
}

bool BaseWorldObject::addToWorld(BaseLevelWorld* world)
{
	// The world is set before the view is created so that createView can already use it, and the
	// view has to exist before it can go into a layer. The layer step runs whatever createView
	// returned, and that result is passed on.
	setWorld(world);
	const bool created = createView();
	addViewToLayer();
	return created;
}

b2Body* BaseWorldObject::getMainBody()
{
	return findBodyInfo("MainBody").first;
}

void BaseWorldObject::setWorld(BaseLevelWorld* world)
{
	_world = world;
}

void BaseWorldObject::destroyBodies()
{
	// Forget first, so nothing we keep names a destroyed body, fixture or joint.
	const std::vector<BodyInfo> bodies = _bodies;
	// Walks a copy, because forgetting a body takes its entry out of _bodies and would invalidate
	// the iteration.
	for (const BodyInfo& entry : bodies)
	{
		b2Body* body = entry.first;
		forgetDestroyedBody(body);
		// Box2D destroys the attached fixtures and joints along with the body. It does not allow
		// this while the world is stepping, so the method must not be called from a contact
		// callback.
		body->GetWorld()->DestroyBody(body);
	}
}

// Must run while the body still exists: it walks the body's fixture list and asks the platform
// fixtures for their body, neither of which is possible after destruction.
void BaseWorldObject::forgetDestroyedBody(b2Body* body)
{
	if (!body || !_bodyMap.count(body))
		return;
	_initialBodyActivity.erase(body);
	for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
		_platformByFixture.erase(fixture);
	auto onBody = [body](b2Fixture* f) { return f->GetBody() == body; };
	for (OneSidePlatformInfo* platform : _oneSidePlatforms)
	{
		// Only the fixtures on this body leave the lists. The platform record itself stays,
		// possibly with empty lists, so the pointers in the other maps remain valid until the
		// destructor.
		platform->sensorFixtures.erase(
			std::remove_if(platform->sensorFixtures.begin(), platform->sensorFixtures.end(), onBody),
			platform->sensorFixtures.end());
		platform->mainFixtures.erase(
			std::remove_if(platform->mainFixtures.begin(), platform->mainFixtures.end(), onBody),
			platform->mainFixtures.end());
		// Cleared for each platform of the object, including those whose fixtures lie on other
		// bodies.
		platform->contacts.clear();
	}
	forgetBody(body);
}

void BaseWorldObject::addViewToLayer()
{
	// Without a main node, a level world or a matching layer the view simply stays unattached.
	engine::Node* node = getMainNode();
	if (!node)
		return;
	if (engine::Node* layer = worldLayer())
		layer->addChild(node);
}

engine::Node* BaseWorldObject::worldLayer() const
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services && _world ? services->layerOf(_world, _layerName) : nullptr;
}

void BaseWorldObject::removeFromWorld() {}

// Sounds go through the level world's sound helper; a world without one plays nothing.
void BaseWorldObject::removeSound(BaseSound* sound)
{
	// Taken off the list before the services get it, so that _sounds never names a sound already
	// given back. A sound that was not kept is passed on all the same.
	_sounds.erase(std::remove(_sounds.begin(), _sounds.end(), sound), _sounds.end());
	if (LevelObjectServices* services = LevelObjectServices::get())
		services->removeSound(_world, sound);
}

BaseSound* BaseWorldObject::keepSound(BaseSound* sound, bool autoRelease)
{
	// A sound that releases itself is left out, because the list would go on naming it after it is
	// gone.
	if (sound && !autoRelease)
		_sounds.push_back(sound);
	return sound;
}

namespace
{
// A point in metres of the main layer, as heard in world space.
engine::Vec2 heardPoint(LevelObjectServices& services, BaseLevelWorld* world, const b2Vec2& position)
{
	// Converted to pixels first, since node coordinates are in pixels; the layer then applies its
	// own position and scale. Without a main layer the pixel point is used as it is.
	engine::Vec2 point = metersToPixels(position.x, position.y);
	if (engine::Node* layer = services.mainLayerOf(world))
		point = layer->convertToWorldSpace(point);
	return point;
}
} // namespace

BaseSound* BaseWorldObject::playSoundAt(const b2Vec2& position, const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	// heardPoint looks up a layer of the world, so the world is checked here; the body, node and
	// object variants leave a null world to the services.
	if (!services || !_world)
		return nullptr;
	return services->soundAt(_world, heardPoint(*services, _world, position), id, autoRelease);
}

BaseSound* BaseWorldObject::playSoundOnBody(b2Body* body, const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	// The last argument is what separates the play methods from the create methods: true here,
	// false there. Played sounds are returned without being entered in _sounds, even when they do
	// not release themselves.
	return services ? services->bodySound(_world, body, id, autoRelease, true) : nullptr;
}

BaseSound* BaseWorldObject::playSoundOnNode(engine::Node* node, const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? services->nodeSound(_world, node, id, autoRelease, true) : nullptr;
}

BaseSound* BaseWorldObject::playSound(const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? services->objectSound(_world, this, id, autoRelease, true) : nullptr;
}

BaseSound* BaseWorldObject::createSoundOnBody(b2Body* body, const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	// Goes through keepSound, so with autoRelease false the object remembers the sound until
	// removeSound takes it off the list.
	return services ? keepSound(services->bodySound(_world, body, id, autoRelease, false), autoRelease) : nullptr;
}

BaseSound* BaseWorldObject::createSoundOnNode(engine::Node* node, const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? keepSound(services->nodeSound(_world, node, id, autoRelease, false), autoRelease) : nullptr;
}

BaseSound* BaseWorldObject::createSound(const std::string& id, bool autoRelease)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? keepSound(services->objectSound(_world, this, id, autoRelease, false), autoRelease) : nullptr;
}

// Vibrations go through the level world's vibration helper; a world without one has none.
ControllerVibration* BaseWorldObject::createVibrationOnBody(b2Body* body, float duration, bool autoRelease,
                                                           float leftNear, float leftFar, float rightNear,
                                                           float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	// The four strengths are packed by position, left near, left far, right near, right far. All
	// are floats, so a swapped pair would compile without complaint.
	return services ? services->bodyVibration(_world, body, duration, autoRelease,
	                                          {leftNear, leftFar, rightNear, rightFar}, false)
	                : nullptr;
}

ControllerVibration* BaseWorldObject::createVibration(WorldObject* object, float duration, bool autoRelease,
                                                     float leftNear, float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services)
		return nullptr;
	// The vibration follows the object named, or this one.
	auto* followed = dynamic_cast<BaseWorldObject*>(object);
	// The cast gives null both for a null object and for a world object that is not a level
	// object; either way the vibration follows this object.
	return services->objectVibration(_world, followed ? followed : this, duration, autoRelease,
	                                 {leftNear, leftFar, rightNear, rightFar}, false);
}

ControllerVibration* BaseWorldObject::createVibrationAt(const b2Vec2& position, float duration, bool autoRelease,
                                                       float leftNear, float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services || !_world)
		return nullptr;
	// Takes the same world-space point as playSoundAt, so a sound and a vibration at one position
	// share one source point.
	return services->vibrationAt(_world, heardPoint(*services, _world, position), duration, autoRelease,
	                             {leftNear, leftFar, rightNear, rightFar}, false);
}

ControllerVibration* BaseWorldObject::createVibrationOnNode(engine::Node* node, float duration, bool autoRelease,
                                                           float leftNear, float leftFar, float rightNear,
                                                           float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? services->nodeVibration(_world, node, duration, autoRelease,
	                                          {leftNear, leftFar, rightNear, rightFar}, false)
	                : nullptr;
}

ControllerVibration* BaseWorldObject::vibrateOnBody(b2Body* body, float duration, bool autoRelease, float leftNear,
                                                   float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	// The vibrate methods repeat their create counterparts with the last argument true.
	return services ? services->bodyVibration(_world, body, duration, autoRelease,
	                                          {leftNear, leftFar, rightNear, rightFar}, true)
	                : nullptr;
}

ControllerVibration* BaseWorldObject::vibrate(WorldObject* object, float duration, bool autoRelease, float leftNear,
                                             float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services)
		return nullptr;
	auto* followed = dynamic_cast<BaseWorldObject*>(object);
	// Falls back to this object in the same way as createVibration.
	return services->objectVibration(_world, followed ? followed : this, duration, autoRelease,
	                                 {leftNear, leftFar, rightNear, rightFar}, true);
}

ControllerVibration* BaseWorldObject::vibrateAt(const b2Vec2& position, float duration, bool autoRelease,
                                               float leftNear, float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services || !_world)
		return nullptr;
	return services->vibrationAt(_world, heardPoint(*services, _world, position), duration, autoRelease,
	                             {leftNear, leftFar, rightNear, rightFar}, true);
}

ControllerVibration* BaseWorldObject::vibrateOnNode(engine::Node* node, float duration, bool autoRelease, float leftNear,
                                                   float leftFar, float rightNear, float rightFar)
{
	LevelObjectServices* services = LevelObjectServices::get();
	return services ? services->nodeVibration(_world, node, duration, autoRelease,
	                                          {leftNear, leftFar, rightNear, rightFar}, true)
	                : nullptr;
}

// A named description of ours gives a command on the level's running list; anything else
// gives one that does nothing, and a name our bodies do not describe is a content miss. Neither
// is started.
SoundCommand* BaseWorldObject::playSoundCommand(const std::string& name)
{
	const SoundCommandInfo* info = findSoundCommand(name);
	// Reported before the services are looked up, so a wrong name is noticed even outside a level.
	if (!info)
		ContentMiss::report(getBaseTypeName(), ContentMiss::kSoundObject, name);
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services)
		return nullptr;
	// info may be null here; the call is still made, because a command that does nothing is the
	// expected answer to an unknown name.
	SoundCommand* command = services->soundCommand(_world, this, name, info);
	// Kept so that the destructor can release it. Each call that yields a command adds an entry,
	// also for a name used before.
	if (command)
		_objectSoundCommands.push_back(command);
	return command;
}

void BaseWorldObject::runAct(BaseAct* act)
{
	LevelObjectServices* services = LevelObjectServices::get();
	if (!services)
		return;
	// Covers objects that run an act before init, or whose init found no services; an existing
	// handler is reused.
	if (!_actsHandler)
		_actsHandler = services->createActsHandler();
	services->runAct(_actsHandler, act);
}

void BaseWorldObject::handleQueueMessage(EntityQueueMessage* message)
{
	if (!message || message->getType() != EntityMessageKind::DAMAGE_EVENT)
		return;
	// The cast is unchecked and relies on the kind tested above: whatever is sent as DAMAGE_EVENT
	// must be a DamageQueueMessage.
	DamageInfo* info = static_cast<DamageQueueMessage*>(message)->info;
	if (!info)
		return;
	// Damage is opt-in: a derived class receives it by also inheriting DamageableEntity, and for
	// other objects the message has no effect.
	if (auto* damageable = dynamic_cast<DamageableEntity*>(this))
		damageable->takeDamage(info);
}

void BaseWorldObject::teleport(const b2Vec2& position, float angle)
{
	b2Body* body = getMainBody();
	if (!body)
		return;
	// SetTransform does not wake a sleeping body, which would otherwise hang at the target without
	// reacting to gravity or contacts.
	if (!body->IsAwake())
		body->SetAwake(true);
	// Fall zones at the target take the body before any contact there exists.
	FallZoneHooks::captureOverlappingFixtures(body, b2Transform(position, b2Rot(angle)));
	// The angle is in radians. Box2D refuses to move a body during a step, so teleport belongs
	// outside contact callbacks.
	body->SetTransform(position, angle);
	// Without the reset the drawn pose would be blended from the old place to the new one.
	resetBodyInterpolation(BodyUserData::of(body));
}

// Only the joint pointer is nulled; the entry keeps its properties, because loadPhysicsState looks
// for exactly such empty slots when it restores joints.
b2Joint* BaseWorldObject::forgetJoint(b2Joint* joint)
{
	if (_joints.empty() || !joint)
		return nullptr;
	for (auto& entry : _joints)
	{
		if (entry.first == joint)
		{
			entry.first = nullptr;
			_jointMap.erase(joint);
			return joint;
		}
	}
	return nullptr;
}

// Writes a body with global id 12 under "B12" and a joint with id 40 under "J40". Joints that are
// currently null are left out, so loading this state does not bring them back.
Json::Value BaseWorldObject::savePhysicsState()
{
	Json::Value state(Json::objectValue);
	Json::Value bodies(Json::objectValue);
	const std::vector<std::string> keys = bodyStateKeys(_bodies);
	for (size_t i = 0; i < _bodies.size(); ++i)
		bodies[keys[i]] = writeBodyState(_bodies[i].first);
	state["Bodies"] = bodies;
	if (!_joints.empty())
	{
		Json::Value joints(Json::objectValue);
		for (const auto& entry : _joints)
			if (entry.first)
				joints["J" + (entry.second ? entry.second->getGlobalId() : std::string())] =
					writeJointState(entry.first);
		state["Joints"] = joints;
	}
	return state;
}

void BaseWorldObject::loadPhysicsState(Json::Value state)
{
	// A corrupt checkpoint leaves what it cannot read as it is; it never stops the level.
	if (!state.isObject())
	{
		// Null means that nothing was saved and is passed over silently; any other kind is worth a
		// log line. In both cases bodies and joints stay untouched.
		if (!state.isNull())
			Logger::getInstance()->log("Physics state of " + _stateKey + " is not an object; ignored");
		return;
	}
	const Json::Value& bodies = state["Bodies"];
	const std::vector<std::string> keys = bodyStateKeys(_bodies);
	for (size_t i = 0; i < _bodies.size(); ++i)
	{
		b2Body* body = _bodies[i].first;
		// Looked up through a const reference, so a missing key gives null and adds nothing. A
		// body without a record is still passed on, with that null value.
		applyBodyState(body, bodies.isObject() ? bodies[keys[i]] : Json::Value());
		resetBodyInterpolation(BodyUserData::of(body));
	}

	if (_joints.empty())
		return;
	const Json::Value& joints = state["Joints"];
	if (!joints.isObject())
		return;
	for (auto& entry : _joints)
	{
		// Joints that still exist are left alone; only empty slots are refilled, and an entry
		// without properties has no id to look up.
		if (entry.first || !entry.second)
			continue;
		const std::string globalId = entry.second->getGlobalId();
		const std::string key = "J" + globalId;
		if (!joints.isMember(key))
			continue;
		const Json::Value& jointState = joints[key];
		if (!jointState.isObject())
		{
			Logger::getInstance()->log("Physics state of " + _stateKey + ": joint " + key + " is not a record");
			continue;
		}

		// The object on the joint's other body may already have brought it back. Bodies without
		// a global id all share the empty one, so it names none of them.
		const std::string nameA = stringMember(jointState, "bodyA");
		const std::string nameB = stringMember(jointState, "bodyB");
		b2Body* bodyA = nameA.empty() ? nullptr : findBodyByStateName(nameA);
		b2Body* bodyB = nameB.empty() ? nullptr : findBodyByStateName(nameB);
		// The partner is the owner of the body at the other end: if B is ours it is the owner of
		// A, otherwise, if A is ours, the owner of B.
		WorldObject* partner = nullptr;
		if (bodyB && _bodyMap.count(bodyB))
		{
			BodyUserData* data = BodyUserData::of(bodyA);
			partner = data ? data->owner : nullptr;
		}
		else if (bodyA && _bodyMap.count(bodyA))
		{
			BodyUserData* data = BodyUserData::of(bodyB);
			partner = data ? data->owner : nullptr;
		}
		b2Joint* joint = nullptr;
		// When both bodies are ours there is no second object to ask, and the joint is built from
		// the record.
		if (partner && partner != this)
		{
			// Both objects list the shared joint under the same global id. If the partner loaded
			// first and rebuilt joint 40, its live pointer is adopted here; building again would
			// tie the two bodies together twice.
			for (const auto& theirs : partner->getJoints())
				if (theirs.first && theirs.second && theirs.second->getGlobalId() == globalId)
				{
					joint = theirs.first;
					break;
				}
		}
		if (!joint)
			joint = applyJointState(jointState);
		// May still be null if the joint could not be rebuilt; the slot then stays empty and a
		// later load can try again. The map receives live joints only.
		entry.first = joint;
		if (joint)
			_jointMap[joint] = entry.second;
	}
}
