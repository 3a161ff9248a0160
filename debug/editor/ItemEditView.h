#pragma once

#include "debug/imgui/ImguiView.h"

// A developer window that edits one element of the running level (an object, a body or a
// fixture) through callbacks that its factory bound to the live element.
class ItemEditView : public ImguiView
{
public:
    /// The window's close box was used.
    virtual bool isClosed() const = 0;
    /// "Edit" was chosen again for the element: the window stays as it is.
    virtual void reopen() {}
};
