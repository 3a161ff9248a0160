/*
 * Strikes once with the right arm, which deals damage only from SwingRight to SwingBackRight.
 * Completion is reported through onLastAttackFinished and no next state is chosen here.
 */
#include "bosses/moon/states/BossMoonLastAttackStateController.h"

#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonHitDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void BossMoonLastAttackStateController::enter()
{
	play("LastAttack", false);
	listenToBoth();
}

void BossMoonLastAttackStateController::exit()
{
	fullExit();
}

DamageInfo* BossMoonLastAttackStateController::getDamageInfo(DamageItem* item)
{
	auto* info = new BossMoonHitDamageInfo(0.0f);
	auto* touch = item && item->getKind() == DamageFixtureItem::kKind ? static_cast<DamageFixtureItem*>(item) : nullptr;
	b2Body* part = touch && touch->damagingFixture ? touch->damagingFixture->GetBody() : nullptr;
	// During the swing a fixture of _armRight gives 1; the left arm or the body still gives 0.
	if (_rightArmActive && part && part == _armRight)
		info->damage = 1.0f;
	return info;
}

void BossMoonLastAttackStateController::onComplete()
{
	fire(_owner->onLastAttackFinished);
}

void BossMoonLastAttackStateController::onEvent(const std::string& name)
{
	if (name == "SwingRight")
	{
		_rightArmActive = true;
		playArmSound(_armRight, "BOSS_MOON_SWING_SHORT");
	}
	else if (name == "SwingBackRight")
	{
		_rightArmActive = false;
	}
	else if (name == "Hit")
	{
		// Hit only reports the blow; the damage flag stays up until SwingBackRight.
		_owner->playRightArmHitGround();
		fire(_owner->onLastAttackHit);
	}
}
