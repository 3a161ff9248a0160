/*
 * Tests whether a point lies in an area built from fixtures: init collects them and isInside stops
 * at the first that contains the point.
 */
#include "view/viewpoints/AreaPlayerViewPoint.h"

#include "app/helpers/GeometryHelpers.h"

#include <box2d/b2_fixture.h>

AreaPlayerViewPoint::AreaPlayerViewPoint() = default;

AreaPlayerViewPoint::~AreaPlayerViewPoint() = default;

bool AreaPlayerViewPoint::init()
{
	PlayerViewPoint::init();
	_areaFixtures = getFixtureInfos("AreaFixture");
	return true;
}

bool AreaPlayerViewPoint::isInside(const engine::Vec2& position)
{
	// Box2D tests fixtures in metres, while the caller passes engine points.
	const engine::Vec2 metres = pixelsToMeters(position.x, position.y);
	const b2Vec2 point(metres.x, metres.y);
	for (const FixtureInfo& entry : _areaFixtures)
		if (entry.first && entry.first->TestPoint(point))
			return true;
	return false;
}
