#pragma once

#include "engine/renderer/BlendFunc.h"

#include <box2d/b2_math.h>

#include <string>

struct b2dJsonImage;

/// How a display node shows one scene image on its body.
struct SpriteParams
{
	virtual ~SpriteParams() = default;

	std::string imageName;
	std::string imageFile;
	float scale = 1.0f;
	float aspectScale = 1.0f;
	/// Radians, in the body's frame.
	float angle = 0.0f;
	/// Metres, in the body's frame.
	b2Vec2 center = b2Vec2(0.0f, 0.0f);
	float opacity = 1.0f;
	bool flip = false;
	/// Red, green, blue and opacity, 0 to 255.
	int colorTint[4] = {255, 255, 255, 255};
	/// The node's local z-order in its layer.
	int renderOrder = 0;
	/// The texture wraps instead of clamping.
	bool repeat = false;
	engine::BlendFunc blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
	/// Whether the node takes its body's position.
	bool followPosition = true;
	/// Whether the node takes its body's angle.
	bool followRotation = true;
};

/// Copies what the scene image says; repeat, blending and follow flags stay at their defaults.
SpriteParams* makeSpriteParams(const b2dJsonImage* image);
/// Fills a record from a scene image, as makeSpriteParams does.
void fillSpriteParams(SpriteParams& params, const b2dJsonImage* image);
