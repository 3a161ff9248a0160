#pragma once

#include "world/entities/EntityQueueMessage.h"

class DamageInfo;

/// A hit from a dealer to a taker. Owns its info.
class DamageQueueMessage final : public EntityQueueMessage
{
public:
	DamageQueueMessage(QueueEntity* sender, QueueEntity* receiver, DamageInfo* info);
	~DamageQueueMessage() override;

	std::string getType() const override;

	DamageInfo* info;
};
