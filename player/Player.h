#pragma once

#include "player/PlayerStateTypeId.h"
#include "player/contracts/StimulusObject.h"
#include "player/damage/PlayerDeathKind.h"
#include "view/camera/CameraFollowed.h"
#include "view/lights/LensFlareOverlapObject.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "world/objects/MouseDragObject.h"
#include "world/objects/TeleportableObject.h"
#include "world/objects/TossableObject.h"

#include <box2d/b2_math.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class BaseSound;
class BodyMovementController;
class ControllerVibration;
class FootstepSoundHelper;
class GravityPoint;
class ParticlesBody;
class PhysicsParticles;
class PlayerInventory;
class PlayerStateCommandsPool;
class PlayerStateController;
class PlayerViewPoint;
class SkeletonAnimationBody;
class TimeIncreaser;
class b2Fixture;
struct PlayerJumpParameters;
struct PlayerSpeeds;

namespace skeleton
{
class Bone;
class IkConstraint;
}

/// The character the person playing controls; what it does is up to its current state.
class Player final : public DefaultWorldObject,
                     public LogicEntity,
                     public TossableObject,
                     public DamageableEntity,
                     public DamageEntity,
                     public TeleportableObject,
                     public MouseDragObject,
                     public GravityPointApplicableObject,
                     public StimulusObject,
                     public CameraFollowed,
                     public LensFlareOverlapObject
{
public:
	/// The hooks level scripts install; the player and its states fire them.
	enum Hook : int
	{
		onDeathFinished = 0,
		onActionMoment = 1,
		onLightFlash = 2,
		// 3 to 10 take the swing index and live in `swingHooks`.
		onShovelWeakDamageStart = 3,
		onShovelWeakAttackEnd = 4,
		onShovelStrongDamageStart = 5,
		onShovelStrongAttackEnd = 6,
		onKnifeWeakDamageStart = 7,
		onKnifeWeakAttackEnd = 8,
		onKnifeStrongDamageStart = 9,
		onKnifeStrongAttackEnd = 10,
		onKnifeStrongGroundHit = 11,
		onKnifeWeakGroundHit = 12,
		onSpare = 13,
		onHospitalFallFinished = 14,
		onEatenByPrincess = 15,
		onLightningHit = 16,
		onStandIdle = 17,
		onPrincessTouch = 18,
		onDeadlyDamage = 19,
	};

	Player();
	~Player() override;

	Player(const Player&) = delete;
	Player& operator=(const Player&) = delete;

	// World object.
	bool init() override;
	engine::Node* getMainNode() override;
	/// Images, skeleton, helpers, skin, mix table and the first state.
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override;

	// Saved state: the skeleton's display, the light and enabled flags, the shadow permission.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	// LogicEntity: ground contacts, the current state's step, freeing replaced states, weapons
	// and damageable bodies pinned to their bones.
	void fixedUpdate(float dt) override;

	// Damage taken and dealt.
	void takeDamage(DamageInfo* info) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// Gravity points.
	void onEnterGravityPoint(GravityPoint* point) override;
	bool isInGravityPoint(GravityPoint* point) override;
	void onExitGravityPoint(GravityPoint* point) override;
	/// The head bone's position in metres (the main body's without a skeleton).
	b2Vec2 getPosition() override;

	/// Takes ownership (null allowed). The old state is exited and kept until the end of the next
	/// fixed update, since states usually replace themselves from inside their own calls.
	void setState(PlayerStateController* state);
	/// Hands the pooled command of the id, carrying the argument, to the current state.
	void sendCommand(int id, void* argument);
	PlayerStateTypeId getStateType() const;
	bool isDead() const { return getStateType() == PlayerStateTypeId::Dead; }
	// CameraFollowed: looking up or down shifts the camera.
	Look getCameraLook() const override;
	bool isLying() const;
	bool isFalling() const;

	// Command senders.
	void moveLeft(float strength);
	void stopMoveLeft();
	void moveRight(float strength);
	void stopMoveRight();
	/// Nothing while input is locked (a dialog shows).
	void jump();
	void stopJump();
	void action();
	void stopAction();
	void lookUp(float value);
	void lookDown(float value);
	void stopLookUp();
	void stopLookDown();
	void openInventory();
	void closeInventory();
	/// The attack senders only act for a player with a shovel or a knife.
	void strongAttack();
	void stopStrongAttack();
	void weakAttack();
	void stopWeakAttack();
	void enterShadow();
	void leaveShadow();
	void dodgeBack();
	/// Releases the move of the facing side and the jump; scripts call it before cut-scenes.
	void stopMovement();
	/// The developer's blink (F2): the picture pulses between half and full opacity, or stops.
	void toggleBlink();
	bool isBlinking() const { return _blinking; }
	// TossableObject: the toss impulse (world axes, metres per second) goes to the state;
	// a dead player is not thrown.
	void toss(float vx, float vy) override;
	bool canBeTossed() override;

	// TeleportableObject: the teleport states, never for a dead player.
	void teleportIn() override;
	void teleportOut() override;
	void moveTo(float x, float y, float angle) override { setTransform(x, y, angle); }
	bool ownsFixture(b2Fixture* fixture) override;
	bool isTeleporting() override;

	// MouseDragObject (the developer's mouse).
	void onMouseDragStart() override;
	void onMouseDragEnd() override;

	// StimulusObject: the player always frightens the cowards near it.
	engine::Vec2 getStimulusPosition() override;
	bool isStimulating() override { return true; }

	// LensFlareOverlapObject.
	b2Fixture* getOverlapFixture() override { return _mainFixture; }

	// State creators.
	void stand();
	void doAction();
	void startJump();
	void startDodgeBack();
	/// Leaning into (pushing) or walking away from (pulling) the draggable object owning the fixture.
	void startPushing(b2Fixture* objectFixture);
	void startPulling(b2Fixture* objectFixture);
	/// Up onto the object ahead (the part found, null when unknown), carried by the climbing
	/// animation.
	void startClimbing(b2Fixture* objectFixture = nullptr);
	void raiseLight();
	/// A statue's light reaches the player: the light-given state, only for a player without light.
	void receiveLight();
	/// A statue takes the player's light: the light-taken state, only for a player holding it.
	void loseLight();
	void startMoving(int direction, float strength);
	void startFallingWhileMoving();
	void startFalling();
	void startFallingHard();
	void startAttack(int commandId);
	void shake(float time);
	void fallBackward(float speed, float lieTime);
	void fallForward(float speed, float lieTime);
	void dieSimple();
	void dieSquashed();
	void dieBoom();
	void dieLyingBackward();
	void dieLyingForward();
	void dieOnSpikes();
	void dieEatenByMoon(WorldObject* eater);
	void dieInCorpseWall(WorldObject* wall);
	void dieInDarkWaveAshes(int side);
	void dieLarvaBite(WorldObject* larva);
	void dieThrown(bool flag, float speed);
	void dieTouchingPrincess(b2Body* body);
	void grabByBossPrincess(WorldObject* boss);
	/// Sets the death state of the kind (the deaths that no creator above names among them).
	void installDeathOf(PlayerDeathKind kind, bool flag = false, WorldObject* source = nullptr);

	/// 1 when the body lies left of the main body in its own axes, 2 right, 0 straight above or below.
	int getDirectionTo(b2Body* body) const;
	/// Where the light leaves the hand: the bone "light_bone" in metres (the main body's position
	/// without a skeleton or world).
	b2Vec2 getLightBonePosition() const;
	/// Footstep kind 0, landing 1, hard landing 3, on the surface under the feet.
	void playSurfaceSound(int kind);
	/// The surface type name under the feet ("NONE" when there is none).
	std::string getSurfaceUnderFeet() const;
	/// The main body placed at once, with no blend from where it was.
	void setTransform(float x, float y, float angle);
	/// The skeleton's skin from the skin mode.
	void applySkin();
	/// Debug god mode: blinking and immune, or back to normal.
	void toggleInvulnerable();
	/// Fires the hook when it is installed.
	void fireHook(int index);
	/// Fires one of the attack hooks 3 to 10 with the swing index, when installed.
	void fireSwingHook(int index, int swing);

	/// Caches the particle parts of `appearing` (set it first).
	void initAppearing();
	/// Null allowed; caches the particle parts of the object.
	void setDisappearing(WorldObject* object);
	WorldObject* getDisappearing() const { return _disappearing; }
	/// A part of the appearing (0 "FadeInAura", 1 "FadeIn", 2 "Dust") or disappearing (0
	/// "LightAura", 1 "LightFadeOut", 2 "LightFadeOut2") object, or null.
	ParticlesBody* getAppearingPart(int index) const;
	ParticlesBody* getDisappearingPart(int index) const;
	ParticlesBody* getWaveAura() const { return _waveAura; }
	/// The rumble of a strong hit; null before the view.
	ControllerVibration* getAttackVibration() const { return _attackVibration; }
	// The knife and scream bursts, placed in the main body's axes; none without its emitter.
	void emitKnifeGroundHit();
	void emitKnifeWeakGroundHit();
	void emitKnifeGroundScratch();
	/// Direction 2 puts the emitter on the body's left, anything else on its right; it sprays
	/// toward the world point (metres).
	void emitParticlesTowards(int direction, float x, float y);

	/// The view point the head turns to: a higher Order wins; otherwise the newer one, while
	/// the current one is kept for a lower Order. Null clears it.
	void setLookTarget(PlayerViewPoint* target);
	/// Whether the head may turn to the view point (always for null).
	bool canLookAt(PlayerViewPoint* target);
	void restartHeadTurn();
	/// Turns the head's look point toward the target (or back to the animated pose) by the
	/// head-turn ramp; runs before each draw of the skeleton.
	void updateHeadLook();
	/// The head's look point in the skeleton's space.
	b2Vec2 getLookPoint() const { return _lookPoint; }
	PlayerViewPoint* getLookTarget() const override { return _lookTarget; }

	/// A movement controller borrowed in place of the player's own (tests and doubles); null
	/// goes back to the own one.
	void setMovementController(BodyMovementController* movement);
	BodyMovementController* getMovementController() const { return _movement; }
	/// The movement controller's facing: 1 left, 2 right; 1 without a controller.
	int getFacing() const override;
	/// Copies the record into the movement controller and derives its jump arc.
	void applyJumpParameters(const PlayerJumpParameters& parameters);

	PlayerStateController* getCurrentState() const { return _currentState.get(); }
	PlayerStateCommandsPool* getCommandsPool() const { return _commandPool.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	int getSkinMode() const { return _skinMode; }
	void setSkinMode(int mode) { _skinMode = mode; }
	PlayerSpeeds& getSpeeds() { return *_speeds; }
	PlayerJumpParameters& getJumpParameters() { return *_jumpParameters; }
	PlayerJumpParameters& getGravityPointJumpParameters() { return *_gravityPointJumpParameters; }
	FootstepSoundHelper* getFootstepSounds() const { return _footstepSounds.get(); }
	b2Fixture* getMainFixture() const { return _mainFixture; }
	b2Body* getShovelBody() const { return _shovelBody; }
	b2Body* getKnifeBody() const { return _knifeBody; }
	const std::set<b2Fixture*>& getGroundModifierFixtures() const { return _groundModifierFixtures; }
	/// One of the named sounds made with the view ("JUMP_START", "PLAYER_DODGE_BACK_START", ...), or null.
	BaseSound* getNamedSound(const std::string& id) const;

	/// Callbacks the level and its scripts install (see `Hook`): 0 when a death sequence ends,
	/// 1 at the "action" event of the action animation, 19 when a hit is about to kill, ...
	std::array<std::function<void()>, 20> hooks;
	/// The attack hooks 3 to 10 (see `Hook`), called with the swing index: 0 for the first and
	/// 1 for the second swing of a combo, 6 for the strong knife attack.
	std::array<std::function<void(int)>, 20> swingHooks;
	/// The light-flash hook under its older name.
	std::function<void()>& lightFlashCallback = hooks[onLightFlash];

	/// The level's inventory ring; not owned, null in levels without one.
	PlayerInventory* inventory = nullptr;
	bool invulnerable = false;
	bool draggedByMouse = false;
	/// Saved as "HasLight".
	bool hasLight = true;
	/// Saved as "Enabled"; a disabled player takes no fixed steps.
	bool enabled = true;
	/// Saved as "_canHideinShadowPlace"; a hiding place hides the player only while it is set.
	bool canHideInShadowPlace = true;
	/// Set while a dialog shows: no jumping then, so the continue key does not make the player jump.
	bool inputLocked = false;
	/// The same lock under the dialog layer's name for it.
	bool& jumpLock = inputLocked;
	/// Whether a hard landing after the deadly time kills.
	bool hardLandingKills = true;
	/// Seconds of falling after which the air states become a hard fall.
	float hardFallTime = 1.0f;
	/// Seconds of hard falling after which the landing kills.
	float deadlyHardFallTime = 0.2f;
	bool inGravityPoint = false;
	GravityPoint* gravityPoint = nullptr;
	/// 1 from entering a gravity point until leaving it: the air states keep their fall timer at zero.
	int gravityPointJumpPending = 0;
	/// Incremented by the attack states at each swing.
	int attackSerial = 0;
	/// Deaths that have finished on this life; hook 0 runs only for the first.
	int finishedDeaths = 0;

	// Emitters the level hands over by name; null where the level has none.
	PhysicsParticles* blood = nullptr;
	PhysicsParticles* parts = nullptr;
	/// The dark-wave death's ashes for side 1 and side 2; set by level scripts.
	std::array<PhysicsParticles*, 2> ashEmitters{};
	WorldObject* appearing = nullptr;
	PhysicsParticles* knifeGroundHit = nullptr;
	PhysicsParticles* knifeWeakGroundHit = nullptr;
	PhysicsParticles* knifeScratchLeft = nullptr;
	PhysicsParticles* knifeScratchRight = nullptr;
	PhysicsParticles* screamFall = nullptr;

private:
	void deleteReplacedStates();
	void updateGroundContacts();
	/// Standing on something that moves carries the player (a lift, a platform, a cart, a boat):
	/// the play report hears of each carrier when it starts carrying.
	void noteCarrier();
	void pinBodyToBone(b2Body* body, skeleton::Bone* bone);
	void createNamedSounds();
	/// The emitter at a point of the main body's axes, turned by the angle, fired once.
	void emitAt(PhysicsParticles* emitter, float x, float y, float angle);
	/// The target's position in the skeleton node's space (points).
	b2Vec2 toSkeletonSpace(PlayerViewPoint* target) const;

	std::unique_ptr<PlayerStateController> _currentState;
	std::vector<std::unique_ptr<PlayerStateController>> _replacedStates;
	std::unique_ptr<PlayerStateCommandsPool> _commandPool;
	std::unique_ptr<PlayerSpeeds> _speeds;
	std::unique_ptr<PlayerJumpParameters> _jumpParameters;
	std::unique_ptr<PlayerJumpParameters> _gravityPointJumpParameters;
	std::unique_ptr<FootstepSoundHelper> _footstepSounds;
	std::unique_ptr<BodyMovementController> _ownMovement;
	std::unique_ptr<TimeIncreaser> _headTurnRamp;
	BodyMovementController* _movement = nullptr;
	PlayerViewPoint* _lookTarget = nullptr;
	b2Vec2 _lookPoint{0.0f, 0.0f};
	/// The look target bone's local place as last written by the head look.
	b2Vec2 _writtenLocal{0.0f, 0.0f};
	bool _lookWritten = false;
	WorldObject* _disappearing = nullptr;
	/// What carried the player at the last step, so that a long ride is noted once.
	WorldObject* _carrier = nullptr;
	std::array<ParticlesBody*, 3> _appearingParts{};
	std::array<ParticlesBody*, 3> _disappearingParts{};
	SkeletonAnimationBody* _skeleton = nullptr;
	skeleton::Bone* _weaponBone = nullptr;
	skeleton::Bone* _bodyUpBone = nullptr;
	skeleton::Bone* _bodyDownBone = nullptr;
	skeleton::Bone* _headBone = nullptr;
	skeleton::IkConstraint* _headConstraint = nullptr;
	b2Fixture* _mainFixture = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _shovelBody = nullptr;
	b2Body* _knifeBody = nullptr;
	b2Body* _damageableUpBody = nullptr;
	b2Body* _damageableDownBody = nullptr;
	std::set<b2Fixture*> _groundModifierFixtures;
	std::vector<std::pair<std::string, BaseSound*>> _namedSounds;
	ControllerVibration* _attackVibration = nullptr;
	ParticlesBody* _waveAura = nullptr;
	int _skinMode = 0;
	bool _viewCreated = false;
	bool _blinking = false;
	bool _registered = false;
};
