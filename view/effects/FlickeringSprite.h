#pragma once

#include "level/world/effects/EffectSprite.h"

#include <string>

class EffectFlickering;

/// A picture that blinks white once a second, for objects that want to be noticed.
class FlickeringSprite final : public EffectSprite
{
public:
	/// Null when the picture cannot be loaded.
	static FlickeringSprite* create(std::string path);

	/// Loading from a file ends here too; the effect is set up once, here.
	bool initWithTexture(engine::Texture2D* texture) override;
	void onEnterTransitionDidFinish() override;
	void update(float dt) override;

	EffectFlickering* getFlickering() const { return _flickering; }

private:
	FlickeringSprite() = default;
	void setUpEffect();

	float _period = 0.0f;
	float _elapsed = 0.0f;
	EffectFlickering* _flickering = nullptr;
};
