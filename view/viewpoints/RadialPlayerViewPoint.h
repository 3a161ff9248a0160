#pragma once

#include "view/viewpoints/PlayerViewPoint.h"

/// A view point that holds the player within a circle around itself.
class RadialPlayerViewPoint final : public PlayerViewPoint
{
public:
	RadialPlayerViewPoint();
	~RadialPlayerViewPoint() override;

	RadialPlayerViewPoint(const RadialPlayerViewPoint&) = delete;
	RadialPlayerViewPoint& operator=(const RadialPlayerViewPoint&) = delete;

	int getType() override { return ObjectType::RadialPlayerViewPoint; }
	/// Also "Radius", in metres.
	bool init() override;
	/// Within the radius of the node's position (the edge counts).
	bool isInside(const engine::Vec2& position) override;

	/// Engine points.
	float getRadius() const { return _radius; }

private:
	float _radius = 0.0f;
};
