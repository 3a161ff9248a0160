#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens the "Radial Sound Place Editor" on a place, bound to save into it and to export it.
class RadialSoundPlaceEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a RadialSoundPlace (as a WorldObject).
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
