#include "debug/editor/ItemEditViewRegistry.h"

#include "debug/editor/physics/BodyItemEditViewFactory.h"
#include "debug/editor/physics/FixtureItemEditViewFactory.h"
#include "debug/editor/ObjectItemEditViewFactory.h"
#include "debug/editor/SelectedItem.h"

const std::map<int, ItemEditViewFactory*>& itemEditViewFactories()
{
    // The factories have no state and live as long as the program.
    static const std::map<int, ItemEditViewFactory*> factories = {
        {ElementObject, new ObjectItemEditViewFactory()},
        {ElementBody, new BodyItemEditViewFactory()},
        {ElementFixture, new FixtureItemEditViewFactory()},
    };
    return factories;
}

ItemEditView* createItemEditView(const SelectedItem& selection)
{
    const std::map<int, ItemEditViewFactory*>& factories = itemEditViewFactories();
    auto found = factories.find(selection.kind);
    if (found == factories.end() || selection.item == nullptr || !found->second->accepts(selection.item))
        return nullptr;
    return found->second->create(selection.item);
}
