#pragma once

#include "objects/spikes/SpikePositionValueProvider.h"

/// A spike height set from outside (the spike wave); it tells rising from sinking by itself.
class SimpleSpikePositionValueProvider final : public SpikePositionValueProvider
{
public:
	/// Low enough to be harmless, whatever the direction.
	static constexpr float kHarmlessHeight = 0.3030303f;

	explicit SimpleSpikePositionValueProvider(Spike* owner);

	void update(float) override {}
	void setValue(float value) override;
	/// Comes back at the height and with the mover's speed it was saved with, whatever its state:
	/// its mover never runs.
	bool load(ObjectState* state) override;
};
