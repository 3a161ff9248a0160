#pragma once

class b2Fixture;

/// What the player can grab and push, pull or climb: the player's states ask and drive it
/// through these calls, once per step while they touch it.
class DraggableObject
{
public:
	virtual ~DraggableObject() = default;

	/// Whether the fixture that the player's side probe found may be held.
	virtual bool canGrab(b2Fixture* fixture) = 0;
	virtual bool canClimb(b2Fixture* fixture) = 0;
	virtual bool canMoveLeft() = 0;
	virtual bool canMoveRight() = 0;
	virtual void onGrabbed() = 0;
	virtual void moveLeft() = 0;
	virtual void moveRight() = 0;
	/// The player still holds it this step.
	virtual void holdDrag() = 0;
	/// The player let go.
	virtual void releaseDrag() = 0;
	/// Its speed along its own x axis (the player walks at a share of it).
	virtual float getDragSpeed() = 0;
};
