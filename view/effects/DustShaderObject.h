#pragma once

#include "view/effects/DustShaderObjectEditValues.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

class EffectDust;
namespace engine
{
class Sprite;
}

/// Drifting dust or mist: its picture is drawn through the dust shader at the highest
/// graphics preset, and plainly below it.
class DustShaderObject final : public DefaultWorldObject
{
public:
	DustShaderObject();
	~DustShaderObject() override;

	DustShaderObject(const DustShaderObject&) = delete;
	DustShaderObject& operator=(const DustShaderObject&) = delete;

	/// Decides on the shader from the preset once; only then reads the dust settings.
	bool init() override;
	/// The picture "Image", through the dust effect when the shader is used.
	bool createView() override;
	int getType() override;

	/// Hands every setting to the effect (only while the shader is used).
	void applyEffectValues();

	/// The settings as they are now, with the sprite's blend factors by name.
	DustShaderObjectEditValues getEditValues() const;
	/// Takes the edited settings into the effect and the sprite's blend function (also
	/// without the shader). Always true.
	bool applyEditValues(const DustShaderObjectEditValues& values);

	bool usesShader() const { return _useShader; }
	EffectDust* getDustEffect() const { return _dustEffect; }
	engine::Sprite* getDustSprite() const { return _dustSprite; }

private:
	engine::Sprite* _dustSprite = nullptr;
	EffectDust* _dustEffect = nullptr;
	std::string _noise1Path;
	std::string _noise2Path;
	bool _useShader = false;
	float _cloud1SpeedX = 0.0f;
	float _cloud1SpeedY = 0.0f;
	float _cloud2SpeedX = 0.0f;
	float _cloud2SpeedY = 0.0f;
	float _layer1Speed = 0.0f;
	float _layer2Speed = 0.0f;
};
