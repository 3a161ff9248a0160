/*
 * Keeps a support fixture out of all collisions until the pile has touched the planet, then gives
 * it back the filter the scene set. init swaps the filters, onPlanetContact sets the flag and
 * plays the hit, and applySupportFilter picks the filter from that flag. load ends in the same
 * method, so a restored pile collides as its flag says.
 */
#include "objects/platforms/Lvl19Pile.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/contacts/AfterStepCallMessage.h"
#include "world/contacts/ContactFixtures.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

bool Lvl19Pile::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// The base version is named because this class's own getMainBody returns the field that is
	// still null here.
	_mainBody = DefaultWorldObject::getMainBody();
	// With group 0 Box2D's default rule compares the bits, and zero bits match nothing.
	_brokenFilter.categoryBits = 0;
	_brokenFilter.maskBits = 0;
	_brokenFilter.groupIndex = 0;
	_supportFixture = getFixtureByName("SupportFixture");
	if (!_supportFixture)
		return true;
	// Has to be copied before the next line overwrites it, or the support could not be restored.
	_sceneFilter = _supportFixture->GetFilterData();
	_supportFixture->SetFilterData(_brokenFilter);
	return true;
}

bool Lvl19Pile::createView()
{
	DefaultWorldObject::createView();
	_hitSound = createSound(SoundId::LVL19_PILE_WOOD_HIT, false);
	return true;
}

int Lvl19Pile::getType()
{
	return ObjectType::Lvl19Pile;
}

void Lvl19Pile::onPlanetContact()
{
	// Without its support the pile has nothing to turn on: it stays as it is.
	if (!_supportFixture)
		return;
	// Set before the filter call, which may run later from the queue and reads the flag then.
	_isHitGround = true;
	if (_hitSound)
		_hitSound->start();
	// The contact comes during the step; the filter changes once the step is over.
	if (_mainBody && _mainBody->GetWorld()->IsLocked())
		ContactFixtures::queue(new AfterStepCallMessage(nullptr, this, [this]() { applySupportFilter(); }));
	else
		applySupportFilter();
}

void Lvl19Pile::handleQueueMessage(EntityQueueMessage* message)
{
	if (!AfterStepCallMessage::runIfAfterStepCall(message))
		DefaultWorldObject::handleQueueMessage(message);
}

void Lvl19Pile::applySupportFilter()
{
	if (_supportFixture)
		_supportFixture->SetFilterData(_isHitGround ? _sceneFilter : _brokenFilter);
}

ObjectState* Lvl19Pile::save()
{
	Json::Value state(Json::objectValue);
	state["_isHitGround"] = _isHitGround;
	return new ObjectState(state, &getStateKey());
}

bool Lvl19Pile::load(ObjectState* record)
{
	const Json::Value value = record ? record->getState() : Json::Value();
	// A missing or malformed record leaves the flag as it was.
	if (value.isObject() && value["_isHitGround"].isBool())
		_isHitGround = value["_isHitGround"].asBool();
	applySupportFilter();
	return true;
}
