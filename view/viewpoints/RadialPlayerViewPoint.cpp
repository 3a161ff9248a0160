/*
 * Tests whether a point lies within a circle around the node; init converts the radius from metres
 * to pixels, so isInside can compare distances directly.
 */
#include "view/viewpoints/RadialPlayerViewPoint.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"

#include <json/value.h>

RadialPlayerViewPoint::RadialPlayerViewPoint() = default;

RadialPlayerViewPoint::~RadialPlayerViewPoint() = default;

bool RadialPlayerViewPoint::init()
{
	PlayerViewPoint::init();
	const Json::Value& properties = getCustomProperties();
	const Json::Value& radius = properties.isObject() ? properties["Radius"] : Json::Value::nullSingleton();
	if (radius.isNumeric())
		_radius = radius.asFloat() * static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	return true;
}

bool RadialPlayerViewPoint::isInside(const engine::Vec2& position)
{
	// Before createView there is no node, and the circle is centred on the origin.
	const engine::Vec2 centre = _node ? _node->getPosition() : engine::Vec2();
	return position.distance(centre) <= _radius;
}
