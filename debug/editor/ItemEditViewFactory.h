#pragma once

class ItemEditView;

// Makes the edit window of one kind of element; the element comes as a plain pointer whose
// type the registry's lookup has already decided.
class ItemEditViewFactory
{
public:
    virtual ~ItemEditViewFactory() = default;

    /// A new view owned by the caller, or null.
    virtual ItemEditView* create(void* item) = 0;
    virtual bool accepts(void* /*item*/) { return true; }
};
