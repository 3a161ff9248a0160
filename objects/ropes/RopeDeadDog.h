#pragma once

#include "world/objects/DefaultWorldObject.h"

class b2Joint;

/// The rope a dead dog hangs by; the level cuts its joint to drop the dog.
class RopeDeadDog final : public DefaultWorldObject
{
public:
	RopeDeadDog() = default;
	~RopeDeadDog() override = default;
	RopeDeadDog(const RopeDeadDog&) = delete;
	RopeDeadDog& operator=(const RopeDeadDog&) = delete;

	bool init() override;
	int getType() override;

	/// The joint the level cuts; null once it has been cut.
	b2Joint* getCutJoint() const { return _cutJoint; }
	void setCutJoint(b2Joint* joint) { _cutJoint = joint; }

	// IStateble: nothing of its own; a load finds the joint again when it was let go.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	b2Joint* _cutJoint = nullptr;
};
