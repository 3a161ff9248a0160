#pragma once

#include "view/camera/BaseCameraPoint.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_math.h>

/// The camera point that rides on the player: it pulls the focus toward a spot in its body's
/// frame (shifted while the player looks up, down or at a view point), turns with the body and
/// zooms toward its scale, each by a share of the gap per step.
class PlayerCameraPoint final : public BaseCameraPoint
{
public:
	PlayerCameraPoint();
	~PlayerCameraPoint() override;

	PlayerCameraPoint(const PlayerCameraPoint&) = delete;
	PlayerCameraPoint& operator=(const PlayerCameraPoint&) = delete;

	bool init() override;
	int getType() override { return ObjectType::PlayerCameraPoint; }

	/// The point rides on the player's body through a joint. A body switched off (the hero's death
	/// does it) holds no joint, and the point would fall through the planet under its gravity: it
	/// waits where it is instead, and takes its place on the body again when the body comes back.
	void fixedUpdate(float) override;

	/// No region: applies every step it is allowed.
	CameraView apply(const CameraSubject& subject, const CameraView& view) override;

	virtual CameraView applyPosition(const CameraSubject& subject, const CameraView& view);
	virtual CameraView applyRotation(const CameraSubject& subject, const CameraView& view);
	virtual CameraView applyScale(const CameraSubject& subject, const CameraView& view);

	/// Metres, in the main body's frame.
	const b2Vec2& getDisplacement() const { return _displacement; }
	const b2Vec2& getCurrentOffset() const { return _currentOffset; }

private:
	b2Vec2 lookOffset(const CameraSubject& subject) const;
	/// The body the point's joint carries it on; null without a joint.
	b2Body* carrier() const;

	b2Vec2 _displacement = b2Vec2(0.0f, 0.0f);
	b2Vec2 _currentOffset = b2Vec2(0.0f, 0.0f);
	float _displacementSmooth = 1.0f;
	float _rotationDisplacement = 0.0f;
	float _rotationSmooth = 1.0f;
	float _targetScale = 1.0f;
	float _scaleSmooth = 1.0f;
	/// Where the point sat on its carrier, in the carrier's frame, while it was carried.
	b2Transform _onCarrier = b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
	bool _waiting = false;
};
