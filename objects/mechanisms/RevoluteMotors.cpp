/*
 * Keeps an anchor node on the main body of an object that runs no motor logic of its own; the node
 * is created with the view, added to the layer after it, and moved by each sync.
 */
#include "objects/mechanisms/RevoluteMotors.h"

#include "app/services/Logger.h"
#include "world/objects/ObjectType.h"

bool RevoluteMotors::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	// A missing body is logged but does not fail init.
	if (!_mainBody)
		Logger::getInstance()->log("RevoluteMotors " + getName() + " has no MainBody");
	return true;
}

bool RevoluteMotors::createView()
{
	DefaultWorldObject::createView();
	_anchor.create(_mainBody, "RevoluteMotorsUpdate");
	return true;
}

int RevoluteMotors::getType()
{
	return ObjectType::RevoluteMotors;
}

void RevoluteMotors::addViewToLayer()
{
	DefaultWorldObject::addViewToLayer();
	_anchor.addToLayer(getWorld());
}

engine::Node* RevoluteMotors::getMainNode()
{
	return _anchor.getNode();
}

void RevoluteMotors::syncAnchorNode()
{
	_anchor.sync();
}
