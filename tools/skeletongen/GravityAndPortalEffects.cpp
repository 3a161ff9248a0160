// The light of the planet levels' gravity points (the aura bubble and the bursts where something
// crosses its rim), the fly islands floating beside them, and the swirling portal of the last
// chapter with its particle emitters.

#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kAuraTint = 0x9fdcff00u; // alpha added per ring
constexpr uint32_t kRimLight = 0xe6f6ffffu;
constexpr uint32_t kRock = 0x6e6254ffu;
constexpr uint32_t kRockDark = 0x4a4036ffu;
constexpr uint32_t kGrass = 0x5b9a3cffu;
constexpr uint32_t kGrassLight = 0x86c25affu;
constexpr uint32_t kRoot = 0x5a4128ffu;
constexpr uint32_t kPortalViolet = 0x8a4cf000u;
constexpr uint32_t kPortalCore = 0x1a0830ffu;
constexpr uint32_t kPortalRim = 0xe0b0ffffu;

uint32_t withAlpha(uint32_t rgb, float alpha)
{
    const float clamped = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
    return (rgb & 0xffffff00u) | static_cast<uint32_t>(clamped * 255.0f + 0.5f);
}

/// A radial glow: rings one pixel wide, each with the alpha the profile gives at its radius.
template <typename Profile>
void glow(Canvas& c, float x, float y, float radius, uint32_t rgb, Profile profile)
{
    for (float r = 0.0f; r < radius; r += 1.0f) {
        const uint32_t colour = withAlpha(rgb, profile(r / radius));
        if (r == 0.0f)
            c.fillCircle(x, y, 1.0f, colour);
        else
            c.fillRing(x, y, r, r + 1.0f, colour);
    }
}

/// A bubble of light: faint inside, brightest at its rim, so it shows the edge of the pull.
Canvas drawAura()
{
    constexpr int kSize = 256;
    constexpr float kCentre = kSize * 0.5f;
    Canvas c(kSize, kSize);
    glow(c, kCentre, kCentre, kCentre, kAuraTint, [](float t) {
        if (t > 0.97f)
            return 0.55f * (1.0f - t) / 0.03f;
        return 0.08f + 0.47f * t * t * t;
    });
    c.fillRing(kCentre, kCentre, kCentre - 6.0f, kCentre - 4.0f, withAlpha(kRimLight, 0.6f));
    // Faint currents circling toward the centre.
    for (int i = 0; i < 3; ++i)
        c.fillRing(kCentre, kCentre, 40.0f + 28.0f * i, 43.0f + 28.0f * i, withAlpha(kRimLight, 0.12f),
                   i * 110.0f, 120.0f);
    return c;
}

/// A soft round spark the emitters tint.
Canvas drawSpark(int size)
{
    Canvas c(size, size);
    const float half = size * 0.5f;
    glow(c, half, half, half, 0xffffff00u, [](float t) { return (1.0f - t) * (1.0f - t); });
    return c;
}

/// A rock island adrift: a grassy top, the rock narrowing below, roots hanging free.
Canvas drawFlyIsland()
{
    Canvas c(192, 128);
    c.fillPolygon({8.0f, 34.0f, 184.0f, 34.0f, 150.0f, 80.0f, 110.0f, 118.0f, 84.0f, 122.0f, 52.0f, 84.0f}, kRock);
    c.fillPolygon({8.0f, 34.0f, 60.0f, 34.0f, 84.0f, 122.0f, 52.0f, 84.0f}, kRockDark);
    for (float x : {40.0f, 96.0f, 140.0f})
        c.fillCircle(x, 56.0f + (x == 96.0f ? 20.0f : 0.0f), 6.0f, kRockDark);
    for (float x : {70.0f, 98.0f, 128.0f}) {
        c.fillRect(x, 90.0f, 3.0f, 30.0f, kRoot);
        c.fillPolygon({x, 120.0f, x + 3.0f, 120.0f, x + 6.0f, 127.0f}, kRoot);
    }
    c.fillRect(4.0f, 26.0f, 184.0f, 10.0f, kGrass);
    for (float x = 6.0f; x < 186.0f; x += 9.0f)
        c.fillPolygon({x, 27.0f, x + 4.0f, 16.0f + std::fmod(x, 5.0f), x + 8.0f, 27.0f}, kGrassLight);
    return c;
}

/// The swirl: arms of violet light winding into the middle.
Canvas drawPortalSwirl()
{
    constexpr float kCentre = 128.0f;
    Canvas c(256, 256);
    for (int arm = 0; arm < 4; ++arm)
        for (int step = 0; step < 24; ++step) {
            const float radius = 20.0f + step * 4.5f;
            const float start = arm * 90.0f + step * 14.0f;
            c.fillRing(kCentre, kCentre, radius, radius + 5.0f, withAlpha(kPortalViolet, 0.85f - step * 0.03f), start,
                       40.0f);
        }
    return c;
}

/// The core: a dark hole with a bright edge and a haze around it.
Canvas drawPortalCore()
{
    constexpr float kCentre = 128.0f;
    Canvas c(256, 256);
    glow(c, kCentre, kCentre, 128.0f, kPortalViolet, [](float t) { return t < 0.45f ? 0.0f : 0.5f * (1.0f - t) / 0.55f; });
    c.fillCircle(kCentre, kCentre, 58.0f, kPortalCore);
    c.fillRing(kCentre, kCentre, 56.0f, 62.0f, kPortalRim);
    return c;
}

bool makeFolders(const std::vector<std::string>& folders)
{
    std::error_code error;
    for (const std::string& folder : folders) {
        std::filesystem::create_directories(folder, error);
        if (error)
            return false;
    }
    return true;
}

bool writeGravityPictures(const std::string& root)
{
    const std::string textures = root + "/textures/objects/gravity/";
    const std::string particles = root + "/particles/";
    if (!makeFolders({textures, particles}))
        return false;
    // A quick ring of sparks flung outward from the crossing point; cool blue going in, warm out.
    ParticleFile enter;
    enter.maxParticles = 40;
    enter.duration = 0.2f;
    enter.life = 0.7f;
    enter.speed = 90.0f;
    enter.speedVariance = 30.0f;
    enter.radialAcceleration = -60.0f;
    enter.startSize = 14.0f;
    enter.endSize = 2.0f;
    enter.sourceVarianceX = enter.sourceVarianceY = 6.0f;
    enter.start[0] = 0.6f;
    enter.start[1] = 0.9f;
    enter.finish[0] = 0.3f;
    enter.finish[1] = 0.6f;
    ParticleFile exit = enter;
    exit.start[1] = 0.85f;
    exit.start[2] = 0.6f;
    exit.finish[1] = 0.5f;
    exit.finish[2] = 0.2f;
    exit.radialAcceleration = 80.0f;
    enter.texture = exit.texture = "gravity_spark.png";
    return drawAura().writePng(textures + "aura.png") && drawFlyIsland().writePng(textures + "fly_island.png") &&
           drawSpark(32).writePng(particles + "gravity_spark.png") &&
           enter.write(particles + "gravity_enter.plist") && exit.write(particles + "gravity_exit.plist");
}

bool writePortalPictures(const std::string& root)
{
    const std::string textures = root + "/textures/objects/portal/";
    const std::string particles = root + "/particles/";
    if (!makeFolders({textures, particles}))
        return false;
    // The heart: sparks orbiting close in (a radius emitter, so an explosion can fling it wide).
    ParticleFile centre;
    centre.emitterType = 1;
    centre.maxParticles = 120;
    centre.life = 1.2f;
    centre.maxRadius = 40.0f;
    centre.maxRadiusVariance = 10.0f;
    centre.minRadius = 0.0f;
    centre.rotatePerSecond = 220.0f;
    centre.rotatePerSecondVariance = 40.0f;
    centre.startSize = 18.0f;
    centre.endSize = 6.0f;
    centre.start[0] = 0.9f;
    centre.start[1] = 0.7f;
    centre.finish[0] = 0.5f;
    centre.finish[1] = 0.2f;
    // The swirl: motes sucked round and in.
    ParticleFile swirl;
    swirl.maxParticles = 150;
    swirl.life = 1.6f;
    swirl.speed = 40.0f;
    swirl.radialAcceleration = -50.0f;
    swirl.tangentialAcceleration = 120.0f;
    swirl.sourceVarianceX = swirl.sourceVarianceY = 60.0f;
    swirl.startSize = 12.0f;
    swirl.start[0] = 0.7f;
    swirl.start[1] = 0.4f;
    swirl.finish[2] = 0.9f;
    // The rim: a slow ring of light at the edge that draws in when the portal collapses.
    ParticleFile bounds;
    bounds.emitterType = 1;
    bounds.maxParticles = 100;
    bounds.life = 2.0f;
    bounds.maxRadius = 120.0f;
    bounds.maxRadiusVariance = 4.0f;
    bounds.minRadius = 110.0f;
    bounds.rotatePerSecond = 60.0f;
    bounds.startSize = 10.0f;
    bounds.endSize = 10.0f;
    bounds.start[1] = 0.8f;
    bounds.finish[1] = 0.6f;
    // The entry: a short jet along the node's direction, turned toward whoever steps in.
    ParticleFile entry;
    entry.maxParticles = 60;
    entry.duration = 0.3f;
    entry.life = 0.6f;
    entry.angle = 0.0f;
    entry.angleVariance = 12.0f;
    entry.speed = 260.0f;
    entry.speedVariance = 60.0f;
    entry.startSize = 16.0f;
    entry.endSize = 2.0f;
    entry.start[1] = 0.75f;
    centre.texture = swirl.texture = bounds.texture = entry.texture = "portal_spark.png";
    return drawPortalSwirl().writePng(textures + "portal_swirl.png") &&
           drawPortalCore().writePng(textures + "portal_core.png") &&
           drawSpark(32).writePng(particles + "portal_spark.png") &&
           centre.write(particles + "portal_center.plist") && swirl.write(particles + "portal.plist") &&
           bounds.write(particles + "portal_bounds.plist") && entry.write(particles + "portal_enter.plist");
}

SkeletonGeneratorRegistration gravityPictures("gravity point and fly island", &writeGravityPictures);
SkeletonGeneratorRegistration portalPictures("portal", &writePortalPictures);

} // namespace
