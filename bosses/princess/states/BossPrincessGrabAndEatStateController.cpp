/*
 * Runs one grab from swing to release, driven by events in a single animation. A touch by an arm
 * hands out a grab info that carries the princess; by the grab_player event grabbedPlayer must be
 * set, or she gives up and walks. If it is set, the eat and release commands go to that player at
 * their own events, and leaving the state clears it.
 */
#include "bosses/princess/states/BossPrincessGrabAndEatStateController.h"

#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "bosses/princess/BossPrincessGrabDamageInfo.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

void BossPrincessGrabAndEatStateController::enter()
{
	setDirection(facing());
	play("GrabAndEat", false);
	listenToComplete();
	listenToEvents();
}

void BossPrincessGrabAndEatStateController::exit()
{
	BossPrincessStateController::exit();
	// A grab that ended, missed or was cut short holds nobody any more.
	_owner->grabbedPlayer = nullptr;
}

void BossPrincessGrabAndEatStateController::handleEvent(int event, void* argument)
{
	if (event == BossPrincessEvent::Damage)
		handleDamage(static_cast<DamageInfo*>(argument));
}

DamageInfo* BossPrincessGrabAndEatStateController::getDamageInfo(DamageItem* item)
{
	// Only her arms hurt here: a touch by another part of her body yields no damage info.
	if (!_owner->isArmBody(touchingBody(item)))
		return nullptr;
	auto* info = new BossPrincessGrabDamageInfo(_owner);
	info->damage = 1.0f;
	return info;
}

void BossPrincessGrabAndEatStateController::onComplete()
{
	_owner->setWalkStateAsFacing();
}

void BossPrincessGrabAndEatStateController::onEvent(const std::string& name)
{
	if (name == "swing")
	{
		_owner->startSound(BossPrincess::Sound::GrabSwing);
	}
	else if (name == "grab_player")
	{
		// A miss is decided here, which cuts the animation short before the eating part.
		if (!_owner->grabbedPlayer)
			_owner->setWalkStateAsFacing();
	}
	else if (name == "eat_player")
	{
		_owner->startSound(BossPrincess::Sound::EatPlayer);
		if (_owner->grabbedPlayer)
			_owner->grabbedPlayer->sendCommand(PlayerCommandId::PrincessEat, nullptr);
	}
	else if (name == "prepare_to_eat")
	{
		_owner->startSound(BossPrincess::Sound::PrepareToEat);
	}
	else if (name == "release_player")
	{
		_owner->startSound(BossPrincess::Sound::ReleasePlayer);
		if (_owner->grabbedPlayer)
			_owner->grabbedPlayer->sendCommand(PlayerCommandId::PrincessRelease, nullptr);
	}
}
