/*
 * Keeps the player's switched-off body on the boss's arm until a Crush command arrives. Crush
 * bursts blood at the boss, hides the skeleton and starts a two-second timer, which reports the
 * death and bursts once more. Without a Crush the death never reports its end.
 */
#include "player/states/deaths/BossMoonEatDeathStateController.h"

#include "app/services/Logger.h"
#include "player/Player.h"
#include "player/PlayerCaptor.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

namespace
{
b2Body* mainBodyOf(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}
} // namespace

BossMoonEatDeathStateController::BossMoonEatDeathStateController(WorldObject* boss)
	: PlayerDeathStateController(PlayerDeathKind::EatenByMoon), _boss(boss)
{
}

void BossMoonEatDeathStateController::enter()
{
	if (auto* captor = dynamic_cast<PlayerCaptor*>(_boss))
		captor->onPlayerEaten(_player);
	else
		Logger::getInstance()->log("Player: the moon that eats the player cannot hold it");
	play(PlayerAnimation::Grabbed, true);
	deactivateBody();
}

void BossMoonEatDeathStateController::exit() {}

void BossMoonEatDeathStateController::handleCommand(PlayerStateCommand* command)
{
	if (!command || command->getId() != PlayerCommandId::Crush)
		return;
	b2Body* bossBody = mainBodyOf(_boss);
	// The boss's body is captured, not its position, so the second burst appears wherever the boss
	// has moved by then.
	auto bossBurst = [this, bossBody]() {
		if (bossBody)
			bloodBurstAt(bossBody->GetPosition(), bossBody->GetAngle(), 1.0f);
	};
	bossBurst();
	if (_skeleton)
		_skeleton->setVisible(false);
	schedule(2.0f, [this, bossBurst]() {
		finishDeath();
		bossBurst();
	});
}

void BossMoonEatDeathStateController::step(float dt)
{
	alignToGravity(dt);
	// The arm gives only the position; the angle stays the one alignToGravity() has just worked
	// on. SetTransform also moves a disabled body.
	b2Body* arm = _boss ? _boss->getBodyByTypeName("ArmLeft") : nullptr;
	if (arm && _mainBody)
		_mainBody->SetTransform(arm->GetPosition(), _mainBody->GetAngle());
}
