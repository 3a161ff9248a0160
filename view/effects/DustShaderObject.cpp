#include "view/effects/DustShaderObject.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "view/effects/EffectDust.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/ObjectType.h"

#include <json/value.h>

namespace
{
float floatOr(const Json::Value& object, const char* key, float fallback)
{
	return object.isObject() && object[key].isNumeric() ? object[key].asFloat() : fallback;
}

std::string stringOr(const Json::Value& object, const char* key)
{
	return object.isObject() && object[key].isString() ? object[key].asString() : std::string();
}
} // namespace

DustShaderObject::DustShaderObject() = default;

DustShaderObject::~DustShaderObject()
{
	if (_dustEffect)
		_dustEffect->release();
}

int DustShaderObject::getType()
{
	return ObjectType::DustShaderObject;
}

bool DustShaderObject::init()
{
	const bool ok = DefaultWorldObject::init();
	_useShader = GameSettings::getInstance()->getGraphicsPreset() == 2;
	if (!_useShader)
		return ok;
	const Json::Value& p = _customProperties;
	_noise1Path = stringOr(p, "Noise1Path");
	_noise2Path = stringOr(p, "Noise2Path");
	_cloud1SpeedX = floatOr(p, "Cloud1SpeedX", 0.0f);
	_cloud1SpeedY = floatOr(p, "Cloud1SpeedY", 0.0f);
	_cloud2SpeedX = floatOr(p, "Cloud2SpeedX", 0.0f);
	_cloud2SpeedY = floatOr(p, "Cloud2SpeedY", 0.0f);
	_layer1Speed = floatOr(p, "Layer1Speed", 0.0f);
	_layer2Speed = floatOr(p, "Layer2Speed", 0.0f);
	return ok;
}

bool DustShaderObject::createView()
{
	DefaultWorldObject::createView();
	_dustSprite = findSprite("Image");
	if (!_dustSprite)
		Logger::getInstance()->log("DustShaderObject - " + getName() + " has no Image: no dust effect");
	if (!_useShader || !_dustSprite)
		return true;
	_dustEffect = EffectDust::create();
	if (!_dustEffect)
		return true;
	_dustEffect->retain();
	applyEffectValues();
	_dustSprite->setGLProgramState(_dustEffect->getGLProgramState());
	return true;
}

void DustShaderObject::applyEffectValues()
{
	if (!_useShader || !_dustEffect)
		return;
	_dustEffect->setNoiseTexture1(_noise1Path);
	_dustEffect->setNoiseTexture2(_noise2Path);
	_dustEffect->setCloud1SpeedX(_cloud1SpeedX);
	_dustEffect->setCloud1SpeedY(_cloud1SpeedY);
	_dustEffect->setCloud2SpeedX(_cloud2SpeedX);
	_dustEffect->setCloud2SpeedY(_cloud2SpeedY);
	_dustEffect->setLayer1Speed(_layer1Speed);
	_dustEffect->setLayer2Speed(_layer2Speed);
}
