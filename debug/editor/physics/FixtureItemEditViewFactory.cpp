/*
 * Opens the fixture window on the current values and binds its setter to the same fixture.
 */
#include "debug/editor/physics/FixtureItemEditViewFactory.h"

#include "debug/editor/physics/FixtureEditView.h"
#include "debug/editor/physics/PhysicsEditValues.h"

ItemEditView* FixtureItemEditViewFactory::create(void* item)
{
    // item must really be a b2Fixture.
    auto* fixture = static_cast<b2Fixture*>(item);
    auto* view = new FixtureEditView(readFixtureValues(fixture));
    view->setter = [fixture](const FixtureValues& values) { return applyFixtureValues(fixture, values); };
    return view;
}
