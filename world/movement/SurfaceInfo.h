#pragma once

#include <map>
#include <string>

// One ground surface type and the sound resource of each kind of footstep or landing on it.
struct SurfaceInfo
{
    std::string name;
    /// Sound kind ("PlayerLanding", "PlayerLandingHard", "PlayerFootStepWalk") to sound resource.
    std::map<std::string, std::string> sounds;

    /// The resource for a sound kind, or "" when the surface has none.
    std::string getResource(const std::string& kind) const
    {
        auto found = sounds.find(kind);
        return found == sounds.end() ? std::string() : found->second;
    }
};
