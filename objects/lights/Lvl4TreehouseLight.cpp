/*
 * Shows one light by looping a skeleton animation whose name joins the corner count and the switch
 * state. The light state is stored even when nothing can be shown, so saving works without a
 * skeleton.
 */
#include "objects/lights/Lvl4TreehouseLight.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <string>

namespace
{
constexpr int kTreehouseLightType = 200;
} // namespace

bool Lvl4TreehouseLight::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (!_skeleton)
	{
		Logger::getInstance()->log("Lvl4TreehouseLight " + getName() + " has no skeleton Animation");
		return true;
	}
	// Blends both ways over 0.2, so a switch doesn't snap between poses.
	for (const char* corners : {"3", "4", "5"})
	{
		const std::string on = std::string(corners) + "On";
		const std::string off = std::string(corners) + "Off";
		_skeleton->setMix(on, off, 0.2f);
		_skeleton->setMix(off, on, 0.2f);
	}
	return true;
}

int Lvl4TreehouseLight::getType()
{
	return kTreehouseLightType;
}

void Lvl4TreehouseLight::show(const char* suffix)
{
	if (!_skeleton || _variant < 0 || _variant > 2)
		return;
	// Variant 1 with "On" gives 1 + 3 = 4 and plays "4On".
	_skeleton->setAnimation(0, std::to_string(_variant + 3) + suffix, true);
}

void Lvl4TreehouseLight::turnOn()
{
	_lightState = 0;
	show("On");
}

void Lvl4TreehouseLight::turnOff()
{
	_lightState = 1;
	show("Off");
}

ObjectState* Lvl4TreehouseLight::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _lightState;
	return new ObjectState(state, &getStateKey());
}

bool Lvl4TreehouseLight::load(ObjectState* state)
{
	// A missing or malformed record leaves the light as it is; a valid one goes through the
	// switches so the animation follows.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	if (saved == 0)
		turnOn();
	else if (saved == 1)
		turnOff();
	return true;
}
