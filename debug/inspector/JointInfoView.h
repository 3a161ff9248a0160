#pragma once

#include "debug/imgui/ImguiView.h"

class WorldObject;
class b2Joint;

// The info window of a selected joint: its scene properties and its live joint definition.
class JointInfoView final : public ImguiView
{
public:
    JointInfoView(WorldObject* owner, b2Joint* joint) : _owner(owner), _joint(joint) {}

    void draw() override;

private:
    WorldObject* _owner;
    b2Joint* _joint;
};
