#pragma once

#include "engine/math/Vec4.h"
#include "level/world/effects/Effect.h"

/// A blink over a picture, driven by a saw-tooth time.
class EffectFlickering final : public Effect
{
public:
	/// Null when the "Flickering" program is missing.
	static EffectFlickering* create();

	void setTarget(EffectSprite* sprite) override;
	void setCTime(float time);
	void setGTime(float time);
	void setColor(const engine::Vec4& color);

	float getCTime() const { return _cTime; }
	float getGTime() const { return _gTime; }
	const engine::Vec4& getColor() const { return _color; }

private:
	EffectFlickering() = default;

	float _cTime = 8.0f;
	float _gTime = 16.0f;
	engine::Vec4 _color{1.0f, 0.0f, 0.0f, 1.0f};
};
