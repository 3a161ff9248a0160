#include "player/InventoryObject.h"

#include "app/services/Logger.h"
#include "player/InventoryItemType.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

void InventoryObject::setState(int state)
{
	_state = state;
	switch (state)
	{
	case InWorld:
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
			Logger::getInstance()->log("Can't find inventory item type - " + _typeName);
	}
}

int InventoryObject::getItemType() const
{
	int type = InventoryItemType::None;
	if (!InventoryItemType::find(_typeName, type) && !_unknownTypeLogged)
	{
		// Asked on every use of the item: once is enough to point at the scene.
		_unknownTypeLogged = true;
		Logger::getInstance()->log("Inventory item type \"" + _typeName + "\" is unknown; it counts as none");
	}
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
