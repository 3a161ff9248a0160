#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Player Properties" on the level's player.
class PlayerEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: the Player (as a WorldObject).
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
