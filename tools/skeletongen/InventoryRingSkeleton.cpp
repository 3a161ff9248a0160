// The ring of three item slots that opens around the player while the inventory key is held.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <string>

namespace {

constexpr uint32_t kRim = 0xe8d9a8d0u;
constexpr uint32_t kRimShade = 0x8a7440c0u;
constexpr uint32_t kSocket = 0x2b2438b0u;
constexpr uint32_t kGlow = 0xfff2b0e0u;

// A thin golden ring arching over the player's head.
Canvas drawRing()
{
    Canvas c(256, 256);
    c.fillRing(128.0f, 128.0f, 100.0f, 110.0f, kRimShade, 20.0f, 140.0f);
    c.fillRing(128.0f, 128.0f, 102.0f, 107.0f, kRim, 20.0f, 140.0f);
    return c;
}

// One slot: a dark socket in a golden frame that the held item sits in.
Canvas drawSocket()
{
    Canvas c(64, 64);
    c.fillCircle(32.0f, 32.0f, 30.0f, kRimShade);
    c.fillCircle(32.0f, 32.0f, 27.0f, kRim);
    c.fillCircle(32.0f, 32.0f, 23.0f, kSocket);
    return c;
}

// The glow behind the highlighted slot.
Canvas drawGlow()
{
    Canvas c(96, 96);
    c.fillCircle(48.0f, 48.0f, 46.0f, 0xfff2b040u);
    c.fillCircle(48.0f, 48.0f, 38.0f, 0xfff2b070u);
    c.fillRing(48.0f, 48.0f, 34.0f, 40.0f, kGlow);
    return c;
}

bool writeInventoryRing(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("ring", "root", 0.0f, 0.0f);
    // Left, middle and right of the arc above the head.
    const float slotX[] = {-141.0f, 0.0f, 141.0f};
    const float slotY[] = {168.0f, 220.0f, 168.0f};
    file.addSlot("ring", "ring", "ring");
    file.addRegion("ring", "ring", drawRing(), 0.0f, 0.0f, 512.0f, 512.0f);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        file.addBone("slot" + n, "ring", slotX[i], slotY[i]);
        file.addSlot("glow" + n, "slot" + n, "glow" + n, "additive", "ffffff00");
        file.addRegion("glow" + n, "glow" + n, drawGlow(), 0.0f, 0.0f, 150.0f, 150.0f);
        file.addSlot("socket" + n, "slot" + n, "socket" + n);
        file.addRegion("socket" + n, "socket" + n, drawSocket(), 0.0f, 0.0f, 100.0f, 100.0f);
    }
    // Closed: folded into a point at the player; Opening unfolds it, Closing folds it back.
    file.scale("Closed", "ring", {{0.0f, 0.0f}});
    file.scale("Opening", "ring", {{0.0f, 0.0f}, {0.25f, 1.1f}, {0.35f, 1.0f}});
    file.rotate("Opening", "ring", {{0.0f, -40.0f}, {0.35f, 0.0f}});
    file.scale("Opened", "ring", {{0.0f, 1.0f}, {0.6f, 1.03f}, {1.2f, 1.0f}});
    file.scale("Closing", "ring", {{0.0f, 1.0f}, {0.25f, 0.0f}});
    file.rotate("Closing", "ring", {{0.0f, 0.0f}, {0.25f, 40.0f}});
    // A highlighted slot swells and glows.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string name = "Choise" + n;
        file.scale(name, "ring", {{0.0f, 1.0f}});
        file.scale(name, "slot" + n, {{0.0f, 1.15f}, {0.5f, 1.25f}, {1.0f, 1.15f}});
        file.color(name, "glow" + n, {{0.0f, "ffffffc0"}, {0.5f, "ffffffff"}, {1.0f, "ffffffc0"}});
    }
    return file.write(root + "/world/animations/Inventory");
}

SkeletonGeneratorRegistration inventoryRing("inventory ring", &writeInventoryRing);

} // namespace
