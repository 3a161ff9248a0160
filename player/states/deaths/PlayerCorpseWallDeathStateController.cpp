/*
 * Hands the player to the wall and then eases the body onto the bone transform the wall supplies.
 * A Crush command bursts blood and parts, fades the skeleton and reports the death 2.5 seconds
 * later; the body keeps following the bone meanwhile. A wall that is not a PlayerEater moves
 * nothing.
 */
#include "player/states/deaths/PlayerCorpseWallDeathStateController.h"

#include "engine/actions/ActionInterval.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/contracts/PlayerEater.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/WorldObject.h"

#include <cmath>

PlayerCorpseWallDeathStateController::PlayerCorpseWallDeathStateController(WorldObject* wall)
	: PlayerDeathStateController(PlayerDeathKind::CorpseWall), _wall(wall)
{
}

void PlayerCorpseWallDeathStateController::enter()
{
	play(PlayerAnimation::Grabbed, true);
	if (auto* wall = dynamic_cast<PlayerEater*>(_wall))
		wall->startEatingPlayer(_player);
}

void PlayerCorpseWallDeathStateController::exit()
{
	// Cleared so that the override does not carry over into the next state.
	if (_skeleton)
		_skeleton->followOverride = nullptr;
}

void PlayerCorpseWallDeathStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || command->getId() != PlayerCommandId::Crush)
		return;
	schedule(2.5f, [this]() { finishDeath(); });
	bloodBurst(1.0f);
	partsBurst(1.0f);
	if (_skeleton)
		_skeleton->runAction(engine::FadeOut::create(0.2f));
}

void PlayerCorpseWallDeathStateController::step(float)
{
	auto* wall = dynamic_cast<PlayerEater*>(_wall);
	if (!wall)
		return;
	const b2Transform target = wall->getPlayerBoneTransform();
	// The bone's angle is a quarter turn ahead of the body's: a bone at 1.57 radians puts the body
	// at 0.
	const float angle = std::atan2(target.q.s, target.q.c) - 1.5707963f;
	followTarget(target.p, angle, _rotating, _moving);
}
