/*
 * Runs the three-swing attack from animation events: arm 1 start events count the swings, and the
 * count picks each ground effect and the kind of damage. A blow lands only while the touching
 * arm's window is open, and the end of the animation returns the monster to waiting.
 */
#include "creatures/armormonster/ArmorMonsterAttackStateController.h"

#include "creatures/armormonster/ArmorMonster.h"
#include "creatures/armormonster/ArmorMonsterSmashDamageInfo.h"
#include "creatures/armormonster/ArmorMonsterThrowDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void ArmorMonsterAttackStateController::enter()
{
	// The state object is reused, so windows and count left by an interrupted attack must be
	// cleared.
	arm1Active = false;
	arm2Active = false;
	swingCount = 0;
	play("Attack", false);
	ArmorMonsterAttackStateController* self = this;
	onEvent([self](const std::string& name) { self->onSpineEvent(name); });
	ArmorMonster* monster = owner;
	onComplete([monster] { monster->setWaitState(); });
	faceMovement();
}

void ArmorMonsterAttackStateController::onSpineEvent(const std::string& name)
{
	if (name == "damage_arm1_start")
	{
		arm1Active = true;
		// Only arm 1 counts swings: its second start is the scratch, while ground hits during
		// swings 1 and 3 are weak and strong.
		if (++swingCount == 2)
		{
			owner->emitGroundScratch();
			owner->startSound(ArmorMonster::GroundScratchSound);
			if (owner->groundScratchCallback)
				owner->groundScratchCallback();
		}
	}
	else if (name == "damage_arm1_stop")
		arm1Active = false;
	else if (name == "damage_arm2_start")
		arm2Active = true;
	else if (name == "damage_arm2_stop")
		arm2Active = false;
	else if (name == "hit_ground")
	{
		if (swingCount == 1)
		{
			owner->emitWeakGroundHit();
			owner->startSound(ArmorMonster::GroundHitWeakSound);
			if (owner->weakGroundHitCallback)
				owner->weakGroundHitCallback();
		}
		else if (swingCount == 3)
		{
			owner->emitStrongGroundHit();
			owner->startSound(ArmorMonster::GroundHitStrongSound);
			if (owner->strongGroundHitCallback)
				owner->strongGroundHitCallback();
		}
	}
}

DamageInfo* ArmorMonsterAttackStateController::getDamageInfo(DamageItem* item)
{
	if (!item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	const b2Fixture* fixture = static_cast<DamageFixtureItem*>(item)->damagingFixture;
	const b2Body* arm = fixture ? fixture->GetBody() : nullptr;
	// The fixture's body must be an arm whose own window is open; arm 1 does no harm during arm
	// 2's window alone.
	const bool open = arm && ((arm1Active && arm == owner->getArmBody(0)) || (arm2Active && arm == owner->getArmBody(1)));
	if (!open)
		return nullptr;
	// Swings 1 and 3 smash; any other count throws, with this body as the source.
	if (swingCount == 1 || swingCount == 3)
		return new ArmorMonsterSmashDamageInfo();
	return new ArmorMonsterThrowDamageInfo(body);
}
