#include "view/effects/FlickeringSprite.h"

#include <cmath>

FlickeringSprite* FlickeringSprite::create(const std::string& imagePath)
{
	auto* sprite = new FlickeringSprite();
	if (sprite->initWithFile(imagePath))
	{
		sprite->autorelease();
		sprite->scheduleUpdate();
		return sprite;
	}
	delete sprite;
	return nullptr;
}

void FlickeringSprite::update(float dt)
{
	_time += dt;
	// Two slow waves that never line up, so the glow does not pulse like a clock.
	const float wave = 0.5f * std::sin(_time * 5.3f) + 0.5f * std::sin(_time * 8.9f + 1.7f);
	const auto level = static_cast<GLubyte>(225.0f + 30.0f * (0.5f + 0.5f * wave));
	setColor(engine::Color3B(level, level, level));
}
