// The night sky's stars and their mask (the star shader shows the stars where the mask is opaque:
// away from the planet's glow), and the rings and glare of a bright light's lens flare.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

/// Stars of three sizes scattered over a clear picture, by a fixed sequence (no two builds differ).
Canvas drawStars()
{
    const int side = 2048;
    Canvas c(side, side);
    uint32_t seed = 0x2f6b1d3u;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 2800; ++i) {
        const float x = next() * side;
        const float y = next() * side;
        const float size = next();
        const float radius = size < 0.7f ? 1.2f : size < 0.95f ? 2.0f : 3.2f;
        const uint32_t alpha = static_cast<uint32_t>(150.0f + 105.0f * next());
        c.fillCircle(x, y, radius, 0xf2f4ff00u | alpha);
    }
    return c;
}

/// Clear in the middle, where the planet and its glow are, opaque from a third of the way out.
Canvas drawStarsMask()
{
    const int side = 256;
    Canvas c(side, side);
    const float centre = side * 0.5f;
    for (int ring = 0; ring < 24; ++ring) {
        const float inner = centre * (0.22f + 0.01f * ring);
        const uint32_t alpha = static_cast<uint32_t>(255.0f * (ring + 1) / 24.0f / 4.0f);
        c.fillRing(centre, centre, inner, centre * 1.5f, 0xffffff00u | alpha);
    }
    return c;
}

/// A soft disc fading to its rim.
Canvas drawFlareDisc()
{
    Canvas c(128, 128);
    for (int i = 0; i < 16; ++i)
        c.fillCircle(64.0f, 64.0f, 60.0f - i * 3.5f, 0xfff0c810u);
    return c;
}

/// A thin ring with a faint inside.
Canvas drawFlareRing()
{
    Canvas c(256, 256);
    c.fillCircle(128.0f, 128.0f, 110.0f, 0xc8dcff18u);
    c.fillRing(128.0f, 128.0f, 104.0f, 120.0f, 0xd0e4ff70u);
    c.fillRing(128.0f, 128.0f, 110.0f, 114.0f, 0xf0f6ffa0u);
    return c;
}

/// The glare on the light itself: a bright core with long thin rays.
Canvas drawFlareGlare()
{
    Canvas c(256, 256);
    for (int i = 0; i < 10; ++i)
        c.fillCircle(128.0f, 128.0f, 40.0f - i * 3.5f, 0xfff4d820u);
    for (int ray = 0; ray < 6; ++ray) {
        const float a = ray * 3.14159265f / 6.0f;
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        c.fillPolygon({128.0f + dx * 124.0f, 128.0f + dy * 124.0f, 128.0f - dy * 3.0f, 128.0f + dx * 3.0f,
                       128.0f - dx * 124.0f, 128.0f - dy * 124.0f, 128.0f + dy * 3.0f, 128.0f - dx * 3.0f},
                      0xfff8e070u);
    }
    c.fillCircle(128.0f, 128.0f, 10.0f, 0xffffffffu);
    return c;
}

bool writeStarsAndFlarePictures(const std::string& root)
{
    const std::string folder = root + "/textures/effects/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    return drawStars().writePng(folder + "stars.png") && drawStarsMask().writePng(folder + "stars_mask.png") &&
           drawFlareDisc().writePng(folder + "flare_disc.png") && drawFlareRing().writePng(folder + "flare_ring.png") &&
           drawFlareGlare().writePng(folder + "flare_glare.png");
}

SkeletonGeneratorRegistration starsAndFlarePictures("stars and flare pictures", &writeStarsAndFlarePictures);

} // namespace
