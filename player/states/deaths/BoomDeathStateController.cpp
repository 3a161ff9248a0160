/*
 * Switches the body off, fades the skeleton out within 0.1 seconds and throws parts from where the
 * body stood. No animation end is awaited: a timer reports the death after 4 seconds, and commands
 * are ignored meanwhile.
 */
#include "player/states/deaths/BoomDeathStateController.h"

#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

BoomDeathStateController::BoomDeathStateController() : PlayerDeathStateController(PlayerDeathKind::Boom) {}

void BoomDeathStateController::enter()
{
	deactivateBody();
	if (_skeleton)
		_skeleton->runAction(engine::FadeOut::create(0.1f));
	partsBurst(1.0f);
	schedule(4.0f, [this]() { finishDeath(); });
}

void BoomDeathStateController::exit() {}

void BoomDeathStateController::handleCommand(PlayerStateCommand*) {}

void BoomDeathStateController::step(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
}
