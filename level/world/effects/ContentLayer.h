#pragma once

#include "level/world/effects/ShaderLayer.h"

/// The shader layer that holds a level's whole content.
class ContentLayer final : public ShaderLayer
{
public:
	/// Null when the layer cannot be initialised.
	static ContentLayer* create();

	bool init() override;

private:
	ContentLayer() = default;
};
