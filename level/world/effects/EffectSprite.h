#pragma once

#include "engine/nodes/Sprite.h"

class Effect;

/// A sprite drawn through the shader program of its effect.
class EffectSprite : public engine::Sprite
{
public:
	/// An empty sprite; null when it cannot be made.
	static EffectSprite* create();

	EffectSprite(const EffectSprite&) = delete;
	EffectSprite& operator=(const EffectSprite&) = delete;

	/// Draws through the effect from now on; the same effect again changes nothing.
	void setEffect(Effect* effect);
	Effect* getEffect() const { return _effect; }

protected:
	EffectSprite() = default;
	~EffectSprite() override;

	Effect* _effect = nullptr;
};
