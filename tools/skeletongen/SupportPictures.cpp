// What props stand on and hang from, drawn behind them: a wooden post, an iron chain, a spider's
// thread, a stone plinth, a pillar of earth and rock, a heap of earth and a door's frame.
// Each is a picture only; the scenes stack the long ones to the length they need.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kSupportWood = 0x7a5230ffu;
constexpr uint32_t kSupportWoodDark = 0x4f3219ffu;
constexpr uint32_t kSupportWoodLight = 0xa0744affu;
constexpr uint32_t kSupportIron = 0x3c4048ffu;
constexpr uint32_t kSupportIronLight = 0x7c848effu;
constexpr uint32_t kSupportSilk = 0xe8e8f0c0u;
constexpr uint32_t kSupportStone = 0x77736bffu;
constexpr uint32_t kSupportStoneDark = 0x4d4a45ffu;
constexpr uint32_t kSupportStoneLight = 0x9a968cffu;
constexpr uint32_t kSupportEarth = 0x5e4128ffu;
constexpr uint32_t kSupportEarthDark = 0x3f2a18ffu;
constexpr uint32_t kSupportRoot = 0x2e1f12ffu;

/// A squared wooden post, lit on one side, with its grain and a band of iron every so often.
Canvas drawSupportPost()
{
    Canvas c(16, 128);
    c.fillRect(2.0f, 0.0f, 12.0f, 128.0f, kSupportWood);
    c.fillRect(2.0f, 0.0f, 3.0f, 128.0f, kSupportWoodLight);
    c.fillRect(11.0f, 0.0f, 3.0f, 128.0f, kSupportWoodDark);
    for (float y = 10.0f; y < 128.0f; y += 37.0f)
        c.fillRect(6.0f, y, 1.0f, 14.0f, kSupportWoodDark);
    for (float y : {30.0f, 94.0f}) {
        c.fillRect(1.0f, y, 14.0f, 4.0f, kSupportIron);
        c.fillRect(1.0f, y, 14.0f, 1.0f, kSupportIronLight);
    }
    return c;
}

/// An iron chain hanging straight: links alternately seen flat and edge on, joined end to end.
Canvas drawSupportChain()
{
    Canvas c(16, 128);
    for (int link = 0; link < 8; ++link) {
        const float top = 16.0f * static_cast<float>(link);
        if (link % 2 == 0) {
            c.fillRing(8.0f, top + 5.0f, 2.0f, 4.5f, kSupportIron);
            c.fillRing(8.0f, top + 11.0f, 2.0f, 4.5f, kSupportIron);
            c.fillRect(3.5f, top + 5.0f, 2.5f, 6.0f, kSupportIron);
            c.fillRect(10.0f, top + 5.0f, 2.5f, 6.0f, kSupportIron);
            c.fillRing(8.0f, top + 5.0f, 3.0f, 4.0f, kSupportIronLight, 180.0f, 90.0f);
        } else {
            c.fillRect(6.5f, top - 1.0f, 3.0f, 18.0f, kSupportIron);
            c.fillRect(7.0f, top, 1.0f, 16.0f, kSupportIronLight);
        }
    }
    return c;
}

/// A spider's thread: a thin pale line that catches a little light.
Canvas drawSupportThread()
{
    Canvas c(8, 128);
    c.fillRect(3.0f, 0.0f, 2.0f, 128.0f, kSupportSilk);
    for (float y = 6.0f; y < 128.0f; y += 22.0f)
        c.fillRect(3.0f, y, 2.0f, 3.0f, 0xffffffe0u);
    return c;
}

/// A low block of dressed stone a machine is set on.
Canvas drawSupportPlinth()
{
    Canvas c(96, 32);
    c.fillPolygon({4.0f, 6.0f, 92.0f, 6.0f, 96.0f, 32.0f, 0.0f, 32.0f}, kSupportStone);
    c.fillRect(4.0f, 6.0f, 88.0f, 4.0f, kSupportStoneLight);
    c.fillRect(0.0f, 28.0f, 96.0f, 4.0f, kSupportStoneDark);
    for (float x : {30.0f, 64.0f})
        c.fillRect(x, 10.0f, 2.0f, 18.0f, kSupportStoneDark);
    return c;
}

/// A pillar of earth and rock rising from the ground, broader at its foot, roots hanging out of it
/// and stones set in it: what a ledge high over the way is the top of.
Canvas drawSupportEarthPillar()
{
    Canvas c(128, 256);
    c.fillPolygon({20.0f, 0.0f, 108.0f, 0.0f, 114.0f, 120.0f, 128.0f, 256.0f, 0.0f, 256.0f, 14.0f, 120.0f},
                  kSupportEarth);
    c.fillPolygon({84.0f, 0.0f, 108.0f, 0.0f, 114.0f, 120.0f, 128.0f, 256.0f, 96.0f, 256.0f, 88.0f, 120.0f},
                  kSupportEarthDark);
    const struct {
        float x;
        float y;
        float r;
    } stones[] = {{40.0f, 40.0f, 9.0f}, {76.0f, 92.0f, 12.0f}, {34.0f, 150.0f, 14.0f},
                  {90.0f, 196.0f, 11.0f}, {56.0f, 226.0f, 16.0f}};
    for (const auto& stone : stones) {
        c.fillCircle(stone.x, stone.y, stone.r, kSupportStone);
        c.fillCircle(stone.x - stone.r * 0.3f, stone.y - stone.r * 0.3f, stone.r * 0.45f, kSupportStoneLight);
    }
    for (float x : {30.0f, 62.0f, 98.0f})
        c.fillPolygon({x, 0.0f, x + 3.0f, 0.0f, x + 6.0f, 34.0f, x + 2.0f, 30.0f}, kSupportRoot);
    return c;
}

/// A heap of earth with a few stones in it, for a foot set a little over the ground.
Canvas drawSupportMound()
{
    Canvas c(96, 32);
    c.fillPolygon({0.0f, 32.0f, 18.0f, 10.0f, 40.0f, 2.0f, 62.0f, 4.0f, 80.0f, 12.0f, 96.0f, 32.0f}, kSupportEarth);
    c.fillPolygon({62.0f, 4.0f, 80.0f, 12.0f, 96.0f, 32.0f, 70.0f, 32.0f}, kSupportEarthDark);
    c.fillCircle(30.0f, 22.0f, 5.0f, kSupportStone);
    c.fillCircle(58.0f, 16.0f, 4.0f, kSupportStoneLight);
    return c;
}

/// A door's frame: two squared posts and the beam across their tops that the leaf is hung from,
/// its hinge bolted under the beam's middle. The opening between the posts is left clear.
Canvas drawSupportDoorFrame()
{
    Canvas c(48, 136);
    for (float x : {0.0f, 40.0f}) {
        c.fillRect(x, 4.0f, 8.0f, 132.0f, kSupportWood);
        c.fillRect(x, 4.0f, 2.0f, 132.0f, kSupportWoodLight);
        c.fillRect(x + 6.0f, 4.0f, 2.0f, 132.0f, kSupportWoodDark);
    }
    c.fillRect(0.0f, 0.0f, 48.0f, 10.0f, kSupportWood);
    c.fillRect(0.0f, 0.0f, 48.0f, 2.0f, kSupportWoodLight);
    c.fillRect(0.0f, 8.0f, 48.0f, 2.0f, kSupportWoodDark);
    c.fillRect(19.0f, 9.0f, 10.0f, 4.0f, kSupportIron);
    c.fillCircle(24.0f, 11.0f, 2.0f, kSupportIronLight);
    return c;
}

bool writeSupportPictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/supports/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    return drawSupportPost().writePng(folder + "post.png") && drawSupportChain().writePng(folder + "chain.png") &&
           drawSupportThread().writePng(folder + "thread.png") &&
           drawSupportPlinth().writePng(folder + "plinth.png") &&
           drawSupportEarthPillar().writePng(folder + "earth_pillar.png") &&
           drawSupportMound().writePng(folder + "mound.png") &&
           drawSupportDoorFrame().writePng(folder + "door_frame.png");
}

SkeletonGeneratorRegistration supportPictures("what props stand on and hang from", &writeSupportPictures);

} // namespace
