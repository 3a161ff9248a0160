#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player stepping into a portal with its body tells the portal.
class PlayerPortalContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
