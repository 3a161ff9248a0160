/*
 * Shared behaviour of the player's states, working on the four borrowed pointers that attach
 * stores. The command handlers filter by id and return true even when no player is attached, so a
 * matching command still counts as consumed. The movement, facing and animation helpers do nothing
 * while the pointer they need is null.
 */
#include "player/PlayerStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/damage/PlayerDamageDispatch.h"
#include "platform/skeleton/Animation.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"

#include <cmath>

bool PlayerStateController::handleDamage(PlayerStateCommand* command)
{
	if (!command || command->getId() != PlayerCommandId::Damage)
		return false;
	if (!_player)
		return true;
	// The id check above is what justifies both casts: the argument is an untyped pointer, so a
	// Damage command has to be a SimplePlayerStateCommand whose argument points to a DamageInfo.
	auto* info = static_cast<DamageInfo*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
	PlayerDamageDispatch::apply(*_player, info);
	return true;
}

bool PlayerStateController::handleInteraction(PlayerStateCommand* command)
{
	if (!command || command->getId() != PlayerCommandId::LookAt)
		return false;
	if (!_player)
		return true;
	// A dead player stops looking at anything.
	if (_player->getStateType() == PlayerStateTypeId::Dead)
	{
		// Only a target that is set gets cleared, so repeated commands while dead skip the setter.
		if (_player->getLookTarget())
			_player->setLookTarget(nullptr);
		return true;
	}
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	_player->setLookTarget(static_cast<PlayerViewPoint*>(simple->getArgument()));
	return true;
}

void PlayerStateController::alignToGravity(float)
{
	const PhysicsWorld* world = _mainBody ? PhysicsWorld::of(_mainBody) : nullptr;
	if (world && world->isRadialGravity())
		alignBodyToGravity(_mainBody);
}

void PlayerStateController::updateMovement(float dt)
{
	if (_movement)
		_movement->update(dt);
}

void PlayerStateController::setDirection(int direction)
{
	if (!_skeleton || (direction != 1 && direction != 2))
		return;
	// Dropping the sign first makes the result independent of the previous facing: a scale of -0.5
	// gives -0.5 for direction 1 and 0.5 for direction 2.
	const float scaleX = std::fabs(_skeleton->getScaleX());
	_skeleton->setScaleX(direction == 1 ? -scaleX : scaleX);
}

void PlayerStateController::attach(Player* player, b2Body* mainBody, BodyMovementController* movement,
                                   SkeletonAnimationBody* skeleton)
{
	_player = player;
	_mainBody = mainBody;
	_movement = movement;
	_skeleton = skeleton;
}

void PlayerStateController::play(const char* animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

bool PlayerStateController::isPlaying(const char* animation) const
{
	if (!_skeleton)
		return false;
	skeleton::TrackEntry* entry = _skeleton->getCurrent(0);
	const skeleton::Animation* current = entry ? entry->getAnimation() : nullptr;
	return current && current->getName() == animation;
}

void PlayerStateController::removeListeners()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}
