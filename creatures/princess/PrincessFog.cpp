/*
 * Switches the fog skeleton between an empty loop and a mask that plays once, with a short blend
 * either way. The stored state lets a repeated request leave the running animation alone.
 */
#include "creatures/princess/PrincessFog.h"

#include "creatures/common/CreatureLog.h"
#include "view/parallax/ParallaxJson.h"
#include "world/display/SkeletonAnimationBody.h"

// The mask's animation is named so in the art, misspelling included.
namespace
{
const char* const kMask = "TranformationMask";
}

int PrincessFog::stateOfName(const std::string& name)
{
	if (name == kMask)
		return TransformationMask;
	if (name == "Empty")
		return Empty;
	// The "NONE" default that init passes in ends up here too.
	return NoState;
}

bool PrincessFog::init()
{
	if (!DefaultWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
		_state = stateOfName(parallaxjson::readString(properties, "State", "NONE"));
	return true;
}

bool PrincessFog::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Fog");
	// A missing skeleton is logged, yet the view succeeds and the setters go on tracking the state
	// without a picture.
	if (!_skeleton)
		CreatureLog::missingPart("PrincessFog", getName(), "skeleton Fog");
	else
	{
		_skeleton->setMix(kMask, "Empty", 0.2f);
		_skeleton->setMix("Empty", kMask, 0.2f);
	}
	setEmptyState();
	return true;
}

int PrincessFog::getType()
{
	// The type list does not name the fog; its number is fixed by the scene files.
	return 217;
}

void PrincessFog::setEmptyState()
{
	if (_state == Empty)
		return;
	_state = Empty;
	if (_skeleton)
		_skeleton->setAnimation(0, "Empty", true);
}

void PrincessFog::setTransformationMaskState()
{
	if (_state == TransformationMask)
		return;
	_state = TransformationMask;
	// No loop and no completion listener: the state stays TransformationMask after the mask has
	// ended, until setEmptyState is called.
	if (_skeleton)
		_skeleton->setAnimation(0, kMask, false);
}
