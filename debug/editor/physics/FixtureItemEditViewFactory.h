#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Fixture Properties" on a live fixture, bound to write that fixture.
class FixtureItemEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a b2Fixture.
    ItemEditView* create(void* item) override;
};
