/*
 * Runs one double swing: entering plays the attack animation once, its named events open and close
 * a damage window per arm, and its completion hands over to standing. Meanwhile getDamageInfo
 * answers a damage query with a new info if the dealing fixture sits on a weapon body whose own
 * window is open, so a weapon touching the player between windows does no harm.
 */
#include "creatures/headless/HeadlessAttackStateController.h"

#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessDamageInfo.h"
#include "media/sound/SoundIds.h"
#include "world/damage/DamageFixtureItem.h"

#include <box2d/b2_fixture.h>

void HeadlessAttackStateController::update(float dt)
{
	defaultUpdate(dt);
}

void HeadlessAttackStateController::enter()
{
	owner->startSound(SoundId::HEADLESS_START_ATTACK);
	play("Attack", false);
	onEvent([this](const std::string& name) {
		if (name == "attack_left_start")
		{
			owner->startSound(SoundId::HEADLESS_ATTACK);
			leftWindowOpen = true;
		}
		else if (name == "attack_left_end")
			leftWindowOpen = false;
		else if (name == "attack_right_start")
		{
			owner->startSound(SoundId::HEADLESS_ATTACK);
			rightWindowOpen = true;
		}
		else if (name == "attack_right_end")
			rightWindowOpen = false;
	});
	onCompleteOf("Attack", [this] { owner->setStandingState(); });
}

void HeadlessAttackStateController::exit()
{
	defaultExit();
}

void HeadlessAttackStateController::handleEvent(int event, void* argument)
{
	handleCommonEvent(event, argument);
}

DamageInfo* HeadlessAttackStateController::getDamageInfo(DamageItem* item)
{
	if (!item || item->getKind() != DamageFixtureItem::kKind)
		return nullptr;
	b2Fixture* fixture = static_cast<DamageFixtureItem*>(item)->damagingFixture;
	b2Body* dealer = fixture ? fixture->GetBody() : nullptr;
	if (!dealer)
		return nullptr;
	// The body and its own flag must both match: with just the left window open, a fixture on the
	// right damage body yields nullptr.
	const bool left = dealer == owner->getLeftDamageBody() && leftWindowOpen;
	const bool right = dealer == owner->getRightDamageBody() && rightWindowOpen;
	return left || right ? new HeadlessDamageInfo() : nullptr;
}
