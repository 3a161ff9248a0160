/*
 * Sets up the common full-screen shader: it binds the program, loads the grain picture and gives
 * the uniforms their starting values. create runs init and yields null without the program;
 * setTarget later supplies the picture size, which init leaves unset. The setters need the program
 * state and so must follow a successful initProgramState.
 */
#include "level/world/effects/EffectCommonShader.h"

#include "engine/base/Director.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "level/world/effects/EffectSprite.h"
#include "level/world/shaders/ShaderContent.h"

#include <GL/glew.h>

EffectCommonShader* EffectCommonShader::create()
{
	auto* effect = new EffectCommonShader();
	if (!effect->init())
	{
		effect->release();
		return nullptr;
	}
	effect->autorelease();
	return effect;
}

bool EffectCommonShader::init()
{
	if (!initProgramState(kCommonShader))
		return false;
	// The grain picture is optional: without it the shader's own noise still runs.
	if (engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache())
		if (engine::Texture2D* noise = cache->addImage("textures/effects/noise/noise.png"))
		{
			// Repeat wrapping tiles the grain when the shader samples outside 0..1.
			noise->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
			_glProgramState->setUniformTexture("noiseTexture", noise);
		}
	_glProgramState->setUniformFloat("noiseIntensity", noiseIntensity);
	_glProgramState->setUniformFloat("vignetteSize", vignetteSize);
	// Both start switched on here; CommonShaderEffectHelper turns them off after creating the
	// effect.
	setNeedDistort(true);
	setNeedStripes(true);
	_glProgramState->setUniformFloat("u_grayscale", 0.0f);
	_glProgramState->setUniformFloat("blurValue", blurValue);
	setSampleNum(3);
	_glProgramState->setUniformFloat("rgbShift", 0.0f);
	return true;
}

void EffectCommonShader::setTarget(EffectSprite* sprite)
{
	if (!sprite || !sprite->getTexture())
		return;
	// Measured in texture pixels: a 1920 by 1080 texture gives the resolution (1920, 1080).
	// Without a sprite or texture the earlier value stays.
	const engine::Size size = sprite->getTexture()->getContentSizeInPixels();
	_glProgramState->setUniformVec2("resolution", engine::Vec2(size.width, size.height));
}

void EffectCommonShader::setSampleNum(int sampleNum)
{
	_sampleNum = sampleNum;
	_glProgramState->setUniformInt("sampleNum", sampleNum);
}

void EffectCommonShader::setNeedStripes(bool need)
{
	_needStripes = need;
	_glProgramState->setUniformInt("needStripes", need ? 1 : 0);
}

void EffectCommonShader::setNeedDistort(bool need)
{
	_needDistort = need;
	_glProgramState->setUniformInt("needDistort", need ? 1 : 0);
}
