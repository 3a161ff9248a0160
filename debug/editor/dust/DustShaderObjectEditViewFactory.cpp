/*
 * Opens the dust editor on objects that are a DustShaderObject, starting from their current values
 * and saving through the object's own applyEditValues.
 */
#include "debug/editor/dust/DustShaderObjectEditViewFactory.h"

#include "debug/editor/dust/DustShaderObjectEditView.h"
#include "view/effects/DustShaderObject.h"

namespace
{
// Null for other object types and for a null item.
DustShaderObject* asDust(void* item)
{
    return dynamic_cast<DustShaderObject*>(static_cast<WorldObject*>(item));
}
} // namespace

bool DustShaderObjectEditViewFactory::accepts(void* item)
{
    return asDust(item) != nullptr;
}

ItemEditView* DustShaderObjectEditViewFactory::create(void* item)
{
    DustShaderObject* dust = asDust(item);
    if (dust == nullptr)
        return nullptr;
    auto* view = new DustShaderObjectEditView(dust->getEditValues());
    // The dust object must outlive this callback.
    view->onSave = [dust](DustShaderObjectEditValues* values) { return dust->applyEditValues(*values); };
    return view;
}
