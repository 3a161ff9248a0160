/*
 * Carries one hit through the entity queue and deletes its info on destruction, so two messages
 * must not share an info.
 */
#include "world/damage/DamageQueueMessage.h"

#include "world/damage/DamageInfo.h"
#include "world/entities/EntityMessageKind.h"

DamageQueueMessage::DamageQueueMessage(QueueEntity* sender, QueueEntity* receiver, DamageInfo* info_)
	: EntityQueueMessage(sender, receiver)
	, info(info_)
{
}

DamageQueueMessage::~DamageQueueMessage()
{
	delete info;
}

std::string DamageQueueMessage::getType() const
{
	return EntityMessageKind::DAMAGE_EVENT;
}
