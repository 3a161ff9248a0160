/*
 * Scales an aura image to a radius taken from the level data and answers each reported entry or
 * exit with a burst of particles and a sound. Both directions share one routine, but each keeps
 * its own three particle systems and its own counter. The constructor hands the player code two
 * callbacks, a range test and a cast to the base object. init has to run before createView,
 * because the aura's scale is worked out from the radius.
 */
#include "objects/GravityPoint.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "media/sound/BaseSound.h"
#include "player/contracts/PlayerObjectHooks.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <cmath>
#include <string>

namespace
{
constexpr int kGravityPointType = 19;
constexpr float kDefaultRadius = 30.0f;
} // namespace

bool GravityPoint::init()
{
	const bool ok = DefaultWorldObject::init();
	const Json::Value& properties = getCustomProperties();
	// isObject is tested first because jsoncpp's const operator[] raises an error on values such
	// as arrays. An absent or non-numeric radius gives the default.
	_radius = properties.isObject() && properties["Radius"].isNumeric() ? properties["Radius"].asFloat() : kDefaultRadius;
	return ok;
}

bool GravityPoint::createView()
{
	DefaultWorldObject::createView();
	_aura = findSprite("Aura");
	for (int i = 0; i < 3; ++i)
	{
		const std::string index = std::to_string(i + 1);
		_enterBursts[static_cast<size_t>(i)] = findParticles("EnterParticles" + index);
		_exitBursts[static_cast<size_t>(i)] = findParticles("ExitParticles" + index);
		if (!_enterBursts[static_cast<size_t>(i)] || !_exitBursts[static_cast<size_t>(i)])
			Logger::getInstance()->log("Gravity " + getName() + " misses burst " + index + "; that burst stays dark");
	}
	if (_aura)
	{
		const float halfWidth = _aura->getContentSize().width * 0.5f;
		const float pixelsPerMeter = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
		// The image's half width in metres is brought up to the radius: 150 px at 30 px per metre
		// is 5 m, so a radius of 30 needs scale 6. The checks above keep both divisors from being
		// zero.
		if (halfWidth > 0.0f && pixelsPerMeter > 0.0f)
			_aura->setScale(_radius / (halfWidth / pixelsPerMeter));
	}
	else
	{
		Logger::getInstance()->log("Gravity " + getName() + " has no Aura image");
	}
	if (b2Body* body = getMainBody())
	{
		_hum = createSoundOnBody(body, "GRAVITY_POINT", false);
		if (_hum)
			_hum->start();
	}
	return true;
}

GravityPoint::GravityPoint()
{
	// The lambdas capture nothing and get the point as an argument, so they serve any instance,
	// whichever one installed them.
	PlayerObjectHooks::installGravityPoints(
	    [](GravityPoint* point, const b2Vec2& position) {
		    return (point->getPosition() - position).Length() <= point->getRadius();
	    },
	    [](GravityPoint* point) -> BaseWorldObject* { return point; });
}

int GravityPoint::getType()
{
	return kGravityPointType;
}

b2Vec2 GravityPoint::getPosition()
{
	b2Body* body = getMainBody();
	return body ? body->GetPosition() : b2Vec2_zero;
}

void GravityPoint::onObjectEnter(GravityPointApplicableObject* object)
{
	burst(object, _enterBursts, _nextEnter, "GRAVITY_POINT_ENTER");
}

void GravityPoint::onObjectExit(GravityPointApplicableObject* object)
{
	burst(object, _exitBursts, _nextExit, "GRAVITY_POINT_EXIT");
}

void GravityPoint::burst(GravityPointApplicableObject* object, Bursts& bursts, int& next, const char* sound)
{
	if (!object)
		return;
	const b2Vec2 p = object->getPosition();
	const b2Vec2 c = getPosition();
	b2Vec2 d = c - p;
	if (d.Length() >= 1.1920929e-07f)
		d.Normalize();
	// The angle turns the burst's local up axis towards the centre. With the object at (30, 0) and
	// the centre at (0, 0), d is (-1, 0), atan2 gives pi and the result is pi/2.
	const float angle = std::atan2(d.y, d.x) - b2_pi / 2.0f;
	// This lies a twentieth of the way from object to centre: x = 28.5 in the same example.
	const b2Vec2 at = 0.95f * p + 0.05f * c;
	ParticlesBody* particles = bursts[static_cast<size_t>(next)];
	// The counter runs 0, 1, 2, 0 and moves on even when a burst is missing, so a new crossing
	// does not restart the system used just before.
	next = (next + 1) % static_cast<int>(bursts.size());
	// A missing burst image only loses its light; the sound still marks the crossing.
	if (b2Body* body = particles ? particles->getBody() : nullptr)
	{
		body->SetTransform(at, angle);
		if (BodyUserData* data = BodyUserData::of(body))
			resetBodyInterpolation(data);
		particles->resetSystem();
	}
	playSound(sound, true);
}
