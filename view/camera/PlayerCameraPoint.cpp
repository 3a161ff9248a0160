/*
 * Steers the camera view from the player's body in two separate passes. The fixed step keeps the
 * point's own body with its carrier: while the carrier is enabled it records their relative pose,
 * and when the carrier is disabled it parks the point until that pose can be restored. The view
 * pass works out a look offset first, then moves position, scale and rotation a share of the gap
 * toward the body's pose, so the result depends on how often it is applied.
 */
#include "view/camera/PlayerCameraPoint.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "view/camera/CameraFollowed.h"
#include "view/viewpoints/PlayerViewPoint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>

#include <cmath>

PlayerCameraPoint::PlayerCameraPoint() = default;

PlayerCameraPoint::~PlayerCameraPoint() = default;

bool PlayerCameraPoint::init()
{
	BaseCameraPoint::init();
	const Json::Value& p = getCustomProperties();
	// Without properties the smooth values stay 1, which closes each gap in a single application.
	if (!p.isObject())
		return true;
	_targetScale = readFloat(p, "Scale", _targetScale);
	_scaleSmooth = readSmooth(p, "ScaleSmooth", _scaleSmooth);
	const Json::Value& displacement = p["Displacement"];
	if (displacement.isObject())
		_displacement = b2Vec2(readFloat(displacement, "X", 0.0f), readFloat(displacement, "Y", 0.0f));
	_displacementSmooth = readSmooth(p, "DisplacementSmooth", _displacementSmooth);
	_rotationDisplacement = readFloat(p, "RotationDisplacement", _rotationDisplacement);
	_rotationSmooth = readSmooth(p, "RotationSmooth", _rotationSmooth);
	return true;
}

b2Body* PlayerCameraPoint::carrier() const
{
	if (!_mainBody || !_mainBody->GetJointList())
		return nullptr;
	// Box2D puts new joints at the head of this list, so a joint added to the point's body later
	// would be taken as the carrier's.
	return _mainBody->GetJointList()->other;
}

void PlayerCameraPoint::fixedUpdate(float)
{
	b2Body* body = carrier();
	if (!body)
		return;
	if (body->IsEnabled())
	{
		if (_waiting)
		{
			// The saved pose composed with the carrier's present transform gives the world pose.
			// It is set before enabling, so the body comes back already in place and moving along
			// with the carrier.
			_mainBody->SetTransform(b2Mul(body->GetTransform(), _onCarrier).p, body->GetAngle() + _onCarrier.q.GetAngle());
			_mainBody->SetLinearVelocity(body->GetLinearVelocity());
			_mainBody->SetAngularVelocity(0.0f);
			_mainBody->SetEnabled(true);
			_waiting = false;
		}
		// Refreshed on each carried step, so the last pose before a switch-off is the one
		// restored.
		_onCarrier = b2MulT(body->GetTransform(), _mainBody->GetTransform());
		return;
	}
	if (!_waiting)
	{
		_waiting = true;
		_mainBody->SetEnabled(false);
	}
}

CameraView PlayerCameraPoint::apply(const CameraSubject& subject, const CameraView& view)
{
	if (!_mainBody)
		return view;
	// applyPosition reads this offset, so it has to be set first.
	_currentOffset = lookOffset(subject);
	CameraView result = applyPosition(subject, view);
	result = applyScale(subject, result);
	result = applyRotation(subject, result);
	return result;
}

b2Vec2 PlayerCameraPoint::lookOffset(const CameraSubject& subject) const
{
	CameraFollowed* player = subject.player;
	if (!player)
		return b2Vec2(0.0f, 0.0f);
	// Looking down brings the focus halfway to the body, looking up lifts it by half as much again.
	const CameraFollowed::Look look = player->getCameraLook();
	// With a displacement of y = 4 the focus sits at 4 - 2 = 2 looking down and 4 + 2 = 6 looking
	// up; x is untouched.
	if (look == CameraFollowed::Look::Down)
		return b2Vec2(0.0f, -0.5f * _displacement.y);
	if (look == CameraFollowed::Look::Up)
		return b2Vec2(0.0f, 0.5f * _displacement.y);
	PlayerViewPoint* viewPoint = player->getLookTarget();
	b2Body* viewBody = viewPoint ? viewPoint->getMainBody() : nullptr;
	if (!viewBody)
		return b2Vec2(0.0f, 0.0f);
	// Turned into the body's frame to match _displacement. Subtracting the displacement below
	// makes alpha 1 put the focus on the view point itself, and alpha 0 leave it alone.
	const b2Vec2 toPoint = b2MulT(_mainBody->GetTransform().q, viewBody->GetPosition() - _mainBody->GetPosition());
	return viewPoint->getCameraAlpha() * (toPoint - _displacement);
}

CameraView PlayerCameraPoint::applyPosition(const CameraSubject&, const CameraView& view)
{
	const b2Vec2 focus = _mainBody->GetWorldPoint(_displacement + _currentOffset);
	const engine::Vec2 target = metersToPixels(focus.x, focus.y);
	const engine::Vec2 current(view.x, view.y);

	// Along arcs about the planet's centre, the main layer's origin, not along straight lines.
	const float currentAngle = std::atan2(current.y, current.x) * kRadiansToDegrees;
	const float targetAngle = std::atan2(target.y, target.x) * kRadiansToDegrees;
	const float currentRadius = current.length();
	const float targetRadius = target.length();
	const float angle =
		(currentAngle + signedAngleDifference(currentAngle, targetAngle) / _displacementSmooth) * kDegreesToRadians;
	// With a radius of 100, a target of 200 and a smooth of 4, this application gives 125 and the
	// next 143.75.
	const float radius = currentRadius + (targetRadius - currentRadius) / _displacementSmooth;

	CameraView result = view;
	result.x = radius * std::cos(angle);
	result.y = radius * std::sin(angle);
	return result;
}

CameraView PlayerCameraPoint::applyRotation(const CameraSubject&, const CameraView& view)
{
	const float target = -(_mainBody->GetAngle() * kRadiansToDegrees) + _rotationDisplacement;
	CameraView result = view;
	// The difference runs from target to view, the reverse of applyPosition, so it is subtracted.
	result.rotation = view.rotation - signedAngleDifference(target, view.rotation) / _rotationSmooth;
	return result;
}

CameraView PlayerCameraPoint::applyScale(const CameraSubject&, const CameraView& view)
{
	CameraView result = view;
	result.scale = view.scale - (view.scale - _targetScale) / _scaleSmooth;
	return result;
}
