/*
 * Keeps the bomb not alive from the moment it is entered and ignores steps and events until BeBorn
 * arrives, which switches the bomb to its birth.
 */
#include "bosses/bombs/BossOtherBombNoneStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"

void BossOtherBombNoneStateController::enter()
{
	_owner->setAlive(false);
}

void BossOtherBombNoneStateController::exit() {}

void BossOtherBombNoneStateController::update(float) {}

void BossOtherBombNoneStateController::handleEvent(int event, void*)
{
	if (event == BossOtherBombEvent::BeBorn)
		_owner->switchToBirth();
}

int BossOtherBombNoneStateController::getStateId() const
{
	return BossOtherBombStateId::None;
}
