/*
 * Keeps a flag for the curtain beside the curtain's sprite. createView only looks the sprite up;
 * setCurtainShown changes the flag alone, while load changes the flag and applies it to the
 * sprite's opacity.
 */
#include "objects/setpieces/Arena.h"

#include "app/services/Logger.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Arena::createView()
{
	DefaultWorldObject::createView();
	_curtain = findSprite("Curtain");
	if (!_curtain)
		Logger::getInstance()->log("Arena " + getName() + " has no Curtain sprite");
	return true;
}

int Arena::getType()
{
	return ObjectType::Arena;
}

ObjectState* Arena::save()
{
	Json::Value state(Json::objectValue);
	state["CurtainShown"] = _curtainShown;
	return new ObjectState(state, &getStateKey());
}

bool Arena::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A null record, or one without a boolean here, leaves both flag and sprite unchanged.
	if (!value.isObject() || !value["CurtainShown"].isBool())
		return true;
	_curtainShown = value["CurtainShown"].asBool();
	if (_curtain)
	{
		// A fade the script was running would otherwise undo the restored look.
		_curtain->stopAllActions();
		_curtain->setOpacity(_curtainShown ? 255 : 0);
	}
	return true;
}
