#include "view/camera/RadialCameraPoint.h"

#include "app/state/GameSettings.h"

RadialCameraPoint::RadialCameraPoint() = default;

RadialCameraPoint::~RadialCameraPoint() = default;

bool RadialCameraPoint::init()
{
	SmoothCameraPoint::init();
	const float pixelsPerMeter = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	_radius = readFloat(getCustomProperties(), "Radius", 0.0f) * pixelsPerMeter;
	return true;
}

bool RadialCameraPoint::isInside(const CameraSubject& subject, const CameraView&)
{
	const float distance = subject.position.distance(nodePosition());
	return !(_radius < distance && _radius != 0.0f);
}

float RadialCameraPoint::distanceFactor(float distance)
{
	// A point without a radius has no rim to fade toward: it pulls fully, rather than by an
	// infinite share that would throw the view away.
	if (_radius == 0.0f)
		return 1.0f;
	return 1.0f - distance / _radius;
}
