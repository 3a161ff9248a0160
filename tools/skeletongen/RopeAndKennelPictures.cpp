// The ropes the player cuts and the dog's yard of the second chapter: a braided rope, the post a
// dog is tied to, its wooden house, the dead dog that hangs by a rope, the stone blocks the yard
// is walled with and the shadow by them where the hero hides.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kHemp = 0xb99a62ffu;
constexpr uint32_t kHempDark = 0x7c6138ffu;
constexpr uint32_t kHempLight = 0xdcc08affu;
constexpr uint32_t kPlank = 0x8a5d34ffu;
constexpr uint32_t kPlankDark = 0x5c3b1fffu;
constexpr uint32_t kRoof = 0x6b3a2cffu;
constexpr uint32_t kRoofDark = 0x47251bffu;
constexpr uint32_t kInside = 0x1c1410ffu;
constexpr uint32_t kIron = 0x4a4e56ffu;
constexpr uint32_t kIronLight = 0x8a929cffu;
constexpr uint32_t kFur = 0x6e5038ffu;
constexpr uint32_t kFurDark = 0x4a3424ffu;
constexpr uint32_t kEye = 0x141414ffu;
constexpr uint32_t kStone = 0x7d7a72ffu;
constexpr uint32_t kStoneDark = 0x55524cffu;
constexpr uint32_t kStoneLight = 0xa29e94ffu;
constexpr uint32_t kShade = 0x0a080650u;

/// A vertical braided rope: twisted strands across a hemp core, frayed at both ends.
Canvas drawRope()
{
    Canvas c(16, 128);
    c.fillRect(4.0f, 2.0f, 8.0f, 124.0f, kHemp);
    c.fillRect(4.0f, 2.0f, 2.0f, 124.0f, kHempDark);
    for (float y = 2.0f; y < 124.0f; y += 6.0f) {
        c.fillPolygon({4.0f, y + 4.0f, 12.0f, y, 12.0f, y + 2.0f, 4.0f, y + 6.0f}, kHempDark);
        c.fillPolygon({5.0f, y + 3.0f, 11.0f, y, 11.0f, y + 1.0f, 5.0f, y + 4.0f}, kHempLight);
    }
    for (float x : {4.0f, 7.0f, 10.0f}) {
        c.fillPolygon({x, 2.0f, x + 2.0f, 2.0f, x + 1.0f, 0.0f}, kHemp);
        c.fillPolygon({x, 126.0f, x + 2.0f, 126.0f, x + 1.0f, 128.0f}, kHemp);
    }
    return c;
}

/// A thick post driven into the ground with an iron ring and a loop of rope round it.
Canvas drawDogHolder()
{
    Canvas c(40, 128);
    c.fillRect(12.0f, 8.0f, 16.0f, 120.0f, kPlank);
    c.fillRect(12.0f, 8.0f, 4.0f, 120.0f, kPlankDark);
    c.fillPolygon({12.0f, 8.0f, 20.0f, 0.0f, 28.0f, 8.0f}, kPlankDark);
    for (float y : {40.0f, 78.0f, 104.0f})
        c.fillRect(16.0f, y, 10.0f, 2.0f, kPlankDark);
    c.fillRect(10.0f, 26.0f, 20.0f, 6.0f, kHempDark);
    c.fillRect(10.0f, 27.0f, 20.0f, 2.0f, kHempLight);
    c.fillRing(32.0f, 40.0f, 4.0f, 7.0f, kIron);
    c.fillRing(32.0f, 40.0f, 5.0f, 6.0f, kIronLight, 30.0f, 120.0f);
    return c;
}

/// A wooden dog house: plank walls, a pitched roof and a dark arched doorway.
Canvas drawDogHouse()
{
    Canvas c(128, 112);
    c.fillRect(14.0f, 44.0f, 100.0f, 68.0f, kPlank);
    for (float x = 14.0f; x < 114.0f; x += 12.0f)
        c.fillRect(x, 44.0f, 2.0f, 68.0f, kPlankDark);
    c.fillPolygon({0.0f, 52.0f, 64.0f, 0.0f, 128.0f, 52.0f, 116.0f, 56.0f, 64.0f, 14.0f, 12.0f, 56.0f}, kRoof);
    c.fillPolygon({64.0f, 14.0f, 116.0f, 56.0f, 112.0f, 56.0f, 64.0f, 18.0f}, kRoofDark);
    c.fillRect(44.0f, 72.0f, 40.0f, 40.0f, kInside);
    c.fillCircle(64.0f, 72.0f, 20.0f, kInside);
    c.fillRing(64.0f, 72.0f, 20.0f, 24.0f, kPlankDark, 0.0f, 180.0f);
    c.fillRect(40.0f, 72.0f, 4.0f, 40.0f, kPlankDark);
    c.fillRect(84.0f, 72.0f, 4.0f, 40.0f, kPlankDark);
    // A bowl by the door.
    c.fillPolygon({94.0f, 104.0f, 112.0f, 104.0f, 108.0f, 112.0f, 98.0f, 112.0f}, kIron);
    return c;
}

/// A dog lying on its side, legs stiff, eyes crossed out, a rope round its neck.
Canvas drawDeadDog()
{
    Canvas c(112, 64);
    c.fillCircle(30.0f, 30.0f, 18.0f, kFur);
    c.fillRect(30.0f, 16.0f, 52.0f, 28.0f, kFur);
    c.fillCircle(82.0f, 30.0f, 14.0f, kFur);
    // Head with its snout and a drooping ear.
    c.fillCircle(96.0f, 22.0f, 12.0f, kFur);
    c.fillPolygon({100.0f, 18.0f, 112.0f, 24.0f, 104.0f, 30.0f}, kFur);
    c.fillPolygon({88.0f, 14.0f, 96.0f, 12.0f, 92.0f, 30.0f}, kFurDark);
    c.fillPolygon({96.0f, 17.0f, 101.0f, 22.0f, 100.0f, 23.0f, 95.0f, 18.0f}, kEye);
    c.fillPolygon({101.0f, 17.0f, 96.0f, 22.0f, 95.0f, 21.0f, 100.0f, 16.0f}, kEye);
    // Stiff legs and a limp tail.
    for (float x : {24.0f, 38.0f, 70.0f, 84.0f})
        c.fillRect(x, 42.0f, 6.0f, 20.0f, kFurDark);
    c.fillPolygon({12.0f, 28.0f, 0.0f, 40.0f, 2.0f, 44.0f, 14.0f, 34.0f}, kFurDark);
    c.fillRect(84.0f, 18.0f, 4.0f, 22.0f, kHempDark);
    return c;
}

/// Three rows of rough stone blocks laid in a bond, mortar showing between them.
Canvas drawBlocks()
{
    Canvas c(128, 96);
    c.fillRect(0.0f, 0.0f, 128.0f, 96.0f, kStoneDark);
    for (int row = 0; row < 3; ++row) {
        const float y = 2.0f + 32.0f * static_cast<float>(row);
        const float shift = row % 2 == 0 ? 0.0f : -21.0f;
        for (float x = shift; x < 128.0f; x += 42.0f) {
            const float left = x < 2.0f ? 2.0f : x + 2.0f;
            const float right = x + 40.0f > 126.0f ? 126.0f : x + 40.0f;
            c.fillRect(left, y, right - left, 28.0f, kStone);
            c.fillRect(left, y, right - left, 4.0f, kStoneLight);
            c.fillRect(left, y + 24.0f, right - left, 4.0f, kStoneDark);
        }
    }
    return c;
}

/// A soft shadow to stand in: translucent dark layers, densest in the middle.
Canvas drawHidingShadow()
{
    Canvas c(96, 128);
    for (float inset = 0.0f; inset < 40.0f; inset += 8.0f)
        c.fillPolygon({inset, 128.0f, 20.0f + inset * 0.5f, inset, 76.0f - inset * 0.5f, inset, 96.0f - inset, 128.0f},
                      kShade);
    return c;
}

bool writeRopeAndKennelPictures(const std::string& root)
{
    const std::string ropes = root + "/textures/objects/ropes/";
    const std::string kennel = root + "/textures/objects/kennel/";
    std::error_code error;
    std::filesystem::create_directories(ropes, error);
    std::filesystem::create_directories(kennel, error);
    if (error)
        return false;
    return drawRope().writePng(ropes + "rope.png") && drawDogHolder().writePng(kennel + "dog_holder.png") &&
           drawDogHouse().writePng(kennel + "dog_house.png") && drawDeadDog().writePng(kennel + "dead_dog.png") && drawBlocks().writePng(kennel + "blocks.png") &&
           drawHidingShadow().writePng(kennel + "hiding_shadow.png");
}

SkeletonGeneratorRegistration ropeAndKennel("ropes and the dog's yard", &writeRopeAndKennelPictures);

} // namespace
