/*
 * Opens the body editor with values read from the live body, then binds callbacks that write to
 * and re-read that same body.
 */
#include "debug/editor/BodyItemEditViewFactory.h"

#include "debug/editor/BodyEditView.h"
#include "debug/editor/PhysicsEditValues.h"

#include <box2d/b2_body.h>

ItemEditView* BodyItemEditViewFactory::create(void* item)
{
    auto* body = static_cast<b2Body*>(item);
    auto* view = new BodyEditView(readBodyValues(body));
    view->setter = [body](const BodyValues& values) { return applyBodyValues(body, values); };
    view->getter = [body]() { return readBodyValues(body); };
    return view;
}
