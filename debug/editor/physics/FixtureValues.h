#pragma once

/// The fixture editor's copy of one fixture's settings; the filter fields are plain ints so that
/// any number can be typed, and are cut to the fixture's 16 bits on save.
struct FixtureValues
{
    float friction = 0.0f;
    float restitution = 0.0f;
    float density = 0.0f;
    bool isSensor = false;
    int categoryBits = 0;
    int maskBits = 0;
    int groupIndex = 0;

    bool operator==(const FixtureValues& other) const
    {
        return friction == other.friction && restitution == other.restitution && density == other.density &&
               isSensor == other.isSensor && categoryBits == other.categoryBits && maskBits == other.maskBits &&
               groupIndex == other.groupIndex;
    }
    bool operator!=(const FixtureValues& other) const { return !(*this == other); }
};
