#pragma once

#include "debug/editor/ItemEditViewFactory.h"

#include <map>

// Chooses the edit window of a world object by its type id.
class ObjectItemEditViewFactory final : public ItemEditViewFactory
{
public:
    /// The radial sound place, draggable box, player and physics-particles editors.
    ObjectItemEditViewFactory();

    /// item: a WorldObject.
    ItemEditView* create(void* item) override;
    bool accepts(void* item) override;

    /// Adds or replaces the editor of a type (the factory is kept for the process).
    void setFactory(int objectType, ItemEditViewFactory* factory) { _factoriesByType[objectType] = factory; }

private:
    std::map<int, ItemEditViewFactory*> _factoriesByType;
};
