#include "view/parallax/ParallaxVisit.h"

#include "level/world/BaseLevelWorld.h"

#include <cmath>

namespace parallaxvisit
{
bool begin(engine::Layer& layer, const BaseLevelWorld* world, engine::Renderer* renderer,
           const engine::Mat4& parentTransform, uint32_t parentFlags)
{
	// Without a world there is no camera to follow: drawn as a plain layer.
	if (!world)
	{
		layer.engine::Layer::visit(renderer, parentTransform, parentFlags);
		return false;
	}
	// Always where the main layer is, so children in world coordinates line up with the world.
	layer.setPosition(world->getMainLayerPosition());
	return layer.isVisible();
}

float clampToBand(float c, float start, float end)
{
	if (c >= start && c <= end)
		return c;
	return std::fabs(c - end) >= std::fabs(c - start) ? start : end;
}
} // namespace parallaxvisit
