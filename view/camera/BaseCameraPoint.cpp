/*
 * Reads a camera point's settings from the level's custom properties, keeps a node on the main
 * body's rendered pose and decides whether apply runs. init has to come before createView, because
 * it fetches the body the node is placed on; interpolationUpdate then repeats the placing. Only
 * the active flag is saved and loaded, while order and directions are read at init.
 */
#include "view/camera/BaseCameraPoint.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"
#include "view/viewpoints/ViewPointHelpers.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

BaseCameraPoint::BaseCameraPoint() = default;

BaseCameraPoint::~BaseCameraPoint()
{
	// Balances the retain in createView; a point whose view was never created has no node.
	if (_node)
		_node->release();
}

bool BaseCameraPoint::init()
{
	BaseWorldObject::init();
	_mainBody = getMainBody();

	const Json::Value& properties = getCustomProperties();
	// The members then keep their present values, by default active, order 0 and all directions.
	if (!properties.isObject())
		return true;
	_order = readInt(properties, "Order", _order);
	_active = readBool(properties, "Active", _active);
	const Json::Value& directions = properties["Directions"];
	if (directions.isArray())
	{
		for (const Json::Value& direction : directions)
		{
			if (!direction.isString())
				continue;
			// Other strings are ignored; a list of nothing but unknown names leaves the set empty,
			// which means all directions.
			if (direction.asString() == "Left")
				_directions.insert(1);
			else if (direction.asString() == "Right")
				_directions.insert(2);
		}
	}
	return true;
}

bool BaseCameraPoint::createView()
{
	if (!_node)
	{
		_node = engine::Node::create();
		_node->retain();
	}
	if (!_mainBody)
		Logger::getInstance()->log("Camera point " + getName() + " has no MainBody; it stays at the origin");
	placeNode();
	EntityManager::getInstance()->add(this);
	return true;
}

void BaseCameraPoint::interpolationUpdate(float)
{
	placeNode();
}

void BaseCameraPoint::placeNode()
{
	viewpointhelpers::placeAtRenderedPose(_node, _mainBody);
}

ObjectState* BaseCameraPoint::save()
{
	return viewpointhelpers::saveActive(_active, "Active", &getStateKey());
}

bool BaseCameraPoint::load(ObjectState* state)
{
	viewpointhelpers::loadActive(state, "Active", _active);
	return true;
}

CameraView BaseCameraPoint::applyIfAllowed(const CameraSubject& subject, const CameraView& view)
{
	// A subject facing nowhere (0) passes only points with no directions, as the set holds just 1
	// and 2.
	const bool allowed = _directions.empty() || _directions.count(subject.direction) != 0;
	if (_active && allowed)
		return apply(subject, view);
	return view;
}

void BaseCameraPoint::setActive(bool active)
{
	_active = active;
}

float BaseCameraPoint::readFloat(const Json::Value& properties, const char* key, float fallback)
{
	if (!properties.isObject())
		return fallback;
	// On a const value the lookup gives null for a missing key and adds nothing, and null is not
	// numeric.
	const Json::Value& value = properties[key];
	return value.isNumeric() ? value.asFloat() : fallback;
}

float BaseCameraPoint::readSmooth(const Json::Value& properties, const char* key, float fallback) const
{
	const float value = readFloat(properties, key, fallback);
	// A missing key has already come back from readFloat as the fallback; negative numbers pass.
	if (value == 0.0f || !std::isfinite(value))
	{
		Logger::getInstance()->log("Camera point " + getName() + ": " + key + " must not be 0; kept at " +
		                           std::to_string(fallback));
		return fallback;
	}
	return value;
}

int BaseCameraPoint::readInt(const Json::Value& properties, const char* key, int fallback)
{
	if (!properties.isObject())
		return fallback;
	const Json::Value& value = properties[key];
	if (value.isInt())
		return value.asInt();
	// A fractional or huge number is truncated into range rather than thrown about.
	if (value.isNumeric())
	{
		const double number = value.asDouble();
		// 3.7 gives 3 and -3.7 gives -3, while 3000000000 does not fit an int and yields the
		// fallback.
		if (number >= -2147483648.0 && number <= 2147483647.0)
			return static_cast<int>(number);
	}
	return fallback;
}

bool BaseCameraPoint::readBool(const Json::Value& properties, const char* key, bool fallback)
{
	if (!properties.isObject())
		return fallback;
	const Json::Value& value = properties[key];
	return value.isBool() ? value.asBool() : fallback;
}

bool BaseCameraPoint::hasNumber(const Json::Value& properties, const char* key)
{
	return properties.isObject() && properties[key].isNumeric();
}

bool BaseCameraPoint::hasBool(const Json::Value& properties, const char* key)
{
	return properties.isObject() && properties[key].isBool();
}
