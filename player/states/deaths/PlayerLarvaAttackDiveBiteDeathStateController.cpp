/*
 * Holds the player at a fixed point of the larva's head until the larva bites. Entry registers a
 * bite callback and records where the body sits relative to the head; each step puts the body back
 * there. The bite shrinks the skeleton away, bursts the parts and reports the death 2.5 seconds
 * later.
 */
#include "player/states/deaths/PlayerLarvaAttackDiveBiteDeathStateController.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "player/PlayerCaptor.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>

PlayerLarvaAttackDiveBiteDeathStateController::PlayerLarvaAttackDiveBiteDeathStateController(WorldObject* larva)
	: PlayerDeathStateController(PlayerDeathKind::LarvaBite), _larva(larva)
{
}

b2Body* PlayerLarvaAttackDiveBiteDeathStateController::headBody() const
{
	if (!_larva)
		return nullptr;
	auto* captor = dynamic_cast<PlayerCaptor*>(_larva);
	// Facing 2 selects the right head and any other value the left, which is also the choice for a
	// larva that is no captor.
	const int facing = captor ? captor->getCaptorFacing() : 1;
	return _larva->getBodyByTypeName(facing == 2 ? "LarvaHeadRight" : "LarvaHeadLeft");
}

void PlayerLarvaAttackDiveBiteDeathStateController::enter()
{
	if (auto* captor = dynamic_cast<PlayerCaptor*>(_larva))
		captor->setBiteCallback([this]() { onBite(); });
	else
		Logger::getInstance()->log("Player: the larva that bites the player cannot hold it");
	// Kept in the head's local frame, so the grip point turns with the head.
	if (b2Body* head = headBody())
		if (_mainBody)
			_offset = head->GetLocalPoint(_mainBody->GetPosition());
	play(PlayerAnimation::FallBack, false);
}

void PlayerLarvaAttackDiveBiteDeathStateController::onBite()
{
	if (_skeleton)
		_skeleton->runAction(engine::ScaleTo::create(0.1f, 0.0f));
	partsBurst(1.0f);
	schedule(2.5f, [this]() { finishDeath(); });
}

void PlayerLarvaAttackDiveBiteDeathStateController::exit()
{
	// The callback captures this controller, so the larva must let go of it here.
	if (auto* captor = dynamic_cast<PlayerCaptor*>(_larva))
		captor->setBiteCallback(nullptr);
}

void PlayerLarvaAttackDiveBiteDeathStateController::handleCommand(PlayerStateCommand*) {}

void PlayerLarvaAttackDiveBiteDeathStateController::step(float dt)
{
	alignToGravity(dt);
	b2Body* head = headBody();
	if (head && _mainBody)
		_mainBody->SetTransform(head->GetWorldPoint(_offset), _mainBody->GetAngle());
}
