#pragma once

#include "world/entities/EntityQueueMessage.h"

/// The player touches a dog pile.
class PlayerDogPileContactMessage final : public EntityQueueMessage
{
public:
	using EntityQueueMessage::EntityQueueMessage;

	std::string getType() const override;
};
