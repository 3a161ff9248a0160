#pragma once

#include <string>

/// One entry of the place editor's list: what kind it is and, for a sound, its id.
struct SoundPlaceEditValue
{
    static constexpr int kSound = 1;

    int kind = kSound;
    std::string soundId;
};
