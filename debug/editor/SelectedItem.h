#pragma once

class WorldObject;

/// What a selection or an edit window points at.
enum ElementKind : int
{
    ElementNone = 0,
    ElementObject = 1,
    ElementBody = 2,
    ElementFixture = 3,
    ElementJoint = 4,
};

/// The objects window's selection: an object and one of its elements (or the object itself).
struct SelectedItem
{
    WorldObject* owner = nullptr;
    int kind = ElementNone;
    void* item = nullptr;
};
