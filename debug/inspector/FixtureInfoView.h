#pragma once

#include "debug/imgui/ImguiView.h"

class WorldObject;
class b2Fixture;

// The info window of a selected fixture: its scene flags and its live fixture definition.
class FixtureInfoView final : public ImguiView
{
public:
    FixtureInfoView(WorldObject* owner, b2Fixture* fixture) : _owner(owner), _fixture(fixture) {}

    void draw() override;

private:
    WorldObject* _owner;
    b2Fixture* _fixture;
};
