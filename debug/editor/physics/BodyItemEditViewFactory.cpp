/*
 * Opens the body window and binds both directions to the same live body: setter writes it, getter
 * reads it again for Refresh.
 */
#include "debug/editor/physics/BodyItemEditViewFactory.h"

#include "debug/editor/physics/BodyEditView.h"
#include "debug/editor/physics/PhysicsEditValues.h"

#include <box2d/b2_body.h>

ItemEditView* BodyItemEditViewFactory::create(void* item)
{
    // void* carries no type to test, so item must really be a b2Body.
    auto* body = static_cast<b2Body*>(item);
    auto* view = new BodyEditView(readBodyValues(body));
    view->setter = [body](const BodyValues& values) { return applyBodyValues(body, values); };
    view->getter = [body]() { return readBodyValues(body); };
    return view;
}
