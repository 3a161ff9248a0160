#pragma once

#include "debug/editor/ItemEditViewFactory.h"

// Opens "Dust Shader Properties" on a dust object, saving straight into it.
class DustShaderObjectEditViewFactory final : public ItemEditViewFactory
{
public:
    /// item: a DustShaderObject (as a WorldObject).
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;
};
