/*
 * Applies and reads the state of a pick-up item and resolves its kind by name: setState acts on a
 * change at once, readItemState only records it, and the placing methods narrow down to placeAt,
 * which the object class supplies.
 */
#include "player/InventoryObject.h"

#include "app/services/ContentMiss.h"
#include "player/InventoryItemType.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>

namespace
{
// The item's scene type when it is a level object, as every miss names its owner.
std::string inventoryObjectMissOwner(const InventoryObject* item)
{
	const auto* object = dynamic_cast<const WorldObject*>(item);
	return object ? object->getBaseTypeName() : std::string("InventoryObject");
}
} // namespace

void InventoryObject::setState(int state)
{
	// Stored before the callbacks run, so one that asks getState sees the new value.
	_state = state;
	switch (state)
	{
	case InWorld:
		// Shown before onInWorld, while the other two states run their callback first and hide the
		// item afterwards.
		appear();
		if (onInWorld)
			onInWorld();
		break;
	case Hidden:
		if (onHidden)
			onHidden();
		disappear();
		break;
	case InInventory:
		if (onInInventory)
			onInInventory();
		disappear();
		break;
	// An unlisted value is still stored and still reaches onStateChanged.
	default:
		break;
	}
	if (onStateChanged)
		onStateChanged(this);
}

void InventoryObject::readItemState(const Json::Value& properties)
{
	if (!properties.isObject() || !properties["InventoryObject"].isObject())
		return;
	const Json::Value& item = properties["InventoryObject"];
	const Json::Value& state = item["InventoryObjectState"];
	if (state.isString())
	{
		const std::string text = state.asString();
		// Other text leaves the state as it was.
		if (text == "InWorld")
			_state = InWorld;
		else if (text == "Hidden")
			_state = Hidden;
		else if (text == "InInventory")
			_state = InInventory;
	}
	if (item["TypeName"].isString())
	{
		_typeName = item["TypeName"].asString();
		if (!InventoryItemType::find(_typeName, _itemType))
			ContentMiss::report(inventoryObjectMissOwner(this), ContentMiss::kItem, _typeName);
	}
}

int InventoryObject::getItemType() const
{
	// Asked on every use of the item; the report names a miss once per level.
	int type = InventoryItemType::None;
	// A failed lookup is only reported; the miss does not stop the caller.
	if (!InventoryItemType::find(_typeName, type))
		ContentMiss::report(inventoryObjectMissOwner(this), ContentMiss::kItem, _typeName);
	return type;
}

void InventoryObject::placeAtObject(BaseWorldObject* object)
{
	if (object)
		placeAtBody(object->getMainBody());
}

void InventoryObject::placeAtBody(b2Body* body)
{
	if (body)
		placeAt(body->GetPosition().x, body->GetPosition().y, body->GetAngle());
}
