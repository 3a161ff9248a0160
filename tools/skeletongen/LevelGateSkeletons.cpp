// The gates that block a level's way, drawn as a back layer (posts and arch) and a front layer
// (the iron bars that rise), and the small gear door.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

constexpr uint32_t kStone = 0x7d7a74ffu;
constexpr uint32_t kStoneDark = 0x55524dffu;
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr uint32_t kIronLight = 0x7c848effu;
constexpr uint32_t kBrass = 0xc89a34ffu;
constexpr uint32_t kRust = 0x8a4a2affu;

// The posts and lintel are 16 thick, which leaves an opening 64 wide and 112 high, the same size
// as the canvas in drawBars; the two must change together.
Canvas drawArch()
{
    Canvas c(96, 128);
    c.fillRect(0.0f, 0.0f, 16.0f, 128.0f, kStone);
    c.fillRect(80.0f, 0.0f, 16.0f, 128.0f, kStone);
    c.fillRect(0.0f, 0.0f, 96.0f, 16.0f, kStone);
    for (float y = 20.0f; y < 128.0f; y += 22.0f) {
        c.fillRect(0.0f, y, 16.0f, 2.0f, kStoneDark);
        c.fillRect(80.0f, y, 16.0f, 2.0f, kStoneDark);
    }
    c.fillRect(16.0f, 16.0f, 64.0f, 112.0f, 0x1c1a1880u);
    return c;
}

Canvas drawBars()
{
    Canvas c(64, 112);
    // Five bars, at x = 4, 16, 28, 40 and 52. The shafts stop at 104 so that the 8-high tips end
    // on the canvas edge.
    for (float x = 4.0f; x < 64.0f; x += 12.0f) {
        c.fillRect(x, 0.0f, 4.0f, 104.0f, kIron);
        c.fillPolygon({x - 2.0f, 104.0f, x + 6.0f, 104.0f, x + 2.0f, 112.0f}, kIronLight);
    }
    for (float y : {12.0f, 56.0f, 96.0f})
        c.fillRect(0.0f, y, 64.0f, 5.0f, kIronLight);
    return c;
}

// Both layers get the same bones and animations and differ only in the slot they fill, so one
// animation name plays on either. On the back layer the keys move a bone without a picture.
bool writeGateLayer(const std::string& root, const std::string& name, bool front)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Half of each picture's height, 64 and 56, so that arch and bars both stand on the root's
    // level.
    file.addBone("frame", "root", 0.0f, 64.0f);
    file.addBone("bars", "root", 0.0f, 56.0f);
    if (front) {
        file.addSlot("bars", "bars", "bars");
        file.addRegion("bars", "bars", drawBars(), 0.0f, 0.0f, 64.0f, 112.0f);
    } else {
        file.addSlot("frame", "frame", "frame");
        file.addRegion("frame", "frame", drawArch(), 0.0f, 0.0f, 96.0f, 128.0f);
    }
    // The bars rise into the arch to open and drop back to close.
    file.translate("Closed", "bars", {{0.0f, 0.0f, 0.0f}});
    // A 3-unit dip, then the lift to 100. The bars are 112 high, so their lowest 12 units stay in
    // the opening. Opened and the first key of Closing repeat this 100.
    file.translate("Opening", "bars", {{0.0f, 0.0f, 0.0f}, {0.2f, 0.0f, -3.0f}, {1.2f, 0.0f, 100.0f}});
    file.translate("Opened", "bars", {{0.0f, 0.0f, 100.0f}});
    file.translate("Closing", "bars", {{0.0f, 0.0f, 100.0f}, {0.7f, 0.0f, 0.0f}, {0.8f, 0.0f, 4.0f}, {0.9f, 0.0f, 0.0f}});
    return file.write(root + "/world/animations/" + name);
}

bool writeGate(const std::string& root)
{
    return writeGateLayer(root, "GateBack", false) && writeGateLayer(root, "GateForward", true);
}

Canvas drawGearDoor()
{
    Canvas c(48, 80);
    c.fillRect(0.0f, 0.0f, 48.0f, 80.0f, kIron);
    c.fillRect(4.0f, 4.0f, 40.0f, 72.0f, kIronLight);
    for (float y : {10.0f, 70.0f})
        c.fillRect(4.0f, y, 40.0f, 3.0f, kRust);
    // The axle lies 4 above the middle of the 80-high door, hence the gear bone's +4. Its outer
    // diameter, 22, is the size the gear is placed at.
    c.fillRing(24.0f, 36.0f, 6.0f, 11.0f, kIron);
    return c;
}

Canvas drawGear()
{
    Canvas c(28, 28);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float x = tooth % 2 ? 11.0f : 0.0f;
        c.fillRect(x, 11.0f, 28.0f - 2.0f * x, 6.0f, kBrass);
        c.fillRect(11.0f, x, 6.0f, 28.0f - 2.0f * x, kBrass);
    }
    c.fillCircle(14.0f, 14.0f, 10.0f, kBrass);
    c.fillCircle(14.0f, 14.0f, 3.0f, kIron);
    return c;
}

/// A plate door with an empty axle: broken without its gear, the gear waiting in it, turning at work.
bool writeGearDoor(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("door", "root", 0.0f, 40.0f);
    file.addBone("gear", "door", 0.0f, 4.0f);
    file.addSlot("door", "door", "door");
    // Zero alpha in the slot's own colour hides the gear until Wait or Work keys it visible.
    file.addSlot("gear", "gear", "gear", "normal", "ffffff00");
    file.addRegion("door", "door", drawGearDoor(), 0.0f, 0.0f, 48.0f, 80.0f);
    file.addRegion("gear", "gear", drawGear(), 0.0f, 0.0f, 22.0f, 22.0f);
    file.color("Broken", "gear", {{0.0f, "ffffff00"}});
    file.rotate("Broken", "door", {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}});
    file.color("Wait", "gear", {{0.0f, "ffffffff"}});
    file.color("Work", "gear", {{0.0f, "ffffffff"}});
    // Quarter-turn steps keep the direction clear even if interpolation takes the shortest arc;
    // -360 matches the first pose, so the loop has no jump.
    file.rotate("Work", "gear", {{0.0f, 0.0f}, {0.5f, -90.0f}, {1.0f, -180.0f}, {1.5f, -270.0f}, {2.0f, -360.0f}});
    return file.write(root + "/world/animations/GearDoor");
}

SkeletonGeneratorRegistration gate("gate", &writeGate);
SkeletonGeneratorRegistration gearDoor("gear door", &writeGearDoor);

} // namespace
