#pragma once

#include "objects/mechanisms/PrismaticMechanism.h"
#include "player/inventory/InteractionInventoryObject.h"

class BaseSound;
class SkeletonAnimationBody;

/// The piles that lift a house: found broken, repaired with an item, then raised and lowered
/// by a lever while the house has power.
class HousePiles final : public PrismaticMechanism, public InteractionInventoryObject
{
public:
	HousePiles() = default;
	~HousePiles() override = default;
	HousePiles(const HousePiles&) = delete;
	HousePiles& operator=(const HousePiles&) = delete;

	bool createView() override;
	int getType() override;

	// Only while waiting and powered; a run that reaches its end unpowered is stopped by
	// the first step after power returns. A run a restore started stops at its end at once.
	void moveToUpperLimit() override;
	void moveToLowerLimit() override;
	void onUpperLimitReached() override;
	void onLowerLimitReached() override;

	// InteractionInventoryObject: the repair item goes in only while broken.
	bool onItemUse() override;

	// IStateble: {"PrismaticStateHouse": the mechanism's state, "AnimState"}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 broken, 1 working, 2 waiting, 3 unset.
	int getAnimState() const { return static_cast<int>(_animState); }

	/// Set by the level while the house's power cage is on.
	bool powered = false;

private:
	enum class AnimState : int
	{
		Broken = 0,
		Work = 1,
		Wait = 2,
		Unset = 3
	};

	void setAnimState(AnimState state);
	void setWork();
	void startRun(State state, float speed);
	void stopRun(State state);

	AnimState _animState = AnimState::Unset;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _movingSound = nullptr;
};
