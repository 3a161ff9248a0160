#pragma once

#include "creatures/common/CooldownHitGuard.h"
#include "creatures/common/CreatureStateMachine.h"
#include "creatures/dog/DogStateController.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>
#include <vector>

class BaseSound;
class BodyMovementController;
class ParticlesBody;
class PhysicsParticles;
class SkeletonAnimationBody;

/// The guard dog: sits at its post, barks, backs off, growls when cornered, bites and lunges;
/// a shovel or knife kills it and a trap flattens it. Its handler or a level script drives it.
class Dog final : public DefaultWorldObject, public DamageableEntity, public DamageEntity, public LogicEntity
{
public:
	Dog();
	~Dog() override;
	Dog(const Dog&) = delete;
	Dog& operator=(const Dog&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// LogicEntity: hit timer, jaws on the head, the state, then the replaced states go.
	void fixedUpdate(float dt) override;
	// DamageableEntity: damage event to the state.
	void takeDamage(DamageInfo* info) override;
	// DamageEntity: only an open bite or lunge hurts.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: "Life", "State", "Animation", "Direction", "IsEnabled".
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Takes the new state (or null); the old one lives until the end of the next fixed update.
	void setState(DogStateController* state);
	/// Sends an event to the current state; nothing without one.
	void handleEvent(int event, void* argument);
	DogStateController* getCurrentState() const { return _states.current(); }
	/// The current state's id; None's when there is no state.
	int getStateId() const;
	bool isDying() const;
	void setEnabled(bool enabled);
	/// Side 1 left, 2 right: whether the last step ran into a wall there.
	bool isBlocked(int side) const;
	int getFacing() const;

	/// Runs when a blow or a trap kills the dog.
	std::function<void()> onDeath;

	/// Companions found by the level; not owned, may be null.
	PhysicsParticles* bloodHitParticles = nullptr;
	PhysicsParticles* partsParticles = nullptr;

	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getLeftJawBody() const { return _leftJawBody; }
	b2Body* getRightJawBody() const { return _rightJawBody; }
	ParticlesBody* getBloodParticles() const { return _bloodParticles; }
	BaseSound* getBarkSound() const { return _barkSound; }
	BaseSound* getShovelDamageSound() const { return _shovelDamageSound; }
	BaseSound* getGrowlSound() const { return _growlSound; }
	BaseSound* getBiteSound() const { return _biteSound; }
	BaseSound* getWhineSound() const { return _whineSound; }

	int getInitialState() const { return _initialState; }
	int getInitialDirection() const { return _initialDirection; }
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getWalkSpeed() const { return _walkSpeed; }
	float getRunSpeed() const { return _runSpeed; }
	float getDashSpeed() const { return _dashSpeed; }
	float getMinDistanceToStand() const { return _minDistanceToStand; }
	float getMinDistanceToBark() const { return _minDistanceToBark; }
	float getMinDistanceToRunAway() const { return _minDistanceToRunAway; }
	float getMinDistanceToStartGrowl() const { return _minDistanceToStartGrowl; }
	float getMinDistanceToBite() const { return _minDistanceToBite; }
	int getMinGrowlNumber() const { return _minGrowlNumber; }
	int getMaxGrowlNumber() const { return _maxGrowlNumber; }
	int getGrowlCount() const { return _growlCount; }
	void setGrowlCount(int count) { _growlCount = count; }
	/// Player blows count at most once in 0.5 s; its clock runs with the fixed updates.
	CooldownHitGuard& getHitGuard() { return _hitGuard; }
	bool isEnabled() const { return _enabled; }
	/// Whether a saved record has put the dog where it is (a continue or a restart).
	bool wasRestored() const { return _restored; }
	/// Strikes what the jaws already rest on as a bite opens: that touch began with the bite
	/// shut, and a touch deals its damage when it begins.
	void biteWhatTheJawsHold();

	/// Initial states a scene may give ("SIT", "STAND", "NONE").
	static constexpr int kInitialSit = 0;
	static constexpr int kInitialStand = 1;
	static constexpr int kInitialNone = 2;

private:
	void placeJaws();
	void setupAnimationMixes();
	void enableBodies(bool enabled);

	std::unique_ptr<BodyMovementController> _movement;
	SkeletonAnimationBody* _skeleton = nullptr;
	CreatureStateMachine<DogStateController, Dog> _states;
	b2Body* _mainBody = nullptr;
	b2Body* _leftJawBody = nullptr;
	b2Body* _rightJawBody = nullptr;
	BaseSound* _barkSound = nullptr;
	BaseSound* _shovelDamageSound = nullptr;
	BaseSound* _growlSound = nullptr;
	BaseSound* _biteSound = nullptr;
	BaseSound* _whineSound = nullptr;
	int _initialState = kInitialSit;
	int _initialDirection = 1;
	float _life = 1.0f;
	float _walkSpeed = 0.0f;
	float _runSpeed = 0.0f;
	float _dashSpeed = 0.0f;
	float _minDistanceToStand = 0.0f;
	float _minDistanceToBark = 0.0f;
	float _minDistanceToRunAway = 0.0f;
	float _minDistanceToStartGrowl = 0.0f;
	float _minDistanceToBite = 0.0f;
	int _minGrowlNumber = 3;
	int _maxGrowlNumber = 5;
	int _growlCount = 0;
	CooldownHitGuard _hitGuard{0.5f};
	ParticlesBody* _bloodParticles = nullptr;
	bool _enabled = true;
	bool _restored = false;
};
