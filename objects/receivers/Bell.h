#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class ControllerVibration;
class DamageInfo;
class SkeletonAnimationBody;

/// A hanging bell that rings when hit; once broken, the player repairs it with an item.
class Bell final : public DefaultWorldObject, public DamageableEntity, public InteractionInventoryObject
{
public:
	Bell() = default;
	~Bell() override = default;
	Bell(const Bell&) = delete;
	Bell& operator=(const Bell&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void ring();
	void setWait();
	void setBroken();

	// DamageableEntity: any hit rings a waiting bell.
	void takeDamage(DamageInfo* info) override;

	// InteractionInventoryObject: the item repairs a broken bell and stays with it.
	bool onItemUse() override;
	bool onItemTakeBack() override { return false; }

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void(DamageInfo*)> onStruck;

private:
	enum class State : int
	{
		None = -1,
		Ring = 0,
		Wait = 1,
		Broken = 2
	};

	void setState(State state, const char* animation, bool loop);

	SkeletonAnimationBody* _skeleton = nullptr;
	int _startState = 1;
	State _state = State::None;
	BaseSound* _chime = nullptr;
	ControllerVibration* _rumble = nullptr;
};
