#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>

class ControllerVibration;
class SkeletonAnimationBody;

/// A lever that the player throws with the Action command to turn its machine on and off.
class Lever final : public DefaultWorldObject, public InteractionActionObject
{
public:
	Lever() = default;
	~Lever() override = default;
	Lever(const Lever&) = delete;
	Lever& operator=(const Lever&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	virtual void setOff();
	virtual void setOn();
	/// Starts a throw to On; only from Off.
	virtual void turnOn();
	/// Starts a throw to Off; only from On.
	virtual void turnOff();

	// InteractionActionObject: throws the lever at rest; ignored mid-throw.
	bool onPlayerAction() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onTurnedOn;
	std::function<void()> onTurnedOff;
	std::function<void()> onTurnOnStarted;
	std::function<void()> onTurnOffStarted;

private:
	enum class State : int
	{
		TurningOn = 0,
		On = 1,
		TurningOff = 2,
		Off = 3
	};

	void setState(State state, const char* animation, bool loop);
	void onSpineAnimationComplete();

	// Off until the level or a load says otherwise, so a load's comparison is defined.
	State _state = State::Off;
	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	ControllerVibration* _turnOnRumble = nullptr;
};
