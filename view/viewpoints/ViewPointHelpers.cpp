/*
 * Places a node at its body's drawn pose, and packs one flag into a state record and back.
 */
#include "view/viewpoints/ViewPointHelpers.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyUserData.h"

#include <json/value.h>

namespace viewpointhelpers
{
void placeAtRenderedPose(engine::Node* node, b2Body* body)
{
	if (!node || !body)
		return;
	const BodyUserData* data = BodyUserData::of(body);
	if (!data)
		return;
	// Box2D angles are counterclockwise radians and node rotation is clockwise degrees, so pi/2
	// becomes -90.
	node->setRotation(-(data->renderedAngle * kRadiansToDegrees));
	node->setPosition(metersToPixels(data->renderedX, data->renderedY));
}

ObjectState* saveActive(bool active, const char* key, const std::string* stateKey)
{
	Json::Value state(Json::objectValue);
	state[key] = active;
	return new ObjectState(state, stateKey);
}

void loadActive(const ObjectState* state, const char* key, bool& active)
{
	if (!state)
		return;
	const Json::Value value = state->getState();
	// Assigned in every case, so a bad record overwrites an active flag with false.
	active = value.isObject() && value[key].isBool() && value[key].asBool();
}
} // namespace viewpointhelpers
