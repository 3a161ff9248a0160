#pragma once

#include "level/world/effects/EffectSprite.h"

#include <functional>
#include <memory>

class EffectBlur;
class TimeIncreaser;

/// A picture whose blur radius glides to a target; the pause menu's backdrop.
class BlurSprite final : public EffectSprite
{
public:
	/// Null when the texture cannot be shown.
	static BlurSprite* create(engine::Texture2D* texture);

	/// Loading from a file ends here too; the effect is set up once, here.
	bool initWithTexture(engine::Texture2D* texture) override;
	void onEnterTransitionDidFinish() override;
	void update(float dt) override;

	/// Called once each time a ramp of the radius reaches its end.
	void setOnFinished(std::function<void()> onFinished) { _onFinished = std::move(onFinished); }
	/// The radius glides from where it is to the target over the duration.
	void rampBlurTo(float duration, float target);
	EffectBlur* getBlur() const { return _blur; }

private:
	BlurSprite();
	~BlurSprite() override;
	void setUpEffect();

	std::function<void()> _onFinished;
	EffectBlur* _blur = nullptr;
	std::unique_ptr<TimeIncreaser> _radiusRamp;
	bool _finishedFired = false;
};
