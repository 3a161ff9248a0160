// The telescope on its tripod, as the picture the scenes put on its body.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kBrass = 0xc9a03affu;
constexpr uint32_t kBrassLight = 0xf0d27affu;
constexpr uint32_t kBrassDark = 0x7d5f1cffu;
constexpr uint32_t kWood = 0x7a5230ffu;
constexpr uint32_t kLens = 0x9fd0f0ffu;

Canvas drawTelescope()
{
    Canvas c(96, 112);
    // Tripod legs meeting under the head.
    c.fillPolygon({46.0f, 52.0f, 50.0f, 52.0f, 20.0f, 112.0f, 14.0f, 112.0f}, kWood);
    c.fillPolygon({46.0f, 52.0f, 50.0f, 52.0f, 82.0f, 112.0f, 76.0f, 112.0f}, kWood);
    c.fillRect(46.0f, 52.0f, 4.0f, 60.0f, kWood);
    c.fillCircle(48.0f, 52.0f, 6.0f, kBrassDark);
    // The tube, tilted up to the sky: eyepiece low left, wide lens high right.
    c.fillPolygon({8.0f, 62.0f, 14.0f, 70.0f, 92.0f, 26.0f, 84.0f, 12.0f}, kBrass);
    c.fillPolygon({12.0f, 62.0f, 14.0f, 65.0f, 88.0f, 22.0f, 86.0f, 18.0f}, kBrassLight);
    c.fillPolygon({2.0f, 64.0f, 8.0f, 74.0f, 14.0f, 70.0f, 8.0f, 62.0f}, kBrassDark);
    c.fillCircle(88.0f, 19.0f, 8.0f, kBrassDark);
    c.fillCircle(88.0f, 19.0f, 5.0f, kLens);
    for (float t : {0.35f, 0.65f})
    {
        const float x = 12.0f + (86.0f - 12.0f) * t;
        const float y = 66.0f + (18.0f - 66.0f) * t;
        c.fillCircle(x, y, 5.0f, kBrassDark);
    }
    return c;
}

bool writeTelescope(const std::string& root)
{
    const std::string path = root + "/textures/objects/telescope.png";
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return drawTelescope().writePng(path);
}

SkeletonGeneratorRegistration telescope("telescope", &writeTelescope);

} // namespace
