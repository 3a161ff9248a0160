/*
 * Loads a picture, attaches a flicker effect to it and drives that effect's time from update(),
 * which is scheduled only once the entering transition has finished.
 */
#include "view/effects/FlickeringSprite.h"

#include "engine/math/Vec4.h"
#include "view/effects/EffectFlickering.h"

FlickeringSprite* FlickeringSprite::create(std::string path)
{
	auto* sprite = new FlickeringSprite();
	if (!sprite->initWithFile(path))
	{
		sprite->release();
		return nullptr;
	}
	sprite->autorelease();
	return sprite;
}

bool FlickeringSprite::initWithTexture(engine::Texture2D* texture)
{
	if (!engine::Sprite::initWithTexture(texture))
		return false;
	setUpEffect();
	return true;
}

void FlickeringSprite::setUpEffect()
{
	_flickering = EffectFlickering::create();
	setEffect(_flickering);
}

void FlickeringSprite::onEnterTransitionDidFinish()
{
	engine::Sprite::onEnterTransitionDidFinish();
	scheduleUpdate();
	resume();
}

void FlickeringSprite::update(float dt)
{
	engine::Sprite::update(dt);
	_period = 1.0f;
	_elapsed += dt;
	if (_flickering)
	{
		_flickering->setCTime(_elapsed);
		_flickering->setGTime(_period);
		_flickering->setColor(engine::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
	}
	// Checked after sending, so the shader can get a time past the period: 0.99 plus a step of
	// 0.02 sends 1.01, then the count restarts at 0 and the extra 0.01 is dropped.
	if (_elapsed >= _period)
		_elapsed = 0.0f;
}
