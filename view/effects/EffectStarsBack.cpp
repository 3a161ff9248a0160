/*
 * Creates the star background effect and hands its mask picture to the shader.
 */
#include "view/effects/EffectStarsBack.h"

#include "engine/renderer/GLProgramState.h"
#include "level/world/shaders/ShaderContent.h"

EffectStarsBack* EffectStarsBack::create()
{
	auto* effect = new EffectStarsBack();
	if (!effect->initProgramState(kStarsBackShader))
	{
		effect->release();
		return nullptr;
	}
	effect->autorelease();
	return effect;
}

void EffectStarsBack::setMaskTexture(engine::Texture2D* texture)
{
	// A null texture leaves the mask set earlier in place.
	if (texture)
		_glProgramState->setUniformTexture("maskTexture", texture);
}
