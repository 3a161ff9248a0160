#pragma once

#include "engine/nodes/Layer.h"
#include "view/parallax/RadialLayerParameters.h"

class BaseLevelWorld;

/// A depth layer of the planet levels: while it is drawn its children orbit the planet's centre
/// against the camera's travel round it (turning as they move, so they keep standing toward the
/// centre), optionally drawn toward the camera's distance, and rescaled against the zoom.
class RadialParallaxLayer final : public engine::Layer
{
public:
	/// Autoreleased; null when the layer cannot be initialised.
	static RadialParallaxLayer* create();

	bool init() override;
	/// Moves, turns and rescales each child for its visit and puts it back afterwards.
	void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

	virtual void setWorld(BaseLevelWorld* world);
	virtual void setParameters(RadialLayerParameters parameters);

	const RadialLayerParameters& getParameters() const { return _parameters; }

private:
	RadialParallaxLayer() = default;
	~RadialParallaxLayer() override = default;

	BaseLevelWorld* _world = nullptr;
	RadialLayerParameters _parameters;
};
