/*
 * On each update this queues a dark wave hit on the princess while the other brother's state id is
 * 3 and her head or main body lies in reach of his main body.
 */
#include "bosses/princess/BossPrincessOtherDarkWaveHandler.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroDarkWaveDamageInfo.h"
#include "bosses/princess/BossPrincess.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"

#include <box2d/b2_body.h>

namespace
{
constexpr int kDarkWaveEmpty = 3;

bool within(const b2Body* from, const b2Body* to, float reach)
{
	// A missing body counts as out of reach, and a distance equal to the reach still hits.
	return from && to && (to->GetPosition() - from->GetPosition()).Length() <= reach;
}
} // namespace

void BossPrincessOtherDarkWaveHandler::update(float)
{
	if (!_otherBro || !_boss || _otherBro->getStateId() != kDarkWaveEmpty)
		return;
	// A wave distance of 4 gives a reach of 6.
	const float reach = _otherBro->getDarkWaveDistance() * 1.5f;
	const b2Body* origin = _otherBro->getMainBody();
	if (!within(origin, _boss->getHeadBody(), reach) && !within(origin, _boss->getMainBody(), reach))
		return;
	auto* info = new OtherBroDarkWaveDamageInfo();
	info->damage = 1.0f;
	EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(_otherBro, _boss, info));
}
