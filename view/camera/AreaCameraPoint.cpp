/*
 * Tests the subject's position against the fixtures collected at init; being inside one is enough.
 */
#include "view/camera/AreaCameraPoint.h"

#include "app/helpers/GeometryHelpers.h"

#include <box2d/b2_fixture.h>

AreaCameraPoint::AreaCameraPoint() = default;

AreaCameraPoint::~AreaCameraPoint() = default;

bool AreaCameraPoint::init()
{
	RadialCameraPoint::init();
	_areaFixtures = getFixtureInfos("AreaFixture");
	return true;
}

bool AreaCameraPoint::isInside(const CameraSubject& subject, const CameraView&)
{
	// Box2D tests points in metres, while the subject's position is in engine points.
	const engine::Vec2 metres = pixelsToMeters(subject.position.x, subject.position.y);
	const b2Vec2 point(metres.x, metres.y);
	for (const FixtureInfo& entry : _areaFixtures)
		if (entry.first && entry.first->TestPoint(point))
			return true;
	return false;
}
