/*
 * Blends a camera view toward the point's node and target scale through three channels, position,
 * rotation and scale, each switched on by its properties. On entry the point keeps the view it was
 * handed and restarts its clock; time channels then interpolate from that stored view, while
 * distance channels move the incoming view by a share of the remaining gap. fixedUpdate advances
 * the clock, so a time channel makes headway only if steps run between applications. Leaving the
 * region or setting the active state drops the entry, and the next application inside starts
 * afresh.
 */
#include "view/camera/SmoothCameraPoint.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"

#include <cmath>

namespace
{
/// The polar angle of a vector in degrees.
float angleDegrees(const engine::Vec2& v)
{
	return std::atan2(v.y, v.x) * kRadiansToDegrees;
}

engine::Vec2 fromPolar(const engine::Vec2& centre, float radius, float angleInDegrees)
{
	const float angle = angleInDegrees * kDegreesToRadians;
	return engine::Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
}
} // namespace

SmoothCameraPoint::SmoothCameraPoint() = default;

SmoothCameraPoint::~SmoothCameraPoint() = default;

bool SmoothCameraPoint::init()
{
	BaseCameraPoint::init();
	const Json::Value& p = getCustomProperties();
	if (!p.isObject())
		return true;

	// The key's presence turns zooming on; without it apply leaves the scale alone instead of
	// pulling it to the default target of 0.
	if (hasNumber(p, "Scale"))
	{
		_targetScale = readFloat(p, "Scale", _targetScale);
		_scaleEnabled = true;
	}
	_scaleTime = readFloat(p, "ScaleTime", _scaleTime);
	_scaleByDistance = readBool(p, "ScaleDistance", _scaleByDistance);
	_scaleDistanceSmooth = readSmooth(p, "ScaleDistanceSmooth", _scaleDistanceSmooth);

	if (hasNumber(p, "RotationTime"))
	{
		_rotationTime = readFloat(p, "RotationTime", _rotationTime);
		_rotationEnabled = true;
	}
	// Even a false value enables the channel, which then works by time; with no RotationTime that
	// duration is 0 and the turn is immediate.
	if (hasBool(p, "RotationDistance"))
	{
		_rotationByDistance = readBool(p, "RotationDistance", _rotationByDistance);
		_rotationEnabled = true;
	}
	_rotationDistanceSmooth = readSmooth(p, "RotationDistanceSmooth", _rotationDistanceSmooth);

	const Json::Value& radial = p["RadialPositioning"];
	if (radial.isObject())
	{
		// An object without Active counts as on. Radial blending is also the default, so the
		// properties need an explicit false to select straight lines.
		_radialPositioning = readBool(radial, "Active", true);
		const Json::Value& centre = radial["Center"];
		// An incomplete or non-numeric centre is ignored and the default one stays.
		if (centre.isArray() && centre.size() >= 2 && centre[0].isNumeric() && centre[1].isNumeric())
			_radialCenter = metersToPixels(centre[0].asFloat(), centre[1].asFloat());
	}

	if (hasNumber(p, "PositionTime"))
	{
		_positionTime = readFloat(p, "PositionTime", _positionTime);
		_positionEnabled = true;
	}
	if (hasBool(p, "PositionDistance"))
	{
		_positionByDistance = readBool(p, "PositionDistance", _positionByDistance);
		_positionEnabled = true;
	}
	_positionDistanceSmooth = readSmooth(p, "PositionDistanceSmooth", _positionDistanceSmooth);
	return true;
}

void SmoothCameraPoint::fixedUpdate(float step)
{
	_elapsed += step;
}

void SmoothCameraPoint::setActive(bool active)
{
	BaseCameraPoint::setActive(active);
	_entered = false;
}

CameraView SmoothCameraPoint::apply(const CameraSubject& subject, const CameraView& view)
{
	if (!isInside(subject, view))
	{
		_entered = false;
		return view;
	}
	if (!_entered)
	{
		// Taken only on entry: time channels measure from this view, and taking it again on each
		// application would hold them at the start.
		_entered = true;
		_elapsed = 0.0f;
		_startPosition = engine::Vec2(view.x, view.y);
		_startRotation = view.rotation;
		_startScale = view.scale;
	}
	// Each channel changes only its own fields, so a disabled one passes its part of the view
	// through.
	CameraView result = view;
	if (_positionEnabled)
		result = applyPosition(subject, result);
	if (_rotationEnabled)
		result = applyRotation(subject, result);
	if (_scaleEnabled)
		result = applyScale(subject, result);
	return result;
}

CameraView SmoothCameraPoint::applyPosition(const CameraSubject& subject, const CameraView& view)
{
	const engine::Vec2 target = nodePosition();
	const engine::Vec2 centre = _radialCenter;
	CameraView result = view;
	engine::Vec2 position;
	if (_positionByDistance)
	{
		// The share closed is k / smooth: with k 0.5 and smooth 5 a tenth of the gap goes, so 100
		// moves toward 200 by 10, to 110.
		const float k = distanceFactor(subject.position.distance(target));
		const float smooth = _positionDistanceSmooth;
		const engine::Vec2 current(view.x, view.y);
		if (_radialPositioning)
		{
			const float currentAngle = angleDegrees(current - centre);
			const float targetAngle = angleDegrees(target - centre);
			const float currentRadius = (current - centre).length();
			const float targetRadius = (target - centre).length();
			// Angle and radius blend separately, so the view swings around the centre instead of
			// cutting across.
			const float angle = currentAngle + k * signedAngleDifference(currentAngle, targetAngle) / smooth;
			const float radius = currentRadius + k * (targetRadius - currentRadius) / smooth;
			position = fromPolar(centre, radius, angle);
		}
		else
		{
			position = current - (current - target) * (k / smooth);
		}
	}
	else
	{
		// The incoming position is ignored in this mode; t weighs the stored start against the
		// target, so t = 0.25 between 100 and 200 gives 125.
		const float t = timeProgress(_positionTime);
		if (_radialPositioning)
		{
			const float startAngle = angleDegrees(_startPosition - centre);
			const float targetAngle = angleDegrees(target - centre);
			const float startRadius = (_startPosition - centre).length();
			const float targetRadius = (target - centre).length();
			const float angle = startAngle + t * signedAngleDifference(startAngle, targetAngle);
			const float radius = startRadius + t * (targetRadius - startRadius);
			position = fromPolar(centre, radius, angle);
		}
		else
		{
			position = _startPosition - (_startPosition - target) * t;
		}
	}
	result.x = position.x;
	result.y = position.y;
	return result;
}

CameraView SmoothCameraPoint::applyRotation(const CameraSubject& subject, const CameraView& view)
{
	const float target = _node ? _node->getRotation() : 0.0f;
	CameraView result = view;
	if (_rotationByDistance)
	{
		const float k = distanceFactor(subject.position.distance(nodePosition()));
		// The difference is taken from target to view, hence the minus; the time branch takes it
		// from start to target and adds.
		result.rotation = view.rotation - k * signedAngleDifference(target, view.rotation) / _rotationDistanceSmooth;
	}
	else
	{
		result.rotation = _startRotation + timeProgress(_rotationTime) * signedAngleDifference(_startRotation, target);
	}
	return result;
}

CameraView SmoothCameraPoint::applyScale(const CameraSubject& subject, const CameraView& view)
{
	CameraView result = view;
	if (_scaleByDistance)
	{
		const float k = distanceFactor(subject.position.distance(nodePosition()));
		// Scale 2, target 1, k 0.5 and smooth 5 give 1.9.
		result.scale = view.scale - k * (view.scale - _targetScale) / _scaleDistanceSmooth;
	}
	else
	{
		result.scale = _startScale - (_startScale - _targetScale) * timeProgress(_scaleTime);
	}
	return result;
}

bool SmoothCameraPoint::isInside(const CameraSubject&, const CameraView&)
{
	// RadialCameraPoint narrows this to its radius.
	return true;
}

float SmoothCameraPoint::distanceFactor(float)
{
	return 1.0f;
}

engine::Vec2 SmoothCameraPoint::nodePosition() const
{
	return _node ? _node->getPosition() : engine::Vec2();
}

float SmoothCameraPoint::timeProgress(float duration) const
{
	// Tested before dividing, so a duration of 0 yields 1 rather than 0 / 0. Half a second into 2
	// seconds gives 0.25.
	if (_elapsed >= duration)
		return 1.0f;
	return _elapsed / duration;
}
