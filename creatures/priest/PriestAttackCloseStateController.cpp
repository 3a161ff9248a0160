/*
 * Runs the fist blow: the animation's start and end events open and close a window, and
 * getDamageInfo yields damage only inside it and only for the arm body. When the animation
 * completes the priest goes back to standing. Events are passed to the damage rule alone, so a new
 * command cannot restart the blow.
 */
#include "creatures/priest/PriestAttackCloseStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestDamageInfo.h"
#include "creatures/priest/PriestNames.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void PriestAttackCloseStateController::enter()
{
	// This object is reused, so a window left open by a blow that was cut short must be closed
	// here.
	attackWindow = false;
	play(PriestAnimation::AttackClose, false);
	Priest* priest = owner;
	onCompleteOf(PriestAnimation::AttackClose, [priest] { priest->setStandingState(); });
	onEvent([this](const std::string& name) {
		if (name == PriestAnimation::AttackStartEvent)
		{
			// Opened before the touch check below, since getDamageInfo answers null while the
			// window is shut.
			attackWindow = true;
			// The fist may rest on the hero since before the blow: that touch began harmless, and a
			// touch deals its damage when it begins.
			DamageDamageableContactManager::strikeWhatItTouches(owner->getArmBody());
		}
		else if (name == PriestAnimation::AttackEndEvent)
		{
			attackWindow = false;
		}
	});
	faceMovement();
}

void PriestAttackCloseStateController::exit()
{
	defaultExit();
}

void PriestAttackCloseStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestAttackCloseStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}

DamageInfo* PriestAttackCloseStateController::getDamageInfo(DamageItem* item)
{
	// The kind is checked first because the static_cast below is valid only for a
	// DamageFixtureItem.
	if (!attackWindow || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* fixture = static_cast<DamageFixtureItem*>(item)->damagingFixture;
	b2Body* weapon = owner->getArmBody();
	return fixture && weapon && fixture->GetBody() == weapon ? new PriestDamageInfo() : nullptr;
}
