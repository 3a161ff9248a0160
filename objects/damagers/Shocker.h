#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <string>

class BaseSound;
class PhysicsParticles;
class SkeletonAnimationBody;
class b2Body;

/// An electric trap: switched on, it charges, discharges once with sparks and switches itself off.
class Shocker final : public DefaultWorldObject, public DamageEntity
{
public:
	Shocker() = default;
	~Shocker() override = default;
	Shocker(const Shocker&) = delete;
	Shocker& operator=(const Shocker&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void turnOn();
	void turnOff();

	/// Hurts only while the discharge lasts.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// {"State": 0 on / 1 off, "DoDamage": discharge open}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void onSpineEvent(const std::string& name);
	void onAnimationComplete();

	bool isOn() const { return _state == State::On; }
	bool isDoingDamage() const { return _doDamage; }

	std::function<void()> finishedCallback;
	std::function<void()> sparksCallback;
	std::function<void()> dischargeCallback;
	/// Emitted at each discharge; the level script assigns it.
	PhysicsParticles* sparksParticles = nullptr;

private:
	enum class State : int
	{
		On = 0,
		Off = 1
	};

	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Off;
	BaseSound* _shockSound = nullptr;
	BaseSound* _sparksSound = nullptr;
	BaseSound* _chargeSound = nullptr;
	bool _doDamage = false;
};
