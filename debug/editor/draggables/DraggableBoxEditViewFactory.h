#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Draggable Box Properties" on a draggable box, bound to its free and drag-time sets.
class DraggableBoxEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a DraggableBox (as a WorldObject).
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
