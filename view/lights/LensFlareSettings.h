#pragma once

#include <memory>
#include <vector>

struct LensFlareLens;

/// A light's lens flare as the level file describes it.
struct LensFlareSettings
{
	LensFlareSettings();
	~LensFlareSettings();

	std::vector<std::unique_ptr<LensFlareLens>> lenses;
	/// Points from the flare centre beyond which the rings hide.
	float showDistance = 200.0f;
	float maxAlpha = 1.0f;
	/// Whether objects covering the light dim it.
	bool useOverlap = true;
};
