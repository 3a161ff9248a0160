/*
 * Runs one attack from a single play of the Attack animation, whose named events open and close
 * the tentacle windows and the airborne spell. The flags they set are read elsewhere:
 * getDamageInfo deals damage only from the tentacle whose window is open, and handleEvent drops
 * blows while airborne. Move orders steer the body meanwhile, and the end of the animation hands
 * over to Wait.
 */
#include "creatures/flymonster/FlyMonsterAttackStateController.h"

#include "creatures/flymonster/FlyMonster.h"
#include "creatures/flymonster/FlyMonsterDamageInfo.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_fixture.h>

void FlyMonsterAttackStateController::enter()
{
	// The same object serves one attack after another, so flags left set by an attack cut short
	// are cleared here.
	tentacle1Active = false;
	tentacle2Active = false;
	airborne = false;
	if (movement)
		movement->moveSpeed = owner->walkSpeed / 2.5f;
	owner->startSound(FlyMonster::AttackLoopSound);
	play("Attack", false);
	FlyMonsterAttackStateController* self = this;
	onEvent([self](const std::string& name) { self->onSpineEvent(name); });
	FlyMonster* monster = owner;
	// The callback goes first, so the handler is already resting when Wait begins.
	onComplete([monster] {
		if (monster->attackFinishedCallback)
			monster->attackFinishedCallback();
		monster->setWaitState();
	});
	attackFacing = movement ? movement->facing : 1;
	setDirection(attackFacing);
}

void FlyMonsterAttackStateController::update(float dt)
{
	// Steering moves it toward the last ordered side; the picture keeps the attack's facing.
	gatedWalkingUpdate(dt, steering);
	if (movement)
		movement->facing = attackFacing;
}

void FlyMonsterAttackStateController::exit()
{
	// A blow can end the attack before its stop events fire, so particles, dust and the looping
	// sound are all stopped here as well.
	defaultExit();
	owner->stopTentacleParticles();
	owner->stopDust();
	owner->stopSound(FlyMonster::AttackLoopSound);
}

void FlyMonsterAttackStateController::handleEvent(int event, void* argument)
{
	if (event == FlyMonsterEvent::Damage)
	{
		if (!airborne)
			takeHit(event, argument);
	}
	else if ((event == FlyMonsterEvent::MoveLeft || event == FlyMonsterEvent::MoveRight) && movement)
	{
		// This side lasts only until the next update puts attackFacing back.
		movement->facing = event == FlyMonsterEvent::MoveLeft ? 1 : 2;
		steering = true;
	}
	else if (event == FlyMonsterEvent::Halt)
		steering = false;
}

void FlyMonsterAttackStateController::onSpineEvent(const std::string& name)
{
	if (name == "damage_tentacle1_start")
	{
		tentacle1Active = true;
		owner->setTentacleParticles(0, true);
	}
	else if (name == "damage_tentacle1_stop")
	{
		tentacle1Active = false;
		owner->setTentacleParticles(0, false);
	}
	else if (name == "damage_tentacle2_start")
	{
		tentacle2Active = true;
		owner->setTentacleParticles(1, true);
	}
	else if (name == "damage_tentacle2_stop")
	{
		tentacle2Active = false;
		owner->setTentacleParticles(1, false);
	}
	else if (name == "air_start")
	{
		owner->startDust();
		airborne = true;
	}
	else if (name == "air_stop")
	{
		owner->stopDust();
		airborne = false;
	}
}

DamageInfo* FlyMonsterAttackStateController::getDamageInfo(DamageItem* item)
{
	// The kind check is what makes the static_cast below valid.
	if (!item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	const b2Fixture* fixture = static_cast<DamageFixtureItem*>(item)->damagingFixture;
	const b2Body* from = fixture ? fixture->GetBody() : nullptr;
	// The first tentacle's window shuts the second one out.
	const b2Body* live = tentacle1Active ? owner->getDamageBody(0) : tentacle2Active ? owner->getDamageBody(1) : nullptr;
	return from && from == live ? new FlyMonsterDamageInfo() : nullptr;
}
