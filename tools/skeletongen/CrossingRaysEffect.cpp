// The motes that drift along a floodlight's crossing rays while they burn.

#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

bool writeCrossingRaysEffect(const std::string& root)
{
    const std::string particles = root + "/particles/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    if (error)
        return false;

    // Pale gold motes strung out along the beam, drifting slowly, with no end while the lamps
    // burn: a beam some fifteen metres long and little more than half a metre high (20 pixels a
    // metre).
    ParticleFile rays;
    rays.maxParticles = 90;
    rays.life = 1.2f;
    rays.lifeVariance = 0.4f;
    rays.speed = 12.0f;
    rays.speedVariance = 6.0f;
    rays.startSize = 26.0f;
    rays.startSizeVariance = 8.0f;
    rays.endSize = 10.0f;
    rays.sourceVarianceX = 150.0f;
    rays.sourceVarianceY = 10.0f;
    rays.start[1] = 0.92f;
    rays.start[2] = 0.6f;
    rays.start[3] = 0.8f;
    rays.finish[1] = 0.85f;
    rays.finish[2] = 0.45f;
    rays.texture = "dust_puff.png";
    return rays.write(particles + "crossing_rays.plist");
}

SkeletonGeneratorRegistration crossingRaysEffect("crossing rays effect", &writeCrossingRaysEffect);

} // namespace
