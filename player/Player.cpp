#include "player/Player.h"

#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommandsPool.h"
#include "player/PlayerStateController.h"
#include "player/SimplePlayerStateCommand.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/ObjectType.h"

Player::Player()
	: _commandPool(std::make_unique<PlayerStateCommandsPool>())
{
	// Room for a few replacements per step, so setState does not allocate in the step.
	_replacedStates.reserve(4);
}

Player::~Player()
{
	deleteReplacedStates();
	_currentState.reset();
}

int Player::getType()
{
	return ObjectType::Player;
}

void Player::fixedUpdate(float dt)
{
	if (_currentState)
		_currentState->update(dt);
	deleteReplacedStates();
}

void Player::setState(PlayerStateController* state)
{
	if (_currentState)
	{
		_currentState->exit();
		_replacedStates.push_back(std::move(_currentState));
	}
	_currentState.reset(state);
	if (state)
	{
		state->attach(this, getMainBody(), _movement, nullptr);
		state->enter();
	}
}

void Player::sendCommand(int id, void* argument)
{
	if (!_currentState)
		return;
	if (jumpLock && (id == PlayerCommandId::Jump || id == PlayerCommandId::StopJump))
		return;
	SimplePlayerStateCommand* command = _commandPool->getCommand(id);
	command->setArgument(argument);
	_currentState->handleCommand(command);
}

void Player::stopJump()
{
	sendCommand(PlayerCommandId::StopJump, nullptr);
}

int Player::getFacing() const
{
	return _movement ? _movement->facing : 1;
}

PlayerStateTypeId Player::getStateType() const
{
	return _currentState ? _currentState->getStateType() : PlayerStateTypeId::Other;
}

void Player::setLookTarget(PlayerViewPoint* target)
{
	if (target == _lookTarget)
		return;
	if (_lookTarget && target && target->getOrder() < _lookTarget->getOrder())
		return;
	_lookTarget = target;
}

void Player::deleteReplacedStates()
{
	// In the order they were replaced.
	for (std::unique_ptr<PlayerStateController>& state : _replacedStates)
		state.reset();
	_replacedStates.clear();
}
