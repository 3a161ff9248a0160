/*
 * Swings the arms with the flight halted and keeps one damage flag per arm. The animation's swing
 * events set a flag, its swing-back events clear it, and getDamageInfo reads both when a touch is
 * judged.
 */
#include "bosses/moon/states/BossMoonAttackSimpleStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/BossMoonHitDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void BossMoonAttackSimpleStateController::enter()
{
	play("AttackSimple", false);
	listenToBoth();
	halt();
}

void BossMoonAttackSimpleStateController::exit()
{
	fullExit();
}

bool BossMoonAttackSimpleStateController::handle(int event)
{
	if (event != BossMoonEvent::Caught)
		return false;
	_owner->setCaughtState();
	return true;
}

DamageInfo* BossMoonAttackSimpleStateController::getDamageInfo(DamageItem* item)
{
	// A harmless touch still gets an info object, with damage 0.
	auto* info = new BossMoonHitDamageInfo(0.0f);
	auto* touch = item && item->getKind() == DamageFixtureItem::kKind ? static_cast<DamageFixtureItem*>(item) : nullptr;
	b2Body* part = touch && touch->damagingFixture ? touch->damagingFixture->GetBody() : nullptr;
	// With only the left arm swinging, a fixture of _armLeft gives 1 while the right arm or the
	// body gives 0. part is tested first, or a null part would match an arm that was not set.
	if (part && ((_leftArmActive && part == _armLeft) || (_rightArmActive && part == _armRight)))
		info->damage = 1.0f;
	return info;
}

void BossMoonAttackSimpleStateController::onComplete()
{
	fire(_owner->onSimpleAttackFinished);
	_owner->setFlyState();
}

void BossMoonAttackSimpleStateController::onEvent(const std::string& name)
{
	if (name == "SwingLeft")
	{
		_leftArmActive = true;
		playArmSound(_armLeft, "BOSS_MOON_SWING_SHORT");
	}
	else if (name == "SwingRight")
	{
		_rightArmActive = true;
		playArmSound(_armRight, "BOSS_MOON_SWING_SHORT");
	}
	else if (name == "SwingBackLeft")
	{
		_leftArmActive = false;
	}
	else if (name == "SwingBackRight")
	{
		_rightArmActive = false;
	}
	else if (name == "HitGroundLeft" || name == "HitGroundRight")
	{
		fire(_owner->onGroundHit);
	}
}
