#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Ground against things that stand on it: the physics alone decides.
class GroundGroundableContactManager final : public ObjectSimmetricContactManager
{
public:
	/// It changes no contact, so no pair needs to run it.
	bool mayActOn(int, int) const override { return false; }
};
