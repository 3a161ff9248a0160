/*
 * Opens the fixture editor with values read from the live fixture and binds a setter that writes
 * to it; no getter is bound.
 */
#include "debug/editor/FixtureItemEditViewFactory.h"

#include "debug/editor/FixtureEditView.h"
#include "debug/editor/PhysicsEditValues.h"

ItemEditView* FixtureItemEditViewFactory::create(void* item)
{
    auto* fixture = static_cast<b2Fixture*>(item);
    auto* view = new FixtureEditView(readFixtureValues(fixture));
    view->setter = [fixture](const FixtureValues& values) { return applyFixtureValues(fixture, values); };
    return view;
}
