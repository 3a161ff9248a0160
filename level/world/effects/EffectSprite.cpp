/*
 * Gives a sprite its effect's shader program and holds one reference to the effect until another
 * replaces it or the sprite dies.
 */
#include "level/world/effects/EffectSprite.h"

#include "level/world/effects/Effect.h"

EffectSprite* EffectSprite::create()
{
	auto* sprite = new EffectSprite();
	if (!sprite->init())
	{
		sprite->release();
		return nullptr;
	}
	sprite->autorelease();
	return sprite;
}

EffectSprite::~EffectSprite()
{
	if (_effect)
		_effect->release();
}

void EffectSprite::setEffect(Effect* effect)
{
	if (effect == _effect)
		return;
	// Null skips this and only drops the old effect.
	if (effect)
	{
		effect->setTarget(this);
		effect->retain();
	}
	if (_effect)
		_effect->release();
	_effect = effect;
	if (_effect && _effect->getGLProgramState())
		setGLProgramState(_effect->getGLProgramState());
}
