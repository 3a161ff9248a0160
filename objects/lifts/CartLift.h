#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class DraggableCart;
class ParticlesBody;
class b2PrismaticJoint;

/// A cabin that carries a cart between two floors at a level script's word; it tells the
/// script when it arrives and how many of the cart's wheels stand on its floor.
class CartLift final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	CartLift() = default;
	~CartLift() override;
	CartLift(const CartLift&) = delete;
	CartLift& operator=(const CartLift&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// LogicEntity: the ends of the run and, standing, the wheel check.
	void fixedUpdate(float dt) override;
	// DamageEntity: crushes a player standing under the cabin while it comes down.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	void moveToUpperLimit();
	void moveToLowerLimit();

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 moving up, 1 moving down, 2 stopped at the top, 3 stopped at the bottom.
	int getState() const { return static_cast<int>(_state); }
	/// 0 not checked yet, 1 both wheels on the floor, 2 none, 3 one.
	int getWheelState() const { return _wheelState; }
	b2PrismaticJoint* getJoint() const { return _joint; }

	/// The cart whose wheels the floor sensor counts; set by the level script.
	void setCart(DraggableCart* cart);
	DraggableCart* getCart() const { return _cart; }

	std::function<void()> onWheelsChanged;
	std::function<void()> onUpperLimitReached;
	std::function<void()> onLowerLimitReached;

private:
	enum class State : int
	{
		MovingUp = 0,
		MovingDown = 1,
		AtUpper = 2,
		AtLower = 3
	};

	void checkWheels();
	void startEngine();

	b2PrismaticJoint* _joint = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _cabin = nullptr;
	State _state = State::MovingDown;
	int _wheelState = 0;
	DraggableCart* _cart = nullptr;
	b2Fixture* _wheelSensor = nullptr;
	float _speed = 0.0f;
	BaseSound* _engineSound = nullptr;
	ParticlesBody* _hitParticles = nullptr;
	/// The missing cart is reported once, not every standing step.
	bool _noCartLogged = false;
};
