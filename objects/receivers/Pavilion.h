#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class IAction;
class b2Body;

/// A garden pavilion with a battery place: a battery in it lights it and what is linked to it.
class Pavilion final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	Pavilion() = default;
	~Pavilion() override = default;
	Pavilion(const Pavilion&) = delete;
	Pavilion& operator=(const Pavilion&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	/// The battery place: where the pavilion's zones and position refer to.
	b2Body* getMainBody() override { return _batteryPlaceBody; }

	// IStateble: {"State": 0 on, 1 off}; a load replays the switch, linked object and hook included.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	// InteractionInventoryObject: a battery goes in only while off and out only while on.
	bool onItemUse() override;
	bool onItemTakeBack() override;

	void turnOn();
	void turnOff();

	/// Started and stopped with the pavilion (the level's lantern light).
	void setLinkedAction(IAction* action) { _linkedAction = action; }
	/// 0 on, 1 off.
	int getPavilionState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	std::function<void()> onTurnedOn;

private:
	enum class PavilionState : int
	{
		On = 0,
		Off = 1,
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	PavilionState _state = PavilionState::Off;
	b2Body* _batteryPlaceBody = nullptr;
	IAction* _linkedAction = nullptr;
};
