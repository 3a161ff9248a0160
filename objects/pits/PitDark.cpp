/*
 * Looks up the dark sprite when the view is made and, on load, runs the fade on it that the saved
 * number picks.
 */
#include "objects/pits/PitDark.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
constexpr float kFadeTime = 1.5f;
}

bool PitDark::createView()
{
	DefaultWorldObject::createView();
	_darkSprite = findSprite("image14");
	if (!_darkSprite)
		Logger::getInstance()->log("PitDark " + getName() + " has no sprite image14");
	return true;
}

int PitDark::getType()
{
	return ObjectType::PitDark;
}

ObjectState* PitDark::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool PitDark::load(ObjectState* state)
{
	// Without a record or a sprite there is nothing to fade, and the load still reports success.
	if (!state || !_darkSprite)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// Numbers other than 1 and 2 leave the sprite as it is.
	if (saved == 1)
		_darkSprite->runAction(engine::FadeIn::create(kFadeTime));
	else if (saved == 2)
		_darkSprite->runAction(engine::FadeOut::create(kFadeTime));
	return true;
}
