/*
 * Builds a dust object's view from its settings. init() reads the custom properties, createView()
 * finds the sprite and gives it the effect's program state, and applyEffectValues() pushes the
 * stored settings into that effect. The member fields are the master copy, which getEditValues()
 * reads out and applyEditValues() replaces. createView() relies on init() having run, since the
 * choice of shader and the settings come from there.
 */
#include "view/effects/DustShaderObject.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Sprite.h"
#include "view/effects/EffectDust.h"
#include "world/display/BlendFactorNames.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/ObjectType.h"

#include <json/value.h>

namespace
{
float floatOr(const Json::Value& object, const char* key, float fallback)
{
	// The object test comes first because JsonCpp allows a key lookup only on an object or null. A
	// missing key then yields a null value, which is not numeric, so the fallback is returned.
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
	// Only preset 2 turns the shader on, and a preset changed later does not reach this object
	// until init() runs again.
	_useShader = GameSettings::getInstance()->getGraphicsPreset() == 2;
	if (!_useShader)
		return ok;
	const Json::Value& p = getCustomProperties();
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
	// Tested before the shader choice, so a missing picture is logged at every preset.
	if (!_dustSprite)
		Logger::getInstance()->log("DustShaderObject - " + getName() + " has no Image: no dust effect");
	if (!_useShader || !_dustSprite)
		return true;
	_dustEffect = EffectDust::create();
	if (!_dustEffect)
		return true;
	// create() returns an autoreleased effect, so this reference keeps it alive for later edits;
	// the destructor gives it back.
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

DustShaderObjectEditValues DustShaderObject::getEditValues() const
{
	DustShaderObjectEditValues values;
	values.noise1Path = _noise1Path;
	values.noise2Path = _noise2Path;
	values.layer1Speed = _layer1Speed;
	values.layer2Speed = _layer2Speed;
	values.cloud1SpeedX = _cloud1SpeedX;
	values.cloud1SpeedY = _cloud1SpeedY;
	values.cloud2SpeedX = _cloud2SpeedX;
	values.cloud2SpeedY = _cloud2SpeedY;
	if (_dustSprite)
	{
		values.blendSource = blendFactorName(_dustSprite->getBlendFunc().src);
		values.blendDestination = blendFactorName(_dustSprite->getBlendFunc().dst);
	}
	return values;
}

bool DustShaderObject::applyEditValues(const DustShaderObjectEditValues& values)
{
	_noise1Path = values.noise1Path;
	_noise2Path = values.noise2Path;
	_layer1Speed = values.layer1Speed;
	_layer2Speed = values.layer2Speed;
	_cloud1SpeedX = values.cloud1SpeedX;
	_cloud1SpeedY = values.cloud1SpeedY;
	_cloud2SpeedX = values.cloud2SpeedX;
	_cloud2SpeedY = values.cloud2SpeedY;
	applyEffectValues();
	if (_dustSprite)
	{
		// Both factors are overwritten, so a caller changing only one should start from
		// getEditValues(), which fills in the current pair.
		engine::BlendFunc blend;
		blend.src = blendFactorValue(values.blendSource);
		blend.dst = blendFactorValue(values.blendDestination);
		_dustSprite->setBlendFunc(blend);
	}
	return true;
}
