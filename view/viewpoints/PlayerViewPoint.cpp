/*
 * Gives a view point its settings, a node that follows its body, and a saved on/off flag. init
 * reads the body and properties, then createView makes the node and schedules update on it to copy
 * the body's rendered pose. The region test is left to subclasses, which can build on this init
 * and node.
 */
#include "view/viewpoints/PlayerViewPoint.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "engine/nodes/Node.h"
#include "level/world/BaseLevelWorld.h"
#include "view/viewpoints/ViewPointHelpers.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kUpdateKey = "BaseCameraPoint";

float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	const Json::Value& value = properties[key];
	return value.isNumeric() ? value.asFloat() : fallback;
}
} // namespace

PlayerViewPoint::PlayerViewPoint() = default;

PlayerViewPoint::~PlayerViewPoint()
{
	if (_node)
	{
		// The node may outlive us in the layer tree; its callback must not.
		_node->unschedule(kUpdateKey);
		// Balances the retain in createView.
		_node->release();
	}
}

bool PlayerViewPoint::init()
{
	BaseWorldObject::init();
	_mainBody = BaseWorldObject::getMainBody();
	const Json::Value& p = getCustomProperties();
	if (!p.isObject())
		return true;
	if (p["Active"].isBool())
		_active = p["Active"].asBool();
	const Json::Value& order = p["Order"];
	// A fraction is cut to a whole number, 2.7 to 2. The range check guards the cast, which is
	// undefined for a double outside int; such a value leaves the order unchanged.
	if (order.isInt())
		_order = order.asInt();
	else if (order.isNumeric() && order.asDouble() >= -2147483648.0 && order.asDouble() <= 2147483647.0)
		_order = static_cast<int>(order.asDouble());
	_smooth = readFloat(p, "Smooth", _smooth);
	_cameraAlpha = readFloat(p, "CameraAlpha", _cameraAlpha);
	_time = readFloat(p, "Time", _time);
	return true;
}

bool PlayerViewPoint::createView()
{
	if (!_node)
	{
		_node = engine::Node::create();
		_node->retain();
		_node->schedule([this](float dt) { update(dt); }, kUpdateKey);
	}
	if (!_mainBody)
		Logger::getInstance()->log("View point " + getName() + " has no MainBody; it stays at the origin");
	// Places the node now rather than at its first scheduled tick.
	update(0.0f);
	return true;
}

b2Body* PlayerViewPoint::getMainBody()
{
	return _mainBody ? _mainBody : BaseWorldObject::getMainBody();
}

ObjectState* PlayerViewPoint::save()
{
	return viewpointhelpers::saveActive(_active, "active", &getStateKey());
}

bool PlayerViewPoint::load(ObjectState* state)
{
	// Lower case, unlike the camera points.
	viewpointhelpers::loadActive(state, "active", _active);
	return true;
}

void PlayerViewPoint::update(float)
{
	viewpointhelpers::placeAtRenderedPose(_node, _mainBody);
}

engine::Vec2 PlayerViewPoint::getWorldPosition()
{
	b2Body* body = getMainBody();
	if (!body)
		return engine::Vec2();
	// Uses the body's physics position, not the blended one the node gets. Without a main layer
	// the point is returned unconverted.
	const b2Vec2& position = body->GetPosition();
	const engine::Vec2 point = metersToPixels(position.x, position.y);
	engine::Node* mainLayer = _world ? _world->getLayer("MAIN_LAYER") : nullptr;
	return mainLayer ? mainLayer->convertToWorldSpace(point) : point;
}
