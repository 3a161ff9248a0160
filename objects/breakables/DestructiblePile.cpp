/*
 * Steps a pile through whole, crumbling and destroyed. fixedUpdate looks for the player among the
 * main body's contacts, then counts time until collapse fades the picture and takes the body out.
 * reset and setDestroyed put the object directly into an end state, and load uses both to restore
 * a save. createView ends with reset, so the sprite, dust and sounds must be found before it.
 */
#include "objects/breakables/DestructiblePile.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/Player.h"
#include "world/contacts/ContactFixtures.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/CustomNumbers.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

namespace
{
// Tags the collapse fade so that reset can stop that action alone.
constexpr int kFadeTag = 1001;
}

bool DestructiblePile::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	if (!_mainBody)
		Logger::getInstance()->log("DestructiblePile " + getName() + " has no MainBody");
	// The crumbling lasts 2 seconds unless the object carries its own number.
	_destructingTime = CustomNumbers::read(*this, "DestructingTime", 2.0f);
	return true;
}

bool DestructiblePile::createView()
{
	DefaultWorldObject::createView();
	_sprite = findSprite("Image");
	_dust = findParticles("Dust");
	_destroyDust = findParticles("Destroy");
	_landingDust = findParticles("LandingDust");
	EntityManager::getInstance()->add(this);
	if (_mainBody)
	{
		_landingSound = createSoundOnBody(_mainBody, SoundId::DESTRUCTIBLE_PILE_LANDING, false);
		_destroySound = createSoundOnBody(_mainBody, SoundId::DESTRUCTIBLE_PILE_DESTROY, false);
		_loopSound = createSoundOnBody(_mainBody, SoundId::DESTRUCTIBLE_PILE_LOOP, false);
	}
	reset();
	return true;
}

int DestructiblePile::getType()
{
	return ObjectType::DestructiblePile;
}

void DestructiblePile::restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}

void DestructiblePile::stop(ParticlesBody* particles)
{
	if (particles)
		particles->stopSystem();
}

// Undoes what crumbling and collapse leave behind. The fade has to be stopped, or its closing Hide
// would make the restored picture vanish, and clearing followOverride lets the sprite follow its
// body again.
void DestructiblePile::reset()
{
	_state = State::Whole;
	if (_mainBody)
		_mainBody->SetEnabled(true);
	if (_sprite)
	{
		_sprite->setVisible(true);
		_sprite->setOpacity(255);
		_sprite->stopActionByTag(kFadeTag);
		_sprite->followOverride = nullptr;
	}
	stop(_dust);
	if (_loopSound)
		_loopSound->stop();
}

// Leaves the sprite alone: collapse needs it visible for the fade, while load hides it at once.
void DestructiblePile::setDestroyed()
{
	_state = State::Destroyed;
	if (_mainBody)
		_mainBody->SetEnabled(false);
	stop(_dust);
	if (_loopSound)
		_loopSound->stop();
}

// Touching the pile is not enough: the fixture must belong to the player's main body, and the
// movement controller must report ground below that is part of this pile. Brushing its side while
// standing on other ground therefore does not count.
bool DestructiblePile::isPlayerStandingOn(b2Fixture* fixture) const
{
	WorldObject* owner = ContactFixtures::ownerOf(fixture);
	auto* player = dynamic_cast<Player*>(owner);
	if (!player || !ContactFixtures::isPlayerMainBodyFixture(player, fixture))
		return false;
	const BodyMovementController* movement = player->getMovementController();
	return movement && movement->hitBelow && movement->groundFixture &&
	       movement->groundFixture->GetBody() == _mainBody;
}

// An empty override replaces the sprite's usual following. The elapsed time goes back to 0 so that
// the full crumbling time lies ahead.
void DestructiblePile::startCrumbling()
{
	// The picture stays put while the body may still be pushed about.
	if (_sprite)
		_sprite->followOverride = [](float) {};
	if (_landingSound)
		_landingSound->start();
	restart(_landingDust);
	if (_loopSound)
		_loopSound->start();
	_elapsed = 0.0f;
	_state = State::Crumbling;
	restart(_dust);
}

void DestructiblePile::collapse()
{
	if (_sprite)
	{
		// Hide runs only after the half-second fade has finished.
		engine::Action* fade = engine::Sequence::createWithTwoActions(engine::FadeOut::create(0.5f),
		                                                              engine::Hide::create());
		fade->setTag(kFadeTag);
		_sprite->runAction(fade);
	}
	if (_destroySound)
		_destroySound->start();
	restart(_destroyDust);
	setDestroyed();
}

void DestructiblePile::fixedUpdate(float step)
{
	if (_state == State::Whole && _mainBody)
	{
		// Either fixture of a contact may be the player's, so both are tried.
		for (b2ContactEdge* edge = _mainBody->GetContactList(); edge; edge = edge->next)
		{
			b2Contact* contact = edge->contact;
			if (isPlayerStandingOn(contact->GetFixtureA()) || isPlayerStandingOn(contact->GetFixtureB()))
				startCrumbling();
		}
	}
	else if (_state == State::Crumbling)
	{
		// With the default 2 s and steps of 0.02 s, the collapse comes after about 100 steps.
		_elapsed += step;
		if (_elapsed >= _destructingTime)
			collapse();
	}
}

ObjectState* DestructiblePile::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool DestructiblePile::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	// A record without a usable number counts as 0 and resets the pile, whereas a null record
	// leaves it untouched.
	const int saved = value.isObject() && value["State"].isInt() ? value["State"].asInt() : 0;
	if (saved == 0)
	{
		reset();
	}
	else if (saved == 2)
	{
		if (_sprite)
			_sprite->setVisible(false);
		setDestroyed();
	}
	else if (saved == 1)
	{
		// The crumbling goes on from the time it had.
		_state = State::Crumbling;
	}
	return true;
}
