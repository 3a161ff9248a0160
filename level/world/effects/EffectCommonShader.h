#pragma once

#include "level/world/effects/Effect.h"

/// The full-screen effect of every level: film noise, vignette, grey scale, colour shift, blur.
class EffectCommonShader final : public Effect
{
public:
	/// Null when the "CommonShader" program is missing.
	static EffectCommonShader* create();

	void setTarget(EffectSprite* sprite) override;
	void setSampleNum(int sampleNum);
	void setNeedStripes(bool need);
	void setNeedDistort(bool need);

	// The values the level's helper last gave the uniforms.
	float rgbShift = 0.0f;
	float grayscale = 0.0f;
	float blurValue = 40.0f;
	float noiseIntensity = 5.0f;
	float vignetteSize = 5.0f;

	int getSampleNum() const { return _sampleNum; }
	bool needsStripes() const { return _needStripes; }
	bool needsDistort() const { return _needDistort; }

private:
	EffectCommonShader() = default;
	bool init();

	int _sampleNum = 3;
	bool _needStripes = false;
	bool _needDistort = false;
};
