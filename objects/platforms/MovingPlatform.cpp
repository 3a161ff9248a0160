/*
 * Moves a body round a loop of points by setting its velocity on each fixed step. init collects
 * the points with their speeds and delays, createView picks the first target and adds the platform
 * to the EntityManager, and fixedUpdate then turns the body and runs the travel. Travel switches
 * between two states, heading for the point at _index and waiting there. The turning needs only
 * the main body, so it goes on even when there are too few points to travel.
 */
#include "objects/platforms/MovingPlatform.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/entities/EntityManager.h"
#include "world/objects/ObjectType.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyProperties.h"

#include <box2d/b2_body.h>
#include <json/reader.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace
{
// Empty, malformed or throwing input gives a null value, which readFloat answers with its
// fallback.
Json::Value parseProperties(const std::string& text)
{
	Json::Value value;
	if (text.empty())
		return value;
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	std::string errors;
	try
	{
		if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
			return Json::Value();
	}
	catch (const std::exception&)
	{
		return Json::Value();
	}
	return value;
}

float readFloat(const Json::Value& properties, const char* key, float fallback)
{
	// The object test comes first because JsonCpp does not allow a lookup by key on other kinds of
	// value such as arrays or numbers.
	return properties.isObject() && properties[key].isNumeric() ? properties[key].asFloat() : fallback;
}

// The largest turn rate the platform uses (185 degrees a second).
constexpr float kMaxTurnRate = 3.2288592f;
} // namespace

bool MovingPlatform::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	std::vector<BodyInfo> points = getBodyInfos("MovePoint");
	// The object ids fix the order of the loop; a point without info counts as 0, and the stable
	// sort keeps ties in the order they came.
	std::stable_sort(points.begin(), points.end(), [](const BodyInfo& a, const BodyInfo& b) {
		return (a.second ? a.second->objectId : 0) < (b.second ? b.second->objectId : 0);
	});
	for (const BodyInfo& info : points)
	{
		if (!info.first)
			continue;
		const Json::Value properties = parseProperties(info.second ? info.second->getCustomProperty() : "");
		MovePoint point;
		point.body = info.first;
		point.speed = readFloat(properties, "Speed", 1.0f);
		point.delay = readFloat(properties, "Delay", 1.0f);
		_points.push_back(point);
	}
	// travel indexes the points without a check, so this flag is what keeps it from an empty list.
	_canTravel = _mainBody && _points.size() >= 2;
	if (!_mainBody)
		Logger::getInstance()->log("MovingPlatform " + getName() + " has no MainBody");
	else if (_points.size() < 2)
		Logger::getInstance()->log("MovingPlatform " + getName() + " needs two MovePoint bodies, has " +
		                           std::to_string(_points.size()) + "; it stays still");
	return true;
}

bool MovingPlatform::createView()
{
	DefaultWorldObject::createView();
	// The first leg heads for the second point in the sorted order.
	_index = 1;
	EntityManager::getInstance()->add(this);
	if (_mainBody)
		_sound = createSoundOnBody(_mainBody, SoundId::MOVING_PLATFORM, false);
	_state = State::Travelling;
	if (_sound && _canTravel)
		_sound->start();
	return true;
}

int MovingPlatform::getType()
{
	return ObjectType::MovingPlatform;
}

void MovingPlatform::turnUpright()
{
	const PhysicsWorld* world = PhysicsWorld::of(_mainBody);
	// Without radial gravity the platform's angular velocity is left alone.
	if (!world->isRadialGravity())
		return;
	const b2Vec2& point = world->getGravity();
	const float target = bodyAngleToPoint(_mainBody, engine::Vec2(point.x, point.y), 3.14f);
	const float difference = signedAngleDifference(_mainBody->GetAngle() * kRadiansToDegrees, target * kRadiansToDegrees);
	const float turn = difference * kDegreesToRadians;
	// The rate equals the angle still to turn, so the turn slows as it closes: 0.5 radians off
	// gives 0.5 radians a second.
	const float rate = std::min(std::fabs(turn), kMaxTurnRate);
	_mainBody->SetAngularVelocity(turn < 0.0f ? -rate : rate);
}

void MovingPlatform::travel(float dt)
{
	const MovePoint& point = _points[_index];
	if (_state == State::Travelling)
	{
		b2Vec2 direction = point.body->GetPosition() - _mainBody->GetPosition();
		const float distance = direction.Length();
		// Skips the division when the body is already on the point, where the length is close to
		// zero.
		if (distance >= FLT_EPSILON)
			direction *= 1.0f / distance;
		b2Vec2 velocity = point.speed * direction;
		_mainBody->SetLinearVelocity(velocity);
		// At speed 2 and a step of 0.02 the leg ends once less than 0.04 is left. The test is
		// strict, so a point with speed 0 is never reached.
		if (point.speed * dt > distance)
		{
			// Arrives this step: a velocity that covers only what is left of the leg.
			const float length = velocity.Length();
			if (length >= FLT_EPSILON)
				velocity *= 1.0f / length;
			_mainBody->SetLinearVelocity(distance * velocity);
			_state = State::Waiting;
			if (_sound)
				_sound->stop();
			_timer = 0.0f;
		}
		return;
	}
	// Counts from the zero set on arrival, against the delay of the point just reached.
	_timer += dt;
	if (_timer >= point.delay)
	{
		// Wraps to the start: with three points the index runs 1, 2, 0, 1.
		_index = (_index + 1) % _points.size();
		_state = State::Travelling;
		if (_sound)
			_sound->start();
	}
}

void MovingPlatform::fixedUpdate(float dt)
{
	if (!_mainBody)
		return;
	turnUpright();
	if (_canTravel)
		travel(dt);
}
