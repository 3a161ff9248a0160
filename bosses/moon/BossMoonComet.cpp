/*
 * Runs a reusable comet that is either flying (0) or finished (1). It starts finished; reset
 * readies it for a throw, and fixedUpdate watches for the ground, reports the impact and finishes
 * it. The state also decides the damage of a touch and is all that gets saved.
 */
#include "bosses/moon/BossMoonComet.h"

#include "engine/actions/ActionInterval.h"
#include "media/sound/SoundIds.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
/// The comet's plain touch: damage 1 while it flies, 0 once it burnt out.
class CometTouchDamageInfo final : public DamageInfo
{
public:
	explicit CometTouchDamageInfo(float amount) { damage = amount; }
};
} // namespace

bool BossMoonComet::init()
{
	const bool ok = DefaultWorldObject::init();
	_mainBody = getBodyInfo("MainBody").first;
	_mainFixture = getFixtureByName("MainFixture");
	AttackFixtureCheck::check(*this, {}, {"MainFixture"});
	return ok;
}

bool BossMoonComet::createView()
{
	DefaultWorldObject::createView();
	_trail = findParticles("BossCometParticles");
	_image = findSprite("Image");
	// Must follow the lookups above, since finish works on the trail and the image.
	finish();
	EntityManager::getInstance()->add(this);
	return true;
}

int BossMoonComet::getType()
{
	return ObjectType::BossMoonComet;
}

void BossMoonComet::stop()
{
	if (!_mainBody)
		return;
	// Damping is cleared as well, so it does not slow the next throw.
	_mainBody->SetLinearDamping(0.0f);
	_mainBody->SetAngularDamping(0.0f);
	if (_mainBody->GetType() != b2_staticBody)
	{
		_mainBody->SetAngularVelocity(0.0f);
		_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	}
}

void BossMoonComet::reset()
{
	_state = 0;
	if (_trail)
		_trail->resetSystem();
	if (_mainBody)
		_mainBody->SetEnabled(true);
	stop();
	if (_image)
	{
		// A fade still running from finish would go on lowering the opacity after it is set to
		// 255.
		_image->stopAllActions();
		_image->setOpacity(255);
	}
}

void BossMoonComet::finish()
{
	if (_trail)
		_trail->stopSystem();
	if (_image)
		_image->runAction(engine::FadeOut::create(0.2f));
	_state = 1;
	if (_mainBody)
		_mainBody->SetEnabled(false);
	stop();
}

void BossMoonComet::fixedUpdate(float)
{
	if (_state == 1 || !_mainBody || !_mainFixture)
		return;
	// Only the ground ends the fall; walls, lifts and the player do not.
	if (!ContactFixtures::touchesGround(_mainBody, _mainFixture))
		return;
	// Listeners run while the comet is still flying with its body on. finish follows whatever they
	// do, so a reset made inside the callback does not last. It also sets the state to 1, which
	// gives one impact per flight.
	std::function<void()> callback = onImpact;
	if (callback)
		callback();
	playSound(SoundId::BOSS_MOON_COMET_FALL, true);
	finish();
}

DamageInfo* BossMoonComet::getDamageInfo(DamageItem*)
{
	// A burnt-out comet still answers with a new object, carrying damage 0 instead of 1.
	return new CometTouchDamageInfo(_state == 0 ? 1.0f : 0.0f);
}

ObjectState* BossMoonComet::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	return new ObjectState(state, &getStateKey());
}

bool BossMoonComet::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing or unreadable State counts as 0 and readies the comet, standing still. Numbers
	// other than 0 and 1 change nothing.
	const int saved = value.isObject() && value["State"].isInt() ? value["State"].asInt() : 0;
	if (saved == 0)
		reset();
	else if (saved == 1)
		finish();
	return true;
}
