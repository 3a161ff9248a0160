/*
 * While the player's aura is in its Lighting state, each update that finds the princess's head
 * inside the aura's radius queues one light hit on her.
 */
#include "bosses/princess/BossPrincessPlayerLightHandler.h"

#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "bosses/princess/BossPrincess.h"
#include "player/PlayerLightAura.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"

#include <box2d/b2_body.h>

void BossPrincessPlayerLightHandler::update(float)
{
	if (!_lightAura || !_boss || _lightAura->getAuraState() != PlayerLightAura::Lighting)
		return;
	const b2Body* aura = _lightAura->getMainBody();
	const b2Body* head = _boss->getHeadBody();
	// Only a radius smaller than the distance fails: radius 3 hits a head exactly 3 away but not
	// one 3.1 away.
	if (!aura || !head || _lightAura->getRadius() < (head->GetPosition() - aura->GetPosition()).Length())
		return;
	auto* info = new PlayerLightAuraDamageInfo();
	info->damage = 1.0f;
	EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(_lightAura, _boss, info));
}
