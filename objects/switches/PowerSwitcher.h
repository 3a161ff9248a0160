#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>

class ControllerVibration;
class ParticlesBody;
class SkeletonAnimationBody;

/// The house's power switch: the player flips it with the Action command; sparks fly the first
/// time it goes on.
class PowerSwitcher final : public DefaultWorldObject, public InteractionActionObject
{
public:
	PowerSwitcher() = default;
	~PowerSwitcher() override = default;
	PowerSwitcher(const PowerSwitcher&) = delete;
	PowerSwitcher& operator=(const PowerSwitcher&) = delete;

	bool createView() override;
	int getType() override;

	virtual void turnOn();
	virtual void turnOff();
	virtual void setOn();
	virtual void setOff();
	virtual int getState() const { return static_cast<int>(_state); }

	// InteractionActionObject: flips the switch at rest; ignored while it turns.
	bool onPlayerAction() override;

	// IStateble: {"State": state number, "isActive": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	bool isActive() const { return _isActive; }
	void setActive(bool active) { _isActive = active; }

	std::function<void()> onTurnedOn;
	std::function<void()> onTurnedOff;

private:
	enum class State : int
	{
		On = 0,
		Off = 1,
		TurningOn = 2,
		TurningOff = 3
	};

	void setState(State state, const char* animation);
	void startTurning();
	void onAnimationComplete();

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Off;
	bool _isActive = false;
	bool _sparksPlayed = false;
	ParticlesBody* _sparkParticles = nullptr;
	ControllerVibration* _vibration = nullptr;
};
