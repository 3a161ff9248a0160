/*
 * Recognises draggable boxes among world objects and opens their edit window. create() copies the
 * box's two physics sets into one flat struct, and the save callback splits that struct into two
 * sets again and hands them to the same box.
 */
#include "debug/editor/draggables/DraggableBoxEditViewFactory.h"

#include "debug/editor/draggables/DraggableBoxEditView.h"
#include "objects/draggables/DraggableBox.h"

namespace
{
// item must have been a WorldObject pointer when it became void*; the dynamic_cast then yields
// null for other object types and for null.
DraggableBox* asBox(void* item)
{
    return dynamic_cast<DraggableBox*>(static_cast<WorldObject*>(item));
}

DraggableBoxEditValues readValues(const DraggableBox* box)
{
    // The drag-prefixed fields come from the drag set, the plain ones from the free set.
    DraggableBoxEditValues values;
    values.dragDensity = box->getDragSet().density;
    values.dragFriction = box->getDragSet().friction;
    values.dragRestitution = box->getDragSet().restitution;
    values.dragGravityScale = box->getDragSet().gravityScale;
    values.density = box->getFreeSet().density;
    values.friction = box->getFreeSet().friction;
    values.restitution = box->getFreeSet().restitution;
    values.gravityScale = box->getFreeSet().gravityScale;
    return values;
}

bool applyValues(DraggableBox* box, const DraggableBoxEditValues& values)
{
    // Free set first, then the drag set; the box re-applies whichever is in use.
    DraggableBox::PhysicsSet free;
    free.density = values.density;
    free.friction = values.friction;
    free.restitution = values.restitution;
    free.gravityScale = values.gravityScale;
    box->setFreeSet(free);
    DraggableBox::PhysicsSet drag;
    drag.density = values.dragDensity;
    drag.friction = values.dragFriction;
    drag.restitution = values.dragRestitution;
    drag.gravityScale = values.dragGravityScale;
    box->setDragSet(drag);
    return true;
}
} // namespace

bool DraggableBoxEditViewFactory::accepts(void* item)
{
    return asBox(item) != nullptr;
}

ItemEditView* DraggableBoxEditViewFactory::create(void* item)
{
    DraggableBox* box = asBox(item);
    if (box == nullptr)
        return nullptr;
    auto* view = new DraggableBoxEditView(readValues(box));
    // Captures the bare box pointer, so the box must outlive any use of this callback.
    view->onSave = [box](DraggableBoxEditValues* values) { return applyValues(box, *values); };
    return view;
}
