/*
 * Throws objects that land on a one-sided platform, in two steps. A contact message records the
 * object and starts the push animation; an event inside that animation then tosses what was
 * recorded, and its completion returns the mushroom to waiting. A sleeping mushroom has its
 * platform's collisions turned off until an item or the rain of an active moon makes it grow.
 * Loading goes through the same state setters as play.
 */
#include "objects/mushrooms/JumpMushroom.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "media/sound/BaseSound.h"
#include "objects/moons/Moon.h"
#include "objects/moons/MoonRainDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "world/contacts/OneSidePlatformContactMessage.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityMessageKind.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/objects/TossableObject.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kJumpMushroomType = 49;
constexpr float kThrowSpeed = 25.0f;

/// Whether the fixture sits on one of its owner's bodies that gravity pulls (its feet, not a weapon).
bool onGravityBody(const WorldObject* owner, const b2Fixture* fixture)
{
	// A body the owner does not list, or one listed without properties, counts as not pulled by
	// gravity.
	for (const auto& body : owner->getBodies())
		if (body.first == fixture->GetBody())
			return body.second && body.second->isGravityApplicable;
	return false;
}
} // namespace

bool JumpMushroom::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getMainBody();
	_platform = getFixtureByName("Platform");
	// Without the platform nothing can land on it.
	if (_platform)
		_awakeFilter = _platform->GetFilterData();
	// Landings are told only by a one-sided platform's contacts: an ordinary cap throws nobody.
	if (_platform && !getOneSidePlatform(_platform))
		Logger::getInstance()->log("JumpMushroom " + getName() +
		                           ": its Platform is no one-sided platform main fixture, so nothing landing on it is thrown");
	// With group 0, Box2D decides by category and mask, and zero in both matches nothing, so
	// objects pass through the sleeping platform.
	_asleepFilter.categoryBits = 0;
	_asleepFilter.maskBits = 0;
	_asleepFilter.groupIndex = 0;
	const Json::Value& properties = getCustomProperties();
	// Any string other than "SLEEP" means Wait; a missing or non-string value keeps the default
	// initial state.
	if (properties.isObject() && properties["State"].isString())
		_initialState = properties["State"].asString() == "SLEEP" ? Sleep : Wait;
	return ok;
}

bool JumpMushroom::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("JumpMushroom");
	if (_skeleton)
	{
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (!event || event->getName() != "PushEvent")
				return;
			if (_pushSound)
				_pushSound->start();
			throwObjects();
		});
		_skeleton->expectEvent("PushEvent");
		// Push is played as a loop, but its first completion already brings the mushroom back to
		// Wait, so it pushes once per landing.
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == Push || _state == Grow)
				setWait();
		});
	}
	else
	{
		Logger::getInstance()->log("JumpMushroom " + getName() + " has no skeleton JumpMushroom");
	}
	_pushSound = createSound("JUMP_MUSHROOM_PUSH", false);
	_growSound = createSound("JUMP_MUSHROOM_GROW", false);
	// The setters are used instead of assigning the state so that the platform filter and the
	// animation match it from the start.
	if (_initialState == Sleep)
		setSleep();
	else
		setWait();
	return true;
}

int JumpMushroom::getType()
{
	return kJumpMushroomType;
}

void JumpMushroom::show(int state, const char* animation, bool loop)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void JumpMushroom::setWait()
{
	show(Wait, "Wait", true);
	// Waking the platform happens here and not in setGrow, so a mushroom growing out of sleep
	// cannot be landed on until the growth animation ends.
	if (_platform)
		_platform->SetFilterData(_awakeFilter);
}

void JumpMushroom::setPush()
{
	show(Push, "Push", true);
}

void JumpMushroom::setSleep()
{
	show(Sleep, "Sleep", true);
	if (_platform)
		_platform->SetFilterData(_asleepFilter);
}

void JumpMushroom::setGrow()
{
	show(Grow, "Grow", false);
	if (_growSound)
		_growSound->start();
}

void JumpMushroom::throwObjects()
{
	// The added quarter turn makes the throw follow the body's own up direction. An upright
	// mushroom at angle 0 throws at (0, 25); one turned a quarter turn counterclockwise throws at
	// (-25, 0).
	const float angle = (_mainBody ? _mainBody->GetAngle() : 0.0f) + 1.5707963267948966f;
	const float vx = std::cos(angle) * kThrowSpeed;
	const float vy = std::sin(angle) * kThrowSpeed;
	for (TossableObject* object : _toThrow)
	{
		// This was checked on landing too, but time passes before the push event and the object
		// may have changed since.
		if (!object->canBeTossed())
			continue;
		// TossableObject is a separate interface, so a cross cast is needed to reach the object's
		// type; it gives null for an object that is no BaseWorldObject.
		auto* thrown = dynamic_cast<BaseWorldObject*>(object);
		const bool hero = thrown && thrown->getType() == ObjectType::Player;
		object->toss(vx, vy);
		// The hero stepped on it himself: a ride once it has thrown him.
		if (hero)
			PlayReport::get().noteUsed(getName(), PlayReport::kRode);
	}
	// Objects that were skipped are dropped as well, so they are not thrown by a later push they
	// did not land for.
	_toThrow.clear();
}

void JumpMushroom::onPlatformContact(b2Fixture*, b2Fixture* other)
{
	BodyUserData* data = other ? BodyUserData::of(other->GetBody()) : nullptr;
	auto* object = data ? dynamic_cast<TossableObject*>(data->owner) : nullptr;
	// Only a waiting mushroom accepts a landing. The first one moves it to Push, so an object that
	// lands before it waits again is not recorded and needs a new contact.
	if (!object || !object->canBeTossed() || !onGravityBody(data->owner, other) || _state != Wait)
		return;
	// An object can still be listed if an earlier push ended without its event; a second entry
	// would toss it twice.
	if (std::find(_toThrow.begin(), _toThrow.end(), object) == _toThrow.end())
		_toThrow.push_back(object);
	setPush();
	if (onPushStarted)
		onPushStarted();
}

void JumpMushroom::handleQueueMessage(EntityQueueMessage* message)
{
	DefaultWorldObject::handleQueueMessage(message);
	// The message kind is what makes the static cast below valid, so it must be tested first.
	if (message && message->getType() == EntityMessageKind::ONE_SIDE_PLATFORM_CONTACT)
	{
		auto* contact = static_cast<OneSidePlatformContactMessage*>(message);
		onPlatformContact(contact->platformFixture, contact->otherFixture);
	}
}

bool JumpMushroom::onItemUse()
{
	if (_state != Sleep)
		return false;
	setGrow();
	return true;
}

void JumpMushroom::takeDamage(DamageInfo* info)
{
	auto* rain = dynamic_cast<MoonRainDamageInfo*>(info);
	// State 1 is an active, raining moon. Moon hands out this info while flying and waking too,
	// and those must not wake the mushroom.
	if (rain && rain->getMoon() && rain->getMoon()->getState() == 1 && _state == Sleep)
		setGrow();
}

ObjectState* JumpMushroom::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool JumpMushroom::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// The list of objects to throw is not saved, so a push restored into a new mushroom plays its
	// animation and sound but throws nobody.
	switch (value["State"].asInt())
	{
	case Wait: setWait(); break;
	case Push: setPush(); break;
	case Sleep: setSleep(); break;
	case Grow: setGrow(); break;
	default: break;
	}
	return true;
}
