/*
 * Declares the dust effect, whose setters both remember a value and pass it towards the shader, so
 * the getters answer from the fields without asking the graphics side.
 */
#pragma once

#include "level/world/effects/Effect.h"

#include <string>

/// Two noise pictures scrolled over a sprite at their own speeds: drifting dust or mist.
class EffectDust final : public Effect
{
public:
	/// Null when the "Dust" program is missing.
	static EffectDust* create();

	void setNoiseTexture1(std::string path);
	void setNoiseTexture2(std::string path);
	void setCloud1SpeedX(float speed);
	void setCloud1SpeedY(float speed);
	void setCloud2SpeedX(float speed);
	void setCloud2SpeedY(float speed);
	void setLayer1Speed(float speed);
	void setLayer2Speed(float speed);

	const std::string& getNoiseTexture1Path() const { return _noiseTexture1Path; }
	const std::string& getNoiseTexture2Path() const { return _noiseTexture2Path; }
	float getLayer1Speed() const { return _layer1Speed; }
	float getLayer2Speed() const { return _layer2Speed; }
	float getCloud1SpeedX() const { return _cloud1SpeedX; }
	float getCloud1SpeedY() const { return _cloud1SpeedY; }
	float getCloud2SpeedX() const { return _cloud2SpeedX; }
	float getCloud2SpeedY() const { return _cloud2SpeedY; }

private:
	EffectDust() = default;
	void setNoiseTexture(const char* uniform, const std::string& path);
	// Stores speed through field and sends it to the named uniform; the two must belong together,
	// or the getters would disagree with the picture.
	void setSpeed(float* field, const char* uniform, float speed);

	std::string _noiseTexture1Path;
	std::string _noiseTexture2Path;
	float _cloud1SpeedX = 0.0f;
	float _cloud1SpeedY = 0.0f;
	float _cloud2SpeedX = 0.0f;
	float _cloud2SpeedY = 0.0f;
	// These starting values hold until a setter runs; DustShaderObject sends 0 for a missing
	// "Layer1Speed", which replaces 0.2.
	float _layer1Speed = 0.2f;
	float _layer2Speed = 0.8f;
};
