#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Body Properties" on a live body, bound to read and write that body.
class BodyItemEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a b2Body.
    ItemEditView* create(void* item) override;
};
