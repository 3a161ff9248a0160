/*
 * Runs the crook slam in the same way as the fist blow, with the crook body as the weapon. Its
 * window also opens and closes on the animation's events, but the closing event adds the ground
 * burst. Completion returns the priest to standing, and until then events go to the damage rule
 * alone.
 */
#include "creatures/priest/PriestAttackDistanceStateController.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestDamageInfo.h"
#include "creatures/priest/PriestNames.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void PriestAttackDistanceStateController::enter()
{
	// A slam interrupted before its end event never closed the window, and this same object serves
	// the next slam.
	attackWindow = false;
	play(PriestAnimation::AttackDistance, false);
	Priest* priest = owner;
	onCompleteOf(PriestAnimation::AttackDistance, [priest] { priest->setStandingState(); });
	onEvent([this](const std::string& name) {
		if (name == PriestAnimation::AttackStartEvent)
		{
			// The window has to be open before the crook's present touches are struck, or they
			// would yield no damage.
			attackWindow = true;
			// The crook may rest on the hero since before the blow: that touch began harmless, and a
			// touch deals its damage when it begins.
			DamageDamageableContactManager::strikeWhatItTouches(owner->getCrookBody());
		}
		else if (name == PriestAnimation::AttackEndEvent)
		{
			attackWindow = false;
			// The burst marks the end of the swing, so a slam cut short before this event raises
			// none.
			owner->emitGroundHit();
		}
	});
	faceMovement();
}

void PriestAttackDistanceStateController::exit()
{
	defaultExit();
}

void PriestAttackDistanceStateController::update(float dt)
{
	defaultUpdate(dt);
}

void PriestAttackDistanceStateController::handleEvent(int event, void* argument)
{
	handleDamage(event, argument);
}

DamageInfo* PriestAttackDistanceStateController::getDamageInfo(DamageItem* item)
{
	if (!attackWindow || !item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* fixture = static_cast<DamageFixtureItem*>(item)->damagingFixture;
	b2Body* weapon = owner->getCrookBody();
	// A touch by another of the priest's bodies, the arm for instance, gives null here. A match
	// creates a new PriestDamageInfo for the caller.
	return fixture && weapon && fixture->GetBody() == weapon ? new PriestDamageInfo() : nullptr;
}
