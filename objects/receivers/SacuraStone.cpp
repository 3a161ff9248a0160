/*
 * Connects a stone to a SacuraLook, which holds its state and animation, and adds the rule for
 * using an item on it. The look starts at 1, Off, when createView attaches it.
 */
#include "objects/receivers/SacuraStone.h"

#include "app/services/Logger.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

bool SacuraStone::createView()
{
	DefaultWorldObject::createView();
	SkeletonAnimationBody* skeleton = findSkeletonAnimation("ImageSacuraStone");
	if (!skeleton)
		Logger::getInstance()->log("SacuraStone " + getName() + " has no skeleton ImageSacuraStone");
	_look.attach(skeleton, 0.2f, 0.5f, getCustomProperties(), 1);
	return true;
}

int SacuraStone::getType()
{
	return ObjectType::SacuraStone;
}

bool SacuraStone::onItemUse()
{
	return takeWhen(_look.getState() == 1, [this] {
		// The state changes before the hook, so onLit already reads getState() as 0. A load goes
		// straight to the look and does not run onLit.
		setState(0);
		if (onLit)
			onLit();
	});
}

ObjectState* SacuraStone::save()
{
	return new ObjectState(_look.save(), &getStateKey());
}

bool SacuraStone::load(ObjectState* state)
{
	if (state)
		_look.load(state->getState());
	return true;
}
