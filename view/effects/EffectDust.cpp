/*
 * Creates the dust effect and passes its settings on to the shader. The setters store their value
 * first and then go through setNoiseTexture() for the pictures or setSpeed() for the numbers.
 * create() gives an autoreleased effect, so a user that keeps it must retain it.
 */
#include "view/effects/EffectDust.h"

#include "engine/base/Director.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "level/world/shaders/ShaderContent.h"

#include <GL/glew.h>

EffectDust* EffectDust::create()
{
	auto* effect = new EffectDust();
	if (!effect->initProgramState(kDustShader))
	{
		effect->release();
		return nullptr;
	}
	effect->autorelease();
	return effect;
}

void EffectDust::setNoiseTexture(const char* uniform, const std::string& path)
{
	engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
	engine::Texture2D* texture = cache ? cache->addImage(path) : nullptr;
	// A picture that fails to load leaves the uniform as it was, while the path getter already
	// reports the new path.
	if (!texture)
		return;
	// Repeat wrapping lets a scrolling coordinate run past the edge: 1.25 samples the same place
	// as 0.25. The parameters belong to the cached texture, so other users of that picture get
	// them too.
	texture->setTexParameters({GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT});
	_glProgramState->setUniformTexture(uniform, texture);
}

void EffectDust::setNoiseTexture1(std::string path)
{
	_noiseTexture1Path = path;
	setNoiseTexture("noiseTexture1", _noiseTexture1Path);
}

void EffectDust::setNoiseTexture2(std::string path)
{
	_noiseTexture2Path = path;
	setNoiseTexture("noiseTexture2", _noiseTexture2Path);
}

void EffectDust::setSpeed(float* field, const char* uniform, float speed)
{
	*field = speed;
	_glProgramState->setUniformFloat(uniform, speed);
}

void EffectDust::setCloud1SpeedX(float speed) { setSpeed(&_cloud1SpeedX, "u_cloud1SpeedX", speed); }
void EffectDust::setCloud1SpeedY(float speed) { setSpeed(&_cloud1SpeedY, "u_cloud1SpeedY", speed); }
void EffectDust::setCloud2SpeedX(float speed) { setSpeed(&_cloud2SpeedX, "u_cloud2SpeedX", speed); }
void EffectDust::setCloud2SpeedY(float speed) { setSpeed(&_cloud2SpeedY, "u_cloud2SpeedY", speed); }
void EffectDust::setLayer1Speed(float speed) { setSpeed(&_layer1Speed, "u_layer1Speed", speed); }
void EffectDust::setLayer2Speed(float speed) { setSpeed(&_layer2Speed, "u_layer2Speed", speed); }
