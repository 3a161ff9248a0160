#pragma once

#include "world/objects/DefaultWorldObject.h"

class b2PrismaticJoint;

/// The piston that pushes a tentacle column up and down; level scripts drive its joint's motor
/// from buttons in steps of the speed the scene gave it.
class TentaclePiston final : public DefaultWorldObject
{
public:
	TentaclePiston() = default;
	~TentaclePiston() override = default;
	TentaclePiston(const TentaclePiston&) = delete;
	TentaclePiston& operator=(const TentaclePiston&) = delete;

	bool init() override;
	int getType() override;

	b2PrismaticJoint* getJoint() const { return _joint; }
	/// The motor speed as the scene set it.
	float getMotorSpeed() const { return _motorSpeed; }

private:
	b2PrismaticJoint* _joint = nullptr;
	float _motorSpeed = 0.0f;
};
