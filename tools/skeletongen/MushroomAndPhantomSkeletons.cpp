// The jump mushroom, and the ghost bridge and lift that the light aura makes solid.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

constexpr uint32_t kCap = 0xc8423affu;
constexpr uint32_t kSpot = 0xf4e9d8ffu;
constexpr uint32_t kStem = 0xe8dcc0ffu;
constexpr uint32_t kGhost = 0xbfe6ffffu;
constexpr uint32_t kWood = 0x8a5d34ffu;
constexpr uint32_t kIron = 0x4a4f57ffu;
constexpr const char* kShown = "ffffffff";
constexpr const char* kFaint = "ffffff44";

Canvas drawCap()
{
    Canvas c(128, 56);
    c.fillCircle(64.0f, 56.0f, 56.0f, kCap);
    for (float x : {34.0f, 64.0f, 94.0f})
        c.fillCircle(x, 26.0f, 8.0f, kSpot);
    return c;
}

Canvas drawStem()
{
    Canvas c(40, 72);
    c.fillRect(6.0f, 0.0f, 28.0f, 72.0f, kStem);
    c.fillCircle(20.0f, 72.0f, 18.0f, kStem);
    return c;
}

/// A red-capped mushroom that squashes and springs up to throw, and shrinks to sleep.
bool writeJumpMushroom(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("stem", "root", 0.0f, 36.0f);
    file.addBone("cap", "stem", 0.0f, 50.0f);
    file.addSlot("stem", "stem", "stem");
    file.addSlot("cap", "cap", "cap");
    file.addRegion("stem", "stem", drawStem(), 0.0f, 0.0f, 40.0f, 72.0f);
    file.addRegion("cap", "cap", drawCap(), 0.0f, 0.0f, 128.0f, 56.0f);
    file.addEvent("PushEvent");
    file.scale("Wait", "cap", {{0.0f, 1.0f}, {1.0f, 1.04f}, {2.0f, 1.0f}});
    // The throw comes with the quick squash, while a lander is still in his landing: once he
    // stands, a throw no longer carries him.
    file.scale("Push", "stem", {{0.0f, 1.0f}, {0.06f, 0.6f}, {0.1f, 1.3f}, {0.6f, 1.0f}});
    file.event("Push", "PushEvent", 0.1f);
    file.scale("Sleep", "stem", {{0.0f, 0.4f}});
    file.scale("Sleep", "cap", {{0.0f, 0.6f}});
    file.scale("Grow", "stem", {{0.0f, 0.4f}, {0.8f, 1.1f}, {1.0f, 1.0f}});
    file.scale("Grow", "cap", {{0.0f, 0.6f}, {0.8f, 1.1f}, {1.0f, 1.0f}});
    return file.write(root + "/world/animations/JumpMushroom");
}

/// Ghostly while broken; whole between "Repaired" and "Breaking" (seconds into "Repair"), fading
/// out by its end half a second later.
void addGhostRepair(SkeletonFile& file, const std::string& slot, float repairedAt = 0.5f, float breakingAt = 2.5f)
{
    file.addEvent("Repaired");
    file.addEvent("Breaking");
    file.color("Broken", slot, {{0.0f, kFaint}, {1.0f, "ffffff22"}, {2.0f, kFaint}});
    file.color("Repair", slot, {{0.0f, kFaint}, {repairedAt, kShown}, {breakingAt, kShown}, {breakingAt + 0.5f, kFaint}});
    file.event("Repair", "Repaired", repairedAt);
    file.event("Repair", "Breaking", breakingAt);
}

// The lift firms up slowly: a bridge mended by the same light has faded again before the cabin
// rises through where it hung, and the cabin holds long enough for a ride up and a step off.
constexpr float kLiftRepairedAt = 3.0f;
constexpr float kLiftBreakingAt = 6.0f;

bool writeBridgePhantom(const std::string& root)
{
    Canvas planks(256, 24);
    for (int i = 0; i < 8; ++i)
        planks.fillRect(2.0f + i * 32.0f, 0.0f, 28.0f, 24.0f, kGhost);
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addSlot("bridge", "root", "bridge");
    file.addRegion("bridge", "bridge", planks, 0.0f, 0.0f, 256.0f, 24.0f);
    addGhostRepair(file, "bridge");
    return file.write(root + "/world/animations/BridgePhantom");
}

bool writeLiftPhantom(const std::string& root)
{
    Canvas cabin(96, 72);
    cabin.fillRect(0.0f, 60.0f, 96.0f, 12.0f, kGhost);
    cabin.fillRect(0.0f, 0.0f, 6.0f, 72.0f, kGhost);
    cabin.fillRect(90.0f, 0.0f, 6.0f, 72.0f, kGhost);
    cabin.fillRect(0.0f, 0.0f, 96.0f, 6.0f, kGhost);
    SkeletonFile cabinFile;
    cabinFile.addBone("root", "", 0.0f, 0.0f);
    cabinFile.addSlot("cabin", "root", "cabin");
    cabinFile.addRegion("cabin", "cabin", cabin, 0.0f, 36.0f, 96.0f, 72.0f);
    addGhostRepair(cabinFile, "cabin", kLiftRepairedAt, kLiftBreakingAt);

    Canvas pile(24, 256);
    pile.fillRect(4.0f, 0.0f, 16.0f, 256.0f, kIron);
    for (int i = 0; i < 8; ++i)
        pile.fillRect(0.0f, 8.0f + i * 32.0f, 24.0f, 4.0f, kWood);
    SkeletonFile pileFile;
    pileFile.addBone("root", "", 0.0f, 0.0f);
    pileFile.addSlot("pile", "root", "pile");
    pileFile.addRegion("pile", "pile", pile, 0.0f, 128.0f, 24.0f, 256.0f);
    addGhostRepair(pileFile, "pile", kLiftRepairedAt, kLiftBreakingAt);
    return cabinFile.write(root + "/world/animations/LiftPhantomCabin") &&
           pileFile.write(root + "/world/animations/LiftPhantomPile");
}

SkeletonGeneratorRegistration jumpMushroom("jump mushroom", &writeJumpMushroom);
SkeletonGeneratorRegistration bridgePhantom("phantom bridge", &writeBridgePhantom);
SkeletonGeneratorRegistration liftPhantom("phantom lift", &writeLiftPhantom);

} // namespace
