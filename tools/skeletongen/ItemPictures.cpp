// The carried items' pictures, for their skeletons and for the items that lie as plain pictures.

#include "ItemPictures.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kIron = 0x4a4f57ffu;
constexpr uint32_t kIronLight = 0x8a929cffu;
constexpr uint32_t kBrass = 0xd4a93cffu;
constexpr uint32_t kBrassDark = 0x8c6a1effu;
constexpr uint32_t kSteel = 0xb8c0c8ffu;
constexpr uint32_t kSteelDark = 0x6a727cffu;
// The items are drawn this many times finer than the units they are laid out in: the ring shows
// each one several times larger than it lies in the world.
constexpr float kItemFine = 4.0f;

constexpr uint32_t kOutline = 0x2a2018ffu;

} // namespace

/// A brass key: a ring bow with a hole, a shaft with a collar and a toothed bit.
Canvas drawKeyItem()
{
    Canvas c = Canvas::finer(48, 20, kItemFine);
    c.fillCircle(10.0f, 10.0f, 9.5f, kOutline);
    c.fillRect(16.0f, 6.8f, 31.5f, 6.4f, kOutline);
    c.fillRect(34.5f, 11.0f, 6.5f, 8.5f, kOutline);
    c.fillRect(41.5f, 11.0f, 6.0f, 7.0f, kOutline);
    c.fillCircle(10.0f, 10.0f, 8.3f, kBrass);
    c.fillRing(10.0f, 10.0f, 5.5f, 8.3f, 0xf2d27affu, 100.0f, 110.0f);
    c.fillCircle(10.0f, 10.0f, 3.6f, kOutline);
    c.fillRect(17.0f, 8.0f, 29.5f, 4.0f, kBrass);
    c.fillRect(18.0f, 6.2f, 3.0f, 7.6f, kBrassDark);
    c.fillRect(35.5f, 12.0f, 4.5f, 6.5f, kBrass);
    c.fillRect(42.5f, 12.0f, 4.0f, 5.0f, kBrass);
    c.fillRect(21.0f, 8.0f, 25.5f, 1.3f, 0xf2d27affu);
    return c;
}

/// A fat green cell with a steel cap and foot, its terminal on top and a lightning mark.
Canvas drawBatteryItem()
{
    Canvas c = Canvas::finer(24, 40, kItemFine);
    c.fillRect(7.0f, 0.0f, 10.0f, 6.0f, kOutline);
    c.fillRect(1.0f, 4.0f, 22.0f, 36.0f, kOutline);
    c.fillRect(8.5f, 1.0f, 7.0f, 4.5f, kIronLight);
    c.fillRect(2.5f, 5.5f, 19.0f, 33.0f, 0x2f8a45ffu);
    c.fillRect(2.5f, 5.5f, 19.0f, 6.0f, kIronLight);
    c.fillRect(2.5f, 34.5f, 19.0f, 4.0f, kIronLight);
    c.fillRect(2.5f, 10.5f, 19.0f, 1.0f, kIron);
    c.fillRect(4.0f, 12.5f, 3.0f, 21.0f, 0x5cc070ffu);
    c.fillPolygon({14.5f, 13.0f, 7.5f, 24.5f, 12.0f, 24.5f, 9.5f, 33.0f, 17.0f, 21.5f, 12.5f, 21.5f}, 0xffe14affu);
    return c;
}

/// The Other's dark core: a black heart of glass with a violet glow inside.
Canvas drawDarkCoreItem()
{
    Canvas c = Canvas::finer(32, 32, kItemFine);
    c.fillCircle(16.0f, 16.0f, 15.5f, 0x140a1cffu);
    c.fillCircle(16.0f, 16.0f, 14.0f, 0x3a1c50ffu);
    c.fillCircle(16.0f, 16.0f, 11.5f, 0x0d0512ffu);
    c.fillCircle(16.0f, 17.0f, 7.0f, 0x7a3ab8e0u);
    c.fillCircle(16.0f, 17.0f, 3.5f, 0xe0c0ffffu);
    c.fillRing(16.0f, 16.0f, 12.0f, 13.5f, 0x9a60d8ffu, 200.0f, 90.0f);
    c.fillCircle(11.0f, 10.0f, 2.5f, 0xffffffc0u);
    return c;
}

/// A valve wheel: an iron rim with grips, four spokes and the square hole of its spindle.
Canvas drawValveWheelItem()
{
    Canvas c = Canvas::finer(32, 32, kItemFine);
    c.fillCircle(16.0f, 16.0f, 15.8f, kOutline);
    c.fillRing(16.0f, 16.0f, 10.8f, 14.6f, 0xb8342cffu);
    c.fillRing(16.0f, 16.0f, 13.0f, 14.4f, 0xe05a48ffu, 60.0f, 120.0f);
    for (int grip = 0; grip < 8; ++grip) {
        const float a = grip * kPi / 4.0f + kPi / 8.0f;
        c.fillCircle(16.0f + std::cos(a) * 12.7f, 16.0f + std::sin(a) * 12.7f, 1.4f, 0x7a1e18ffu);
    }
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float a = spoke * kPi / 2.0f + kPi / 4.0f;
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        const float w = 1.6f;
        c.fillPolygon({16.0f + dx * 4.0f - dy * w, 16.0f + dy * 4.0f + dx * w, 16.0f + dx * 11.5f - dy * w,
                       16.0f + dy * 11.5f + dx * w, 16.0f + dx * 11.5f + dy * w, 16.0f + dy * 11.5f - dx * w,
                       16.0f + dx * 4.0f + dy * w, 16.0f + dy * 4.0f - dx * w},
                      0xb8342cffu);
    }
    c.fillCircle(16.0f, 16.0f, 5.0f, kIron);
    c.fillCircle(16.0f, 16.0f, 4.0f, kIronLight);
    c.fillRect(14.2f, 14.2f, 3.6f, 3.6f, kOutline);
    return c;
}

/// A red petrol lighter with a steel lid, its flint wheel and a glint down the side.
Canvas drawLighterItem()
{
    Canvas c = Canvas::finer(20, 36, kItemFine);
    c.fillRect(1.0f, 5.0f, 18.0f, 31.0f, kOutline);
    c.fillCircle(6.0f, 5.0f, 4.5f, kOutline);
    c.fillRect(2.2f, 13.0f, 15.6f, 21.8f, 0xc8402effu);
    c.fillRect(2.2f, 6.2f, 15.6f, 6.0f, kIronLight);
    c.fillRect(2.2f, 11.2f, 15.6f, 1.4f, kIron);
    c.fillRect(11.0f, 7.5f, 4.0f, 3.0f, kIron);
    c.fillCircle(6.0f, 5.0f, 3.4f, kIron);
    c.fillRing(6.0f, 5.0f, 1.8f, 3.4f, kIronLight, 30.0f, 120.0f);
    c.fillRect(4.0f, 14.5f, 2.6f, 18.5f, 0xe8806cffu);
    c.fillRect(2.2f, 32.0f, 15.6f, 2.8f, 0x8a2a20ffu);
    return c;
}

/// A stick of dynamite: a red paper tube with a label band and a fuse.
Canvas drawDynamiteItem()
{
    Canvas c = Canvas::finer(14, 36, kItemFine);
    c.fillRect(1.0f, 7.0f, 12.0f, 29.0f, kOutline);
    c.fillRect(2.2f, 8.2f, 9.6f, 26.6f, 0xc8322affu);
    c.fillRect(2.2f, 15.0f, 9.6f, 6.0f, 0xe8d9b0ffu);
    c.fillRect(2.2f, 17.2f, 9.6f, 1.4f, 0x5a2a18ffu);
    c.fillRect(3.5f, 9.0f, 2.0f, 25.0f, 0xe86050ffu);
    c.fillRect(6.0f, 0.5f, 2.0f, 7.5f, 0x4a3b2cffu);
    c.fillCircle(7.0f, 1.5f, 1.5f, 0xffb340ffu);
    return c;
}

namespace {

/// A screwdriver: a ribbed yellow handle, a steel shaft and its flat tip.
Canvas drawScrewdriver()
{
    Canvas c = Canvas::finer(48, 14, kItemFine);
    c.fillRect(0.5f, 2.0f, 20.0f, 10.0f, kOutline);
    c.fillRect(19.5f, 5.0f, 24.0f, 4.0f, kOutline);
    c.fillPolygon({43.0f, 4.5f, 47.5f, 6.0f, 47.5f, 8.0f, 43.0f, 9.5f}, kOutline);
    c.fillRect(1.7f, 3.2f, 17.6f, 7.6f, 0xe8b830ffu);
    for (float x : {5.0f, 9.0f, 13.0f})
        c.fillRect(x, 3.2f, 1.4f, 7.6f, 0xa07818ffu);
    c.fillRect(1.7f, 4.0f, 17.6f, 1.3f, 0xf8e080ffu);
    c.fillRect(20.0f, 6.0f, 23.5f, 2.0f, kSteel);
    c.fillPolygon({43.0f, 5.6f, 46.6f, 6.6f, 46.6f, 7.4f, 43.0f, 8.4f}, kSteel);
    return c;
}

/// A gold coin with a rim and a star struck on it.
Canvas drawCoin()
{
    Canvas c = Canvas::finer(32, 32, kItemFine);
    c.fillCircle(16.0f, 16.0f, 15.5f, kOutline);
    c.fillCircle(16.0f, 16.0f, 14.2f, kBrassDark);
    c.fillCircle(16.0f, 16.0f, 12.2f, kBrass);
    c.fillRing(16.0f, 16.0f, 10.4f, 11.2f, kBrassDark);
    std::vector<float> star;
    for (int point = 0; point < 10; ++point) {
        const float a = -kPi / 2.0f + point * kPi / 5.0f;
        const float r = point % 2 ? 3.2f : 7.5f;
        star.push_back(16.0f + std::cos(a) * r);
        star.push_back(16.5f + std::sin(a) * r);
    }
    c.fillPolygon(star, 0xf6dc80ffu);
    c.fillRing(16.0f, 16.0f, 12.2f, 14.2f, 0xf6dc80c0u, 100.0f, 80.0f);
    return c;
}

/// An open-ended spanner: a steel bar with a jaw at each end.
Canvas drawWrench()
{
    Canvas c = Canvas::finer(48, 20, kItemFine);
    const auto jaw = [&c](float x, float r, uint32_t colour) {
        c.fillCircle(x, 10.0f, r, colour);
    };
    jaw(8.0f, 8.0f, kOutline);
    jaw(40.0f, 7.0f, kOutline);
    c.fillRect(8.0f, 6.5f, 32.0f, 7.0f, kOutline);
    jaw(8.0f, 6.8f, kSteel);
    jaw(40.0f, 5.8f, kSteel);
    c.fillRect(8.0f, 7.7f, 32.0f, 4.6f, kSteel);
    c.fillRect(12.0f, 8.6f, 24.0f, 1.2f, 0xe8eef4ffu);
    // The jaws' openings.
    c.fillRect(0.0f, 7.0f, 7.0f, 6.0f, kOutline);
    c.fillRect(41.0f, 7.5f, 7.0f, 5.0f, kOutline);
    return c;
}

/// A cog: a toothed steel rim, a darker web with holes and the hub.
Canvas drawGear()
{
    Canvas c = Canvas::finer(32, 32, kItemFine);
    for (int tooth = 0; tooth < 10; ++tooth) {
        const float a = tooth * kPi / 5.0f;
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        c.fillPolygon({16.0f + dx * 11.0f - dy * 2.8f, 16.0f + dy * 11.0f + dx * 2.8f, 16.0f + dx * 15.6f - dy * 2.0f,
                       16.0f + dy * 15.6f + dx * 2.0f, 16.0f + dx * 15.6f + dy * 2.0f, 16.0f + dy * 15.6f - dx * 2.0f,
                       16.0f + dx * 11.0f + dy * 2.8f, 16.0f + dy * 11.0f - dx * 2.8f},
                      kOutline);
        c.fillPolygon({16.0f + dx * 11.0f - dy * 2.0f, 16.0f + dy * 11.0f + dx * 2.0f, 16.0f + dx * 14.6f - dy * 1.3f,
                       16.0f + dy * 14.6f + dx * 1.3f, 16.0f + dx * 14.6f + dy * 1.3f, 16.0f + dy * 14.6f - dx * 1.3f,
                       16.0f + dx * 11.0f + dy * 2.0f, 16.0f + dy * 11.0f - dx * 2.0f},
                      kSteel);
    }
    c.fillCircle(16.0f, 16.0f, 12.2f, kOutline);
    c.fillCircle(16.0f, 16.0f, 11.2f, kSteel);
    c.fillCircle(16.0f, 16.0f, 8.5f, kSteelDark);
    for (int hole = 0; hole < 4; ++hole) {
        const float a = hole * kPi / 2.0f + kPi / 4.0f;
        c.fillCircle(16.0f + std::cos(a) * 5.6f, 16.0f + std::sin(a) * 5.6f, 1.7f, kOutline);
    }
    c.fillCircle(16.0f, 16.0f, 3.4f, kSteel);
    c.fillCircle(16.0f, 16.0f, 1.5f, kOutline);
    return c;
}

/// The up-and-down switch's missing part: a lever with a red knob on a brass pivot plate.
Canvas drawSwitchPart()
{
    Canvas c = Canvas::finer(32, 32, kItemFine);
    c.fillPolygon({14.0f, 18.0f, 24.0f, 3.0f, 28.0f, 6.0f, 18.0f, 21.0f}, kOutline);
    c.fillPolygon({15.5f, 18.0f, 24.3f, 4.8f, 26.3f, 6.2f, 17.5f, 19.5f}, kSteel);
    c.fillCircle(26.0f, 4.6f, 4.2f, kOutline);
    c.fillCircle(26.0f, 4.6f, 3.2f, 0xd83a30ffu);
    c.fillCircle(25.0f, 3.6f, 1.0f, 0xffb0a0ffu);
    c.fillRect(3.0f, 18.0f, 26.0f, 12.0f, kOutline);
    c.fillRect(4.2f, 19.2f, 23.6f, 9.6f, kBrass);
    c.fillRect(4.2f, 19.2f, 23.6f, 1.6f, 0xf2d27affu);
    c.fillCircle(16.0f, 22.0f, 2.8f, kIron);
    for (float x : {7.0f, 25.0f})
        c.fillCircle(x, 26.0f, 1.2f, kBrassDark);
    return c;
}

/// Tailor's scissors, open: two steel blades crossed at a rivet and two black finger rings.
Canvas drawScissors()
{
    Canvas c = Canvas::finer(40, 32, kItemFine);
    c.fillPolygon({17.0f, 13.0f, 39.5f, 1.0f, 40.0f, 3.5f, 20.0f, 17.5f}, kOutline);
    c.fillPolygon({17.0f, 19.0f, 39.5f, 31.0f, 40.0f, 28.5f, 20.0f, 14.5f}, kOutline);
    c.fillPolygon({18.5f, 13.6f, 38.8f, 2.4f, 38.8f, 3.6f, 19.8f, 16.2f}, kSteel);
    c.fillPolygon({18.5f, 18.4f, 38.8f, 29.6f, 38.8f, 28.4f, 19.8f, 15.8f}, 0xd8dee4ffu);
    c.fillPolygon({17.0f, 14.0f, 19.0f, 16.0f, 10.0f, 23.0f, 8.0f, 21.0f}, kOutline);
    c.fillPolygon({17.0f, 18.0f, 19.0f, 16.0f, 10.0f, 9.0f, 8.0f, 11.0f}, kOutline);
    for (float y : {8.0f, 24.0f}) {
        c.fillCircle(7.0f, y, 6.6f, kOutline);
        c.fillCircle(7.0f, y, 4.0f, 0xfff8f0ffu);
        c.fillRing(7.0f, y, 4.0f, 5.6f, 0x3a3a44ffu);
    }
    c.fillCircle(18.5f, 16.0f, 2.2f, kOutline);
    c.fillCircle(18.5f, 16.0f, 1.2f, kBrass);
    return c;
}

/// A bunch of flowers for a grave: three blooms on green stems, tied with a ribbon.
Canvas drawFlowers()
{
    Canvas c = Canvas::finer(24, 40, kItemFine);
    const struct {
        float x, y, tipX;
        uint32_t petal;
    } blooms[] = {{6.0f, 9.0f, 10.5f, 0xd83040ffu}, {17.5f, 7.0f, 13.0f, 0xf4f0e8ffu}, {12.0f, 4.0f, 12.0f, 0xe85870ffu}};
    for (const auto& bloom : blooms)
        c.fillPolygon({bloom.x - 1.2f, bloom.y, bloom.x + 1.2f, bloom.y, bloom.tipX + 1.0f, 39.0f, bloom.tipX - 1.0f, 39.0f},
                      0x2f7a34ffu);
    c.fillPolygon({4.0f, 22.0f, 8.0f, 18.0f, 11.0f, 24.0f}, 0x3f9a44ffu);
    c.fillPolygon({20.0f, 20.0f, 15.0f, 23.0f, 13.0f, 27.0f}, 0x3f9a44ffu);
    for (const auto& bloom : blooms) {
        c.fillCircle(bloom.x, bloom.y, 5.6f, kOutline);
        for (int petal = 0; petal < 5; ++petal) {
            const float a = petal * 2.0f * kPi / 5.0f;
            c.fillCircle(bloom.x + std::cos(a) * 2.6f, bloom.y + std::sin(a) * 2.6f, 2.4f, bloom.petal);
        }
        c.fillCircle(bloom.x, bloom.y, 1.5f, 0xf0c030ffu);
    }
    c.fillRect(8.5f, 28.0f, 8.0f, 3.5f, kOutline);
    c.fillRect(9.2f, 28.6f, 6.6f, 2.3f, 0x4a70d0ffu);
    return c;
}

/// The items that lie in the world as plain pictures.
bool writeItemPictures(const std::string& root)
{
    const std::string folder = root + "/textures/items/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return drawBatteryItem().writePng(folder + "battery.png") && drawKeyItem().writePng(folder + "key.png") &&
           drawLighterItem().writePng(folder + "lighter.png") && drawScrewdriver().writePng(folder + "screwdriver.png") &&
           drawCoin().writePng(folder + "coin.png") && drawWrench().writePng(folder + "wrench.png") &&
           drawGear().writePng(folder + "gear.png") && drawSwitchPart().writePng(folder + "switch_part.png") &&
           drawScissors().writePng(folder + "scissors.png") && drawFlowers().writePng(folder + "flowers.png");
}

SkeletonGeneratorRegistration itemPictures("item pictures", &writeItemPictures);

} // namespace
