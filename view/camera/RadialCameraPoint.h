#pragma once

#include "view/camera/SmoothCameraPoint.h"

/// A smooth camera point that pulls only while the subject is within its radius, harder the
/// nearer the subject comes.
class RadialCameraPoint : public SmoothCameraPoint
{
public:
	RadialCameraPoint();
	~RadialCameraPoint() override;

	RadialCameraPoint(const RadialCameraPoint&) = delete;
	RadialCameraPoint& operator=(const RadialCameraPoint&) = delete;

	bool init() override;
	int getType() override { return ObjectType::RadialCameraPoint; }

	/// A radius of 0 holds the subject everywhere.
	bool isInside(const CameraSubject& subject, const CameraView& view) override;
	/// 1 at the point, 0 at the rim.
	float distanceFactor(float distance) override;

	/// Engine points.
	float getRadius() const { return _radius; }

protected:
	float _radius = 0.0f;
};
