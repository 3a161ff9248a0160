#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class SkeletonAnimationBody;

/// A cabinet that hands out a battery: the player opens it, takes the battery, the level closes it.
class BatteryFactoryObject final : public DefaultWorldObject,
                                   public InteractionInventoryObject,
                                   public InteractionActionObject
{
public:
	BatteryFactoryObject() = default;
	~BatteryFactoryObject() override = default;
	BatteryFactoryObject(const BatteryFactoryObject&) = delete;
	BatteryFactoryObject& operator=(const BatteryFactoryObject&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _batteryPlace; }

	void open();
	void setClosed();
	void close();
	void setOpenedFull();
	void setOpenedEmpty();

	// InteractionActionObject: opens a closed cabinet.
	bool onPlayerAction() override;
	// InteractionInventoryObject: the battery comes out of a full cabinet only.
	bool onItemTakeBack() override;

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Opening = 0,
		Closed = 1,
		Closing = 2,
		OpenedFull = 3,
		OpenedEmpty = 4
	};

	void setState(State state);
	void onSpineAnimationComplete();

	b2Body* _batteryPlace = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	// Closed until the level or a load says otherwise, so a load's comparison is defined.
	State _state = State::Closed;
};
