/*
 * Keeps one ramp per shader parameter and carries the ramps' values into the effect once per
 * update. init creates the effect and the ramps and has to run before ramps can move; setValue and
 * rampTo then only restart a ramp, and the next update publishes the result. Blur, grey, noise and
 * vignette are also mirrored in fields, while the colour shift lives in its ramp alone.
 */
#include "level/world/effects/CommonShaderEffectHelper.h"

#include "app/helpers/TimeIncreaser.h"
#include "engine/renderer/GLProgramState.h"
#include "level/world/effects/EffectCommonShader.h"

namespace
{
// A ramp that stands at v: its first update finishes it there.
std::unique_ptr<TimeIncreaser> constantAt(float v)
{
	return std::make_unique<TimeIncreaser>(1.0f, v, v);
}
} // namespace

CommonShaderEffectHelper::CommonShaderEffectHelper() = default;

// Defined here because the unique_ptr members need the complete TimeIncreaser, which the header
// just declares.
CommonShaderEffectHelper::~CommonShaderEffectHelper() = default;

void CommonShaderEffectHelper::init()
{
	// The level's content layer keeps the effect through its sprite; a missing program leaves
	// the helper moving its values with nothing to draw.
	_effect = EffectCommonShader::create();
	if (_effect)
	{
		_effect->setNeedDistort(false);
		_effect->setNeedStripes(false);
		engine::GLProgramState* state = _effect->getGLProgramState();
		_effect->vignetteSize = _vignetteSize;
		state->setUniformFloat("vignetteSize", _vignetteSize);
		_effect->noiseIntensity = _noiseIntensity;
		state->setUniformFloat("noiseIntensity", _noiseIntensity);
		_effect->grayscale = 0.0f;
		state->setUniformFloat("u_grayscale", 0.0f);
		_effect->rgbShift = 0.0f;
		state->setUniformFloat("rgbShift", 0.0f);
	}
	// Blur and grey restart from 0, whereas noise and vignette keep what their fields hold, at
	// first 12 and 0.05.
	_grayscaleValue = 0.0f;
	_blurValue = 0.0f;
	_grayscaleRamp = constantAt(0.0f);
	_noiseRamp = constantAt(_noiseIntensity);
	_vignetteRamp = constantAt(_vignetteSize);
	_blurRamp = constantAt(_blurValue);
	_rgbShiftRamp = constantAt(0.0f);
}

void CommonShaderEffectHelper::update(float dt)
{
	// init creates all the ramps together, so a missing blur ramp means init has not run.
	if (!_blurRamp)
		return;
	engine::GLProgramState* state = _effect ? _effect->getGLProgramState() : nullptr;
	auto step = [&](TimeIncreaser* ramp, float* value, float* effectValue, const char* uniform) {
		ramp->update(dt);
		const float v = ramp->getValue();
		if (value)
			*value = v;
		// Each value goes to the effect's field as well as its uniform, keeping the two equal.
		if (_effect)
			*effectValue = v;
		if (state)
			state->setUniformFloat(uniform, v);
	};
	float unused = 0.0f;
	step(_blurRamp.get(), &_blurValue, _effect ? &_effect->blurValue : &unused, "blurValue");
	step(_grayscaleRamp.get(), &_grayscaleValue, _effect ? &_effect->grayscale : &unused, "u_grayscale");
	step(_noiseRamp.get(), &_noiseIntensity, _effect ? &_effect->noiseIntensity : &unused, "noiseIntensity");
	step(_vignetteRamp.get(), &_vignetteSize, _effect ? &_effect->vignetteSize : &unused, "vignetteSize");
	step(_rgbShiftRamp.get(), nullptr, _effect ? &_effect->rgbShift : &unused, "rgbShift");
}

Effect* CommonShaderEffectHelper::getEffect()
{
	return _effect;
}

TimeIncreaser* CommonShaderEffectHelper::rampOf(Parameter parameter) const
{
	switch (parameter)
	{
	case Parameter::Blur:
		return _blurRamp.get();
	case Parameter::Grayscale:
		return _grayscaleRamp.get();
	case Parameter::Noise:
		return _noiseRamp.get();
	case Parameter::Vignette:
		return _vignetteRamp.get();
	case Parameter::RgbShift:
		return _rgbShiftRamp.get();
	}
	return nullptr;
}

float* CommonShaderEffectHelper::valueOf(Parameter parameter)
{
	switch (parameter)
	{
	case Parameter::Blur:
		return &_blurValue;
	case Parameter::Grayscale:
		return &_grayscaleValue;
	case Parameter::Noise:
		return &_noiseIntensity;
	case Parameter::Vignette:
		return &_vignetteSize;
	case Parameter::RgbShift:
		return nullptr;
	}
	return nullptr;
}

float CommonShaderEffectHelper::getValue(Parameter parameter) const
{
	if (const float* value = const_cast<CommonShaderEffectHelper*>(this)->valueOf(parameter))
		return *value;
	// Reached for the colour shift, which has no field; before init there is no ramp either and
	// the answer is 0.
	TimeIncreaser* ramp = rampOf(parameter);
	return ramp ? ramp->getValue() : 0.0f;
}

void CommonShaderEffectHelper::setValue(Parameter parameter, float value)
{
	if (float* field = valueOf(parameter))
		*field = value;
	// Equal ends replace a glide in progress; otherwise the next update would overwrite the field
	// with the old ramp's value.
	if (TimeIncreaser* ramp = rampOf(parameter))
		ramp->start(1.0f, value, value);
}

void CommonShaderEffectHelper::rampTo(Parameter parameter, float target, float seconds)
{
	TimeIncreaser* ramp = rampOf(parameter);
	if (!ramp)
		return;
	// Starts from the current value, so a glide interrupted at 16 on its way from 12 to 20
	// continues from 16 without a jump.
	ramp->start(seconds, getValue(parameter), target);
}
