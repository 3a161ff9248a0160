#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class ParticlesBody;
class b2PrismaticJoint;

/// A cage hanging over a passage: a level script drops it on what stands below and raises it
/// again, and can hang a burning curtain of sparks on it.
class Cage final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	Cage() = default;
	~Cage() override = default;
	Cage(const Cage&) = delete;
	Cage& operator=(const Cage&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fall();
	void rise();
	void showCurtain();
	void hideCurtain();

	// LogicEntity: the ends of the fall and the rise.
	void fixedUpdate(float dt) override;
	// DamageEntity: crushed under the falling cage, or burnt by its curtain.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": state number, "CurtainShown": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 falling, 1 down, 2 rising, 3 up.
	int getState() const { return static_cast<int>(_state); }
	bool isCurtainShown() const { return _curtainShown; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	std::function<void()> onFallen;

private:
	enum class State : int
	{
		Falling = 0,
		Down = 1,
		Rising = 2,
		Up = 3
	};

	void setMotorSpeed(float speed);

	State _state = State::Up;
	b2PrismaticJoint* _joint = nullptr;
	float _fallSpeed = 0.0f;
	float _riseSpeed = 0.0f;
	b2Body* _mainBody = nullptr;
	ParticlesBody* _curtain = nullptr;
	ParticlesBody* _curtainDust = nullptr;
	ParticlesBody* _fallDust = nullptr;
	BaseSound* _curtainNoise = nullptr;
	BaseSound* _creak = nullptr;
	BaseSound* _fallSound = nullptr;
	BaseSound* _upSound = nullptr;
	bool _curtainShown = false;
};
