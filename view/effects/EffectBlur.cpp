/*
 * Creates the blur effect and feeds its shader: setTarget() sends the texture size with the stored
 * radius and sample count, and setBlurRadius() resends the radius alone.
 */
#include "view/effects/EffectBlur.h"

#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/effects/EffectSprite.h"
#include "level/world/shaders/ShaderContent.h"

EffectBlur* EffectBlur::create()
{
	auto* effect = new EffectBlur();
	if (!effect->initProgramState(kBlurShader))
	{
		// The new object starts with one reference, so this release destroys it.
		effect->release();
		return nullptr;
	}
	effect->autorelease();
	return effect;
}

void EffectBlur::setTarget(EffectSprite* sprite)
{
	// Without a texture the resolution uniform keeps its last value.
	if (sprite && sprite->getTexture())
	{
		const engine::Size size = sprite->getTexture()->getContentSizeInPixels();
		_glProgramState->setUniformVec2("resolution", engine::Vec2(size.width, size.height));
	}
	_glProgramState->setUniformFloat("blurRadius", _blurRadius);
	_glProgramState->setUniformFloat("sampleNum", _sampleNum);
}

void EffectBlur::setBlurRadius(float radius)
{
	_blurRadius = radius;
	_glProgramState->setUniformFloat("blurRadius", radius);
}
