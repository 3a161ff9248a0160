// The particle effects of the church's planets that no other family draws: the dust the church
// sheds while the ground under it shakes (a light fall and a heavy one), and the motes that
// drift along a floodlight's crossing rays while they burn.

#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

/// Grit falling off the church's walls: a wide band of grey puffs that drop and spread.
ParticleFile churchDust(int count, float duration, float size)
{
    ParticleFile file;
    file.maxParticles = count;
    file.duration = duration;
    file.life = 1.6f;
    file.lifeVariance = 0.5f;
    file.angle = 270.0f;
    file.angleVariance = 20.0f;
    file.speed = 20.0f;
    file.speedVariance = 10.0f;
    file.gravityY = -90.0f;
    file.startSize = size;
    file.startSizeVariance = size * 0.4f;
    file.endSize = size * 2.2f;
    // Over the church's breadth and most of its height (20 pixels a metre).
    file.sourceVarianceX = 40.0f;
    file.sourceVarianceY = 60.0f;
    file.additive = false;
    file.start[0] = 0.58f;
    file.start[1] = 0.54f;
    file.start[2] = 0.5f;
    file.start[3] = 0.7f;
    file.finish[0] = 0.46f;
    file.finish[1] = 0.43f;
    file.finish[2] = 0.4f;
    file.texture = "dust_puff.png";
    return file;
}

bool writeChurchAndRayEffects(const std::string& root)
{
    const std::string particles = root + "/particles/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    if (error)
        return false;

    // Light while the lift rises under the church, heavy when the whole planet shakes.
    const ParticleFile weak = churchDust(40, 1.5f, 12.0f);
    ParticleFile strong = churchDust(120, 2.5f, 20.0f);
    strong.speed = 40.0f;
    strong.gravityY = -140.0f;

    // The rays: pale gold motes strung out along the beam, drifting slowly, with no end while
    // the floodlights burn.
    ParticleFile rays;
    rays.maxParticles = 90;
    rays.life = 1.2f;
    rays.lifeVariance = 0.4f;
    rays.angleVariance = 180.0f;
    rays.speed = 12.0f;
    rays.speedVariance = 6.0f;
    rays.startSize = 26.0f;
    rays.startSizeVariance = 8.0f;
    rays.endSize = 10.0f;
    // A beam some fifteen metres long between its two lamps, little more than half a metre high.
    rays.sourceVarianceX = 150.0f;
    rays.sourceVarianceY = 10.0f;
    rays.start[0] = 1.0f;
    rays.start[1] = 0.92f;
    rays.start[2] = 0.6f;
    rays.start[3] = 0.8f;
    rays.finish[0] = 1.0f;
    rays.finish[1] = 0.85f;
    rays.finish[2] = 0.45f;
    rays.texture = "dust_puff.png";

    return weak.write(particles + "church_dust_weak.plist") && strong.write(particles + "church_dust_strong.plist") &&
           rays.write(particles + "crossing_rays.plist");
}

SkeletonGeneratorRegistration churchAndRayEffects("church and ray effects", &writeChurchAndRayEffects);

} // namespace
