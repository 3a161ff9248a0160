// The picture of a light wall: a pale upright band of light, brightest down its middle, that the
// level tints by the sprite's own colour. Drawn while the wall stands; it fades as the wall opens.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

Canvas drawLightWall()
{
    constexpr int kWidth = 24;
    constexpr int kHeight = 240;
    Canvas c(kWidth, kHeight);
    // Soft edges across the band, a little stronger towards its core.
    for (int x = 0; x < kWidth; ++x)
    {
        const float across = std::fabs((static_cast<float>(x) + 0.5f) / kWidth * 2.0f - 1.0f);
        const float glow = 1.0f - across * across;
        const auto alpha = static_cast<uint32_t>(90.0f + 150.0f * glow);
        c.fillRect(static_cast<float>(x), 0.0f, 1.0f, static_cast<float>(kHeight), 0xf4fbff00u | alpha);
    }
    // Faint rungs of brighter light running up it.
    for (float y = 6.0f; y < kHeight; y += 24.0f)
        c.fillRect(4.0f, y, kWidth - 8.0f, 3.0f, 0xffffffd0u);
    return c;
}

bool writeLightWallPicture(const std::string& root)
{
    const std::string folder = root + "/textures/objects/lights/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && drawLightWall().writePng(folder + "light_wall.png");
}

SkeletonGeneratorRegistration lightWall("light wall picture", &writeLightWallPicture);

} // namespace
