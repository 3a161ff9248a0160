#pragma once

#include "view/camera/BaseCameraPoint.h"
#include "world/objects/ObjectType.h"

#include "engine/math/Vec2.h"

/// A camera point that always pulls: position, turn and zoom each blend toward the point's own,
/// either over a fixed time from the view it met on entering, or by a share of the gap each step.
class SmoothCameraPoint : public BaseCameraPoint
{
public:
	SmoothCameraPoint();
	~SmoothCameraPoint() override;

	SmoothCameraPoint(const SmoothCameraPoint&) = delete;
	SmoothCameraPoint& operator=(const SmoothCameraPoint&) = delete;

	bool init() override;
	int getType() override { return ObjectType::SmoothCameraPoint; }

	// LogicEntity: the blend clock runs every step, applied or not.
	void fixedUpdate(float step) override;

	/// Also forgets the entry, so the next application takes a fresh start view.
	void setActive(bool active) override;
	CameraView apply(const CameraSubject& subject, const CameraView& view) override;

	virtual CameraView applyPosition(const CameraSubject& subject, const CameraView& view);
	virtual CameraView applyRotation(const CameraSubject& subject, const CameraView& view);
	virtual CameraView applyScale(const CameraSubject& subject, const CameraView& view);
	virtual bool isInside(const CameraSubject& subject, const CameraView& view);
	/// The share of the gap that the distance modes close per step, by the subject's distance.
	virtual float distanceFactor(float distance);

	float getTargetScale() const { return _targetScale; }
	float getPositionTime() const { return _positionTime; }
	bool isRadialPositioning() const { return _radialPositioning; }
	void setRadialPositioning(bool radial) { _radialPositioning = radial; }
	bool isEntered() const { return _entered; }
	float getElapsed() const { return _elapsed; }

protected:
	engine::Vec2 nodePosition() const;
	/// Progress of a time channel: 1 once its duration has passed (at once for 0).
	float timeProgress(float duration) const;

	bool _scaleEnabled = false;
	float _targetScale = 0.0f;
	float _scaleTime = 0.0f;
	bool _scaleByDistance = false;
	float _scaleDistanceSmooth = 1.0f;
	bool _rotationEnabled = false;
	float _rotationTime = 0.0f;
	bool _rotationByDistance = false;
	float _rotationDistanceSmooth = 1.0f;
	bool _positionEnabled = false;
	bool _radialPositioning = true;
	engine::Vec2 _radialCenter;
	float _positionTime = 0.0f;
	float _positionDistanceSmooth = 1.0f;
	bool _positionByDistance = false;
	bool _entered = false;
	engine::Vec2 _startPosition;
	float _startRotation = 0.0f;
	float _startScale = 1.0f;
	float _elapsed = 0.0f;
};
