#pragma once

#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

class SkeletonAnimationBody;

/// Tentacles in the ground: they lash at a player who steps in and pull back for good when a
/// gas tube blows up next to them.
class Tentacles final : public DefaultWorldObject, public DamageEntity, public DamageableEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	Tentacles() = default;
	~Tentacles() override = default;
	Tentacles(const Tentacles&) = delete;
	Tentacles& operator=(const Tentacles&) = delete;

	bool createView() override;
	int getType() override;

	void attack();
	void hide();
	/// Back to the idle pose (the player stepped out).
	void wait();

	/// Whether the player's touch should start an attack / the end of it calm them down.
	bool isWaiting() const { return _state == State::Waiting; }
	bool isAttacking() const { return _state == State::Attacking; }

	DamageInfo* getDamageInfo(DamageItem* item) override;
	// Only a gas tube's explosion makes them hide.
	void takeDamage(DamageInfo* info) override;

	// {"State": 0 attacking, 1 hidden, 2 hiding, 3 waiting}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	const std::string& getIdleAnimation() const { return _idleAnimation; }

private:
	enum class State : int
	{
		Attacking = 0,
		Hidden = 1,
		Hiding = 2,
		Waiting = 3
	};

	void show(State state, const std::string& animation, bool loop);

	State _state = State::Waiting;
	SkeletonAnimationBody* _skeleton = nullptr;
	std::string _idleAnimation;
};
