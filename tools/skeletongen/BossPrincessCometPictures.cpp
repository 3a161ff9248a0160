// The princess boss's comets: a dark violet stone with a pale burning rim, the violet trail it
// drags down the sky, and the dust her spikes throw up where they break the ground.
#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kPrincessCometRim = 0xd9b8ffffu;
constexpr uint32_t kPrincessCometBody = 0x4a1f6effu;
constexpr uint32_t kPrincessCometCore = 0x1a0826ffu;

Canvas drawPrincessComet()
{
    Canvas c(48, 48);
    c.fillCircle(24.0f, 24.0f, 22.0f, kPrincessCometRim);
    c.fillCircle(24.0f, 25.0f, 18.0f, kPrincessCometBody);
    c.fillCircle(22.0f, 27.0f, 10.0f, kPrincessCometCore);
    c.fillCircle(30.0f, 17.0f, 4.0f, 0xf4e8ffc0u);
    return c;
}

bool writeBossPrincessComets(const std::string& root)
{
    const std::string particles = root + "/particles/";
    const std::string textures = root + "/textures/objects/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    std::filesystem::create_directories(textures, error);
    if (error)
        return false;
    // A violet tail streaming up behind the falling stone.
    ParticleFile trail;
    trail.maxParticles = 70;
    trail.life = 0.7f;
    trail.angleVariance = 18.0f;
    trail.speed = 50.0f;
    trail.startSize = 34.0f;
    trail.endSize = 6.0f;
    trail.sourceVarianceX = 6.0f;
    trail.start[0] = 0.75f;
    trail.start[1] = 0.5f;
    trail.start[2] = 1.0f;
    trail.finish[0] = 0.3f;
    trail.finish[1] = 0.1f;
    trail.finish[2] = 0.45f;
    trail.texture = "boss_moon_comet_spark.png";
    // The ground the spikes break: a low grey puff to both sides.
    ParticleFile dust;
    dust.maxParticles = 40;
    dust.duration = 0.3f;
    dust.life = 1.0f;
    dust.angle = 90.0f;
    dust.angleVariance = 70.0f;
    dust.speed = 80.0f;
    dust.gravityY = -50.0f;
    dust.startSize = 20.0f;
    dust.endSize = 44.0f;
    dust.sourceVarianceX = 60.0f;
    dust.sourceVarianceY = 4.0f;
    dust.additive = false;
    dust.start[0] = 0.55f;
    dust.start[1] = 0.5f;
    dust.start[2] = 0.48f;
    dust.start[3] = 0.7f;
    dust.finish[0] = 0.55f;
    dust.finish[1] = 0.5f;
    dust.finish[2] = 0.48f;
    dust.texture = "effect_puff.png";
    return drawPrincessComet().writePng(textures + "boss_princess_comet.png") &&
           trail.write(particles + "boss_princess_comet_trail.plist") &&
           dust.write(particles + "boss_princess_spikes_dust.plist");
}

SkeletonGeneratorRegistration bossPrincessComets("princess boss comets", &writeBossPrincessComets);

} // namespace
