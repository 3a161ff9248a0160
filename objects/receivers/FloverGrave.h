#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A grave on which the player lays flowers; later a boss rises from it and breaks it.
class FloverGrave final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	FloverGrave() = default;
	~FloverGrave() override = default;
	FloverGrave(const FloverGrave&) = delete;
	FloverGrave& operator=(const FloverGrave&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setRoots();
	void setPutFlovers();
	void setFlovers();
	void bossAppears();
	void setBroken();

	// InteractionInventoryObject: flowers go only on bare roots and never come back.
	bool onItemUse() override;
	bool onItemTakeBack() override { return false; }

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onFlovers;

private:
	enum class State : int
	{
		Roots = 0,
		PutFlovers = 1,
		Flovers = 2,
		BossApperrs = 3,
		Broken = 4
	};

	void setState(State state, const char* animation, bool loop);
	void applyState(int state);

	SkeletonAnimationBody* _skeleton = nullptr;
	int _startState = 0;
	State _state = State::Roots;
};
