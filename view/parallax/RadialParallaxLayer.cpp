/*
 * Draws children displaced in polar form about a centre. Each visit expresses the camera as an
 * angle and a distance, limits both to the layer's section and band, then moves each child's own
 * angle and radius relative to those limits. Position, rotation and scale are changed just for the
 * child's visit and then put back, so the stored layout stays the reference for the next frame.
 */
#include "view/parallax/RadialParallaxLayer.h"

#include "app/helpers/GeometryHelpers.h"
#include "level/world/BaseLevelWorld.h"
#include "view/parallax/ParallaxVisit.h"

#include <cmath>
#include <new>
#include <utility>

namespace
{
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.0174533f;

// In radians, with y first as in atan2; callers convert to degrees where signedAngleDifference is
// used.
float angleOf(float y, float x)
{
	return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
} // namespace

RadialParallaxLayer* RadialParallaxLayer::create()
{
	return parallaxvisit::initAutoreleased(new (std::nothrow) RadialParallaxLayer());
}

bool RadialParallaxLayer::init()
{
	return engine::Layer::init();
}

void RadialParallaxLayer::setWorld(BaseLevelWorld* world)
{
	_world = world;
}

void RadialParallaxLayer::setParameters(RadialLayerParameters parameters)
{
	_parameters = std::move(parameters);
}

void RadialParallaxLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
	if (!parallaxvisit::begin(*this, _world, renderer, parentTransform, parentFlags))
		return;
	const uint32_t flags = processParentFlags(parentTransform, parentFlags);
	parallaxvisit::drawLayer(*this, renderer, _modelViewTransform, flags, [&] {
		const RadialLayerParameters& p = _parameters;
		const engine::Vec2 centre = p.worldCenter;
		// The camera in polar form about the centre, clamped once for all children.
		const engine::Vec2 d = _world->getCameraPosition() - centre;
		const float cameraAngle = angleOf(d.y, d.x);
		const float cameraAngleDegrees = cameraAngle * kDegreesPerRadian;
		const float cameraDistance = d.length();

		// Starts as the camera's own angle and is replaced by a bound only when the camera is
		// outside a section that has some width.
		float sectionAngle = cameraAngle;
		const float toStart = signedAngleDifference(cameraAngleDegrees, p.sectionAngleStart);
		const float toEnd = signedAngleDifference(cameraAngleDegrees, p.sectionAngleEnd);
		const bool inside = toStart <= 0.0f && toEnd >= 0.0f;
		if (!inside && p.sectionAngleStart != p.sectionAngleEnd)
		{
			// The bound with the smaller angular gap wins, and the start wins a tie: gaps of 30 to
			// the start and 50 to the end select the start.
			sectionAngle = std::fabs(toEnd) >= std::fabs(toStart) ? p.sectionAngleStart * kRadiansPerDegree
			                                                       : p.sectionAngleEnd * kRadiansPerDegree;
		}

		// Equal bounds are no exception here: they fix the distance.
		const float clampedDistance =
			parallaxvisit::clampToBand(cameraDistance, p.sectionDistanceStart, p.sectionDistanceEnd);

		const float sectionAngleDegrees = sectionAngle * kDegreesPerRadian;
		const float invZoom = 1.0f / _world->getCameraZoom();
		for (engine::Node* child : _children)
		{
			const float rotation = child->getRotation();
			const engine::Vec2 position = child->getPosition();
			const float scale = child->getScale();

			const engine::Vec2 v = position - centre;
			const float radius = v.length();
			const float angle = angleOf(v.y, v.x);
			const float angleDegrees = angle * kDegreesPerRadian;
			const float turn = signedAngleDifference(angleDegrees, sectionAngleDegrees);
			const float newAngle = -(turn * p.sectionParallaxScale) * kRadiansPerDegree + angle;
			// With a clamped distance of 1000, a radius of 600 and factor 0.25, the child is drawn
			// at radius 400 * 0.25 + 600 = 700. Factor 0 keeps its radius.
			const float newRadius = (clampedDistance - radius) * p.distanceParallaxScale + radius;
			const float newAngleDegrees = newAngle * kDegreesPerRadian;
			const engine::Vec2 moved(
				static_cast<float>(std::cos(static_cast<double>(newAngle))) * newRadius + centre.x,
				static_cast<float>(std::sin(static_cast<double>(newAngle))) * newRadius + centre.y);

			child->setScale(parallaxvisit::zoomCompensatedScale(scale, invZoom, p.scaleFactor));
			child->setPosition(moved);
			// Rotation changes opposite to the polar angle: a child moved from 90 to 100 degrees
			// gets 10 taken off its rotation, which keeps its bearing to the centre.
			child->setRotation((angleDegrees - newAngleDegrees) + rotation);
			child->visit(renderer, _modelViewTransform, flags);
			// All three values must go back, or the next frame would displace an already displaced
			// child.
			child->setScale(scale);
			child->setPosition(position);
			child->setRotation(rotation);
		}
	});
}
