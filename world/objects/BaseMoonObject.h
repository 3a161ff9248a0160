#pragma once

class b2Body;
class b2RevoluteJoint;

namespace engine
{
class Node;
}

/// A moon that turns on a revolute joint and can be stopped where it stands.
class BaseMoonObject
{
public:
	virtual ~BaseMoonObject() = default;

	/// A value of the implementer (a moon reports its own).
	virtual float getMoonValue() = 0;
	/// Motor on, limit off.
	virtual void startTurning();
	/// Motor off; the limit closes on the current angle so the moon stays put.
	virtual void stopTurning();
	virtual engine::Node* getMoonNode() = 0;
	/// The body that turns; catchers aim at its centre of mass.
	virtual b2Body* getMoonBody() { return nullptr; }
	/// A second value of the implementer; 30 unless overridden.
	virtual float getMoonSecondValue() { return 30.0f; }

	bool isTurning() const { return _turning; }
	b2RevoluteJoint* getMoonJoint() const { return _moonJoint; }
	void setMoonJoint(b2RevoluteJoint* joint) { _moonJoint = joint; }

protected:
	b2RevoluteJoint* _moonJoint = nullptr;
	bool _turning = false;
};
