#pragma once

#include "engine/nodes/Layer.h"
#include "view/parallax/PlatformerLayerParameters.h"

class BaseLevelWorld;

/// A side-scrolling depth layer: while it is drawn its children are shifted against the camera
/// per screen axis within the layer's section, and rescaled against the zoom; their stored
/// transforms never change.
class PlatformerParallaxLayer final : public engine::Layer
{
public:
	/// Autoreleased; null when the layer cannot be initialised.
	static PlatformerParallaxLayer* create();

	bool init() override;
	/// Shifts and rescales each child for its visit and puts it back afterwards.
	void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

	virtual void setWorld(BaseLevelWorld* world);
	virtual void setParameters(PlatformerLayerParameters parameters);
	/// The live record; the telescope's zoom writes the scales through it.
	virtual PlatformerLayerParameters& getParameters();

private:
	PlatformerParallaxLayer() = default;
	~PlatformerParallaxLayer() override = default;

	BaseLevelWorld* _world = nullptr;
	PlatformerLayerParameters _parameters;
};
