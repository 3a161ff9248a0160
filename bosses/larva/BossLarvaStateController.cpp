/*
 * Gives the larva's states their shared machinery: stepping the movement, turning the skeleton,
 * listening to the animation and judging hits. Once wired, a state plays its animation in enter,
 * and the animation's events and end come back through onEvent and onComplete. Damage arrives as
 * code 0 and goes through handleCommonEvent, which passes player attacks to strike and lets
 * crossing rays on the head start the stun. Other codes are refused here, for derived states to
 * answer.
 */
#include "bosses/larva/BossLarvaStateController.h"

#include "app/helpers/GeometryHelpers.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaDamageInfo.h"
#include "bosses/larva/BossLarvaSmashDamageInfo.h"
#include "bosses/larva/states/BossLarvaLightStanEnterStateController.h"
#include "bosses/larva/states/BossLarvaTakeDamageStateController.h"
#include "creatures/common/CreatureDamage.h"
#include "platform/skeleton/Event.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
// Both ids are compared with getStateId(), so they have to match what those states return.
constexpr int kLightRelease = 13;
constexpr int kLightStan = 11;
} // namespace

// The movement and the skeleton are checked for null before use; the owner is not, so it has to be
// set.
void BossLarvaStateController::wire(BossLarva* owner, BodyMovementController* movement, b2Body* mainBody,
                                    SkeletonAnimationBody* skeleton)
{
	_owner = owner;
	_movement = movement;
	_mainBody = mainBody;
	_skeleton = skeleton;
}

void BossLarvaStateController::update(float dt)
{
	alignBodyToGravity();
	if (_movement)
		_movement->update(dt);
}

void BossLarvaStateController::exit()
{
	// The listeners capture this state, so one left on the skeleton could call into it after it is
	// gone.
	clearListeners();
}

bool BossLarvaStateController::handle(int code, DamageInfo* info)
{
	return handleCommonEvent(code, info);
}

void BossLarvaStateController::alignBodyToGravity()
{
	::alignBodyToGravity(_mainBody);
}

void BossLarvaStateController::movingUpdate(float dt, bool moving)
{
	alignBodyToGravity();
	if (!_movement)
		return;
	if (moving)
	{
		// The first owner flag is the move request; the controller clears both after the step.
		_movement->ownerFlags[0] = true;
		const int facing = _owner->getFacing();
		if (facing == 1)
			_movement->horizontalInput = -1.0f;
		else if (facing == 2)
			_movement->horizontalInput = 1.0f;
	}
	// Stepped even when not moving; only the push is left out then.
	_movement->update(dt);
}

void BossLarvaStateController::setDirection(int facing)
{
	if (!_skeleton)
		return;
	// The absolute value drops the old sign: from -0.5, facing 1 gives 0.5 and facing 2 gives -0.5
	// again.
	const float scale = std::fabs(_skeleton->getScaleX());
	if (facing == 1)
		_skeleton->setScaleX(scale);
	else if (facing == 2)
		_skeleton->setScaleX(-scale);
}

void BossLarvaStateController::face()
{
	setDirection(_owner->getFacing());
}

void BossLarvaStateController::play(const char* animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void BossLarvaStateController::listenToBoth()
{
	listenToComplete();
	listenToEvents();
}

void BossLarvaStateController::listenToComplete()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
}

void BossLarvaStateController::listenToEvents()
{
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onEvent(event->getName());
		});
}

void BossLarvaStateController::clearListeners()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

DamageInfo* BossLarvaStateController::plainDamage() const
{
	return new BossLarvaDamageInfo();
}

b2Body* BossLarvaStateController::touchingBody(DamageItem* item)
{
	// The kind is tested first because static_cast itself checks nothing; another kind of item
	// ends up as null.
	auto* touch = item && item->getKind() == DamageFixtureItem::kKind ? static_cast<DamageFixtureItem*>(item) : nullptr;
	return touch && touch->damagingFixture ? touch->damagingFixture->GetBody() : nullptr;
}

DamageInfo* BossLarvaStateController::smashDamage(DamageItem* item, bool windowOpen) const
{
	if (windowOpen && _owner->isSmashBody(touchingBody(item)))
		return new BossLarvaSmashDamageInfo();
	return plainDamage();
}

bool BossLarvaStateController::handleCommonEvent(int code, DamageInfo* info)
{
	if (code != 0)
		return false;
	// Code 0 counts as handled even when it does no damage, so a derived state stops there.
	if (!info || info->getDamage() <= 0.0f)
		return true;
	const int type = info->getType();
	if (type == DamageType::PlayerAttackDamageInfo)
	{
		strike(info);
	}
	else if (type == DamageType::CrossingRaysDamageInfo)
	{
		if (getStateId() != kLightRelease && _owner->isHeadFixture(info->damagedFixture))
		{
			_owner->startSound(BossLarva::Sound::TakeLightDamage);
			_owner->restartHeadSmoke();
			_owner->setState(new BossLarvaLightStanEnterStateController());
		}
	}
	return true;
}

void BossLarvaStateController::strike(DamageInfo* info)
{
	BossLarva* larva = _owner;
	// A hit inside the cooldown is dropped whole, without sound or blood; an accepted one restarts
	// the timer, on the heart or not.
	if (larva->getHitTimer() < larva->getHitCooldown())
		return;
	larva->setHitTimer(0.0f);
	// Blood appears at the first contact point, else at the struck body's position, else at the
	// origin.
	b2Vec2 at(0.0f, 0.0f);
	const std::vector<b2Vec2> points = info->getContactPoints();
	if (!points.empty())
		at = points.front();
	else if (info->damagedFixture)
		at = info->damagedFixture->GetBody()->GetPosition();
	const float amount = info->getDamage();
	// Life is lost only through the heart and only in state 11; elsewhere a hit gives just sound
	// and blood.
	if (larva->isHeartFixture(info->damagedFixture) && getStateId() == kLightStan)
	{
		const float life = larva->getLife();
		const float newLife = life - amount;
		const float max = larva->getMaxLife();
		CreatureDamage::reportPlayerHit(larva, info, newLife <= 0.0f);
		const float twoThirds = max * 2.0f / 3.0f;
		const float oneThird = max / 3.0f;
		// Fires when this hit crosses a third: with a maximum of 9, going from 7 to 5 passes 6.
		// Going from 7 to 2 passes both 6 and 3 but still fires once.
		if ((life > twoThirds && newLife <= twoThirds) || (life > oneThird && newLife <= oneThird))
			fire(larva->onLifeThreshold);
		auto* attack = dynamic_cast<PlayerAttackDamageInfo*>(info);
		if (newLife <= 0.0f)
		{
			fire(larva->onKilled);
			larva->setDeathState();
		}
		else if (!attack || !attack->isStrongAttack())
		{
			fire(larva->onHeartWeakHit);
		}
		else
		{
			fire(larva->onHeartStrongHit);
			larva->startSound(BossLarva::Sound::HeartShovelDamage);
			// Only locals are used from here on, as this state has just been replaced.
			larva->setState(new BossLarvaTakeDamageStateController());
			larva->emitHeartBloodAt(at.x, at.y);
		}
		larva->startSound(BossLarva::Sound::ShovelDamage);
		larva->emitBloodAt(at.x, at.y);
		// Written last, so the hooks above still read the old life from getLife().
		larva->setLife(newLife);
		return;
	}
	larva->startSound(BossLarva::Sound::ShovelDamage);
	larva->emitBloodAt(at.x, at.y);
}
