#pragma once

#include "player/contracts/PlayerEater.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_math.h>

#include <functional>

class PhysicsParticles;
class Player;
class SkeletonAnimationBody;

namespace skeleton
{
class Bone;
}

/// A wall of corpses: a touch wakes it, a touch while it attacks pulls the player in; dynamite
/// kills it.
class CorpseWall final : public DefaultWorldObject,
                         public LogicEntity,
                         public DamageEntity,
                         public DamageableEntity,
                         public PlayerEater
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	CorpseWall() = default;
	~CorpseWall() override = default;
	CorpseWall(const CorpseWall&) = delete;
	CorpseWall& operator=(const CorpseWall&) = delete;

	bool createView() override;
	int getType() override;

	void setDeathPriest();
	void setWaitPassive();
	/// The player's corpse-wall death begins: the wall eats the caught player.
	void startEatingPlayer(Player* player) override;
	/// Where the caught player is pulled (metres, radians); the identity without the bone.
	b2Transform getPlayerBoneTransform() const override;

	// LogicEntity
	void fixedUpdate(float step) override;
	// DamageEntity: the first touch wakes it; touches while it attacks kill.
	DamageInfo* getDamageInfo(DamageItem* item) override;
	// DamageableEntity: dynamite kills it.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	void setBonesParticles(PhysicsParticles* particles) { _bones = particles; }

	std::function<void()> onEatingPlayer;

private:
	enum class State : int
	{
		Attack = 0,
		Dead = 1,
		DeathPriest = 2,
		WaitActive = 3,
		WaitPassive = 4,
		EatingPlayer = 5,
		WaitAfterEating = 6
	};

	void setState(State state);
	void onSpineEvent(const std::string& name);

	SkeletonAnimationBody* _skeleton = nullptr;
	skeleton::Bone* _playerBone = nullptr;
	PhysicsParticles* _bones = nullptr;
	State _state = State::WaitPassive;
	Player* _caughtPlayer = nullptr;
	float _elapsed = 0.0f;
};
