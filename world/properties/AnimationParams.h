#pragma once

#include "world/properties/SpriteParams.h"

#include <json/value.h>

/// How a skeleton or particle node shows one scene image on its body.
struct AnimationParams final : public SpriteParams
{
	/// The skeleton's ".json" path or the particle file path.
	std::string animationFile;
	std::string animationName;
	/// The skeleton's ".atlas" path; empty for particles.
	std::string atlasFile;
	float animationScale = 1.0f;
	/// Offset of a skeleton from its body (metres).
	b2Vec2 localDisplacement = b2Vec2(0.0f, 0.0f);
	/// The image's parsed custom properties (particles only).
	Json::Value properties;
};

AnimationParams* makeAnimationParams(const b2dJsonImage* image, const std::string& animationFile,
                                     const std::string& animationName, const std::string& atlasFile, float scale);
