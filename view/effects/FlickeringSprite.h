#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

/// A picture whose light wavers a little, as a lit thing lying in the dark does; its opacity
/// stays free for fades.
class FlickeringSprite final : public engine::Sprite
{
public:
	/// Autoreleased; null (one log line from the engine) when the picture is missing.
	static FlickeringSprite* create(const std::string& imagePath);

	void update(float dt) override;

private:
	FlickeringSprite() = default;

	float _time = 0.0f;
};
