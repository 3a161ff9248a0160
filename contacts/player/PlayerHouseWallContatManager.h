#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player's main body walking into its house wall fades the wall away.
class PlayerHouseWallContatManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
