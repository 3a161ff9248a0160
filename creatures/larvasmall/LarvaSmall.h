#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/CreatureStateMachine.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <memory>

class BaseSound;
class BodyMovementController;
class PhysicsParticles;
class LarvaSmallStateController;

/// The small crawling larva of the larva boss fight: it hatches where the level spawns it,
/// crawls to the player and bites; a blow or the crossing rays kill it and it switches itself
/// off, ready to be spawned again.
class LarvaSmall final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	enum Sound
	{
		BirthScream,
		DeathScream,
		LightDamage,
		ShovelDamage,
		SoundCount
	};

	LarvaSmall();
	~LarvaSmall() override;
	LarvaSmall(const LarvaSmall&) = delete;
	LarvaSmall& operator=(const LarvaSmall&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// The body parts follow the bones of the side it faces, then the current state.
	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// Event 0 to the current state.
	void takeDamage(DamageInfo* info) override;
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setAppearingState();
	void setBirthState();
	void setLieState();
	void setTurnState();
	void setMovingState(int direction);
	void setBiteState();
	void setTakeDamageState();
	void setDeathState();
	void setLightDeathState();
	/// A death by light already over: the larva stays put away, free for the next brood.
	void setLightDeathOverState();
	/// Leaves it without a controller (the replaced one goes at the next fixed update).
	void clearState();

	void setEnabled(bool enabled);
	bool isEnabled() const { return _enabled; }
	void setLeftBodiesActive(bool active);
	void setRightBodiesActive(bool active);

	/// The hit rule of the states that can be hurt.
	void takeHit(DamageInfo* info);
	void sendEvent(int event, void* argument = nullptr);
	void startSound(Sound sound);

	bool isInert() const { return _inert; }
	/// The current state's id; 0 without a controller.
	int getStateId() const;
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getHitTimer() const { return _hitTimer; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	/// The side it faces (its movement's facing): 1 left, 2 right; 0 without a movement.
	int getFacing() const;
	/// 1 or 2; any other value is refused. The skeleton follows when a state next turns it.
	void setFacing(int facing);
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getSideBody(bool left, int index) const;

	float lifeMin = 1.0f;
	float lifeMax = 1.0f;
	float hitCooldown = 0.8f;
	PhysicsParticles* hitParticles = nullptr;
	PhysicsParticles* fryParticles = nullptr;

private:
	CreatureParts<LarvaSmall> parts();
	void switchTo(LarvaSmallStateController* state);
	void placeBodies();

	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	CreatureStateMachine<LarvaSmallStateController, LarvaSmall> _states;
	BaseSound* _sounds[SoundCount] = {nullptr, nullptr, nullptr, nullptr};
	float _life = 0.0f;
	float _hitTimer = 0.0f;
	/// In bone order: head, top jaw, bottom jaw, body 1-3, tail 1-2.
	b2Body* _leftBodies[8] = {};
	b2Body* _rightBodies[8] = {};
	bool _enabled = true;
	bool _inert = false;
};
