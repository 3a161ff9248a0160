#pragma once

#include "debug/imgui/ImguiView.h"

class WorldObject;
class b2Body;

// The info window of a selected body: its scene properties and its live body definition.
class BodyInfoView final : public ImguiView
{
public:
    BodyInfoView(WorldObject* owner, b2Body* body) : _owner(owner), _body(body) {}

    void draw() override;

private:
    WorldObject* _owner;
    b2Body* _body;
};
