/*
 * Sets up the cart, remembers its main body and registers it with the entity manager once its view
 * is created; saving yields an empty JSON object.
 */
#include "objects/cranes/Cart.h"

#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Cart::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	return true;
}

bool Cart::createView()
{
	DefaultWorldObject::createView();
	EntityManager::getInstance()->add(this);
	return true;
}

int Cart::getType()
{
	return ObjectType::Cart;
}

ObjectState* Cart::save()
{
	return new ObjectState(Json::Value(Json::objectValue), &getStateKey());
}
