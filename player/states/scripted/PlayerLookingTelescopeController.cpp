/*
 * Keeps the player looking up while the Action command switches the telescope's view on and off.
 * Damage is offered every command first.
 */
#include "player/states/scripted/PlayerLookingTelescopeController.h"

#include "player/contracts/PlayerLookout.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"

namespace
{
// The view must be back from the last look before a new one starts.
constexpr float kViewBack = 0.95f;
}

void PlayerLookingTelescopeController::enter()
{
	play(PlayerAnimation::LookUp, true);
}

void PlayerLookingTelescopeController::exit() {}

void PlayerLookingTelescopeController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}

void PlayerLookingTelescopeController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command || !_telescope || command->getId() != PlayerCommandId::Action)
		return;
	// A look starts only with the zoom back to 0.95 or more, so Action at 0.9 does nothing. It
	// stops only once the look time has reached the zoom time.
	if (!_telescope->isLooking())
	{
		if (_telescope->getViewZoom() >= kViewBack)
			_telescope->startLooking();
	}
	else if (_telescope->getLookTime() >= _telescope->getZoomTime())
		_telescope->stopLooking();
}
