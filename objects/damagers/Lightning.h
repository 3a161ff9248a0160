#pragma once

#include "world/damage/DamageEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class SkeletonAnimationBody;

/// A lightning bolt with its thunder: it strikes every ten seconds while the level lets it, or
/// at once when something asks it to.
class Lightning final : public DefaultWorldObject, public LogicEntity, public DamageEntity
{
public:
	/// Checks that its scene gave it a fixture that hurts.
	bool init() override;
	Lightning() = default;
	~Lightning() override = default;
	Lightning(const Lightning&) = delete;
	Lightning& operator=(const Lightning&) = delete;

	bool createView() override;
	int getType() override;

	void setWait();
	/// The strike: the bolt, the thunder, and the count to the next one starts again.
	void setLighting();

	// LogicEntity: strikes by itself while thunder is on.
	void fixedUpdate(float step) override;
	// DamageEntity: a hit that names this lightning, full only during a strike.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"State": state number, "DoThunder": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	/// Strikes by itself every interval while set (level scripts switch it).
	bool doThunder = false;

	static constexpr float kStrikeInterval = 10.0f;

private:
	enum class State : int
	{
		Wait = 0,
		Lighting = 1
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Wait;
	BaseSound* _thunder = nullptr;
	float _timer = 0.0f;
};
