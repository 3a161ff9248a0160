/*
 * Moves a pick-up item between the world and the player's inventory by switching its physics body
 * and fading its skeleton. appear() and disappear() mirror each other: one enables the body and
 * fades in, the other disables it and fades out, and the drawing order is carried between them.
 * placeAt() moves the body separately. Saving keeps only the item's status number.
 */
#include "objects/items/SpineInventoryObject.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "objects/triggers/FallBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

namespace
{
constexpr int kFadeInTag = 1000;
constexpr int kFadeOutTag = 1001;
constexpr int kSpineInventoryObjectType = 123;
} // namespace

bool SpineInventoryObject::init()
{
	if (!DefaultWorldObject::init())
		return false;
	readItemState(getCustomProperties());
	_inventoryObject = true;
	_interactionObject = true;
	_mainBody = getBodyInfo("MainBody").first;
	// A missing body is logged but does not fail init(), so the methods below check for null.
	if (!_mainBody)
		Logger::getInstance()->log("SpineInventoryObject " + getName() + " has no MainBody");
	return true;
}

bool SpineInventoryObject::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (!_skeleton)
	{
		Logger::getInstance()->log("SpineInventoryObject " + getName() + " has no skeleton Animation");
		return true;
	}
	_zOrder = _skeleton->getLocalZOrder();
	// Blends over 0.2 seconds in both directions, so that switching between the two animations
	// does not jump.
	_skeleton->setMix("Inventory", "Lie", 0.2f);
	_skeleton->setMix("Lie", "Inventory", 0.2f);
	return true;
}

int SpineInventoryObject::getType()
{
	return kSpineInventoryObjectType;
}

void SpineInventoryObject::stopMotion()
{
	// A static body has no velocity to clear.
	if (!_mainBody || _mainBody->GetType() == b2_staticBody)
		return;
	// Zero velocities do not wake the body.
	_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_mainBody->SetAngularVelocity(0.0f);
}

void SpineInventoryObject::appear()
{
	if (_mainBody)
		_mainBody->SetEnabled(true);
	stopMotion();
	// Clearing the velocities does not wake the body, and a sleeping one would hang in the air
	// instead of falling.
	if (_mainBody)
		_mainBody->SetAwake(true);
	if (!_skeleton)
		return;
	_skeleton->setLocalZOrder(_zOrder);
	// Starts fully transparent so that the fade-in has something to reveal.
	_skeleton->setOpacity(0);
	_skeleton->setVisible(true);
	engine::Action* fade = engine::FadeIn::create(0.5f);
	fade->setTag(kFadeInTag);
	// A fade-out still running would fight the new fade over the opacity.
	_skeleton->stopAllActionsByTag(kFadeOutTag);
	_skeleton->runAction(fade);
	_skeleton->setAnimation(0, "Lie", true);
	// Undoes the override set by disappear(), so the skeleton follows its body again.
	_skeleton->followOverride = nullptr;
}

void SpineInventoryObject::disappear()
{
	// Stored so that appear() can put the item back at the same drawing depth.
	if (_skeleton)
		_zOrder = _skeleton->getLocalZOrder();
	stopMotion();
	if (_mainBody)
		_mainBody->SetEnabled(false);
	if (!_skeleton)
		return;
	_skeleton->stopAllActions();
	engine::Action* fade = engine::FadeOut::create(0.5f);
	fade->setTag(kFadeOutTag);
	_skeleton->stopAllActionsByTag(kFadeInTag);
	_skeleton->runAction(fade);
	_skeleton->setAnimation(0, "Inventory", true);
	// It fades out where it is, no longer following its switched-off body.
	_skeleton->followOverride = [](float) {};
}

void SpineInventoryObject::placeAt(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	if (!_mainBody->IsAwake())
		_mainBody->SetAwake(true);
	const b2Vec2 position(x, y);
	// Called before the move, with the target pose passed in; the angle is in radians.
	FallBody::captureOverlappingFixtures(_mainBody, b2Transform(position, b2Rot(angle)));
	_mainBody->SetTransform(position, angle);
	resetBodyInterpolation(BodyUserData::of(_mainBody));
}

ObjectState* SpineInventoryObject::save()
{
	Json::Value state(Json::objectValue);
	state["InventoryStatus"] = getState();
	return new ObjectState(state, &getStateKey());
}

bool SpineInventoryObject::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// Missing data or an unknown number leaves the item's current state untouched.
	if (value.isObject() && value["InventoryStatus"].isInt() && isKnownState(value["InventoryStatus"].asInt()))
		setState(value["InventoryStatus"].asInt());
	return true;
}
