/*
 * Turns the flickering sprite object into an item that can be picked up. While the item is in the
 * world its sprite follows the body; otherwise the placement callback leaves the sprite alone.
 * Taking the item disables the body and fades the sprite out, and returning it does the reverse.
 * Saving keeps only the status number.
 */
#include "objects/items/SpriteInventoryObject.h"

#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "objects/triggers/FallBody.h"
#include "player/InventoryItemType.h"
#include "view/effects/FlickeringSprite.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool SpriteInventoryObject::init()
{
	if (!SpriteApplicableBodyBlinkObject::init())
		return false;
	readItemState(getCustomProperties());
	_inventoryObject = true;
	_interactionObject = true;
	return true;
}

int SpriteInventoryObject::getType()
{
	return ObjectType::SpriteInventoryObject;
}

void SpriteInventoryObject::updateSpritePlacement(float dt)
{
	// Without this check, the update would pull the sprite back to the switched-off body while the
	// item is out of the world.
	if (getState() == InWorld)
		SpriteApplicableBodyBlinkObject::updateSpritePlacement(dt);
}

void SpriteInventoryObject::stopMotion()
{
	if (!_mainBody || _mainBody->GetType() == b2_staticBody)
		return;
	_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_mainBody->SetAngularVelocity(0.0f);
}

void SpriteInventoryObject::appear()
{
	if (_sprite)
		_sprite->setLocalZOrder(_zOrder);
	// Old velocities are cleared before the body is switched on, so it does not carry on with its
	// earlier motion.
	stopMotion();
	if (_mainBody)
	{
		_mainBody->SetEnabled(true);
		_mainBody->SetAwake(true);
	}
	if (!_sprite)
		return;
	_sprite->setVisible(true);
	// FadeIn raises the opacity over half a second, so the sprite has to start transparent.
	_sprite->setOpacity(0);
	_sprite->runAction(engine::FadeIn::create(0.5f));
}

void SpriteInventoryObject::disappear()
{
	// Remembers the drawing order for appear() to restore.
	if (_sprite)
		_zOrder = _sprite->getLocalZOrder();
	stopMotion();
	if (_mainBody)
		_mainBody->SetEnabled(false);
	if (_sprite)
		_sprite->runAction(engine::FadeOut::create(0.5f));
}

void SpriteInventoryObject::placeAt(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	if (!_mainBody->IsAwake())
		_mainBody->SetAwake(true);
	const b2Vec2 position(x, y);
	// Receives the target pose while the body is still at its old place, so it has to come before
	// SetTransform().
	FallBody::captureOverlappingFixtures(_mainBody, b2Transform(position, b2Rot(angle)));
	_mainBody->SetTransform(position, angle);
}

void SpriteInventoryObject::onGroundContact()
{
	// For other item types a ground contact neither sets the landed flag nor plays a sound here.
	if (getItemType() != InventoryItemType::BELL)
		return;
	_landed = true;
	playSoundOnBody(_mainBody, SoundId::BELL_FALL, true);
}

ObjectState* SpriteInventoryObject::save()
{
	Json::Value state(Json::objectValue);
	state["InventoryStatus"] = getState();
	return new ObjectState(state, &getStateKey());
}

bool SpriteInventoryObject::load(ObjectState* state)
{
	// A null state becomes a null JSON value, which fails the object check, so the item keeps its
	// current status and loading still succeeds.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["InventoryStatus"].isInt() && isKnownState(value["InventoryStatus"].asInt()))
		setState(value["InventoryStatus"].asInt());
	return true;
}
