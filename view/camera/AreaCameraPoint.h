#pragma once

#include "view/camera/RadialCameraPoint.h"

#include <vector>

/// A camera point that pulls while the subject stands inside one of its area fixtures; its radius
/// still sets how hard it pulls.
class AreaCameraPoint final : public RadialCameraPoint
{
public:
	AreaCameraPoint();
	~AreaCameraPoint() override;

	AreaCameraPoint(const AreaCameraPoint&) = delete;
	AreaCameraPoint& operator=(const AreaCameraPoint&) = delete;

	bool init() override;
	int getType() override { return ObjectType::AreaCameraPoint; }

	/// Without area fixtures nothing is inside.
	bool isInside(const CameraSubject& subject, const CameraView& view) override;

private:
	std::vector<FixtureInfo> _areaFixtures;
};
