/*
 * Draws a layer whose children are displaced only while they are being visited. Each visit takes
 * the camera from the world, holds it inside the section, and gives each child a temporary
 * position and scale derived from its stored ones. World and parameters are set separately after
 * creation; until a world is set, the layer draws plainly.
 */
#include "view/parallax/PlatformerParallaxLayer.h"

#include "level/world/BaseLevelWorld.h"
#include "view/parallax/ParallaxVisit.h"

#include <new>
#include <utility>

namespace
{
/// The camera coordinate held inside [start, end]; a section of no width does not clamp.
float clampToSection(float c, float start, float end)
{
	return start == end ? c : parallaxvisit::clampToBand(c, start, end);
}
} // namespace

PlatformerParallaxLayer* PlatformerParallaxLayer::create()
{
	return parallaxvisit::initAutoreleased(new (std::nothrow) PlatformerParallaxLayer());
}

bool PlatformerParallaxLayer::init()
{
	return engine::Layer::init();
}

void PlatformerParallaxLayer::setWorld(BaseLevelWorld* world)
{
	_world = world;
}

void PlatformerParallaxLayer::setParameters(PlatformerLayerParameters parameters)
{
	_parameters = std::move(parameters);
}

PlatformerLayerParameters& PlatformerParallaxLayer::getParameters()
{
	return _parameters;
}

void PlatformerParallaxLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                                    uint32_t parentFlags)
{
	if (!parallaxvisit::begin(*this, _world, renderer, parentTransform, parentFlags))
		return;
	const uint32_t flags = processParentFlags(parentTransform, parentFlags);
	parallaxvisit::drawLayer(*this, renderer, _modelViewTransform, flags, [&] {
		const engine::Vec2 camera = _world->getCameraPosition();
		// Beyond the section the clamped value stays at the nearer bound, so the shift stops
		// changing: with a section from 100 to 500, a camera at 50 counts as 100.
		const float cx = clampToSection(camera.x, _parameters.sectionStartX, _parameters.sectionEndX);
		const float cy = clampToSection(camera.y, _parameters.sectionStartY, _parameters.sectionEndY);
		const float invZoom = 1.0f / _world->getCameraZoom();
		for (engine::Node* child : _children)
		{
			const engine::Vec2 position = child->getPosition();
			const float scale = child->getScale();
			// With cx 100 and factor 0.5, a child at 300 is drawn at (300 - 100) * 0.5 + 300 =
			// 400. Factor 0 leaves it in place, and -1 puts it on cx itself.
			const engine::Vec2 shifted((position.x - cx) * _parameters.xParallaxScale + position.x,
			                           (position.y - cy) * _parameters.yParallaxScale + position.y);
			child->setScale(parallaxvisit::zoomCompensatedScale(scale, invZoom, _parameters.scaleFactor));
			child->setPosition(shifted);
			child->visit(renderer, _modelViewTransform, flags);
			// Without this restore the next frame would start from the shifted values and the
			// displacement would pile up.
			child->setScale(scale);
			child->setPosition(position);
		}
	});
}
