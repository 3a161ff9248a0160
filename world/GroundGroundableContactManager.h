#pragma once

#include "world/ObjectSimmetricContactManager.h"

/// Ground against things that stand on it: the physics alone decides.
class GroundGroundableContactManager final : public ObjectSimmetricContactManager
{
};
