#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

#include <functional>

class BaseSound;
class DamageInfo;
class ParticlesBody;

/// A barrier that a strong hit or a running dog breaks into falling pieces.
class BreakableBarrier final : public DefaultWorldObject, public DamageableEntity
{
public:
	BreakableBarrier() = default;
	~BreakableBarrier() override;
	BreakableBarrier(const BreakableBarrier&) = delete;
	BreakableBarrier& operator=(const BreakableBarrier&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// Intact: its bodies become static shortly after.
	void setNormal();
	/// Broken: shortly after, its bodies fall as dynamic pieces with the broken filter.
	void breakDown();

	/// A dog ran into it during a step: it breaks right after the step, once.
	void requestBreakDown();
	// QueueEntity: runs the break its contact rule left for after the step.
	void handleQueueMessage(EntityQueueMessage* message) override;

	// DamageableEntity: a hit of 0.2 or more that is not a trap's breaks it.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"State", "CategoryBits", "MaskBits", "GroupIndex"}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isBroken() const { return _state == State::Broken; }
	const b2Filter& getBrokenFilter() const { return _brokenFilter; }

	std::function<void()> onBroken;

	/// The delay before bodies change, so that no change lands inside a physics step.
	static constexpr float kChangeDelay = 0.01f;

private:
	enum class State : int
	{
		Normal = 0,
		Broken = 1
	};

	/// Runs the change 0.01 s later, outside any physics step.
	void later(const char* key, const std::function<void()>& change);
	void makeBodies(b2BodyType type);

	b2Body* _mainBody = nullptr;
	BaseSound* _sound = nullptr;
	State _state = State::Normal;
	ParticlesBody* _particles = nullptr;
	b2Filter _brokenFilter;
	bool _breakRequested = false;
};
