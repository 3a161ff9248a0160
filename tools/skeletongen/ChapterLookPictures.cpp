// Each chapter's own look: the sky round its planets and the rock of its cliffs. The first
// chapter's evenings glow warm under the moons, the second's graveyard nights hang in a sickly
// haze, the third's winter is cold and pale over the sleeping town, and the last, where the
// Other and the princess wait, burns a dusky rose into violet. The rocks are drawn big enough
// to stay crisp when a cliff fills half the screen; the later chapters lay moss or snow over
// the planet's grass.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSkySide = 512;
// The rock keeps the old picture's outline and its 3:2 shape, eight times over.
constexpr int kRockWidth = 384;
constexpr int kRockHeight = 256;
constexpr float kRockScale = 8.0f;

uint32_t mix(uint32_t from, uint32_t to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xffu);
        const float b = static_cast<float>((to >> shift) & 0xffu);
        out |= static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

struct SkyLook {
    const char* file;
    uint32_t horizon; // the glow over the planet's rim
    uint32_t middle;
    uint32_t zenith; // dark, never black: the screen must never show a void
};

/// A sky centred on the planet: the glow hugs the rim (a third of the way out, where the
/// planets' edges lie in their sky pictures) and deepens outwards.
Canvas drawSky(const SkyLook& look)
{
    Canvas c(kSkySide, kSkySide);
    const float centre = kSkySide * 0.5f;
    const int rings = 96;
    for (int i = 0; i < rings; ++i) {
        const float t = 1.0f - static_cast<float>(i) / rings; // 1 at the rim of the picture
        const float radius = centre * 1.42f * t;
        uint32_t colour = 0;
        if (t > 0.62f)
            colour = mix(look.middle, look.zenith, (t - 0.62f) / 0.38f);
        else
            colour = mix(look.horizon, look.middle, (t - 0.3f) / 0.32f);
        c.fillCircle(centre, centre, radius, colour);
    }
    return c;
}

struct RockLook {
    const char* file;
    uint32_t body;
    uint32_t light;
    uint32_t shadow;
    uint32_t outline;
    uint32_t cap;      // what lies on top: moss or snow (0: nothing)
    uint32_t speckle;
};

std::vector<float> scaled(std::vector<float> points)
{
    for (float& p : points)
        p *= kRockScale;
    return points;
}

/// The cliffs' rock: the old outline, now with a dark rim, lit and shaded faces, cracks and
/// whatever the chapter lays on its top.
Canvas drawRock(const RockLook& look)
{
    Canvas c(kRockWidth, kRockHeight);
    const std::vector<float> outline = {2.0f, 31.0f, 8.0f, 12.0f, 22.0f, 2.0f, 38.0f, 8.0f, 46.0f, 31.0f};
    c.fillPolygon(scaled(outline), look.outline);
    c.fillPolygon(scaled({3.2f, 30.6f, 8.8f, 12.8f, 22.2f, 3.2f, 37.3f, 8.8f, 44.8f, 30.6f}), look.body);
    // The lit face towards the upper left and the shaded one to the right.
    c.fillPolygon(scaled({9.5f, 13.5f, 22.0f, 4.5f, 26.0f, 16.0f, 16.0f, 24.0f, 5.5f, 27.0f}), look.light);
    c.fillPolygon(scaled({30.0f, 10.5f, 36.8f, 9.8f, 44.0f, 30.4f, 28.0f, 30.4f, 31.0f, 20.0f}), look.shadow);
    c.fillPolygon(scaled({14.0f, 14.0f, 22.0f, 6.0f, 30.0f, 10.0f}), mix(look.light, 0xffffffffu, 0.25f));
    // Cracks.
    const float cracks[][4] = {{20.0f, 12.0f, 24.0f, 21.0f}, {24.0f, 21.0f, 21.0f, 29.0f}, {33.0f, 14.0f, 36.0f, 22.0f},
                               {12.0f, 20.0f, 15.0f, 26.0f}};
    for (const auto& crack : cracks) {
        const float dx = crack[2] - crack[0];
        const float dy = crack[3] - crack[1];
        const float length = std::sqrt(dx * dx + dy * dy);
        const float nx = -dy / length * 0.25f;
        const float ny = dx / length * 0.25f;
        c.fillPolygon(scaled({crack[0] + nx, crack[1] + ny, crack[2] + nx, crack[3] + ny, crack[2] - nx, crack[3] - ny,
                              crack[0] - nx, crack[1] - ny}),
                      look.outline);
    }
    // Speckles of grit over the faces.
    for (int i = 0; i < 60; ++i) {
        const float x = 8.0f + static_cast<float>((i * 37) % 31);
        const float y = 12.0f + static_cast<float>((i * 53) % 17);
        if (y < 31.0f - (std::fabs(x - 24.0f) < 14.0f ? 0.0f : 8.0f))
            c.fillCircle(x * kRockScale, y * kRockScale, 2.0f + (i % 3), look.speckle);
    }
    if (look.cap != 0u) {
        c.fillPolygon(scaled({7.6f, 13.6f, 8.6f, 11.6f, 22.0f, 1.6f, 38.4f, 7.6f, 39.6f, 11.0f, 33.0f, 10.4f, 28.0f,
                              12.2f, 22.0f, 6.4f, 15.0f, 12.0f, 10.5f, 15.6f}),
                      look.cap);
    }
    return c;
}

/// A block of the same rock, squared to the box it draws: walls and plateaus the hero walks on
/// are flat on top, so the picture's top row is its top, edge to edge, under a rim of grass
/// (capped; a course under it has none). Its faces are laid in rough courses of stone, lit from
/// the upper left.
Canvas drawRockBlock(const RockLook& look, bool capped)
{
    Canvas c(kRockWidth, kRockHeight);
    const float w = static_cast<float>(kRockWidth);
    const float h = static_cast<float>(kRockHeight);
    c.fillRect(0.0f, 0.0f, w, h, look.outline);
    c.fillRect(6.0f, 6.0f, w - 12.0f, h - 6.0f, look.body);
    // Courses of stone, each row's joints offset from the one above.
    const int rows = 4;
    const float rowHeight = (h - 6.0f) / rows;
    for (int row = 0; row < rows; ++row) {
        const float top = 6.0f + row * rowHeight;
        c.fillRect(6.0f, top, w - 12.0f, 5.0f, look.light);
        c.fillRect(6.0f, top + rowHeight - 6.0f, w - 12.0f, 6.0f, look.shadow);
        c.fillRect(0.0f, top + rowHeight - 2.0f, w, 4.0f, look.outline);
        for (float x = (row % 2 ? 70.0f : 20.0f); x < w - 20.0f; x += 110.0f)
            c.fillRect(x, top, 5.0f, rowHeight, look.outline);
    }
    // The shaded right face.
    c.fillRect(w - 40.0f, 6.0f, 34.0f, h - 6.0f, mix(look.shadow, look.outline, 0.3f));
    for (int i = 0; i < 60; ++i) {
        const float x = 12.0f + static_cast<float>((i * 73) % (kRockWidth - 24));
        const float y = 14.0f + static_cast<float>((i * 41) % (kRockHeight - 24));
        c.fillCircle(x, y, 2.0f + (i % 3), look.speckle);
    }
    // What lies on its top, flat along it.
    if (capped && look.cap != 0u) {
        c.fillRect(0.0f, 0.0f, w, 10.0f, look.cap);
        for (float x = 8.0f; x < w; x += 26.0f)
            c.fillCircle(x, 10.0f, 6.0f, look.cap);
    }
    return c;
}

/// What covers a chapter's ground over the planet's own grass: a ring as wide as the planet
/// picture, drawn only in its rim, so the planet shows through everywhere else.
Canvas drawGroundCover(uint32_t top, uint32_t under, uint32_t fleck)
{
    const int size = 1024;
    const float r = size * 0.5f;
    Canvas c(size, size);
    c.fillRing(r, r, r * 0.95f, r, under);
    c.fillRing(r, r, r * 0.975f, r, top);
    for (int bump = 0; bump < 240; ++bump) {
        const float a = bump * 2.0f * 3.14159265f / 240.0f;
        const float d = r * (0.972f + 0.01f * static_cast<float>(bump % 3));
        c.fillCircle(r + std::cos(a) * d, r + std::sin(a) * d, 5.0f + static_cast<float>(bump % 4), bump % 5 == 0 ? fleck : top);
    }
    return c;
}

bool writeChapterLookPictures(const std::string& root)
{
    const std::string skies = root + "/textures/sky/";
    std::error_code error;
    std::filesystem::create_directories(skies, error);
    if (error)
        return false;
    const SkyLook skyLooks[] = {
        {"chapter1.png", 0xf0c49cffu, 0x8a86bcffu, 0x283466ffu},
        {"chapter2.png", 0x7e9a78ffu, 0x404a58ffu, 0x191c2cffu},
        {"chapter3.png", 0xd2e0ecffu, 0x7890b4ffu, 0x26304effu},
        {"chapter4.png", 0xc87a8cffu, 0x5c3c6cffu, 0x1e1632ffu},
    };
    for (const SkyLook& look : skyLooks)
        if (!drawSky(look).writePng(skies + look.file))
            return false;
    const std::string rocks = root + "/textures/menu/";
    std::filesystem::create_directories(rocks, error);
    if (error)
        return false;
    const RockLook rockLooks[] = {
        {"rock.png", 0x7c7c88ffu, 0x9a9aa8ffu, 0x5e5e6cffu, 0x34323cffu, 0x5f8a46ffu, 0x6a6a76ffu},
        {"rock_graves.png", 0x5c5650ffu, 0x746c64ffu, 0x3e3a36ffu, 0x201c1cffu, 0x4a5a36ffu, 0x4a4440ffu},
        {"rock_snow.png", 0x6e7888ffu, 0x8c96a6ffu, 0x505a6affu, 0x2a303cffu, 0xf2f6faffu, 0x5c6676ffu},
    };
    for (const RockLook& look : rockLooks)
        if (!drawRock(look).writePng(rocks + look.file))
            return false;
    if (!drawRockBlock(rockLooks[0], true).writePng(rocks + "rock_block.png") ||
        !drawRockBlock(rockLooks[0], false).writePng(rocks + "rock_block_course.png"))
        return false;
    const std::string planets = root + "/world/planet/";
    std::filesystem::create_directories(planets, error);
    if (error)
        return false;
    // The second chapter's graves lie under dark moss, the third chapter's town under snow.
    return drawGroundCover(0x3e4a30ffu, 0x4a3a2cffu, 0x5c6a3effu).writePng(planets + "cover_graves.png") &&
           drawGroundCover(0xeef3f8ffu, 0xc4d2e0ffu, 0xffffffffu).writePng(planets + "cover_snow.png");
}

SkeletonGeneratorRegistration chapterLookPictures("chapter look pictures", &writeChapterLookPictures);

} // namespace
