#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

/// Keeps the general rules (damage among them) away from the player and the telescope.
class PlayerTelescopeContactManager final : public ObjectSimmetricContactManager
{
};
