/*
 * Opens the box editor on a world object that also implements EditableDraggableBox, and sends
 * saved values back to that box.
 */
#include "debug/editor/DraggableBoxEditViewFactory.h"

#include "debug/editor/DraggableBoxEditView.h"
#include "debug/editor/EditableDraggableBox.h"
#include "world/objects/WorldObject.h"

namespace
{
EditableDraggableBox* asBox(void* item)
{
    // The pointer was stored as a WorldObject, so it must return to that type before dynamic_cast
    // can look for the editing interface.
    return dynamic_cast<EditableDraggableBox*>(static_cast<WorldObject*>(item));
}
} // namespace

bool DraggableBoxEditViewFactory::accepts(void* item)
{
    return asBox(item) != nullptr;
}

ItemEditView* DraggableBoxEditViewFactory::create(void* item)
{
    EditableDraggableBox* box = asBox(item);
    if (box == nullptr)
        return nullptr;
    auto* view = new DraggableBoxEditView(box->readEditValues());
    view->onSave = [box](DraggableBoxEditValues* values) { return box->applyEditValues(*values); };
    return view;
}
