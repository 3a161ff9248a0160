/*
 * Drives a portal's looks and sounds through four numbered states, from idle through entering and
 * collapsing to exploding. createView looks up the parts by name and marks the portal inert if a
 * required one is absent; the effect methods test that flag first, which lets them use the body
 * and images without null checks. They do not check the current state, so their caller must keep
 * the order.
 */
#include "objects/teleports/Portal.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <cmath>

namespace
{
constexpr float kDegreesPerRadian = 57.29578f;
} // namespace

bool Portal::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getMainBody();
	return ok;
}

bool Portal::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
	{
		_idleSound = createSoundOnBody(_mainBody, "PORTAL_IDLE", false);
		_inSound = createSoundOnBody(_mainBody, "PORTAL_IN", false);
		_destroySound = createSoundOnBody(_mainBody, "PORTAL_DESTROY", false);
	}
	_centerParticles = findParticles("PortalCenter");
	_portalParticles = findParticles("Portal");
	_boundsParticles = findParticles("PortalBounds");
	_enterParticles = findParticles("PortalEnter");
	_image1 = findSprite("Image1");
	_image2 = findSprite("Image2");
	_state = 0;
	// Sounds are left out of this test: a null one is skipped where it would play, and the portal
	// still works.
	_inert = !_mainBody || !_centerParticles || !_portalParticles || !_boundsParticles || !_enterParticles || !_image1 ||
	         !_image2;
	if (_inert)
		Logger::getInstance()->log("Portal " + getName() +
		                           " lacks its body or one of PortalCenter, Portal, PortalBounds, PortalEnter, Image1, "
		                           "Image2; it stays still");
	else if (_idleSound)
		_idleSound->start();
	return true;
}

int Portal::getType()
{
	return ObjectType::Portal;
}

ObjectState* Portal::save()
{
	return new ObjectState(Json::Value(Json::objectValue), &getStateKey());
}

// Each touch calls the callback again while the state is 0; startEntering moves it to 1, and later
// touches are then ignored.
void Portal::onPlayerEnter()
{
	if (!_inert && _state == 0 && enterCallback)
		enterCallback();
}

b2Vec2 Portal::getCenterPosition() const
{
	return _mainBody ? _mainBody->GetPosition() : b2Vec2_zero;
}

void Portal::startEntering()
{
	if (_inert)
		return;
	_state = 1;
	if (_inSound)
		_inSound->start();
}

void Portal::playEnterEffect(float x, float y)
{
	if (_inert)
		return;
	const b2Vec2 p = _mainBody->GetPosition();
	// The x difference is reversed, which mirrors the angle: a point at (-1, 1) from the centre
	// gives atan2(1, 1), or 45 degrees, and one straight to the right gives 180.
	_enterParticles->setRotation(std::atan2(y - p.y, p.x - x) * kDegreesPerRadian);
	_enterParticles->resetSystem();
	playSoundOnBody(_mainBody, "GRAVITY_POINT_ENTER", true);
}

void Portal::collapse()
{
	if (_inert)
		return;
	_state = 2;
	for (engine::Node* node : {static_cast<engine::Node*>(_image1), static_cast<engine::Node*>(_image2),
	                           static_cast<engine::Node*>(_portalParticles), static_cast<engine::Node*>(_centerParticles)})
		node->runAction(engine::ScaleTo::create(0.1f, 0.01f));
	// The bounds are drawn in through their end radius instead of being scaled like the other
	// four.
	_boundsParticles->setEndRadius(0.0f);
}

void Portal::explode()
{
	if (_inert)
		return;
	_state = 3;
	// _portalParticles gets no action here, so after a finished collapse it stays at scale 0.01
	// while the centre and both images grow.
	_centerParticles->runAction(engine::ScaleTo::create(0.5f, 2.5f));
	_centerParticles->setStartRadius(500.0f);
	_centerParticles->setTotalParticles(1000);
	_image1->runAction(engine::ScaleTo::create(0.5f, 3.0f));
	_image2->runAction(engine::ScaleTo::create(0.5f, 3.0f));
	if (_destroySound)
		_destroySound->start();
}
