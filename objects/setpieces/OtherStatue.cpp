/*
 * Turns the hit of a cart into a one-time collapse of the statue. takeDamage filters the hit,
 * tells the level, lets crash free the bodies, and then knocks the holder away from the cart. A
 * second later the holder stops colliding with the ordinary world. The saved state decides whether
 * a load puts the holder's original filter back.
 */
#include "objects/setpieces/OtherStatue.h"

#include "app/services/Logger.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "media/sound/BaseSound.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

namespace
{
// Once loose, the holder only meets what shares this category.
constexpr uint16 kLooseHolderBits = 0x0010;
constexpr float kKnockImpulse = 2.0f;
constexpr float kKnockSpin = -15.0f;
} // namespace

bool OtherStatue::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_holderBody = getBodyInfo("LeftHolderBody").first;
	_holderFixture = getFixtureByName("LeftHolderFixture");
	// Copied while still untouched: detachHolder overwrites the category and mask, and load needs
	// the originals to make the statue whole.
	if (_holderFixture)
		_holderFilter = _holderFixture->GetFilterData();
	if (!_holderBody)
		Logger::getInstance()->log("OtherStatue " + getName() + " has no LeftHolderBody; carts pass it by");
	return true;
}

bool OtherStatue::createView()
{
	DefaultWorldObject::createView();
	_crashSound = createSound("STATUE_CRASH", false);
	return true;
}

int OtherStatue::getType()
{
	return ObjectType::OtherStatue;
}

void OtherStatue::takeDamage(DamageInfo* info)
{
	if (!info || !_holderBody || !_holderFixture || _state != StatueState::Intact ||
	    info->getType() != DamageType::CartDamageInfo || info->getDamage() <= 0.0f)
		return;
	if (onCrash)
		onCrash();
	// Must come before the impulses, since Box2D ignores an impulse on a body that is not dynamic.
	crash();
	b2Vec2 away(0.0f, 0.0f);
	// A unit vector from the cart to the statue. With the cart's body at (2, 1) and the statue's
	// at (5, 5), the difference (3, 4) becomes (0.6, 0.8) and the impulse (1.2, 1.6). If a fixture
	// is unknown or the positions coincide, there is practically no push, only the spin.
	if (info->damagedFixture && info->damagingFixture)
		away = info->damagedFixture->GetBody()->GetPosition() - info->damagingFixture->GetBody()->GetPosition();
	if (away.Length() >= b2_epsilon)
		away.Normalize();
	_holderBody->ApplyLinearImpulseToCenter(kKnockImpulse * away, true);
	if (_holderBody->GetType() == b2_dynamicBody)
	{
		_holderBody->SetAwake(true);
		_holderBody->ApplyAngularImpulse(kKnockSpin, true);
	}
}

void OtherStatue::crash()
{
	_state = StatueState::Crashed;
	if (_crashSound)
		_crashSound->start();
	if (_crashParticles)
		_crashParticles->emit(1.0f);
	for (const BodyInfo& body : getBodies())
		if (body.first)
			body.first->SetType(b2_dynamicBody);
	runAct(new SequenceAct({new DelayAct(1.0f), new SimpleAct([this]() { detachHolder(); })}));
}

void OtherStatue::detachHolder()
{
	// A checkpoint loaded in the meantime may have made the statue whole again.
	if (!_holderFixture || _state != StatueState::Crashed)
		return;
	// Starting from the current filter keeps its group index; only category and mask change.
	b2Filter filter = _holderFixture->GetFilterData();
	filter.categoryBits = kLooseHolderBits;
	filter.maskBits = kLooseHolderBits;
	_holderFixture->SetFilterData(filter);
}

ObjectState* OtherStatue::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool OtherStatue::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	// An integer other than 0 reads as crashed; a save without an integer State leaves the statue
	// as it is.
	_state = value["State"].asInt() == 0 ? StatueState::Intact : StatueState::Crashed;
	if (_state == StatueState::Intact && _holderFixture)
		_holderFixture->SetFilterData(_holderFilter);
	return true;
}
