/*
 * Connects a tree to a SacuraLook, which keeps the state, plays the animations and builds the
 * saved value. createView has to come before any visible switch, because attach hands over the
 * skeleton.
 */
#include "objects/receivers/Sacura.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool Sacura::createView()
{
	DefaultWorldObject::createView();
	SkeletonAnimationBody* skeleton = findSkeletonAnimation("ImageSacura");
	if (!skeleton)
		Logger::getInstance()->log("Sacura " + getName() + " has no skeleton ImageSacura");
	// Start state 0 makes the tree begin On, whatever the scene's word says.
	_look.attach(skeleton, 0.5f, 0.2f, getCustomProperties(), 0);
	return true;
}

int Sacura::getType()
{
	return ObjectType::Sacura;
}

bool Sacura::onItemTakeBack()
{
	return takeWhen(_look.getState() == 0, [this] { setState(1); });
}

ObjectState* Sacura::save()
{
	return new ObjectState(_look.save(), &getStateKey());
}

bool Sacura::load(ObjectState* state)
{
	if (state)
		_look.load(state->getState());
	return true;
}
