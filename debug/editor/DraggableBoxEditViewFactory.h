#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Draggable Box Properties" on a box that offers its value sets for editing.
class DraggableBoxEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a WorldObject that is an EditableDraggableBox.
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
