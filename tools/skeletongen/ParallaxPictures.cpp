// The pictures of the planets' parallax layers: far silhouettes that rise behind the horizon and
// lag behind the hero's travel, and near growth over the planet's rim that runs ahead of it, one
// pair per chapter. Hazy and darker than the way, so the hero and what he uses stand out.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFarWidth = 512;
constexpr int kFarHeight = 256;
constexpr int kNearWidth = 512;
constexpr int kNearHeight = 128;

/// A ridge along the picture: the outline y(x) filled down to the bottom edge.
template <typename Height>
void fillRidge(Canvas& canvas, uint32_t rgba, Height height)
{
    std::vector<float> points;
    const int width = canvas.getWidth();
    for (int x = 0; x <= width; x += 8)
        points.insert(points.end(), {static_cast<float>(x), height(static_cast<float>(x))});
    points.insert(points.end(), {static_cast<float>(width), static_cast<float>(canvas.getHeight()),
                                 0.0f, static_cast<float>(canvas.getHeight())});
    canvas.fillPolygon(points, rgba);
}

/// Rolling hills, a nearer ridge over a paler farther one; both ends come down to the foot so
/// copies side by side read as separate hills.
Canvas drawFarHills()
{
    Canvas c(kFarWidth, kFarHeight);
    const float pi = 3.14159265f;
    const auto fade = [](float x) { return std::sin(3.14159265f * x / kFarWidth); };
    fillRidge(c, 0x86aa9ce0u, [&](float x) {
        return kFarHeight - 200.0f * fade(x) * (0.75f + 0.25f * std::sin(x * 2.0f * pi / 300.0f));
    });
    fillRidge(c, 0x6a9284ffu, [&](float x) {
        return kFarHeight - 140.0f * fade(x) * (0.7f + 0.3f * std::sin(x * 2.0f * pi / 180.0f + 1.0f));
    });
    return c;
}

/// A stand of dark pines over a misty ridge.
Canvas drawFarForest()
{
    Canvas c(kFarWidth, kFarHeight);
    const auto fade = [](float x) { return std::sin(3.14159265f * x / kFarWidth); };
    fillRidge(c, 0x466460d0u, [&](float x) { return kFarHeight - 90.0f * fade(x); });
    for (int i = 0; i < 11; ++i) {
        const float x = 36.0f + i * 44.0f + static_cast<float>((i * 37) % 17);
        const float tall = (90.0f + static_cast<float>((i * 53) % 70)) * (0.35f + 0.65f * fade(x));
        const float foot = kFarHeight - 40.0f * fade(x);
        c.fillPolygon({x, foot - tall, x + 20.0f, foot, x - 20.0f, foot}, 0x2c4644ffu);
        c.fillRect(x - 3.0f, foot - 4.0f, 6.0f, 44.0f, 0x2c4644ffu);
    }
    fillRidge(c, 0x30504cffu, [&](float x) { return kFarHeight - 36.0f * fade(x); });
    return c;
}

/// Broken towers and an arch standing on a grey ridge.
Canvas drawFarRuins()
{
    Canvas c(kFarWidth, kFarHeight);
    const auto fade = [](float x) { return std::sin(3.14159265f * x / kFarWidth); };
    fillRidge(c, 0x5e5874d0u, [&](float x) { return kFarHeight - 70.0f * fade(x); });
    const uint32_t stone = 0x4c4660ffu;
    // Towers with broken tops.
    for (int i = 0; i < 3; ++i) {
        const float x = 90.0f + i * 166.0f;
        const float tall = 80.0f + static_cast<float>((i * 41) % 90);
        const float foot = kFarHeight - 50.0f * fade(x);
        c.fillPolygon({x - 24.0f, foot, x - 24.0f, foot - tall, x - 6.0f, foot - tall - 18.0f, x + 6.0f, foot - tall + 6.0f,
                       x + 24.0f, foot - tall - 10.0f, x + 24.0f, foot},
                      stone);
        c.fillRect(x - 6.0f, foot - tall * 0.6f, 12.0f, 16.0f, 0x5e5874ffu);
    }
    // An arch between the middle towers.
    c.fillRing(340.0f, kFarHeight - 40.0f, 40.0f, 58.0f, stone, 180.0f, 180.0f);
    fillRidge(c, 0x3e3a50ffu, [&](float x) { return kFarHeight - 30.0f * fade(x); });
    return c;
}

/// Round clumps in front of the rim (shrubs, boulders) on a strip along the foot, each with a paler
/// top; `sink` is how deep a clump sits, in its radii.
Canvas drawNearClumps(int count, float step, float radius, float sink, uint32_t body, uint32_t top, float foot)
{
    Canvas c(kNearWidth, kNearHeight);
    for (int i = 0; i < count; ++i) {
        const float x = step * 0.5f + i * step;
        const float r = radius + static_cast<float>((i * 29) % 16);
        c.fillCircle(x, kNearHeight - r * sink, r, body);
        c.fillCircle(x - r * 0.3f, kNearHeight - r * (sink + 0.3f), r * 0.4f, top);
    }
    c.fillRect(0.0f, kNearHeight - foot, static_cast<float>(kNearWidth), foot, body);
    return c;
}

/// Fern fronds fanning up from the rim.
Canvas drawNearFerns()
{
    Canvas c(kNearWidth, kNearHeight);
    for (int i = 0; i < 12; ++i) {
        const float x = 20.0f + i * 42.0f;
        const float tall = 70.0f + static_cast<float>((i * 31) % 50);
        for (float lean : {-30.0f, 0.0f, 30.0f})
            c.fillPolygon({x - 4.0f, static_cast<float>(kNearHeight), x + lean, kNearHeight - tall + std::fabs(lean),
                           x + 4.0f, static_cast<float>(kNearHeight)},
                          0x1c2e22ffu);
    }
    c.fillRect(0.0f, kNearHeight - 14.0f, static_cast<float>(kNearWidth), 14.0f, 0x1c2e22ffu);
    return c;
}

/// A far ringed planet, seen from the first chapter's telescopes.
Canvas drawFarPlanet()
{
    Canvas c(256, 256);
    c.fillRing(128.0f, 128.0f, 96.0f, 122.0f, 0xd8c89a90u, 200.0f, 140.0f);
    c.fillCircle(128.0f, 128.0f, 70.0f, 0xc07a4affu);
    c.fillCircle(108.0f, 108.0f, 40.0f, 0xd89a62ffu);
    c.fillRect(62.0f, 140.0f, 132.0f, 8.0f, 0xa8643cffu);
    c.fillRing(128.0f, 128.0f, 96.0f, 122.0f, 0xe8d8aac0u, 20.0f, 140.0f);
    return c;
}

/// A pale band of mist, thickest in its middle and fading to every edge; the dust shader thins it
/// into drifting wisps.
Canvas drawMist()
{
    Canvas c(512, 128);
    for (int i = 0; i < 12; ++i) {
        const float inset = i * 10.0f;
        c.fillPolygon({inset * 2.0f, 64.0f, 256.0f, inset * 0.5f + 4.0f, 512.0f - inset * 2.0f, 64.0f, 256.0f,
                       124.0f - inset * 0.5f},
                      0xe8eef230u);
    }
    return c;
}

bool writeParallaxPictures(const std::string& root)
{
    const std::string folder = root + "/textures/parallax/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    return drawFarHills().writePng(folder + "far_hills.png") && drawFarForest().writePng(folder + "far_forest.png") &&
           drawFarRuins().writePng(folder + "far_ruins.png") && drawNearClumps(9, 56.0f, 22.0f, 0.6f, 0x20381affu, 0x2f5226ffu, 18.0f).writePng(folder + "near_garden.png") &&
           drawNearFerns().writePng(folder + "near_ferns.png") && drawNearClumps(7, 72.0f, 26.0f, 0.5f, 0x2a2630ffu, 0x3a3442ffu, 16.0f).writePng(folder + "near_stones.png") &&
           drawFarPlanet().writePng(folder + "far_planet.png") && drawMist().writePng(folder + "mist.png");
}

SkeletonGeneratorRegistration parallaxPictures("parallax pictures", &writeParallaxPictures);

} // namespace
