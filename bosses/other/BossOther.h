#pragma once

#include "bosses/common/BossLifeToken.h"
#include "bosses/other/BossOtherState.h"
#include "bosses/other/BossOtherTuning.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

class BaseAct;
class BodyMovementHelper;
class FootstepSoundHelper;
class PhysicsParticles;
class Player;
class RandomDelayAct;
class SkeletonAnimationBody;
class b2Body;
class b2Fixture;
struct GroundContactInfo;

/// The Other in his own boss form: walks or runs at the player, strikes with his sword when
/// touched, vanishes and reappears beside the player, throws a dark wave and, later, casts a
/// sphere and dashes. Three hits end each of his three phases. He drives himself: his step,
/// his animation ends and three cooldown timers; his state is the animation he plays.
class BossOther final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	/// Walk and run speeds (m/s) and the dash's lunge.
	static constexpr float kWalkSpeed = 3.5f;
	static constexpr float kRunSpeed = 6.0f;
	static constexpr float kDashSpeed = 20.0f;
	static constexpr float kLungeSpeed = 5.0f;
	/// A teleport lands no nearer than this to the player.
	static constexpr float kTeleportClearance = 4.0f;
	/// Places tried beside the player before the boss gives up and stays where he is.
	static constexpr int kTeleportTries = 32;
	/// A dark wave reaching farther than this hurts once and runs the far-wave act.
	static constexpr float kFarWaveDistance = 10.0f;

	BossOther();
	~BossOther() override;

	BossOther(const BossOther&) = delete;
	BossOther& operator=(const BossOther&) = delete;

	bool init() override;
	/// Images, skeleton, mixes, footsteps, skin, listeners, phase 0 and its tuning, the timers.
	/// Without "BossOtherImage", main body or "GroundFixture" the boss logs once and stays inert.
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }
	void removeFromWorld() override;

	// {"State", "_phase", "_playerDeadTeleport", "_currentSkin", "_damageCount"}
	ObjectState* save() override;
	/// Phase, count, flag and skin come back with the phase's tuning; the boss walks; no timer
	/// is armed.
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	/// 1.0 while the strike is open, else 0.0; never null.
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// Only the player's attack counts, and only outside the states that shrug hits off.
	void takeDamage(DamageInfo* info) override;

	/// Ground the contact fixture touches (the boss feeds these from his own contacts each step).
	void onBeginContact(const GroundContactInfo& info);
	void onEndContact(const GroundContactInfo& info);
	void addGroundFixture(b2Fixture* fixture);
	void removeGroundFixture(b2Fixture* fixture);

	/// The player the boss fights; until it is known (from a contact or the level) the steps that
	/// need it are skipped.
	void setPlayer(Player* player);
	Player* getPlayer() const { return _player; }

	/// Whether a touch of the player may start an attack now.
	bool canStartAttack() const;
	/// A strike, or, at a dead player, one vanishing for good.
	void startAttack();

	/// Sets the state and plays its animation (a script's pose, or a test's); nothing when the
	/// boss is already in it or is inert.
	void setState(int state, bool loop = false);
	void startWalk();
	void startRun();
	void startTeleportIn();
	void startFinalDeath();

	/// Vanishing place: on the player's orbit about the gravity point, within 22 degrees of the
	/// player and no nearer than kTeleportClearance. Answers false (and the boss stays) when no
	/// such place turns up in kTeleportTries draws.
	bool teleportNearPlayer();

	/// The skeleton's listeners (public for tests that drive the skeleton by hand).
	void onSpineEvent(const std::string& name);
	void onAnimationComplete(int track, int loopCount);

	void setSkin(const std::string& name);
	const std::string& getSkin() const { return _currentSkin; }

	int getState() const { return _state; }
	int getPhase() const { return _phase; }
	int getDamageCount() const { return _damageCount; }
	int getDirection() const { return _direction; }
	bool isDamageWindowOpen() const { return _damageWindow; }
	bool isWaveActive() const { return _waveActive; }
	bool isPlayerDeadTeleport() const { return _playerDeadTeleport; }
	bool isInert() const { return _inert; }
	float getMoveSpeed() const;
	const BossOtherTuning& getTuning() const { return _tuning; }
	RandomDelayAct* getSphereTimer() const { return _sphereTimer.get(); }
	RandomDelayAct* getDashTimer() const { return _dashTimer.get(); }
	RandomDelayAct* getDarkWaveTimer() const { return _darkWaveTimer.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	b2Body* getSwordBody() const { return _swordBody; }
	/// Expires when the boss is freed (for scripts that filled his slots).
	std::weak_ptr<void> watchLife() const { return _lifeToken.watch(); }

	void setHitParticles(PhysicsParticles* particles) { _hitParticles = particles; }
	/// Takes ownership; run when a dark wave reaches a player farther than kFarWaveDistance.
	void setFarWaveAct(BaseAct* act);

	/// Asked before the sphere: 3 in phase 1, 5 in phase 2, -1 otherwise; true casts it.
	std::function<bool(int)> onSphere;
	std::function<void()> onCreateBomb;
	std::function<void()> onBombStartFly;

private:
	bool checkParts();
	void dropParts();
	/// Sets the state and plays its animation; nothing when the state is already that one.
	void enter(int state, bool loop = false);
	void findPlayerInLevel();
	b2Body* playerBody() const;
	bool isPlayerDead() const;
	float distanceToPlayer() const;

	void syncGroundContacts();
	void updateFacing(b2Body* player);
	void applyFacing();
	void teleportIfPlayerFar();
	void placeSword();
	bool canStartSphere() const;
	void updateDarkWave();
	void damagePlayer();
	void playFootstep();
	std::string movementSurfaceType() const;

	void trySphere();
	void tryDash();
	void tryDarkWave();
	bool countHit();
	void advancePhase();
	void applyTuning(const BossOtherTuning& tuning);
	void restOrResume();
	void resumeMoving();
	void teleportAndReappear(float delay);
	/// Runs a wait, then the action, on the boss's own acts.
	void after(float seconds, std::function<void()> action);
	void runTimer(RandomDelayAct* timer);

	int _state = BossOtherState::None;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	b2Body* _swordBody = nullptr;
	std::unique_ptr<BodyMovementHelper> _movement;
	int _direction = 2;
	b2Fixture* _groundFixture = nullptr;
	bool _damageWindow = false;
	Player* _player = nullptr;
	std::set<b2Fixture*> _groundFixtures;
	std::unique_ptr<FootstepSoundHelper> _footsteps;
	int _phase = 3;
	int _damageCount = 0;
	bool _longTeleportPending = false;
	bool _restAfterAttack = false;
	bool _waveActive = false;
	bool _waveHandled = false;
	bool _playerDeadTeleport = false;
	PhysicsParticles* _hitParticles = nullptr;
	bool _hitParticlesShown = false;
	std::unique_ptr<RandomDelayAct> _sphereTimer;
	std::unique_ptr<RandomDelayAct> _dashTimer;
	std::unique_ptr<RandomDelayAct> _darkWaveTimer;
	BaseAct* _farWaveAct = nullptr;
	std::string _currentSkin;
	BossOtherTuning _tuning;
	bool _inert = false;
	BossLifeToken _lifeToken;
};
