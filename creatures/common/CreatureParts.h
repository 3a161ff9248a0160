#pragma once

class BodyMovementController;
class SkeletonAnimationBody;
class b2Body;

/// What a creature's switch wires into the controller it makes current.
template <typename Owner>
struct CreatureParts final
{
	Owner* owner = nullptr;
	BodyMovementController* movement = nullptr;
	b2Body* body = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;
};
