#pragma once

#include "level/world/EffectHelper.h"

#include <memory>

class EffectCommonShader;
class TimeIncreaser;

/// Moves the uniforms of a level's full-screen effect (blur, grey, noise, vignette, colour shift)
/// along ramps that scripts restart for dramatic moments.
class CommonShaderEffectHelper final : public EffectHelper
{
public:
	enum class Parameter
	{
		Blur,
		Grayscale,
		Noise,
		Vignette,
		RgbShift,
	};

	CommonShaderEffectHelper();
	~CommonShaderEffectHelper() override;

	CommonShaderEffectHelper(const CommonShaderEffectHelper&) = delete;
	CommonShaderEffectHelper& operator=(const CommonShaderEffectHelper&) = delete;

	/// The effect with distortion and stripes off, and every ramp standing at its start value.
	void init() override;
	/// Each ramp steps, and its value goes into the effect's uniform.
	void update(float dt) override;
	Effect* getEffect() override;
	EffectCommonShader* getCommonShader() const { return _effect; }

	/// The parameter takes the value at once (its uniform at the next update).
	void setValue(Parameter parameter, float value);
	/// The parameter glides from where it stands to the target over the seconds.
	void rampTo(Parameter parameter, float target, float seconds);
	/// Where the parameter stands now.
	float getValue(Parameter parameter) const;

private:
	TimeIncreaser* rampOf(Parameter parameter) const;
	float* valueOf(Parameter parameter);

	EffectCommonShader* _effect = nullptr;
	float _blurValue = 0.0f;
	std::unique_ptr<TimeIncreaser> _blurRamp;
	std::unique_ptr<TimeIncreaser> _grayscaleRamp;
	float _grayscaleValue = 0.0f;
	std::unique_ptr<TimeIncreaser> _noiseRamp;
	float _noiseIntensity = 12.0f;
	std::unique_ptr<TimeIncreaser> _vignetteRamp;
	float _vignetteSize = 0.05f;
	std::unique_ptr<TimeIncreaser> _rgbShiftRamp;
};
