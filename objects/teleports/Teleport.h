#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>
#include <string>

class BaseSound;
class ParticlesBody;
class TeleportableObject;
class TimeIncreaser;

/// A teleport pad: it takes the player (or a box) in with a glow and lets it out at the pad it
/// names as its destination.
class Teleport final : public DefaultWorldObject
{
public:
	Teleport();
	~Teleport() override;
	Teleport(const Teleport&) = delete;
	Teleport& operator=(const Teleport&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	/// A traveller touched this pad with the fixture; starts when both pads are idle.
	void onObjectEnter(TeleportableObject* traveller, b2Fixture* fixture);
	void startTeleportIn();
	void startTeleportOut();

	void onSpineEvent(const std::string& name);
	void onAnimationComplete();

	/// 0 letting out, 1 taking in, 2 idle, 3 before its view.
	int getState() const { return _state; }
	Teleport* getDestination() const { return _destination; }
	TeleportableObject* getTraveller() const { return _traveller; }
	b2Body* getExitBody() const { return _exitBody; }
	ParticlesBody* getInAura() const { return _inAura; }
	ParticlesBody* getOutAura() const { return _outAura; }
	bool isTakenIn() const { return _takenIn; }

	/// Run on the "start_teleporting_in" and "start_teleporting_out" events.
	std::function<void()> inStartHook;
	std::function<void()> outStartHook;

private:
	enum State : int
	{
		LettingOut = 0,
		TakingIn = 1,
		Idle = 2,
		NotShown = 3
	};

	void setIdle();
	/// The aura's emission rate follows the ramp until it ends; then the burst (if any) goes off.
	void rampAura(ParticlesBody* aura, TimeIncreaser* ramp, float from, float to, float duration, ParticlesBody* burst);
	bool travellerInside() const;

	int _state = NotShown;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _exitBody = nullptr;
	BaseSound* _chargeSound = nullptr;
	BaseSound* _inSound = nullptr;
	BaseSound* _outSound = nullptr;
	Teleport* _destination = nullptr;
	int _destinationId = -1;
	TeleportableObject* _traveller = nullptr;
	b2Fixture* _travellerFixture = nullptr;
	ParticlesBody* _inAura = nullptr;
	ParticlesBody* _outAura = nullptr;
	ParticlesBody* _inBurst = nullptr;
	ParticlesBody* _outBurst = nullptr;
	std::unique_ptr<TimeIncreaser> _inAuraRamp;
	std::unique_ptr<TimeIncreaser> _outAuraRamp;
	float _inAuraRate = 0.0f;
	float _outAuraRate = 0.0f;
	bool _takenIn = false;
};
