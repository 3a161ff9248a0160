/*
 * Crawls in a looping animation whose move events switch the push on and off. No end of animation
 * is listened for, so the state is left through handle: damage is tried first, then the bite,
 * smash, growl and dive-down codes, and other codes are refused.
 */
#include "bosses/larva/states/BossLarvaCrawlStateController.h"

#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaAttackBiteStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

void BossLarvaCrawlStateController::enter()
{
	if (_movement)
		_movement->moveSpeed = _owner->getCrawlSpeed();
	face();
	play("Crawl", true);
	listenToEvents();
}

void BossLarvaCrawlStateController::update(float dt)
{
	movingUpdate(dt, _moving);
}

void BossLarvaCrawlStateController::exit()
{
	// Only the event listener was set on enter, so only that one is cleared.
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

bool BossLarvaCrawlStateController::handle(int code, DamageInfo* info)
{
	// Has to return at once: the shared rule may already have replaced this state.
	if (handleCommonEvent(code, info))
		return true;
	switch (code)
	{
	case BossLarvaEvent::Bite:
		_owner->setState(new BossLarvaAttackBiteStateController());
		return true;
	case BossLarvaEvent::Smash:
		_owner->setAttackSmashState();
		return true;
	case BossLarvaEvent::Growl:
		_owner->setGrowlState();
		return true;
	case BossLarvaEvent::DiveDown:
		_owner->setDiveDownState();
		return true;
	default:
		return false;
	}
}

DamageInfo* BossLarvaCrawlStateController::getDamageInfo(DamageItem*)
{
	return plainDamage();
}

void BossLarvaCrawlStateController::onEvent(const std::string& name)
{
	if (name == "move_start")
	{
		_moving = true;
	}
	else if (name == "move_stop")
	{
		_moving = false;
	}
	else if (name == "hit_crawl")
	{
		_owner->startSound(BossLarva::Sound::CrawlHit);
		_owner->startSound(BossLarva::Sound::Crawl);
		fire(_owner->onCrawlHit);
	}
}
