/*
 * Blows ashes to one side, fades the skeleton and lets the body slide that way. The ending runs as
 * a sequence of acts on the player: after 0.2 seconds the player is disabled and removed from the
 * entity manager, and 3 seconds later the death is reported. The acts can outlast this state, so
 * they check its alive token first.
 */
#include "player/states/deaths/PlayerDarkWaveDeathAshesStateController.h"

#include "engine/actions/ActionInterval.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

namespace
{
constexpr float kFadeTime = 0.2f;
constexpr float kReportDelay = 3.0f;
constexpr float kSlideSpeed = 4.0f;
} // namespace

PlayerDarkWaveDeathAshesStateController::PlayerDarkWaveDeathAshesStateController(int side)
	: PlayerDeathStateController(PlayerDeathKind::DarkWaveAshes), _side(side)
{
}

void PlayerDarkWaveDeathAshesStateController::enter()
{
	ashBurst(_side);
	// Compared with the old facing, so this has to run before facing is set to _side below.
	play(_side == getFacing() ? PlayerAnimation::Fall : PlayerAnimation::FallBack, false);
	if (_skeleton)
		_skeleton->runAction(engine::FadeOut::create(kFadeTime));
	// The player leaves the entity manager on the way, so its own steps stop: the rest runs on
	// its acts, which do nothing once this state is gone.
	if (_player)
	{
		// A weak pointer, so that waiting acts do not keep the token alive themselves.
		std::weak_ptr<bool> alive = aliveToken();
		Player* player = _player;
		b2Body* body = _mainBody;
		_player->runAct(new SequenceAct({
		    new DelayAct(kFadeTime),
		    new SimpleAct([alive, player, body]() {
			    if (alive.expired() || !*alive.lock())
				    return;
			    player->enabled = false;
			    if (EntityManager* manager = EntityManager::peekInstance())
				    manager->remove(player);
			    if (body)
				    body->SetEnabled(false);
		    }),
		    new DelayAct(kReportDelay),
		    new SimpleAct([this, alive]() {
			    // finishDeath() is called through this, so the token is checked again after the
			    // long delay.
			    if (!alive.expired() && *alive.lock())
				    finishDeath();
		    }),
		}));
	}
	if (_movement)
	{
		// step() drives the body the way it faces, so this sets the direction of the slide.
		_movement->facing = _side;
		_movement->moveSpeed = kSlideSpeed;
	}
}

void PlayerDarkWaveDeathAshesStateController::exit() {}

void PlayerDarkWaveDeathAshesStateController::handleCommand(PlayerStateCommand*) {}

void PlayerDarkWaveDeathAshesStateController::step(float dt)
{
	alignToGravity(dt);
	driveForward();
	updateMovement(dt);
}
