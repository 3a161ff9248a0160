#pragma once

#include "media/soundplaces/SoundPlace.h"
#include "world/objects/DebugObject.h"

#include <string>

// A sound place whose sounds play while the camera is within its radius, or always with radius 0.
class RadialSoundPlace final : public SoundPlace, public DebugObject
{
public:
    static constexpr int kType = 100;

    RadialSoundPlace() = default;

    int getType() override { return kType; }
    /// Also reads "Radius" (metres).
    bool createView() override;
    void updatePlace(float dt) override;

    /// Where the place is, where the listener is, how far apart, and what plays, for the debug views.
    std::string getDebugText();
    std::string getDebugInfo() override { return getDebugText(); }

    /// Points.
    float getRadius() const { return _radius; }
    void setRadius(float radius) { _radius = radius; }

private:
    float _radius = 0.0f;
};
