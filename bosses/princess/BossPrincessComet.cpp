/*
 * Runs a reusable comet through a cycle of idle, falling and exploding. launch switches the body
 * on; each fixed step then looks for the landing point, and once the main fixture touches ground
 * it calls onGroundHit and explodes. The explosion deals its blast damage, fades the image and
 * ends in reset, which makes the comet ready for another launch. The state also decides what
 * getDamageInfo answers, so it has to change before damage is applied.
 */
#include "bosses/princess/BossPrincessComet.h"

#include "bosses/princess/BossPrincessCometBoomDamageInfo.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"
#include "world/queries/Raycast2D.h"

#include <box2d/b2_body.h>

namespace
{
constexpr int kBossPrincessCometType = 261;
constexpr float kMarkerDistance = 65.0f;

void stopCometSystems(PhysicsParticles* particles)
{
	if (!particles)
		return;
	for (const auto& system : particles->getParticles())
		if (system.first)
			system.first->stopSystem();
}
} // namespace

BossPrincessComet::BossPrincessComet() = default;

BossPrincessComet::~BossPrincessComet()
{
	// The fade-out sequence ends in a callback that captures this, so it must not outlive the
	// comet.
	if (_image)
		_image->stopAllActions();
}

bool BossPrincessComet::init()
{
	const bool ok = DefaultWorldObject::init();
	_damageFixture = getFixtureByName("DamageFixture");
	_boomFixture = getFixtureByName("BoomFixture");
	_mainFixture = getFixtureByName("MainFixture");
	// May be null when the scene lacks the body; the later methods test for it.
	_mainBody = getBodyInfo("MainBody").first;
	AttackFixtureCheck::check(*this, {"DamageFixture"}, {"DamageFixture", "BoomFixture", "MainFixture"});
	return ok;
}

bool BossPrincessComet::createView()
{
	DefaultWorldObject::createView();
	if (_mainBody)
		_raycast = std::make_unique<Raycast2D>(_mainBody->GetWorld());
	_image = findSprite("Image");
	_particles = findParticles("Particles");
	if (_mainBody)
		_fallSound = createSoundOnBody(_mainBody, "BOSS_MOON_COMET_FALL", false);
	EntityManager::getInstance()->add(this);
	// Puts the comet into the pooled condition whatever the scene set: hidden, body disabled,
	// trail stopped.
	reset();
	return true;
}

int BossPrincessComet::getType()
{
	return kBossPrincessCometType;
}

bool BossPrincessComet::load(ObjectState*)
{
	reset();
	return true;
}

void BossPrincessComet::setTransform(float x, float y, float angle)
{
	if (!_mainBody)
		return;
	_mainBody->SetTransform(b2Vec2(x, y), angle);
	// Previous and rendered pose both take the new values, so blending between them cannot show a
	// point on the way. With previousX left at 0 and a move to 100, a frame halfway through a step
	// would draw the comet at 50.
	if (BodyUserData* data = BodyUserData::of(_mainBody))
	{
		data->previousX = data->renderedX = x;
		data->previousY = data->renderedY = y;
		data->previousAngle = data->renderedAngle = angle;
	}
	// Moves the image to the new pose now; the trail below follows in the same way.
	if (_image)
		_image->interpolationUpdate(1.0f);
	if (_particles)
		_particles->interpolationUpdate(1.0f);
}

void BossPrincessComet::launch()
{
	// A comet still falling or exploding ignores the call. The position is not touched here, so
	// setTransform has to come first.
	if (_state != State::Idle)
		return;
	_state = State::Falling;
	if (_image)
	{
		_image->stopAllActions();
		_image->setVisible(true);
		// The last explosion faded the image to 0, so full opacity has to be restored.
		_image->setOpacity(255);
	}
	if (_particles)
		_particles->resetSystem();
	if (_mainBody)
	{
		_mainBody->SetEnabled(true);
		// Enabling does not wake a body, and a sleeping one would hang where it is.
		_mainBody->SetAwake(true);
	}
}

void BossPrincessComet::stopTarget()
{
	if (!targetParticles)
		return;
	_targetShown = false;
	stopCometSystems(targetParticles);
}

void BossPrincessComet::reset()
{
	_state = State::Idle;
	if (_image)
	{
		_image->stopAllActions();
		_image->setVisible(false);
	}
	if (_mainBody)
		_mainBody->SetEnabled(false);
	if (_particles)
		_particles->stopSystem();
	stopTarget();
	// Without a marker emitter there is nothing to show, but the next fall may look again.
	_targetShown = false;
}

void BossPrincessComet::explode()
{
	// Set before the blast damage below: when Exploding, getDamageInfo answers for any item, when
	// Falling only for the damage fixture.
	_state = State::Exploding;
	if (_particles)
		_particles->stopSystem();
	if (boomParticles && _mainBody)
	{
		boomParticles->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
		boomParticles->emit(1.0f);
	}
	if (_fallSound)
		_fallSound->start();
	// The blast sensor has overlapped whatever stands beside the landing since the last moments
	// of the fall, and a sensor strikes only when a touch begins: the blast strikes what it
	// covers as it goes off.
	if (_mainBody)
		DamageDamageableContactManager::applyToTouching(_mainBody,
		                                                DamageDamageableContactManager::sensorOverlaps(_mainBody));
	// The comet stays in Exploding for the 0.3 seconds of the fade, then the callback returns it
	// to the pool. Without an image there is nothing to fade and it resets at once.
	if (_image)
		_image->runAction(engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.3f),
		                                                         engine::CallFunc::create([this] { reset(); })));
	else
		reset();
}

void BossPrincessComet::probeLanding()
{
	const PhysicsWorld* world = PhysicsWorld::of(_mainBody);
	if (!_raycast || !world || _targetShown)
		return;
	// Cleared first, so a ray that misses cannot leave an earlier hit in place.
	_rayResult = RaycastResult();
	// Casts from the body along gravity against the level's ground fixtures, without a length
	// limit; the distance test follows.
	_raycast->rayCastClosest(targetFixtures, _rayResult, _mainBody->GetPosition(), world->getGravity(),
	                         Raycast2D::kNoLimit);
	// A hit 80 away shows nothing yet; a later step that measures 65 or less places the marker.
	// Once shown, it is not moved again during that fall.
	if (!_rayResult.fixture || _rayResult.distance > kMarkerDistance)
		return;
	if (!targetParticles)
		return;
	targetParticles->setPosition(b2Vec2(_rayResult.pointX, _rayResult.pointY), _mainBody->GetAngle());
	_targetShown = true;
	targetParticles->emit(1.0f);
}

bool BossPrincessComet::touchesGround() const
{
	return _mainFixture && ContactFixtures::touchesGround(_mainBody, _mainFixture);
}

void BossPrincessComet::fixedUpdate(float)
{
	if (!_mainBody)
		return;
	if (_state == State::Falling)
	{
		probeLanding();
		if (!touchesGround())
			return;
		// Called through a copy, so the hook may replace or clear onGroundHit while it runs. It
		// still sees the comet as Falling.
		if (std::function<void()> hook = onGroundHit)
			hook();
		explode();
	}
	else if (_state == State::Exploding)
	{
		// Repeated each step to hold the body where it burst while the image fades.
		stopBody(_mainBody);
	}
}

DamageInfo* BossPrincessComet::getDamageInfo(DamageItem* item)
{
	if (_state == State::Exploding)
		return new BossPrincessCometBoomDamageInfo();
	if (_state != State::Falling)
		return nullptr;
	// The kind test must come before the static_cast, which checks nothing itself.
	auto* touch = item && item->getKind() == DamageFixtureItem::kKind ? static_cast<DamageFixtureItem*>(item) : nullptr;
	// The null test keeps a touch without a fixture from matching when the scene has no
	// DamageFixture and both pointers are null.
	return touch && touch->damagingFixture && touch->damagingFixture == _damageFixture
	           ? new BossPrincessCometBoomDamageInfo()
	           : nullptr;
}
