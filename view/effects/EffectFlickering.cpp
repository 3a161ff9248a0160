/*
 * Creates the flicker effect and feeds two times and a colour to its shader. The setters keep
 * their value as well as sending it, so setTarget() can send all three again.
 */
#include "view/effects/EffectFlickering.h"

#include "engine/renderer/GLProgramState.h"
#include "level/world/shaders/ShaderContent.h"

EffectFlickering* EffectFlickering::create()
{
	auto* effect = new EffectFlickering();
	if (!effect->initProgramState(kFlickeringShader))
	{
		effect->release();
		return nullptr;
	}
	effect->autorelease();
	return effect;
}

// The sprite is ignored because none of these uniforms depends on it. This call also delivers the
// starting values when no setter has run.
void EffectFlickering::setTarget(EffectSprite*)
{
	_glProgramState->setUniformFloat("u_ctime", _cTime);
	_glProgramState->setUniformFloat("u_gtime", _gTime);
	_glProgramState->setUniformVec4("u_color", _color);
}

void EffectFlickering::setCTime(float time)
{
	_cTime = time;
	_glProgramState->setUniformFloat("u_ctime", time);
}

void EffectFlickering::setGTime(float time)
{
	_gTime = time;
	_glProgramState->setUniformFloat("u_gtime", time);
}

void EffectFlickering::setColor(const engine::Vec4& color)
{
	_color = color;
	_glProgramState->setUniformVec4("u_color", color);
}
