#pragma once

#include "debug/editor/ItemEditViewFactory.h"

#include <map>
#include <memory>

// Chooses the edit window of a world object by its type id.
class ObjectItemEditViewFactory final : public ItemEditViewFactory
{
public:
    /// The radial sound place, draggable box, player and physics-particles editors.
    ObjectItemEditViewFactory();
    ObjectItemEditViewFactory(const ObjectItemEditViewFactory&) = delete;
    ObjectItemEditViewFactory& operator=(const ObjectItemEditViewFactory&) = delete;

    /// item: a WorldObject.
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;

    /// Adds or replaces the editor of a type; this factory owns it from then on.
    void setFactory(int objectType, std::unique_ptr<ItemEditViewFactory> factory)
    {
        _factoriesByType[objectType] = std::move(factory);
    }

private:
    std::map<int, std::unique_ptr<ItemEditViewFactory>> _factoriesByType;
};
