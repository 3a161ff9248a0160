#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class ControllerVibration;
class b2PrismaticJoint;

/// A floor button that sinks on its rail under the player or a box and reports it.
class PrismaticButton final : public DefaultWorldObject, public LogicEntity
{
public:
	PrismaticButton() = default;
	~PrismaticButton() override = default;
	PrismaticButton(const PrismaticButton&) = delete;
	PrismaticButton& operator=(const PrismaticButton&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: follows the rail's translation; a change runs its callback and sound.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}; a load stores the number, the next step fires any change.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	/// 0 pushed, 1 released.
	int getState() const { return _state; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	/// The state a rail translation stands for: released from 0.1 m off rest either way.
	static int stateForTranslation(float translation);

	std::function<void(PrismaticButton*)> onPushed;
	std::function<void(PrismaticButton*)> onReleased;

private:
	int _state = 0;
	b2Body* _mainBody = nullptr;
	b2Body* _buttonBody = nullptr;
	b2PrismaticJoint* _joint = nullptr;
	BaseSound* _pushSound = nullptr;
	BaseSound* _releaseSound = nullptr;
	ControllerVibration* _vibration = nullptr;
};
