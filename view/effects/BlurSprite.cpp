/*
 * Sets up a blur effect when a texture loads, then on each frame advances a timed ramp and copies
 * its value into the effect as the radius. The finish callback fires once per ramp.
 */
#include "view/effects/BlurSprite.h"

#include "app/helpers/TimeIncreaser.h"
#include "view/effects/EffectBlur.h"

BlurSprite::BlurSprite() = default;

BlurSprite::~BlurSprite() = default;

BlurSprite* BlurSprite::create(engine::Texture2D* texture)
{
	auto* sprite = new BlurSprite();
	if (!sprite->initWithTexture(texture))
	{
		// Not yet autoreleased, so the failed sprite is released by hand.
		sprite->release();
		return nullptr;
	}
	sprite->autorelease();
	return sprite;
}

bool BlurSprite::initWithTexture(engine::Texture2D* texture)
{
	if (!engine::Sprite::initWithTexture(texture))
		return false;
	setUpEffect();
	return true;
}

void BlurSprite::setUpEffect()
{
	_blur = EffectBlur::create();
	setEffect(_blur);
	const float radius = _blur ? _blur->getBlurRadius() : 0.0f;
	// Start and target are equal, so the blur holds its radius until rampBlurTo.
	_radiusRamp = std::make_unique<TimeIncreaser>(1.0f, radius, radius);
	_finishedFired = false;
}

void BlurSprite::onEnterTransitionDidFinish()
{
	engine::Sprite::onEnterTransitionDidFinish();
	scheduleUpdate();
	resume();
}

void BlurSprite::update(float dt)
{
	engine::Sprite::update(dt);
	if (!_radiusRamp)
		return;
	_radiusRamp->update(dt);
	if (_blur)
		_blur->setBlurRadius(_radiusRamp->getValue());
	if (_radiusRamp->getState() == TimeIncreaser::kFinished && _onFinished && !_finishedFired)
	{
		// Raised before the call, because the callback may start a new ramp, which lowers it
		// again.
		_finishedFired = true;
		_onFinished();
	}
}

void BlurSprite::rampBlurTo(float duration, float target)
{
	_finishedFired = false;
	// Starting from the present radius keeps a ramp that replaces an unfinished one from jumping.
	const float current = _blur ? _blur->getBlurRadius() : 0.0f;
	if (!_radiusRamp)
		_radiusRamp = std::make_unique<TimeIncreaser>(duration, current, target);
	else
		_radiusRamp->start(duration, current, target);
}
