#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Ground against things that stand on it: the physics alone decides.
class GroundGroundableContactManager final : public ObjectSimmetricContactManager
{
};
