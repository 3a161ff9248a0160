/*
 * Holds the player at the captor's grab point, easing the body there step by step, and waits for
 * two commands. Eating bursts blood and takes the head off the skeleton; releasing throws the body
 * away from the boss and starts the timers that end the death. Only a release leads to
 * finishDeath(), and _released then stops the pull toward the hand.
 */
#include "player/states/deaths/PlayerBossPrincessGrabStateController.h"

#include "app/services/Logger.h"
#include "platform/skeleton/Slot.h"
#include "player/Player.h"
#include "player/PlayerCaptor.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
b2Body* grabbedMainBodyOf(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}

constexpr float kThrowImpulse = 100.0f;
// In radians per second, about one and a half turns each second.
constexpr float kThrowSpin = 9.42f;
constexpr float kThrowGravityScale = 5.0f;
} // namespace

PlayerBossPrincessGrabStateController::PlayerBossPrincessGrabStateController(WorldObject* boss)
	: PlayerDeathStateController(PlayerDeathKind::BossPrincessGrab), _boss(boss)
{
}

void PlayerBossPrincessGrabStateController::enter()
{
	if (auto* captor = dynamic_cast<PlayerCaptor*>(_boss))
		captor->onPlayerGrabbed(_player);
	else
		Logger::getInstance()->log("Player: the princess that grabs the player cannot hold it");
	play(PlayerAnimation::Grabbed, true);
}

void PlayerBossPrincessGrabStateController::exit()
{
	// The skeleton is used beyond this state, so a head taken off by eat() is put back on leaving.
	if (!_skeleton || !_savedHead)
		return;
	if (skeleton::Slot* head = _skeleton->findSlot("head"))
		head->setAttachment(_savedHead, _savedHeadName);
}

void PlayerBossPrincessGrabStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command)
		return;
	if (command->getId() == PlayerCommandId::PrincessEat)
		eat();
	else if (command->getId() == PlayerCommandId::PrincessRelease)
		release();
}

void PlayerBossPrincessGrabStateController::eat()
{
	bloodBurst(1.0f);
	if (skeleton::Slot* head = _skeleton ? _skeleton->findSlot("head") : nullptr)
	{
		// Kept once: a second bite must not lose the head for good.
		if (!_savedHead)
		{
			_savedHead = head->getAttachment();
			_savedHeadName = head->getAttachmentName();
		}
		head->setAttachment(nullptr, "");
	}
	if (_player)
		_player->fireHook(Player::onEatenByPrincess);
}

void PlayerBossPrincessGrabStateController::release()
{
	// A repeated release must not throw the body again or schedule the ending twice.
	if (_released)
		return;
	b2Body* bossBody = grabbedMainBodyOf(_boss);
	if (_mainBody)
	{
		// A player 3 to the right of and 4 above the boss gets the direction (0.6, 0.8) and so an
		// impulse of (60, 80). Without a boss body the direction is zero and only spin and gravity
		// act.
		b2Vec2 direction = bossBody ? _mainBody->GetPosition() - bossBody->GetPosition() : b2Vec2(0.0f, 0.0f);
		if (direction.Length() >= 1.1920929e-07f)
			direction.Normalize();
		// Comes before the spin is set, because changing this flag resets the angular velocity in
		// Box2D.
		_mainBody->SetFixedRotation(false);
		_mainBody->SetGravityScale(kThrowGravityScale);
		_mainBody->ApplyLinearImpulse(kThrowImpulse * direction, _mainBody->GetWorldCenter(), true);
		_mainBody->SetAwake(true);
		_mainBody->SetAngularVelocity(kThrowSpin);
	}
	_released = true;
	bloodBurst(0.5f);
	schedule(2.0f, [this]() { bloodBurst(0.5f); });
	schedule(4.0f, [this]() { finishDeath(); });
}

void PlayerBossPrincessGrabStateController::step(float)
{
	if (_released)
		return;
	b2Transform hand;
	auto* captor = dynamic_cast<PlayerCaptor*>(_boss);
	if (captor && captor->getGrabPoint(hand))
		followTarget(hand.p, std::atan2(hand.q.s, hand.q.c), _rotating, _moving);
}
