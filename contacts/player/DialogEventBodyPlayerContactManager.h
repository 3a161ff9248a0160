#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// The player's main body entering and leaving a dialog zone's event fixtures; a dead hero's body
/// enters none.
class DialogEventBodyPlayerContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
};
