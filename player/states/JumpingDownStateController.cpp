/*
 * Plays the jump-down animation and, on its down event, decides between dropping and standing up.
 * A drop registers the body's first fixture with the one-sided platform underfoot and then starts
 * the fall. Without a skeleton no event arrives, so update makes the decision itself.
 */
#include "player/states/JumpingDownStateController.h"

#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "platform/skeleton/Event.h"
#include "world/contacts/ContactFixtures.h"
#include "world/contacts/OneSidePlatformInfo.h"
#include "world/contacts/OneSidePlatformObjectContactManager.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

void JumpingDownStateController::enter()
{
	play(PlayerAnimation::JumpDown, false);
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event && event->getName() == PlayerAnimationEvent::down)
				onDown();
		});
}

void JumpingDownStateController::exit()
{
	// The listener captures this state by raw pointer, so it must not outlast the state.
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

void JumpingDownStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	if (!_skeleton)
		onDown();
}

void JumpingDownStateController::onDown()
{
	if (!_player)
		return;
	b2Fixture* ground = _movement ? _movement->groundFixture : nullptr;
	auto* owner = dynamic_cast<BaseWorldObject*>(ground ? ContactFixtures::ownerOf(ground) : nullptr);
	// No ground, no matching owner or an ordinary floor gives null here, and the player then
	// simply stands again.
	OneSidePlatformInfo* platform = owner && owner->isOneSidePlatformFixture(ground) ? owner->getOneSidePlatform(ground)
	                                                                                  : nullptr;
	if (platform && _mainBody && _mainBody->GetFixtureList())
	{
		OneSidePlatformObjectContactManager::registerContactObject(platform, _mainBody->GetFixtureList());
		_player->startFalling();
	}
	else
		_player->stand();
}
