/*
 * Ties one boss's physics bodies, skeleton, sounds, emitters and life value to a state machine
 * that decides what she does. Commands come in as direct state setters or as integer codes through
 * sendEvent, which go to the current state. Results go out through the public std::function slots:
 * a driver such as BossPrincessHandler fills them, sends a code and waits for the matching slot
 * before it moves on. Facing is shared by both sides as 1 for left and 2 for right. She starts out
 * inert.
 */
#pragma once

#include "bosses/common/BossLifeToken.h"
#include "bosses/common/BossStateMachine.h"
#include "bosses/princess/BossPrincessPlayerCaptor.h"
#include "bosses/princess/BossPrincessStateController.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>

class BaseSound;
class BodyMovementController;
class ParticlesBody;
class PhysicsParticles;
class Player;
class SkeletonAnimationBody;

/// The final boss: a huge crowned monster that roams the planet, attacks with paws, tails and
/// spikes, grabs and eats the player, hides from the light and is hurt only while stunned.
class BossPrincess final : public DefaultWorldObject,
                           public LogicEntity,
                           public DamageableEntity,
                           public DamageEntity,
                           public BossPrincessPlayerCaptor
{
public:
	/// Her sounds, in the order they are made.
	enum class Sound
	{
		WalkFootstep,
		GroundHitPaw,
		GroundHitTails,
		Cry,
		AttackSwing,
		SpikeShake,
		Moan,
		TakeDamage,
		ScreamSummon,
		ScreamSimple,
		PrepareToEat,
		EatPlayer,
		GrabSwing,
		ReleasePlayer,
		Death,
		Transformation,
		KnifeDamage,
		GroundHitSpikes,
		// Has to stay last: its value, 18, sizes _sounds, and the enumerators above index that
		// array directly.
		Count
	};

	BossPrincess();
	// Defined out of line, since _movement is a unique_ptr to a class that is only
	// forward-declared here and deleting it needs the full type.
	~BossPrincess() override;
	// A copy would point at the same Box2D bodies and sounds as the first object.
	BossPrincess(const BossPrincess&) = delete;
	BossPrincess& operator=(const BossPrincess&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	// Null when her scene has no main body, so callers test it; the handler does so before it
	// measures anything.
	b2Body* getMainBody() override { return _mainBody; }

	// IStateble: {"State", "Direction", "Life", "Opacity"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void fixedUpdate(float dt) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}
	void takeDamage(DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

	bool getGrabPoint(b2Transform& out) const override;
	// Passes on the movement facing, so captor code works with the same 1 and 2 as getSideOf.
	int getCaptorFacing() const override { return getFacing(); }

	// setState is private, so outside code picks one of these named setters and cannot hand her a
	// controller of its own.
	void setHiddenState();
	void setTransformationState();
	void setHumanTransformationState();
	void setWalkState(int direction);
	void setWalkStateAsFacing();
	void setRunState();
	void setRunStateFacing(int direction);
	void setAttack1State();
	void setAttack2State();
	void setAttackTailsState();
	void setAttackPileState();
	void setAttackSpikesState();
	void setGrabAndEatState();
	void setCryState();
	void setGetUpState();
	void setScreamCryState();
	void setGetStanState();
	void setStanDarkWaveState();
	void setStanLightState();
	void setHidingFromLightState();
	void setScreamSimpleState();
	void setScreamSummonState();
	void setScreamStanState();
	void setDeathState();
	void setAppearingState();
	void setStanScreamCryState();

	/// Codes to the current state (nothing without one).
	void sendEvent(int event, void* argument = nullptr);
	void runEvent();
	void faceLeftEvent();
	void faceRightEvent();
	void screamSimpleEvent();

	/// 1 when the body lies left of her head's facing line, else 2.
	int getSideOf(b2Body* other) const;
	// There is a head body for each side. Callers should allow for null, as the handler's dark
	// wave stun does.
	b2Body* getHeadBody() const;
	/// 0 without a state.
	int getStateId() const { return _states.getStateId(0); }
	BossPrincessStateController* getCurrentState() const { return _states.current(); }
	/// True when her scene lacks the main body or the skeleton "Monster": she then does nothing.
	bool isInert() const { return _inert; }

	/// The movement facing: 1 left, 2 right.
	int getFacing() const;
	// Takes the same codes that getFacing returns: 1 left, 2 right.
	void setFacing(int facing);
	// Borrowed: the unique_ptr keeps ownership, so the pointer must not be deleted or kept beyond
	// her life.
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	ParticlesBody* getAppearingAura() const { return _appearingAura; }
	float getAppearingAuraRadius() const { return _appearingAuraRadius; }
	void startSound(Sound sound);
	void stopSound(Sound sound);
	// The index is not checked, so Count must not be passed: it would read one past the last slot.
	// Slots start null, so the result may be null too.
	BaseSound* getSound(Sound sound) const { return _sounds[static_cast<int>(sound)]; }

	/// Lets handlers that filled her slots tell whether she still lives.
	std::weak_ptr<void> watchLife() const { return _lifeToken.watch(); }
	float getLife() const { return _life; }
	// A plain store: it does not clamp to _maxLife, call onLifeThreshold or change the state.
	void setLife(float life) { _life = life; }
	float getMaxLife() const { return _maxLife; }
	Player* getGrabbedPlayer() const { return grabbedPlayer; }

	// An index outside 0 to 3, such as -1 or 4, gives null; so does a slot that was never filled.
	b2Body* getMouthBody(int index) const { return index >= 0 && index < 4 ? _mouthBodies[index] : nullptr; }
	/// The four hand bodies (both sides).
	bool isArmBody(const b2Body* body) const;

	void emitHitParticles();
	void emitTailGroundHit();
	void emitSpikesGroundHit();
	void placeScreamParticles();
	void stopScreamParticles();
	void placeTransformationParticles();
	void stopTransformationParticles();
	void placeAppearingParticles();
	void fireLifeThreshold();

	// Each slot holds a single callable, so assigning one replaces what was there. An empty
	// std::function throws when called, so test a slot before calling it.
	std::function<void()> onTransformationFinished;
	std::function<void()> onTransformationScream;
	std::function<void()> onFootstep;
	std::function<void()> onPawGroundHit;
	std::function<void()> onTailsGroundHit;
	std::function<void()> onSpikesGroundHit;
	std::function<void()> onScream;
	// The handler fills this with a different continuation for each kind of scream: a far scream
	// leads to pursuit, a near one back to the chase.
	std::function<void()> onScreamSimpleFinished;
	// The moment within the summon at which the handler makes the wombs give birth;
	// onScreamSummonFinished later ends the summon.
	std::function<void()> onSummonScream;
	std::function<void()> onScreamSummonFinished;
	std::function<void()> onMoan;
	std::function<void()> onStunnedHit;
	std::function<void()> onPlayerGrabbed;
	std::function<void()> onDeathCry;
	std::function<void()> onDeathFinished;
	std::function<void()> onKilled;
	// The handler moves up one phase per call, stopping at 3.
	std::function<void()> onLifeThreshold;
	// The handler stays in its tail attack until this is called.
	std::function<void()> onAttackTailsFinished;
	std::function<void()> onHumanTransformationCry;
	std::function<void()> onAppearingScream;
	std::function<void()> onAttackSpikesFinished;
	std::function<void()> onScreamStanFinished;
	std::function<void()> onScreamStanScream;
	// This and onLightStun restart the handler's stun timers; the handler, by its own clock,
	// decides when to send her off again.
	std::function<void()> onDarkWaveHit;
	std::function<void()> onLightStun;

	/// The player in her hand; the grab state clears it when it ends.
	Player* grabbedPlayer = nullptr;

	// The emitters are plain pointers, null by default, so code that uses them has to allow for a
	// missing one.
	PhysicsParticles* hitParticles = nullptr;
	PhysicsParticles* tailGroundHitParticles = nullptr;
	PhysicsParticles* screamParticles = nullptr;
	PhysicsParticles* spikesGroundHitParticles = nullptr;
	PhysicsParticles* transformationLeftParticles = nullptr;
	PhysicsParticles* transformationHeadParticles = nullptr;
	PhysicsParticles* transformationRightParticles = nullptr;
	PhysicsParticles* appearingLeftParticles = nullptr;
	PhysicsParticles* appearingHeadParticles = nullptr;
	PhysicsParticles* appearingRightParticles = nullptr;

protected:
	void playerGrabbed(Player* player) override;

private:
	void setState(BossPrincessStateController* next);
	void setupMixes();
	void followBones();
	b2Vec2 gravityPoint() const;
	/// Emitter to a point of the main body's frame, turned with the body.
	void placeOnBody(PhysicsParticles* particles, const b2Vec2& local);

	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _appearingAura = nullptr;
	float _appearingAuraRadius = 0.0f;
	BaseSound* _sounds[static_cast<int>(Sound::Count)] = {};
	b2Body* _mainBody = nullptr;
	b2Body* _headBodyLeft = nullptr;
	b2Body* _headBodyRight = nullptr;
	// The size must match the bound of 4 in getMouthBody.
	b2Body* _mouthBodies[4] = {};
	b2Body* _maxillaBodyLeft = nullptr;
	b2Body* _maxillaBodyRight = nullptr;
	b2Body* _arm1BodyLeft = nullptr;
	b2Body* _arm2BodyLeft = nullptr;
	b2Body* _arm1BodyRight = nullptr;
	b2Body* _arm2BodyRight = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	float _maxLife = 3.0f;
	// Starts equal to _maxLife, so a new princess is at full life; change the two together.
	float _life = 3.0f;
	// True from the start, so she counts as inert until set-up has cleared it.
	bool _inert = true;
	BossLifeToken _lifeToken;
	// Members are destroyed in reverse order, so the states go first, while _movement and the life
	// token still exist.
	BossStateMachine<BossPrincessStateController> _states;
};
