#pragma once

#include "debug/imgui/ImguiView.h"

// A developer view that belongs to a kind of scene and is attached while such a scene runs.
class DebugView : public ImguiView
{
public:
    /// The view becomes the current one.
    virtual void onAttach() {}
    /// The view stops being current.
    virtual void onDetach() {}
};
