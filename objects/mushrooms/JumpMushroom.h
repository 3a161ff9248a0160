#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <box2d/b2_fixture.h>

#include <functional>
#include <vector>

class BaseSound;
class TossableObject;

/// A springy mushroom: whatever lands on its cap while it is awake is thrown high up; asleep,
/// it lets everything through until an item or a moon's rain wakes it.
class JumpMushroom final : public DefaultWorldObject, public InteractionInventoryObject, public DamageableEntity
{
public:
	JumpMushroom() = default;
	~JumpMushroom() override = default;
	JumpMushroom(const JumpMushroom&) = delete;
	JumpMushroom& operator=(const JumpMushroom&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Something touched the cap's platform.
	virtual void onPlatformContact(b2Fixture* platform, b2Fixture* other);

	void setWait();
	void setPush();
	void setSleep();
	void setGrow();
	/// Throws every remembered object along the mushroom's up axis.
	void throwObjects();

	void handleQueueMessage(EntityQueueMessage* message) override;
	// InteractionInventoryObject: an item wakes a sleeping mushroom.
	bool onItemUse() override;
	// DamageableEntity: the rain of an active moon wakes it too.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"State": state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 waiting, 1 pushing, 2 asleep, 3 growing.
	int getState() const { return _state; }
	size_t getWaitingCount() const { return _toThrow.size(); }
	b2Fixture* getPlatform() const { return _platform; }

	std::function<void()> onPushStarted;

private:
	enum State : int
	{
		Wait = 0,
		Push = 1,
		Sleep = 2,
		Grow = 3
	};

	void show(int state, const char* animation, bool loop);

	int _state = Wait;
	std::vector<TossableObject*> _toThrow;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	BaseSound* _pushSound = nullptr;
	BaseSound* _growSound = nullptr;
	int _initialState = Wait;
	b2Filter _awakeFilter;
	b2Filter _asleepFilter;
	b2Fixture* _platform = nullptr;
};
