/*
 * Puts a star shader on one sprite and gives it a second image as its mask. createView does the
 * lookups and the wiring, and the object holds its own reference to the effect until it is
 * destroyed.
 */
#include "objects/scenery/StarsShaderObject.h"

#include "app/services/Logger.h"
#include "engine/nodes/Sprite.h"
#include "view/effects/EffectStarsBack.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kStarsShaderType = 227;
} // namespace

StarsShaderObject::~StarsShaderObject()
{
	if (_effect)
		_effect->release();
}

bool StarsShaderObject::createView()
{
	DefaultWorldObject::createView();
	_starsSprite = findSprite("StarsImage");
	_starsMask = findTexture("StarsMask");
	// A missing image is logged but still returns true, so the object is built without the effect.
	if (!_starsSprite || !_starsMask)
	{
		Logger::getInstance()->log("StarsShaderObject " + getName() + " needs the images StarsImage and StarsMask");
		return true;
	}
	_effect = EffectStarsBack::create();
	if (!_effect)
		return true;
	// Balanced by the release in the destructor.
	_effect->retain();
	_effect->setMaskTexture(_starsMask);
	_starsSprite->setGLProgramState(_effect->getGLProgramState());
	return true;
}

int StarsShaderObject::getType()
{
	return kStarsShaderType;
}

ObjectState* StarsShaderObject::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}
