/*
 * Draws its children shifted and scaled against the level camera to give depth. The shift is
 * worked out anew inside each visit and undone right after, so the children keep their own
 * position and scale between frames. setWorld supplies the camera and setParameters the section
 * and the factors, so both belong before the first visit.
 */
#include "view/PlatformerParallaxLayer.h"

#include "engine/Director.h"
#include "level/BaseLevelWorld.h"

#include <cmath>
#include <new>
#include <utility>

namespace
{
/// The camera coordinate held inside [start, end]; a section of no width does not clamp.
float clampToSection(float c, float start, float end)
{
	if (c >= start && c <= end)
		return c;
	if (start == end)
		return c;
	// Outside the section the nearer edge wins: with 100 to 500, a camera at 50 gives 100 and one
	// at 600 gives 500.
	return std::fabs(c - end) >= std::fabs(c - start) ? start : end;
}
} // namespace

PlatformerParallaxLayer* PlatformerParallaxLayer::create()
{
	auto* layer = new (std::nothrow) PlatformerParallaxLayer();
	if (!layer)
		return nullptr;
	if (!layer->init())
	{
		delete layer;
		return nullptr;
	}
	layer->autorelease();
	return layer;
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
	// Without a world there is no camera to follow: drawn as a plain layer.
	if (!_world)
	{
		engine::Layer::visit(renderer, parentTransform, parentFlags);
		return;
	}
	// Always where the main layer is, so children in world coordinates line up with the world.
	setPosition(_world->getMainLayerPosition());
	if (!isVisible())
		return;

	const uint32_t flags = processParentFlags(parentTransform, parentFlags);
	engine::Director* director = engine::Director::getInstance();
	director->pushMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
	director->loadMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);

	if (_children.empty())
	{
		draw(renderer, _modelViewTransform, flags);
	}
	else
	{
		sortAllChildren();
		draw(renderer, _modelViewTransform, flags);

		const engine::Vec2 camera = _world->getCameraPosition();
		const float cx = clampToSection(camera.x, _parameters.sectionStartX, _parameters.sectionEndX);
		const float cy = clampToSection(camera.y, _parameters.sectionStartY, _parameters.sectionEndY);
		const float invZoom = 1.0f / _world->getCameraZoom();
		for (engine::Node* child : _children)
		{
			const engine::Vec2 position = child->getPosition();
			const float scale = child->getScale();
			// Factor 0 leaves the child in place and -1 puts it on the camera; 0.5 with the child
			// at 300 and the camera at 100 gives 400.
			const engine::Vec2 shifted((position.x - cx) * _parameters.xParallaxScale + position.x,
			                           (position.y - cy) * _parameters.yParallaxScale + position.y);
			// At zoom 2 a child of scale 1 becomes 1.5 with factor 1, stays 1 with factor 0, and
			// becomes 0.5 with factor -1, which cancels the zoom.
			child->setScale((scale - invZoom * scale) * _parameters.scaleFactor + scale);
			child->setPosition(shifted);
			child->visit(renderer, _modelViewTransform, flags);
			// Without the restore, the next frame would shift an already shifted child and it
			// would drift away.
			child->setScale(scale);
			child->setPosition(position);
		}
	}

	director->popMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}
