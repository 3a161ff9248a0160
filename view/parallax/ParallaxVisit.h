#pragma once

#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"

#include <cstdint>

class BaseLevelWorld;

/// The draw traversal the parallax layers share: they sit where the world's main layer sits and
/// displace their children only for the length of the children's visit.
namespace parallaxvisit
{
/// Finishes a layer's create: initialises a layer fresh from a non-throwing new and hands it to the
/// autorelease pool; null when the allocation or init failed (the layer is then freed).
template <typename ParallaxLayer>
ParallaxLayer* initAutoreleased(ParallaxLayer* layer)
{
	if (!layer)
		return nullptr;
	if (!layer->init())
	{
		layer->release();
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

/// Puts the layer at the world's main-layer position; false when the traversal is over, because
/// the layer was drawn as a plain layer for want of a world, or is hidden.
bool begin(engine::Layer& layer, const BaseLevelWorld* world, engine::Renderer* renderer,
           const engine::Mat4& parentTransform, uint32_t parentFlags);

/// With the layer's model-view loaded: sorts the children, draws the layer itself, then runs
/// visitChildren when there are children to displace.
template <typename VisitChildren>
void drawLayer(engine::Layer& layer, engine::Renderer* renderer, const engine::Mat4& modelView, uint32_t flags,
               VisitChildren&& visitChildren)
{
	engine::Director* director = engine::Director::getInstance();
	director->pushMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
	director->loadMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, modelView);
	const bool hasChildren = !layer.getChildren().empty();
	if (hasChildren)
		layer.sortAllChildren();
	layer.draw(renderer, modelView, flags);
	if (hasChildren)
		visitChildren();
	director->popMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

/// c held inside [start, end]; outside it, the nearer bound (the start on a tie).
float clampToBand(float c, float start, float end);

/// A child's scale against the camera zoom: scaleFactor 0 zooms with the world, -1 keeps its size.
inline float zoomCompensatedScale(float scale, float invZoom, float scaleFactor)
{
	return (scale - invZoom * scale) * scaleFactor + scale;
}
} // namespace parallaxvisit
