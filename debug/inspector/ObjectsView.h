#pragma once

#include "debug/imgui/ImguiView.h"

#include <set>

class WorldObject;

// The base of the objects window: the set of world objects it shows and a mouse position.
class ObjectsView : public ImguiView
{
public:
    virtual void addObject(WorldObject* object) { _objects.insert(object); }
    virtual void removeObject(WorldObject* object) { _objects.erase(object); }
    virtual void clearObjects() { _objects.clear(); }
    virtual void setMousePhysicsPosition(float x, float y)
    {
        _mousePhysicsX = x;
        _mousePhysicsY = y;
    }

    const std::set<WorldObject*>& getObjects() const { return _objects; }

protected:
    std::set<WorldObject*> _objects;
    float _mousePhysicsX = 0.0f;
    float _mousePhysicsY = 0.0f;
};
