#pragma once

#include "engine/nodes/Layer.h"

#include <memory>
#include <set>
#include <vector>

class EffectHelper;
class LensFlareOverlapObject;

/// The layer above the level content that hosts the light sources' flares, and knows the objects
/// that dim a flare while they cover its light.
class EffectsLayer final : public engine::Layer
{
public:
	/// Null when the layer cannot be initialised.
	static EffectsLayer* create();

	EffectsLayer(const EffectsLayer&) = delete;
	EffectsLayer& operator=(const EffectsLayer&) = delete;

	bool init() override;
	/// Every helper, in the order added, whatever its enabled flag.
	void update(float dt) override;

	/// Takes the helper over; it is updated every frame from now on.
	void addEffectHelper(EffectHelper* helper);
	const std::vector<std::unique_ptr<EffectHelper>>& getEffectHelpers() const { return _effectHelpers; }

	void addOverlapObject(LensFlareOverlapObject* object) { _overlapObjects.insert(object); }
	void removeOverlapObject(LensFlareOverlapObject* object) { _overlapObjects.erase(object); }
	/// A copy: a flare may change the set while it tests against it.
	std::set<LensFlareOverlapObject*> getOverlapObjects() const { return _overlapObjects; }

private:
	EffectsLayer();
	~EffectsLayer() override;

	std::vector<std::unique_ptr<EffectHelper>> _effectHelpers;
	std::set<LensFlareOverlapObject*> _overlapObjects;
};
