#pragma once

#include "level/world/effects/Effect.h"

namespace engine
{
class Texture2D;
}

/// The star background's shimmer, masked by a picture.
class EffectStarsBack final : public Effect
{
public:
	/// Null when the "StarsBack" program is missing.
	static EffectStarsBack* create();

	virtual void setMaskTexture(engine::Texture2D* texture);

private:
	EffectStarsBack() = default;
};
