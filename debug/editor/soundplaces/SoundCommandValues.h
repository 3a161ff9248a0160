#pragma once

#include "debug/editor/soundplaces/SoundPlaceCommandValues.h"

#include <string>

/// A command that plays one sound id of the sound list.
class SoundCommandValues final : public SoundPlaceCommandValues
{
public:
    static constexpr int kType = 1;

    explicit SoundCommandValues(std::string soundId = std::string()) : sound(std::move(soundId)) {}

    int getType() const override { return kType; }

    std::string sound;
};
