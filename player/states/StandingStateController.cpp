/*
 * Runs ordinary standing, from which commands lead to walking, jumping, attacks, light, dodging
 * and the inventory. update picks edge poses and switches to the barrier or falling state, while
 * handleCommand offers each command to damage, interaction and the open inventory, in that order,
 * before acting on it. _subState ties the two together: it names the current pose, decides which
 * commands are accepted and sets the reported state type. In knife mode the edge poses and barrier
 * checks are skipped.
 */
#include "player/states/StandingStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSkinMode.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "player/inventory/PlayerInventory.h"
#include "player/states/BarrierStandingStateController.h"
#include "player/states/JumpingDownStateController.h"
#include "player/states/MovingStateController.h"
#include "player/states/PlayerGroundTests.h"
#include "player/states/light/LightPlacement.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/WorldObject.h"

namespace
{
// The "Dust" of the level's "PlayerAppearing", as the player keeps its parts.
constexpr int kStandingArrivalDust = 2;
} // namespace

void StandingStateController::enter()
{
	startIdle();
}

void StandingStateController::exit()
{
	// The ring hangs on the player, not on this controller, so without this it would stay open
	// into the next state.
	if (_player && _player->inventory && _player->inventory->isOpen())
		_player->inventory->close();
	PlayerStateController::exit();
}

bool StandingStateController::handleInventory(Player* player, PlayerStateCommand* command)
{
	PlayerInventory* ring = player ? player->inventory : nullptr;
	if (!ring || !ring->isOpen() || !command)
		return false;
	// The argument is fetched before the command is known, and a move command carries a float
	// here. It is dereferenced as an int only in the three slot cases, each after a null check.
	const int* slot = static_cast<const int*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
	switch (command->getId())
	{
	case PlayerCommandId::PointInventoryItem:
		if (slot)
			ring->highlightSlot(*slot, SelectByMouse);
		break;
	case PlayerCommandId::HighlightInventoryItem:
		if (slot)
			ring->highlightSlot(*slot, SelectByKeys);
		break;
	case PlayerCommandId::CloseInventory:
		ring->close();
		break;
	case PlayerCommandId::ChooseInventoryItem:
		if (slot)
			ring->chooseSlot(*slot);
		break;
	default:
		break;
	}
	// An open ring also swallows commands it has no case for: MoveLeft, for example, does nothing
	// and still returns true, so the caller stops there.
	return true;
}

bool StandingStateController::knifeMode() const
{
	return _player && _player->getSkinMode() == PlayerSkinMode::DreamKnife;
}

// The common way back from edge, look and shadow poses. Knife mode plays its own stance and
// returns before the idle hook, so the hook fires only outside that mode.
void StandingStateController::startIdle()
{
	_subState = SubState::Idle;
	if (knifeMode())
	{
		play(PlayerAnimation::StandKnife, true);
		return;
	}
	if (_player)
		_player->fireHook(Player::onStandIdle);
	play(PlayerAnimation::Stand1, true);
}

void StandingStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_movement || !_player)
		return;
	// In knife mode ledges do not change the pose, and walls or grabbable objects do not lead to
	// the barrier state; the ground check below still applies.
	if (!knifeMode())
	{
		updateEdgePose();
		checkBarrier();
	}
	if (PlayerGroundTests::groundLost(*_movement))
		_player->startFalling();
}

// Relies on update having checked _movement. A ledge ahead wins over one behind, and either
// replaces a look or the hidden pose.
void StandingStateController::updateEdgePose()
{
	const int facing = _movement->facing;
	if (facing != 1 && facing != 2)
		return;
	if (PlayerGroundTests::edge(*_movement, facing))
	{
		if (_subState != SubState::OnEdgeForward)
		{
			_subState = SubState::OnEdgeForward;
			play(PlayerAnimation::StandOnEdgeForward, true);
		}
		return;
	}
	if (PlayerGroundTests::edge(*_movement, PlayerGroundTests::opposite(facing)))
	{
		if (_subState != SubState::OnEdgeBack)
		{
			_subState = SubState::OnEdgeBack;
			play(PlayerAnimation::StandOnEdgeBack, true);
		}
		return;
	}
	// Once no edge is left, an edge pose falls back to idle, while looks and hiding stay until
	// their own stop command.
	if (_subState != SubState::Idle && _subState != SubState::LookingUp && _subState != SubState::LookingDown &&
	    _subState != SubState::Hidden)
		startIdle();
}

// Also relies on the pointer checks in update. An object counts as a barrier only if
// grabbableAhead finds a fixture that accepts the grab; a wall on the facing side is enough by
// itself.
void StandingStateController::checkBarrier()
{
	const int facing = _movement->facing;
	if (facing != 1 && facing != 2)
		return;
	setDirection(facing);
	const bool wall = facing == 1 ? _movement->hitLeft : _movement->hitRight;
	if (wall || PlayerGroundTests::grabbableAhead(*_movement))
		_player->setState(new BarrierStandingStateController());
}

// A look up or down takes over from whatever the player was watching. The head turn restarts only
// if there was such a target.
void StandingStateController::dropLookTarget()
{
	if (_player && _player->getLookTarget())
	{
		_player->setLookTarget(nullptr);
		_player->restartHeadTurn();
	}
}

void StandingStateController::handleCommand(PlayerStateCommand* command)
{
	// Damage comes first, so an open ring cannot swallow it.
	if (handleDamage(command))
		return;
	// During a look up or down the interaction handler is not asked; the command goes on to the
	// inventory and then to the switch.
	if (_subState != SubState::LookingUp && _subState != SubState::LookingDown && handleInteraction(command))
		return;
	if (handleInventory(_player, command))
		return;
	if (!_player || !command)
		return;
	auto* simple = static_cast<SimplePlayerStateCommand*>(command);
	switch (command->getId())
	{
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		const int direction = command->getId() == PlayerCommandId::MoveLeft ? 1 : 2;
		// The strength is optional: null walks at 1.0.
		const float* strength = static_cast<const float*>(simple->getArgument());
		const bool wall = _movement && (direction == 1 ? _movement->hitLeft : _movement->hitRight);
		if (wall)
		{
			// Facing is turned before the switch, so the barrier state starts towards the wall the
			// key pointed at, even if the player faced the other way.
			if (_movement)
				_movement->facing = direction;
			setDirection(direction);
			_player->setState(new BarrierStandingStateController());
		}
		else
			_player->setState(new MovingStateController(strength ? *strength : 1.0f, direction));
		break;
	}
	case PlayerCommandId::Jump:
		// Jumping up needs headroom, and a missing movement counts as enough. Edge poses accept no
		// jump. From LookingDown the same key drops the player through the floor instead, but only
		// when the fixture underfoot is a one-sided platform; on other ground nothing happens.
		if ((_subState == SubState::Idle || _subState == SubState::LookingUp || _subState == SubState::Hidden) &&
		    (!_movement || PlayerGroundTests::jumpHeadroom(*_movement)))
			_player->startJump();
		else if (_subState == SubState::LookingDown && _movement && _movement->groundFixture)
		{
			WorldObject* owner = ContactFixtures::ownerOf(_movement->groundFixture);
			if (owner && owner->isOneSidePlatformFixture(_movement->groundFixture))
				_player->setState(new JumpingDownStateController());
		}
		break;
	case PlayerCommandId::Action:
		_player->doAction();
		break;
	case PlayerCommandId::LookUp:
		if (_subState == SubState::Idle)
		{
			_subState = SubState::LookingUp;
			play(PlayerAnimation::LookUp, true);
			dropLookTarget();
		}
		break;
	case PlayerCommandId::LookDown:
		if (_subState == SubState::Idle)
		{
			_subState = SubState::LookingDown;
			play(PlayerAnimation::LookDown, true);
			dropLookTarget();
		}
		break;
	case PlayerCommandId::StopLookUp:
		if (_subState == SubState::LookingUp)
			startIdle();
		break;
	case PlayerCommandId::StopLookDown:
		if (_subState == SubState::LookingDown)
			startIdle();
		break;
	case PlayerCommandId::OpenInventory:
		// Opening the ring first ends a look, an edge pose or hiding. At a ledge, the next update
		// outside knife mode brings the edge pose back.
		if (_subState != SubState::Idle)
			startIdle();
		if (_player->inventory)
			_player->inventory->open();
		break;
	case PlayerCommandId::StrongAttack:
	case PlayerCommandId::WeakAttack:
		// Attacks, like the light below, start only from Idle or Hidden; in a look or edge pose
		// the command does nothing.
		if (_subState == SubState::Idle || _subState == SubState::Hidden)
			_player->startAttack(command->getId());
		break;
	case PlayerCommandId::Light:
		if (_subState == SubState::Idle || _subState == SubState::Hidden)
			_player->raiseLight();
		break;
	case PlayerCommandId::EnterShadow:
		// Hiding is accepted from every other pose, and a repeated command does not play the
		// animation again.
		if (_subState != SubState::Hidden)
		{
			_subState = SubState::Hidden;
			play(PlayerAnimation::Hide, true);
		}
		break;
	case PlayerCommandId::LeaveShadow:
		if (_subState == SubState::Hidden)
			startIdle();
		break;
	case PlayerCommandId::DodgeBack:
		_player->startDodgeBack();
		break;
	case PlayerCommandId::LightDustBurst:
		// Out of the light, his short landing is over before the arrival's script raises the
		// dust: he raises it standing where he came out.
		LightPlacement::restart(_player->getAppearingPart(kStandingArrivalDust));
		break;
	default:
		break;
	}
}

PlayerStateTypeId StandingStateController::getStateType()
{
	switch (_subState)
	{
	case SubState::LookingUp:
		return PlayerStateTypeId::LookingUp;
	case SubState::LookingDown:
		return PlayerStateTypeId::LookingDown;
	case SubState::Hidden:
		return PlayerStateTypeId::HiddenInShadow;
	// Idle, None and both edge poses report Standing.
	default:
		return PlayerStateTypeId::Standing;
	}
}
