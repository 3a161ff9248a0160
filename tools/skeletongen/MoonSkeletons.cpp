// The moons of the moon levels and the catcher machine that takes them.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws small pictures in code and pairs them with bones, slots and keyframes to produce two
// animated skeletons, Moon and Catcher. Each writer fills its own SkeletonFile, with bones, slots
// and regions first and then the timelines that refer to them by name, and returns the result of
// the final write. The draw functions share no state beyond the colour constants, which are packed
// as red, green, blue and alpha from the high byte down.
constexpr uint32_t kMoonPale = 0xe8e4c8ffu;
constexpr uint32_t kMoonShade = 0xb9b394ffu;
constexpr uint32_t kCrater = 0x9d9778ffu;
constexpr uint32_t kCloud = 0x6f7c92ffu;
constexpr uint32_t kRain = 0x9cc8ffffu;
constexpr uint32_t kIron = 0x3f434cffu;
constexpr uint32_t kIronLight = 0x7b818dffu;
constexpr uint32_t kCopper = 0xb8743affu;
constexpr uint32_t kSpark = 0x8fe3ffffu;
constexpr uint32_t kFire = 0xffa030ffu;
// Slot colours are hex text with alpha last. Both values are white and differ only in alpha, so a
// fade between them adds no tint.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawMoon()
{
    Canvas c(96, 96);
    c.fillCircle(48.0f, 48.0f, 46.0f, kMoonShade);
    // Smaller than the shaded disc and set 6 pixels up and left of it, which leaves a dark
    // crescent along the lower right.
    c.fillCircle(42.0f, 42.0f, 40.0f, kMoonPale);
    c.fillCircle(30.0f, 34.0f, 8.0f, kCrater);
    c.fillCircle(58.0f, 56.0f, 11.0f, kCrater);
    c.fillCircle(62.0f, 28.0f, 5.0f, kCrater);
    // Sleepy eyes and a small mouth: the moon is a character.
    c.fillRect(30.0f, 50.0f, 10.0f, 3.0f, 0x4a4536ffu);
    c.fillRect(50.0f, 44.0f, 10.0f, 3.0f, 0x4a4536ffu);
    c.fillCircle(44.0f, 66.0f, 3.0f, 0x4a4536ffu);
    return c;
}

Canvas drawRainCloud()
{
    Canvas c(96, 64);
    for (float x : {20.0f, 44.0f, 70.0f})
        c.fillCircle(x, 22.0f, 18.0f, kCloud);
    // Evens out the underside between the three discs. They reach down to y = 40, so the rain
    // streaks starting at 42 stay clear of the cloud.
    c.fillRect(10.0f, 22.0f, 76.0f, 14.0f, kCloud);
    for (float x : {18.0f, 34.0f, 50.0f, 66.0f, 80.0f})
        c.fillRect(x, 42.0f, 2.0f, 18.0f, kRain);
    return c;
}

bool writeMoon(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("moon", "root", 0.0f, 0.0f);
    file.addBone("rain", "root", 0.0f, -70.0f);
    file.addSlot("rain", "rain", "rain", "normal", kHidden);
    file.addSlot("moon", "moon", "moon");
    file.addRegion("moon", "moon", drawMoon(), 0.0f, 0.0f, 96.0f, 96.0f);
    file.addRegion("rain", "rain", drawRainCloud(), 0.0f, 0.0f, 110.0f, 74.0f);
    // The first and last angles match, so the sway can repeat without a jump.
    file.rotate("Fly", "moon", {{0.0f, -4.0f}, {1.0f, 4.0f}, {2.0f, -4.0f}});
    file.color("Fly", "rain", {{0.0f, kHidden}});
    file.scale("Activating", "moon", {{0.0f, 1.0f}, {0.3f, 1.15f}, {0.6f, 0.95f}, {1.0f, 1.0f}});
    // Ends on the colour that "Active" holds from its first key; change one without the other and
    // the rain pops at the switch.
    file.color("Activating", "rain", {{0.0f, kHidden}, {1.0f, kShown}});
    file.translate("Active", "rain", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, -4.0f}, {1.0f, 0.0f, 0.0f}});
    file.color("Active", "rain", {{0.0f, kShown}});
    return file.write(root + "/world/animations/Moon");
}

Canvas drawCatcherBase()
{
    Canvas c(96, 48);
    c.fillPolygon({0.0f, 48.0f, 12.0f, 12.0f, 84.0f, 12.0f, 96.0f, 48.0f}, kIron);
    c.fillRect(12.0f, 12.0f, 72.0f, 6.0f, kIronLight);
    for (float x : {22.0f, 48.0f, 74.0f})
        c.fillCircle(x, 32.0f, 5.0f, kCopper);
    return c;
}

Canvas drawCatcherArms()
{
    // Two prongs that open up to the sky, where the moon is held.
    Canvas c(96, 96);
    // The prongs mirror each other about x = 48 (40 pairs with 56, 10 with 86, 18 with 78) and
    // share the point (48, 84), so edit them together.
    c.fillPolygon({40.0f, 96.0f, 10.0f, 10.0f, 18.0f, 6.0f, 48.0f, 84.0f}, kIronLight);
    c.fillPolygon({56.0f, 96.0f, 86.0f, 10.0f, 78.0f, 6.0f, 48.0f, 84.0f}, kIronLight);
    c.fillCircle(14.0f, 8.0f, 7.0f, kCopper);
    c.fillCircle(82.0f, 8.0f, 7.0f, kCopper);
    return c;
}

Canvas drawBeam()
{
    Canvas c(32, 128);
    // Each pass is 8 pixels narrower and more opaque: ring 0 is 32 wide with alpha 0x30, ring 3 is
    // 8 wide with alpha 0xc0. The mask clears the alpha of kSpark so that the new one can be OR-ed
    // in.
    for (int ring = 0; ring < 4; ++ring)
        c.fillRect(4.0f * ring, 0.0f, 32.0f - 8.0f * ring, 128.0f, (kSpark & 0xffffff00u) | (0x30u + ring * 0x30u));
    return c;
}

Canvas drawBlast()
{
    Canvas c(128, 128);
    for (int ring = 0; ring < 6; ++ring)
        c.fillCircle(64.0f, 64.0f, 62.0f - ring * 10.0f, (kFire & 0xffffff00u) | (0x50u + ring * 0x28u));
    return c;
}

bool writeCatcher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("base", "root", 0.0f, 24.0f);
    file.addBone("arms", "base", 0.0f, 20.0f);
    // A child of the arms, so their scaling and shaking carry the beam along; the blast hangs from
    // the base instead and keeps its size while the arms collapse.
    file.addBone("beam", "arms", 0.0f, 110.0f);
    file.addBone("blast", "base", 0.0f, 40.0f);
    file.addSlot("beam", "beam", "beam", "additive", kHidden);
    file.addSlot("arms", "arms", "arms");
    file.addSlot("base", "base", "base");
    file.addSlot("blast", "blast", "blast", "additive", kHidden);
    file.addRegion("base", "base", drawCatcherBase(), 0.0f, 0.0f, 96.0f, 48.0f);
    // The offset of 48 is half the picture's height, which puts the bone at the edge of the
    // picture, so the arms scale and turn about their foot and not their middle.
    file.addRegion("arms", "arms", drawCatcherArms(), 0.0f, 48.0f, 96.0f, 96.0f);
    file.addRegion("beam", "beam", drawBeam(), 0.0f, 0.0f, 32.0f, 128.0f);
    file.addRegion("blast", "blast", drawBlast(), 0.0f, 0.0f, 220.0f, 220.0f);
    file.addEvent("DamageStart");
    file.addEvent("DamageEnd");
    file.addEvent("Mix");

    file.color("Off", "beam", {{0.0f, kHidden}});
    file.scale("Off", "arms", {{0.0f, 0.8f}});
    // Picks up the arms at the 0.8 scale that "Off" holds.
    file.scale("Start", "arms", {{0.0f, 0.8f}, {0.8f, 1.0f}});
    file.color("Start", "beam", {{0.0f, kHidden}, {0.8f, kShown}});
    // Arms up and beam lit: the start hands over to the waiting loop.
    file.event("Start", "Mix", 0.8f);
    file.color("Wait", "beam", {{0.0f, kShown}, {0.5f, "ffffff99"}, {1.0f, kShown}});
    file.color("Hold", "beam", {{0.0f, kShown}});
    file.scale("Hold", "beam", {{0.0f, 1.3f}, {0.3f, 1.5f}, {0.6f, 1.3f}});
    file.rotate("Overload", "arms", {{0.0f, 0.0f}, {0.1f, 3.0f}, {0.2f, -3.0f}, {0.3f, 3.0f}, {0.4f, -3.0f},
                                     {0.5f, 4.0f}, {0.6f, -4.0f}, {0.8f, 5.0f}, {1.0f, 0.0f}});
    file.color("Overload", "beam", {{0.0f, kShown}, {1.0f, "ff6040ff"}});
    file.rotate("OverloadLite", "arms", {{0.0f, -2.0f}, {0.2f, 2.0f}, {0.4f, -2.0f}});
    file.color("Explosion", "blast", {{0.0f, kHidden}, {0.2f, kShown}, {0.9f, kHidden}});
    file.scale("Explosion", "blast", {{0.0f, 0.2f}, {0.4f, 1.2f}});
    file.color("Explosion", "beam", {{0.0f, kHidden}});
    file.scale("Explosion", "arms", {{0.0f, 1.0f}, {0.3f, 0.4f}});
    // The two events bracket 0.45 seconds of the blast, from just before its full brightness at
    // 0.2 until partway through its fade, which ends at 0.9.
    file.event("Explosion", "DamageStart", 0.15f);
    file.event("Explosion", "DamageEnd", 0.6f);
    // Holds the 0.4 scale on which "Explosion" leaves the arms, so the wreck does not jump when
    // that animation ends.
    file.scale("Dead", "arms", {{0.0f, 0.4f}});
    file.color("Dead", "beam", {{0.0f, kHidden}});
    return file.write(root + "/world/animations/Catcher");
}

// Constructing these file-scope objects hands over each writer with its name; the writers have
// internal linkage, so other sources cannot call them by name.
SkeletonGeneratorRegistration moon("moon", &writeMoon);
SkeletonGeneratorRegistration catcher("catcher", &writeCatcher);

} // namespace
