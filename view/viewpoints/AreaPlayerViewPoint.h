#pragma once

#include "view/viewpoints/PlayerViewPoint.h"

#include <vector>

/// A view point that holds the player inside its area fixtures.
class AreaPlayerViewPoint final : public PlayerViewPoint
{
public:
	AreaPlayerViewPoint();
	~AreaPlayerViewPoint() override;

	AreaPlayerViewPoint(const AreaPlayerViewPoint&) = delete;
	AreaPlayerViewPoint& operator=(const AreaPlayerViewPoint&) = delete;

	int getType() override { return ObjectType::AreaPlayerViewPoint; }
	/// Also collects the "AreaFixture" fixtures.
	bool init() override;
	/// Inside any area fixture; never without one.
	bool isInside(const engine::Vec2& position) override;

private:
	std::vector<FixtureInfo> _areaFixtures;
};
