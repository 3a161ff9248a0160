#pragma once

#include "debug/imgui/ImguiView.h"

class WorldObject;

// The info window of a selected world object: its scene properties and its debug text.
class ObjectInfoView final : public ImguiView
{
public:
    explicit ObjectInfoView(WorldObject* object) : _object(object) {}

    void draw() override;

private:
    WorldObject* _object;
};
