/*
 * Plays a bridge's landing thump once and remembers that it landed. The flag set by onHitGround is
 * saved and restored, so a bridge that had landed before the save stays silent at later touches.
 */
#include "objects/bridges/Bridge.h"

#include "media/sound/BaseSound.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

namespace
{
constexpr int kBridgeType = 213;
} // namespace

bool Bridge::init()
{
	const bool ok = DefaultWorldObject::init();
	_fixture = getFixtureByName("BridgeFixture");
	return ok;
}

bool Bridge::createView()
{
	DefaultWorldObject::createView();
	_fallSound = createSound("BRIDGE_WOOD_FALL", false);
	return true;
}

int Bridge::getType()
{
	return kBridgeType;
}

void Bridge::onHitGround()
{
	if (_hitGround)
		return;
	// Set even when there is no sound, so the landing is recorded either way.
	_hitGround = true;
	if (_fallSound)
		_fallSound->start();
}

ObjectState* Bridge::save()
{
	Json::Value state(Json::objectValue);
	state["_isHitGround"] = _hitGround;
	return new ObjectState(state, &getStateKey());
}

bool Bridge::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["_isHitGround"].isBool())
		_hitGround = value["_isHitGround"].asBool();
	return true;
}
