#pragma once

#include <map>

class ItemEditView;
class ItemEditViewFactory;
struct SelectedItem;

/// The factories by element kind: objects (chosen further by their type), bodies and fixtures.
/// Joints have none. Built on first use and kept for the process.
const std::map<int, ItemEditViewFactory*>& itemEditViewFactories();

/// The edit window of the selection, or null when its kind or type has none (caller owns).
ItemEditView* createItemEditView(const SelectedItem& selection);
