#pragma once

#include "world/objects/InteractionActionObject.h"

#include <json/value.h>

#include <functional>
#include <string>

class BaseWorldObject;
class b2Body;

/// Where a pick-up item is: lying in the world, hidden (given to an object) or carried.
enum InventoryObjectState : int
{
	InWorld = 0,
	Hidden = 1,
	InInventory = 2
};

inline bool isKnownState(int state)
{
	return state >= InWorld && state <= InInventory;
}

/// The item side of a pick-up object: its kind, where it is, and the callbacks that follow
/// each change; the object class shows and hides it in the world. The player acting on an item
/// reaches its action side too, where a level script may wrap it.
class InventoryObject : public InteractionActionObject
{
public:
	~InventoryObject() override = default;

	/// Stores the state, shows or hides the item and runs the callbacks of the change.
	void setState(int state);
	int getState() const { return _state; }
	/// Reads {"InventoryObject": {"InventoryObjectState", "TypeName"}}; the state is stored,
	/// not applied.
	void readItemState(const Json::Value& properties);
	std::string getTypeName() const { return _typeName; }
	/// The kind looked up by the type name each time; None (and a content miss) for a name the
	/// table lacks.
	int getItemType() const;

	/// Shown in the world again; its main body takes part in the simulation.
	virtual void appear() = 0;
	/// Hidden; its main body leaves the simulation.
	virtual void disappear() = 0;
	virtual void stopMotion() = 0;
	/// At the other object's main body (nothing without one).
	virtual void placeAtObject(BaseWorldObject* object);
	/// At the body's position and angle.
	virtual void placeAtBody(b2Body* body);
	/// Metres and radians.
	virtual void placeAt(float x, float y, float angle) = 0;

	std::function<void(InventoryObject*)> onStateChanged;
	std::function<void()> onInWorld;
	std::function<void()> onInInventory;
	std::function<void()> onHidden;

protected:
	InventoryObject() = default;

	int _state = InWorld;
	std::string _typeName;
	int _itemType = 0;
};
