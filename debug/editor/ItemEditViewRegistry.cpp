/*
 * Maps the kind of a selected element to the factory that makes its edit window, then lets that
 * factory decide whether it accepts the element.
 */
#include "debug/editor/ItemEditViewRegistry.h"

#include "debug/editor/physics/BodyItemEditViewFactory.h"
#include "debug/editor/physics/FixtureItemEditViewFactory.h"
#include "debug/editor/ObjectItemEditViewFactory.h"
#include "debug/editor/SelectedItem.h"

#include <memory>

const std::map<int, ItemEditViewFactory*>& itemEditViewFactories()
{
    // The factories have no state and live as long as the program; these hold them until its exit.
    static const std::unique_ptr<ItemEditViewFactory> objects = std::make_unique<ObjectItemEditViewFactory>();
    static const std::unique_ptr<ItemEditViewFactory> bodies = std::make_unique<BodyItemEditViewFactory>();
    static const std::unique_ptr<ItemEditViewFactory> fixtures = std::make_unique<FixtureItemEditViewFactory>();
    // The map holds plain pointers into the three statics above, so those must be initialised
    // before it.
    static const std::map<int, ItemEditViewFactory*> factories = {
        {ElementObject, objects.get()},
        {ElementBody, bodies.get()},
        {ElementFixture, fixtures.get()},
    };
    return factories;
}

ItemEditView* createItemEditView(const SelectedItem& selection)
{
    const std::map<int, ItemEditViewFactory*>& factories = itemEditViewFactories();
    auto found = factories.find(selection.kind);
    // The end test must come first, as found->second is read last. A kind without an entry, a null
    // item or a refused item gives null.
    if (found == factories.end() || selection.item == nullptr || !found->second->accepts(selection.item))
        return nullptr;
    return found->second->create(selection.item);
}
