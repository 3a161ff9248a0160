// The machines that slide and turn: the piston pusher and the house piles (skeletons), and
// the pictures of sliding doors, heavy gates, coffin lids, pit darkness, pit spikes and saws.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

// Paints machine parts from simple Canvas shapes and saves them in two ways. Two writers hand
// their pictures to a SkeletonFile, adding bones first, then slots, regions and animation keys,
// and finish with its write(); the third saves bare PNG files. The draw functions share nothing
// but this palette, and they paint back to front, since later shapes cover earlier ones. Picture y
// grows downward, while bone y grows upward. Registration objects at the end put the writers on
// the generator list, and a writer returns false when its output could not be written.
constexpr uint32_t kIron = 0x4a4f57ffu;
constexpr uint32_t kIronLight = 0x8a929cffu;
constexpr uint32_t kSteel = 0xb8c0c8ffu;
constexpr uint32_t kRust = 0x8a4a2affu;
constexpr uint32_t kWood = 0x9a6a3cffu;
constexpr uint32_t kWoodDark = 0x6b4425ffu;
constexpr uint32_t kStone = 0x8c8c88ffu;
constexpr uint32_t kStoneDark = 0x5e5e5affu;
constexpr uint32_t kHazard = 0xd8b020ffu;
constexpr uint32_t kSpark = 0xffd070ffu;
// Colours read as rrggbbaa. The rest of the palette ends in ff and is opaque; this one has alpha
// e0, so a little of what lies behind shows through.
constexpr uint32_t kDark = 0x0a0a12e0u;
// Both slot colours are white and differ only in alpha, so keys between them fade a slot without
// tinting it.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawPusherHousing()
{
    Canvas c(64, 40);
    c.fillRect(0.0f, 4.0f, 64.0f, 32.0f, kIron);
    c.fillRect(4.0f, 8.0f, 56.0f, 24.0f, kIronLight);
    for (float x : {8.0f, 56.0f})
        for (float y : {12.0f, 28.0f})
            c.fillCircle(x, y, 2.5f, kIron);
    // Five slanted stripes, 8 pixels apart, on the iron border under the light panel: the first
    // has its top edge at x 14 to 20 and its bottom edge at 10 to 16, the last its top edge at 46
    // to 52.
    for (int i = 0; i < 5; ++i)
        c.fillPolygon({14.0f + i * 8.0f, 32.0f, 20.0f + i * 8.0f, 32.0f, 16.0f + i * 8.0f, 36.0f, 10.0f + i * 8.0f,
                       36.0f},
                      kHazard);
    return c;
}

Canvas drawPistonRod()
{
    Canvas c(72, 20);
    c.fillRect(0.0f, 6.0f, 56.0f, 8.0f, kSteel);
    c.fillRect(56.0f, 0.0f, 16.0f, 20.0f, kIronLight);
    c.fillRect(60.0f, 2.0f, 4.0f, 16.0f, kIron);
    return c;
}

Canvas drawSpark()
{
    Canvas c(24, 24);
    c.fillPolygon({12.0f, 0.0f, 15.0f, 9.0f, 24.0f, 12.0f, 15.0f, 15.0f, 12.0f, 24.0f, 9.0f, 15.0f, 0.0f, 12.0f, 9.0f,
                   9.0f},
                  kSpark);
    return c;
}

/// A piston in an iron housing: "Work" drives the rod out, "Return" pulls it in, "Broken"
/// hangs it askew with sparks, "Wait" holds it still.
bool writePusher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("housing", "root", 0.0f, 20.0f);
    file.addBone("piston", "housing", 20.0f, 0.0f, 0.0f, 72.0f);
    file.addBone("spark", "housing", 30.0f, 12.0f);
    // Slots are drawn in the order they are added, so the piston must come before the housing to
    // slide behind it.
    file.addSlot("piston", "piston", "piston");
    file.addSlot("housing", "housing", "housing");
    file.addSlot("spark", "spark", "spark", "additive", kHidden);
    file.addRegion("housing", "housing", drawPusherHousing(), 0.0f, 0.0f, 64.0f, 40.0f);
    // The 72-point rod is centred 24 along its bone, which sits 20 right of the housing's centre,
    // so it spans x 8 to 80. The housing ends at 32: 24 points stay hidden behind it and 48 stick
    // out.
    file.addRegion("piston", "piston", drawPistonRod(), 24.0f, 0.0f, 72.0f, 20.0f);
    file.addRegion("spark", "spark", drawSpark(), 0.0f, 0.0f, 24.0f, 24.0f);
    file.rotate("Broken", "piston", {{0.0f, -8.0f}});
    file.translate("Broken", "piston", {{0.0f, -10.0f, -3.0f}});
    // The spark starts lit, fades out by 0.1, stays dark until 0.6, then flares at 0.7 and dies at
    // 0.8. The repeated hidden key at 0.6 holds the dark stretch; without it the spark would
    // brighten slowly from 0.1 on.
    file.color("Broken", "spark", {{0.0f, kShown}, {0.1f, kHidden}, {0.6f, kHidden}, {0.7f, kShown}, {0.8f, kHidden}});
    file.rotate("Wait", "piston", {{0.0f, 0.0f}});
    file.translate("Wait", "piston", {{0.0f, 0.0f, 0.0f}});
    // The other animations key the spark as hidden too, so one that follows "Broken" in mid-flash
    // does not leave it lit.
    file.color("Wait", "spark", {{0.0f, kHidden}});
    // The keys are offsets from the bone's place, so this is a nudge of 2 points outward and back;
    // "Return" mirrors it inward. Both end where they began and can loop without a jump.
    file.translate("Work", "piston", {{0.0f, 0.0f, 0.0f}, {0.25f, 2.0f, 0.0f}, {0.5f, 0.0f, 0.0f}});
    file.color("Work", "spark", {{0.0f, kHidden}});
    file.translate("Return", "piston", {{0.0f, 0.0f, 0.0f}, {0.25f, -2.0f, 0.0f}, {0.5f, 0.0f, 0.0f}});
    file.color("Return", "spark", {{0.0f, kHidden}});
    return file.write(root + "/world/animations/Pusher");
}

Canvas drawPile()
{
    Canvas c(20, 96);
    c.fillRect(2.0f, 0.0f, 16.0f, 96.0f, kWoodDark);
    c.fillRect(5.0f, 0.0f, 10.0f, 96.0f, kWood);
    for (float y : {12.0f, 44.0f, 76.0f})
        c.fillRect(0.0f, y, 20.0f, 6.0f, kIron);
    c.fillPolygon({2.0f, 96.0f, 18.0f, 96.0f, 10.0f, 88.0f}, kIron);
    return c;
}

Canvas drawGear(int teeth, float radius, uint32_t colour)
{
    // The teeth reach radius + 2 from the centre and half the side is radius + 4, which leaves a
    // clear margin of 2 pixels. Radius 20 gives a side of 48, and radius 48 gives 104.
    const int size = static_cast<int>(radius * 2.0f) + 8;
    Canvas c(size, size);
    const float centre = size * 0.5f;
    c.fillCircle(centre, centre, radius - 3.0f, colour);
    for (int i = 0; i < teeth; ++i)
    {
        const float a = 6.2831853f * i / teeth;
        // Tooth circles sit at radius - 1 and are 3 in radius, so they reach inward to radius - 4
        // and overlap the disc, which ends at radius - 3. That overlap joins them to the wheel.
        c.fillCircle(centre + std::cos(a) * (radius - 1.0f), centre + std::sin(a) * (radius - 1.0f), 3.0f, colour);
    }
    c.fillCircle(centre, centre, radius * 0.35f, kIron);
    return c;
}

Canvas drawBrokenChain()
{
    Canvas c(12, 40);
    for (int i = 0; i < 4; ++i)
        c.fillCircle(6.0f, 5.0f + i * 10.0f, 4.0f, kRust);
    return c;
}

/// Wooden piles under a house with a winch gear: "Work" turns the gear, "Wait" holds it,
/// "Broken" shows the gear missing and a chain hanging loose.
bool writeHousePiles(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The piles are 96 tall and centred on their bones, so a bone height of 48 puts their feet at
    // the root's level.
    file.addBone("pileLeft", "root", -40.0f, 48.0f);
    file.addBone("pileRight", "root", 40.0f, 48.0f);
    file.addBone("gear", "root", 0.0f, 80.0f);
    file.addBone("chain", "root", 0.0f, 60.0f);
    file.addSlot("pileLeft", "pileLeft", "pile");
    file.addSlot("pileRight", "pileRight", "pile");
    file.addSlot("chain", "chain", "chain");
    file.addSlot("gear", "gear", "gear");
    const Canvas pile = drawPile();
    file.addRegion("pileLeft", "pile", pile, 0.0f, 0.0f, 20.0f, 96.0f);
    file.addRegion("pileRight", "pile", pile, 0.0f, 0.0f, 20.0f, 96.0f);
    // The 48 x 48 display size equals the picture side that drawGear computes for radius 20.
    // Change both together, or the gear is scaled.
    file.addRegion("gear", "gear", drawGear(10, 20.0f, kIronLight), 0.0f, 0.0f, 48.0f, 48.0f);
    file.addRegion("chain", "chain", drawBrokenChain(), 0.0f, 0.0f, 12.0f, 40.0f);
    // Gear and chain trade places by alpha: each of the three animations keys both slots, so just
    // one of them is visible. In the setup pose both are, because neither slot is given a hidden
    // colour.
    file.color("Broken", "gear", {{0.0f, kHidden}});
    file.color("Broken", "chain", {{0.0f, kShown}});
    file.rotate("Broken", "chain", {{0.0f, -12.0f}, {1.0f, 12.0f}, {2.0f, -12.0f}});
    file.color("Wait", "gear", {{0.0f, kShown}});
    file.color("Wait", "chain", {{0.0f, kHidden}});
    file.rotate("Wait", "gear", {{0.0f, 0.0f}});
    file.color("Work", "gear", {{0.0f, kShown}});
    file.color("Work", "chain", {{0.0f, kHidden}});
    // A full turn is split into steps of 120 degrees. Each step is under 180, so a player that
    // takes the shortest way between two angles still turns it in the right direction, while a
    // single key from 0 to -360 could come out as no turn. The end angle matches the start, so the
    // loop is seamless.
    file.rotate("Work", "gear", {{0.0f, 0.0f}, {0.5f, -120.0f}, {1.0f, -240.0f}, {1.5f, -360.0f}});
    return file.write(root + "/world/animations/HousePiles");
}

Canvas drawSlidingDoor()
{
    Canvas c(48, 160);
    c.fillRect(0.0f, 0.0f, 48.0f, 160.0f, kIron);
    c.fillRect(4.0f, 4.0f, 40.0f, 152.0f, kIronLight);
    for (float y = 20.0f; y < 160.0f; y += 32.0f)
        c.fillRect(4.0f, y, 40.0f, 4.0f, kIron);
    for (float y = 8.0f; y < 160.0f; y += 32.0f)
        for (float x : {10.0f, 38.0f})
            c.fillCircle(x, y, 2.0f, kIron);
    return c;
}

Canvas drawHeavyGate()
{
    Canvas c(64, 192);
    c.fillRect(0.0f, 0.0f, 64.0f, 192.0f, kStoneDark);
    for (float y = 0.0f; y < 192.0f; y += 24.0f)
    {
        // Odd rows shift by half a block to give a brick bond. Even rows start at x -16 and odd
        // ones at 0, so the even rows have blocks cut by both picture edges, which relies on
        // Canvas clipping them.
        const float shift = static_cast<int>(y / 24.0f) % 2 == 0 ? 0.0f : 16.0f;
        for (float x = -16.0f + shift; x < 64.0f; x += 32.0f)
            c.fillRect(x + 2.0f, y + 2.0f, 28.0f, 20.0f, kStone);
    }
    // The teeth at the bottom that hurt.
    for (float x = 0.0f; x < 64.0f; x += 16.0f)
        c.fillPolygon({x, 176.0f, x + 16.0f, 176.0f, x + 8.0f, 192.0f}, kSteel);
    return c;
}

Canvas drawCoffinLid()
{
    Canvas c(56, 120);
    c.fillPolygon({16.0f, 0.0f, 40.0f, 0.0f, 56.0f, 30.0f, 46.0f, 120.0f, 10.0f, 120.0f, 0.0f, 30.0f}, kWoodDark);
    c.fillPolygon({18.0f, 4.0f, 38.0f, 4.0f, 52.0f, 31.0f, 43.0f, 116.0f, 13.0f, 116.0f, 4.0f, 31.0f}, kWood);
    c.fillRect(25.0f, 20.0f, 6.0f, 50.0f, kWoodDark);
    c.fillRect(14.0f, 34.0f, 28.0f, 6.0f, kWoodDark);
    return c;
}

Canvas drawPitDark()
{
    Canvas c(128, 64);
    c.fillRect(0.0f, 16.0f, 128.0f, 48.0f, kDark);
    // Four strips of 4 pixels deepen the shade downward with alphas 30, 60, 90 and c0 in hex,
    // before the body's e0 begins at y 16. The mask clears the old alpha first, and the sum must
    // stay within one byte, or it would spill into blue.
    for (int i = 0; i < 4; ++i)
        c.fillRect(0.0f, static_cast<float>(i * 4), 128.0f, 4.0f, (kDark & 0xffffff00u) | (0x30u + i * 0x30u));
    return c;
}

Canvas drawPitSpikes()
{
    Canvas c(128, 32);
    c.fillRect(0.0f, 24.0f, 128.0f, 8.0f, kIron);
    for (float x = 0.0f; x < 128.0f; x += 12.0f)
    {
        c.fillPolygon({x, 24.0f, x + 12.0f, 24.0f, x + 6.0f, 0.0f}, kSteel);
        // At y 8 the steel spike spans x + 4 to x + 8, so the rust tip, 2 pixels wide there, keeps
        // a steel edge on both sides.
        c.fillPolygon({x + 5.0f, 8.0f, x + 7.0f, 8.0f, x + 6.0f, 0.0f}, kRust);
    }
    return c;
}

Canvas drawSawBlade(float radius)
{
    const int size = static_cast<int>(radius * 2.0f) + 4;
    Canvas c(size, size);
    const float centre = size * 0.5f;
    const float depth = radius * 0.18f;
    const int teeth = 16;
    // Hooked teeth: each rises from the rim to a point leaning forward.
    for (int i = 0; i < teeth; ++i)
    {
        const float a = 6.2831853f * i / teeth;
        const float b = a + 6.2831853f / teeth;
        const float inner = radius - depth;
        // The three corners are the rim at angle a, the point at angle b and the rim at b, so each
        // tooth slopes up and drops straight back. With 16 teeth, a step is 22.5 degrees.
        c.fillPolygon({centre + std::cos(a) * inner, centre + std::sin(a) * inner, centre + std::cos(b) * radius,
                       centre + std::sin(b) * radius, centre + std::cos(b) * inner, centre + std::sin(b) * inner},
                      kSteel);
    }
    // One pixel larger than the teeth's inner radius, so the disc covers the flat bases of the
    // teeth. For radius 40 the teeth start at 32.8 and the disc ends at 33.8.
    c.fillCircle(centre, centre, radius - depth + 1.0f, kIronLight);
    c.fillCircle(centre, centre, radius * 0.25f, kIron);
    c.fillCircle(centre, centre, radius * 0.1f, kSteel);
    return c;
}

Canvas drawSawRail()
{
    Canvas c(256, 16);
    c.fillRect(0.0f, 4.0f, 256.0f, 8.0f, kIron);
    // Stripes of 8 pixels every 16 fit the width of 256 exactly 16 times, so copies laid end to
    // end continue the pattern.
    for (float x = 0.0f; x < 256.0f; x += 16.0f)
        c.fillRect(x, 4.0f, 8.0f, 8.0f, kHazard);
    return c;
}

/// A saw's carriage deck, as long as seven times its height: an iron girder to stand on, flat on
/// top, its rail with hazard stripes along the underside the saw runs on.
Canvas drawSawDeck()
{
    Canvas c(224, 32);
    c.fillRect(0.0f, 0.0f, 224.0f, 20.0f, kIron);
    c.fillRect(0.0f, 0.0f, 224.0f, 3.0f, kIronLight);
    // The rivets fall at x 14, 42 and so on up to 210, which leaves 14 pixels at either end.
    for (float x = 6.0f; x < 224.0f; x += 28.0f)
        c.fillCircle(x + 8.0f, 10.0f, 2.5f, kIronLight);
    c.fillRect(0.0f, 20.0f, 224.0f, 12.0f, kIron);
    for (float x = 0.0f; x < 224.0f; x += 16.0f)
        c.fillRect(x, 22.0f, 8.0f, 8.0f, kHazard);
    return c;
}

Canvas drawBridgePlanks()
{
    Canvas c(160, 20);
    for (float x = 0.0f; x < 160.0f; x += 20.0f)
    {
        c.fillRect(x + 1.0f, 2.0f, 18.0f, 16.0f, kWood);
        c.fillRect(x + 1.0f, 14.0f, 18.0f, 4.0f, kWoodDark);
    }
    // Painted last, so the iron strip runs over the planks and across the clear 2-pixel gaps
    // between them.
    c.fillRect(0.0f, 8.0f, 160.0f, 3.0f, kIron);
    return c;
}

bool writeSlidingMachinePictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/machines";
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    // The chain stops at the first picture that fails; those saved before it stay on disk.
    return drawSlidingDoor().writePng(folder + "/door.png") && drawHeavyGate().writePng(folder + "/slow_gates.png") &&
           drawCoffinLid().writePng(folder + "/coffin_lid.png") && drawPitDark().writePng(folder + "/pit_dark.png") &&
           drawPitSpikes().writePng(folder + "/pit_spikes.png") && drawSawBlade(40.0f).writePng(folder + "/saw.png") &&
           drawSawBlade(120.0f).writePng(folder + "/big_saw.png") && drawSawRail().writePng(folder + "/saw_rail.png") &&
           drawSawDeck().writePng(folder + "/saw_deck.png") &&
           drawBridgePlanks().writePng(folder + "/pit_bridge.png") &&
           drawGear(14, 48.0f, kIronLight).writePng(folder + "/motor_wheel.png");
}

// Constructed during static initialisation, in the order written here; nothing else has to name
// these objects.
SkeletonGeneratorRegistration pusher("pusher", &writePusher);
SkeletonGeneratorRegistration housePiles("house piles", &writeHousePiles);
SkeletonGeneratorRegistration slidingMachinePictures("sliding machine pictures", &writeSlidingMachinePictures);

} // namespace
