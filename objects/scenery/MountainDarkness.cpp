/*
 * Saves whether the darkness is shown and, on load, fades its main node to match.
 */
#include "objects/scenery/MountainDarkness.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kMountainDarknessType = 67;
}

int MountainDarkness::getType()
{
	return kMountainDarknessType;
}

ObjectState* MountainDarkness::save()
{
	Json::Value state(Json::objectValue);
	state["IsShown"] = isShown;
	return new ObjectState(state, &getStateKey());
}

bool MountainDarkness::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing or non-boolean flag leaves both the flag and the node as they are.
	if (!value.isObject() || !value["IsShown"].isBool())
		return true;
	isShown = value["IsShown"].asBool();
	// The flag is already restored by now, so it holds even when there is no node to fade.
	if (engine::Node* node = getMainNode())
	{
		if (isShown)
			node->runAction(engine::FadeIn::create(1.0f));
		else
			node->runAction(engine::FadeOut::create(1.0f));
	}
	return true;
}
