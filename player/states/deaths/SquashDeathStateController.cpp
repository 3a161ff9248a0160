/*
 * Takes the body out of play, flattens the skeleton to a fifth of its height and hides it, then
 * reports the death by timer. Steps and commands do nothing.
 */
#include "player/states/deaths/SquashDeathStateController.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
constexpr float kFlattenTime = 0.1f;
}

SquashDeathStateController::SquashDeathStateController() : PlayerDeathStateController(PlayerDeathKind::Squashed) {}

void SquashDeathStateController::enter()
{
	deactivateBody();
	bloodBurst(1.0f);
	// The squeeze takes 0.1 seconds and hiding follows, so the report at 2.1 seconds finds the
	// player already gone from view.
	if (_skeleton)
		_skeleton->runAction(engine::Sequence::create(engine::ScaleTo::create(kFlattenTime, 1.0f, 0.2f),
		                                              engine::Hide::create(), nullptr));
	// The report follows the flattening by two seconds, with or without a skeleton to flatten.
	schedule(kFlattenTime + 2.0f, [this]() { finishDeath(); });
}

void SquashDeathStateController::exit() {}

void SquashDeathStateController::handleCommand(PlayerStateCommand*) {}

void SquashDeathStateController::step(float) {}
