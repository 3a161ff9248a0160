#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>
#include <utility>
#include <vector>

class BaseSound;
class BodyProperties;
class ParticlesBody;
class PhysicsParticles;
class SkeletonAnimationBody;

/// The row of spikes the princess raises from the ground: one body per spike follows its bone,
/// and a wave runs up out of the ground once when the level starts it.
class BossPrincessSpikes final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	enum class State : int
	{
		Empty = 0,
		Wave = 1,
		None = 2,
	};

	BossPrincessSpikes() = default;
	~BossPrincessSpikes() override;
	BossPrincessSpikes(const BossPrincessSpikes&) = delete;
	BossPrincessSpikes& operator=(const BossPrincessSpikes&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void fixedUpdate(float dt) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}
	/// Always an info: damage 1 during a wave, 0 otherwise.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	/// The dive sound, then the wave once (a running wave is not restarted).
	void startWave();
	/// The crack sound and the ground burst at the row.
	void crack();
	/// The dust the row throws up where it has just been moved under the ground.
	void raiseDust();

	State getState() const { return _state; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	/// Bodies of the spikes with their bone names, in scene order.
	const std::vector<std::pair<b2Body*, std::string>>& getSpikes() const { return _spikes; }

	PhysicsParticles* groundParticles = nullptr;

private:
	void setEmpty();

	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	BaseSound* _moveUpSound = nullptr;
	BaseSound* _groundHitSound = nullptr;
	BaseSound* _crackSound = nullptr;
	BaseSound* _diveSound = nullptr;
	ParticlesBody* _weakDust = nullptr;
	std::vector<std::pair<b2Body*, std::string>> _spikes;
};
