#pragma once

#include "level/world/effects/Effect.h"

/// A blur of the picture by a radius, as behind the pause menu.
class EffectBlur final : public Effect
{
public:
	/// Null when the "Blur" program is missing.
	static EffectBlur* create();

	void setTarget(EffectSprite* sprite) override;
	void setBlurRadius(float radius);
	float getBlurRadius() const { return _blurRadius; }

private:
	EffectBlur() = default;

	float _blurRadius = 0.0f;
	float _sampleNum = 5.0f;
};
