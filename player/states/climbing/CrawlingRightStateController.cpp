/*
 * Switches the player between lying still and crawling right. MoveRight starts the crawl and
 * StopMoveRight ends it, each only from the opposite state, so a repeated command doesn't restart
 * the animation. While crawling, update() feeds full rightward input into the movement.
 */
#include "player/states/climbing/CrawlingRightStateController.h"

#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSpeeds.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/movement/BodyMovementController.h"

void CrawlingRightStateController::enter()
{
	if (_movement)
	{
		_movement->facing = 2;
		if (_player)
			_movement->moveSpeed = _player->getSpeeds().crawl;
	}
	setDirection(2);
	// Must be set here: the field starts as Crawling, which would make update() push the player
	// right and MoveRight be ignored.
	_crawlState = CrawlState::Lying;
	play(PlayerAnimation::Lie, true);
}

void CrawlingRightStateController::update(float dt)
{
	alignToGravity(dt);
	if (_movement && _crawlState == CrawlState::Crawling)
		_movement->horizontalInput = 1.0f;
	updateMovement(dt);
}

void CrawlingRightStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleDamage(command) || !command)
		return;
	if (command->getId() == PlayerCommandId::MoveRight && _crawlState == CrawlState::Lying)
	{
		_crawlState = CrawlState::Crawling;
		play(PlayerAnimation::Crawl, true);
	}
	else if (command->getId() == PlayerCommandId::StopMoveRight && _crawlState == CrawlState::Crawling)
	{
		_crawlState = CrawlState::Lying;
		play(PlayerAnimation::Lie, true);
	}
}

PlayerStateTypeId CrawlingRightStateController::getStateType()
{
	return _crawlState == CrawlState::Crawling ? PlayerStateTypeId::Crawling : PlayerStateTypeId::LyingForward;
}
