#pragma once

#include "bosses/common/BossStateMachine.h"
#include "bosses/larva/BossLarvaStateController.h"
#include "player/PlayerCaptor.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class BaseSound;
class BodyMovementController;
class ParticlesBody;
class PhysicsParticles;
class SkeletonAnimationBody;
class b2Fixture;

namespace skeleton
{
class Bone;
}

/// The burrowing larva boss of the second chapter's last level: it surfaces, crawls, bites and
/// smashes, and only light on its head lays it open to blows on its heart.
class BossLarva final : public DefaultWorldObject,
                        public LogicEntity,
                        public DamageEntity,
                        public DamageableEntity,
                        public PlayerCaptor
{
public:
	/// The larva's sounds, in the order they are made.
	enum class Sound : int
	{
		Growl,
		HitGround,
		Crawl,
		CrawlHit,
		AttackSmashStart,
		DiveDown,
		DiveDownScream,
		EarthRumble,
		AttackBiteStart,
		AttackDive,
		AttackBite,
		TakeDamage,
		LightStan,
		BreathIn,
		BreathOut,
		HardBreathIn,
		HardBreathOut,
		Death,
		ShovelDamage,
		HeartShovelDamage,
		TakeLightDamage,
		DeathBurst,
		ThrowUp,
		Count
	};

	/// The larva's particle effects, each with a left and a right one.
	enum class Effect : int
	{
		HeadSmoke,
		Barf,
		HeartDust,
		HeartBurst,
		DeadAura,
		HeartExplosion,
	};

	/// The parts of each chain, in the order of the part lists.
	enum Part : int
	{
		Head,
		TopMaxilla,
		BottomMaxilla,
		Neck,
		Body1,
		Body2,
		Body3,
		Body4,
		Body5,
		Tail1,
		Tail2,
		Tail3,
		Tail4,
		Heart,
		PartCount
	};

	BossLarva();
	~BossLarva() override;
	BossLarva(const BossLarva&) = delete;
	BossLarva& operator=(const BossLarva&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// IStateble: {"state": state id, "life": life, "direction": facing}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	void takeDamage(DamageInfo* info) override;

	// PlayerCaptor: the bite-dive death rides in the larva's mouth and is bitten on "bite".
	void setBiteCallback(std::function<void()> callback) override { _biteCallback = std::move(callback); }
	int getCaptorFacing() const override;
	/// Closes the jaws on a carried player, when there is one.
	void bite();

	/// Takes the state (null leaves the larva without one). The replaced state lives until the
	/// next fixed update, since the switch usually comes from inside its own listener.
	void setState(BossLarvaStateController* next);
	/// Ids 1 to 9 and 15 to 17 make that state; every other id changes nothing.
	void setStateById(int id);
	void setDiveDownState();
	void setGrowlState();
	void setCrawlState();
	void setAttackSmashState();
	void setAttackBiteDiveState();
	void setRageState();
	void setDeathState();
	/// Sends a code with no damage to the current state; false when there is none or it refused.
	bool sendEvent(int code);
	void commandDiveDown();
	void commandCrawl();

	/// Shown and stepping, or hidden: off the entity manager, invisible, bodies off.
	void setActive(bool active);
	bool isActive() const { return _active; }

	BossLarvaStateController* getCurrentState() const { return _states.current(); }
	/// 0 without a state.
	int getStateId() const;
	/// False when a part the larva needs is missing from its scene: it then does nothing.
	bool isInert() const { return _inert; }

	/// The facing side's head: "LarvaHeadLeft" for 1, "LarvaHeadRight" for 2, else null.
	b2Body* getHeadBody() const;
	std::vector<b2Body*> getPlaceBodies() const { return _placeBodies; }
	b2Body* getPart(int facing, Part part) const;
	bool isHeadFixture(b2Fixture* fixture) const;
	bool isHeartFixture(b2Fixture* fixture) const;
	/// Head, bottom maxilla, neck, body 1 or body 2 of the facing side.
	bool isSmashBody(b2Body* body) const;

	void emitBloodAt(float x, float y);
	void emitHeartBloodAt(float x, float y);
	void emitHeartDust();
	void restartHeadSmoke();
	void setLeftBodiesActive(bool active);
	void setRightBodiesActive(bool active);

	void startSound(Sound sound);
	void stopSound(Sound sound);
	void setSoundParameter(Sound sound, const char* name, float value);
	BaseSound* getSound(Sound sound) const { return _sounds[static_cast<int>(sound)]; }
	/// The facing side's effect restarted; nothing for another facing or a missing one.
	void restartEffect(Effect effect);
	/// Both sides' effect stopped.
	void stopEffects(Effect effect);
	ParticlesBody* getEffect(Effect effect, int facing) const;

	/// 1 left, 2 right: the facing of the movement controller.
	int getFacing() const;
	void setFacing(int facing);
	BodyMovementController* getMovement() const { return _movement.get(); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	float getLife() const { return _life; }
	void setLife(float life) { _life = life; }
	float getMaxLife() const { return _maxLife; }
	float getCrawlSpeed() const { return _crawlSpeed; }
	float getBiteSpeed() const { return _biteSpeed; }
	float getHitCooldown() const { return _hitCooldown; }
	float getHitTimer() const { return _hitTimer; }
	void setHitTimer(float seconds) { _hitTimer = seconds; }
	void setHeartBlood(PhysicsParticles* emitter) { _heartBlood = emitter; }
	void setBlood(PhysicsParticles* emitter) { _blood = emitter; }

	std::function<void()> onDiveUpComplete;
	std::function<void()> onDiveUpGroundHit;
	std::function<void()> onDiveUpStart;
	std::function<void()> onGroundHit;
	std::function<void()> onGrowlComplete;
	std::function<void()> onCrawlHit;
	std::function<void()> onSmashGroundHit;
	std::function<void()> onSmashComplete;
	std::function<void()> onDiveDownGroundHit;
	std::function<void()> onDiveDownComplete;
	std::function<void()> onBiteComplete;
	std::function<void()> onLightReleaseComplete;
	std::function<void()> onLightReleaseGroundHit;
	std::function<void()> onKilled;
	std::function<void()> onDeathComplete;
	std::function<void()> afterDiveDownGroundHit;
	std::function<void()> onGrowlStart;
	std::function<void()> onGrowlStop;
	std::function<void()> onLightStanEnterComplete;
	std::function<void()> onBiteDiveStart;
	std::function<void()> onBiteDiveComplete;
	std::function<void()> onBiteDiveRoar;
	std::function<void()> onHeartStrongHit;
	std::function<void()> onHeartWeakHit;
	std::function<void()> onBiteDiveBite;
	std::function<void()> onRageComplete;
	std::function<void()> onRageGroundHit1;
	std::function<void()> onRageGroundHit2;
	std::function<void()> onRageGroundHit3;
	std::function<void()> onLifeThreshold;
	std::function<void()> onFlyBirthRoar;
	std::function<void()> onFlyBirthThrow;
	std::function<void()> onFlyBirthComplete;

private:
	/// A lit ray that already lies on the head stuns it as if it had just touched it: a sensor
	/// reports only the start of a touch, and the rays may come on, or the larva turn back to a
	/// state that feels light, while the head is inside them.
	void feelLightOnHead();
	void setupMixes();
	void followBones(int facing);
	/// Logs the first missing part; true when all are there.
	bool checkParts();
	void setBodiesActive(const std::set<b2Body*>& bodies, bool active);

	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	BossStateMachine<BossLarvaStateController> _states;
	std::array<b2Body*, PartCount> _leftParts{};
	std::set<b2Body*> _leftSet;
	std::array<b2Body*, PartCount> _rightParts{};
	std::set<b2Body*> _rightSet;
	/// The bone each part follows.
	std::array<skeleton::Bone*, PartCount> _bones{};
	std::array<BaseSound*, static_cast<int>(Sound::Count)> _sounds{};
	PhysicsParticles* _heartBlood = nullptr;
	PhysicsParticles* _blood = nullptr;
	/// Left and right of each effect, in the order of `Effect`.
	std::array<ParticlesBody*, 12> _effects{};
	float _life = 12.0f;
	float _maxLife = 12.0f;
	std::vector<b2Body*> _placeBodies;
	float _crawlSpeed = 15.0f;
	float _biteSpeed = 25.0f;
	float _hitCooldown = 0.5f;
	float _hitTimer = 0.0f;
	std::function<void()> _biteCallback;
	bool _active = true;
	bool _inert = true;
};
