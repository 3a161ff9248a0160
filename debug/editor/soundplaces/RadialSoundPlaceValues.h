#pragma once

#include "debug/editor/soundplaces/SoundPlaceCommandValues.h"

#include <memory>
#include <vector>

/// The radial sound place editor's record: active flag, radius in metres and the commands.
struct RadialSoundPlaceValues
{
    bool active = true;
    float radius = 0.0f;
    std::vector<std::unique_ptr<SoundPlaceCommandValues>> commands;
};
