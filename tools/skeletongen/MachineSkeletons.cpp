// The machines of the puzzles: the crane, the cart lift's lamp and the guillotine as skeletons,
// and the pictures of the machines that show plain sprites (ferris wheel, lifts, platforms,
// blocks, cage, ceiling, doors, catapult, boat, seesaw, big crane, island parts).

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Draws machine parts in code and stores them in two ways. Three writers build bones, slots,
// pictures and timed keys in a SkeletonFile and write it under world/animations, while
// writeMachinePictures sends finished canvases straight to PNG files. The drawing functions share
// only the palette below and keep no state, so they can run in any order and more than once.
// Canvas rows count downwards from the top, but bone heights count upwards, so the two must not be
// mixed when a part is moved. The registration objects at the end are what hand the writers over
// to be run.
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr uint32_t kIronLight = 0x7c848effu;
constexpr uint32_t kSteel = 0xa9b1bbffu;
constexpr uint32_t kRust = 0x8a4a2affu;
constexpr uint32_t kWood = 0x8a5a32ffu;
constexpr uint32_t kWoodDark = 0x5e3b1fffu;
constexpr uint32_t kYellow = 0xe0b530ffu;
constexpr uint32_t kStone = 0x7d7a74ffu;
constexpr uint32_t kStoneDark = 0x55524dffu;
constexpr uint32_t kPaint = 0x3f7a8cffu;
// Colours hold red, green, blue and alpha from the high byte down, so a trailing ff means opaque.
// The lamps of the skeletons are drawn in this white so that their colour keys alone decide the
// hue.
constexpr uint32_t kWhite = 0xffffffffu;

Canvas drawCraneTower()
{
    Canvas c(48, 128);
    c.fillRect(16.0f, 16.0f, 16.0f, 112.0f, kYellow);
    // The slanted braces start at y = 20, 36 and so on up to 116; the last one ends at 116 + 12 =
    // 128, exactly the foot of the picture.
    for (float y = 20.0f; y < 124.0f; y += 16.0f) {
        c.fillPolygon({16.0f, y, 20.0f, y, 32.0f, y + 12.0f, 28.0f, y + 12.0f}, kIron);
    }
    // The head is painted after the mast, so it must stay below this loop if it is ever widened
    // over the braces.
    c.fillRect(0.0f, 0.0f, 48.0f, 16.0f, kIron);
    c.fillRect(4.0f, 4.0f, 40.0f, 8.0f, kIronLight);
    return c;
}

Canvas drawCraneArm()
{
    Canvas c(128, 24);
    c.fillRect(0.0f, 6.0f, 128.0f, 12.0f, kYellow);
    // Nine braces, from x = 4 to x = 116; the last reaches 128, the right edge, and the iron disc
    // painted next covers part of it.
    for (float x = 4.0f; x < 124.0f; x += 14.0f)
        c.fillPolygon({x, 6.0f, x + 4.0f, 6.0f, x + 12.0f, 18.0f, x + 8.0f, 18.0f}, kIron);
    c.fillCircle(120.0f, 12.0f, 6.0f, kIron);
    return c;
}

Canvas drawBattery()
{
    Canvas c(20, 32);
    c.fillRect(6.0f, 0.0f, 8.0f, 4.0f, kSteel);
    c.fillRect(0.0f, 4.0f, 20.0f, 28.0f, 0x2f8f46ffu);
    c.fillRect(3.0f, 8.0f, 14.0f, 5.0f, 0xd8e8d8ffu);
    return c;
}

Canvas drawGearWheel(int size, uint32_t colour)
{
    // Every measure below is a share of the size, so one drawing serves the small wheel of the
    // crane and the larger wheels among the plain pictures.
    Canvas c(size, size);
    const float half = size / 2.0f;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float w = size / 7.0f;
        if (tooth % 2)
            c.fillRect(half - w / 2.0f, 0.0f, w, static_cast<float>(size), colour);
        else
            c.fillRect(0.0f, half - w / 2.0f, static_cast<float>(size), w, colour);
    }
    // The ring and the hub leave a see-through gap between them where no bar crosses. At size 32
    // the ring runs from radius 7.04 to 12.8 and the hub ends at 3.84.
    c.fillRing(half, half, size * 0.22f, size * 0.4f, colour);
    c.fillCircle(half, half, size * 0.12f, kIron);
    return c;
}

Canvas drawLamp(uint32_t colour)
{
    Canvas c(24, 24);
    c.fillCircle(12.0f, 12.0f, 11.0f, colour);
    // A half-clear glint up and to the left of the centre; it stands out on a coloured glass but
    // not on a white one.
    c.fillCircle(8.0f, 8.0f, 3.0f, 0xffffffa0u);
    return c;
}

/// The broken crane: its battery and its wheel show only while in place; the wheel turns and
/// the lamp shows green while the motor runs.
bool writeCrane(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The tower picture is 128 high and centred on its bone, so a bone at 64 puts the foot at 0,
    // the ground. The other parts hang on this bone, and their offsets count from the middle of
    // the tower: the arm ends up at 64 + 60 = 124.
    file.addBone("tower", "root", 0.0f, 64.0f);
    file.addBone("arm", "tower", 0.0f, 60.0f);
    file.addBone("battery", "tower", -30.0f, -40.0f);
    file.addBone("wheel", "tower", 30.0f, -20.0f);
    file.addBone("lamp", "tower", 0.0f, 50.0f);
    // Slots are listed from back to front, so the arm, battery, wheel and lamp lie over the tower.
    file.addSlot("tower", "tower", "tower");
    file.addSlot("arm", "arm", "arm");
    file.addSlot("battery", "battery", "battery");
    file.addSlot("wheel", "wheel", "wheel");
    file.addSlot("lamp", "lamp", "lamp");
    file.addRegion("tower", "tower", drawCraneTower(), 0.0f, 0.0f, 48.0f, 128.0f);
    // The shift of 50 makes the arm turn near its left end instead of its middle: the 128 wide
    // picture runs from -14 to 114 around the bone.
    file.addRegion("arm", "arm", drawCraneArm(), 50.0f, 0.0f, 128.0f, 24.0f);
    file.addRegion("battery", "battery", drawBattery(), 0.0f, 0.0f, 20.0f, 32.0f);
    file.addRegion("wheel", "wheel", drawGearWheel(32, kSteel), 0.0f, 0.0f, 32.0f, 32.0f);
    file.addRegion("lamp", "lamp", drawLamp(kWhite), 0.0f, 0.0f, 12.0f, 12.0f);
    const std::string hidden = "ffffff00", shown = "ffffffff", red = "e03a2aff";
    // One row per pose: which loose parts are in place and which colour the lamp has. A new pose
    // needs a row here, and keys of its own below if something in it moves.
    struct Look {
        const char* name;
        bool battery;
        bool wheel;
        const char* lamp;
    };
    // Each pose sets the battery, the wheel and the lamp, so none depends on what the pose before
    // it left showing.
    for (const Look& look : {Look{"Broken", false, false, "e03a2aff"}, Look{"BrokenBattery", true, false, "e03a2aff"},
                             Look{"BrokenWheel", false, true, "e03a2aff"}, Look{"Up", true, true, "3ad050ff"},
                             Look{"Down", false, true, "e0b530ff"}, Look{"Wait", true, true, "3ad050ff"}}) {
        file.color(look.name, "battery", {{0.0f, look.battery ? shown : hidden}});
        file.color(look.name, "wheel", {{0.0f, look.wheel ? shown : hidden}});
        // Two equal keys hold the colour still and give the pose half a second of length even
        // where nothing moves, as in "BrokenWheel".
        file.color(look.name, "lamp", {{0.0f, look.lamp}, {0.5f, look.lamp}});
    }
    // A broken crane's lamp blinks; a running one turns its wheel.
    file.color("Broken", "lamp", {{0.0f, red}, {0.5f, "401010ff"}, {1.0f, red}});
    // A whole turn in one second. The last key is the same angle as the first, so the pose can
    // repeat without a jump.
    file.rotate("Up", "wheel", {{0.0f, 0.0f}, {0.5f, -180.0f}, {1.0f, -360.0f}});
    // The wheel turns the other way and twice as fast, a whole turn in half a second.
    file.rotate("Down", "wheel", {{0.0f, 0.0f}, {0.25f, 180.0f}, {0.5f, 360.0f}});
    // The arm sways by a single degree and comes back to 0, the angle at which "Wait" holds it, so
    // going from one to the other causes no jerk.
    file.rotate("Up", "arm", {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    file.rotate("Wait", "arm", {{0.0f, 0.0f}, {1.0f, 0.0f}});
    return file.write(root + "/world/animations/Crane");
}

/// The lamp beside the cart lift: a post and a glass that lights green, red or yellow.
bool writeCartLiftIndicator(const std::string& root)
{
    Canvas post(12, 64);
    post.fillRect(3.0f, 0.0f, 6.0f, 64.0f, kIron);
    // Row 58 is near the bottom of the picture, so this wider piece is the foot of the post.
    post.fillRect(0.0f, 58.0f, 12.0f, 6.0f, kIronLight);
    Canvas housing(32, 32);
    housing.fillCircle(16.0f, 16.0f, 16.0f, kIron);
    // The dark glass has radius 12, so it is 24 wide, and the light of 22 placed on it keeps a
    // thin dark edge.
    housing.fillCircle(16.0f, 16.0f, 12.0f, 0x202020ffu);

    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("post", "root", 0.0f, 32.0f);
    // The post reaches from 0 to 64 and the 32 high housing from 56 to 88, so they overlap by 8
    // and show no gap.
    file.addBone("light", "root", 0.0f, 72.0f);
    file.addSlot("post", "post", "post");
    file.addSlot("housing", "light", "housing");
    // The light adds its colour to what lies beneath. It needs the dark housing under it, and so
    // the slot order above, to show a clear hue.
    file.addSlot("light", "light", "light", "additive");
    file.addRegion("post", "post", post, 0.0f, 0.0f, 12.0f, 64.0f);
    file.addRegion("housing", "housing", housing, 0.0f, 0.0f, 32.0f, 32.0f);
    file.addRegion("light", "light", drawLamp(kWhite), 0.0f, 0.0f, 22.0f, 22.0f);
    file.color("Green", "light", {{0.0f, "30e050ff"}, {0.6f, "20b040ff"}, {1.2f, "30e050ff"}});
    // Red blinks in 0.6 seconds and drops nearly to black; green and yellow take 1.2 seconds and
    // dim only a little. Each ends on its first colour, so it can repeat smoothly.
    file.color("Red", "light", {{0.0f, "f03020ff"}, {0.3f, "601010ff"}, {0.6f, "f03020ff"}});
    file.color("Yellow", "light", {{0.0f, "f0c020ff"}, {0.6f, "c09010ff"}, {1.2f, "f0c020ff"}});
    return file.write(root + "/world/animations/CartLiftIndicator");
}

/// The guillotine: two posts, a cross beam and a slanted blade that drops between them.
bool writeGuillotine(const std::string& root)
{
    Canvas frame(80, 160);
    // The posts are 12 wide each, which leaves 80 - 24 = 56 between them, exactly the width of the
    // blade. Change the one and the other must follow.
    frame.fillRect(0.0f, 0.0f, 12.0f, 160.0f, kWood);
    frame.fillRect(68.0f, 0.0f, 12.0f, 160.0f, kWood);
    frame.fillRect(0.0f, 0.0f, 80.0f, 14.0f, kWoodDark);
    frame.fillRect(0.0f, 140.0f, 80.0f, 20.0f, kWoodDark);
    Canvas blade(56, 40);
    blade.fillRect(0.0f, 0.0f, 56.0f, 16.0f, kIron);
    // The lower edge slants from 40 on the left to 24 on the right; the white strip painted next
    // follows that slant as the sharpened edge, 4 high.
    blade.fillPolygon({0.0f, 16.0f, 56.0f, 16.0f, 56.0f, 24.0f, 0.0f, 40.0f}, kSteel);
    blade.fillPolygon({0.0f, 36.0f, 56.0f, 20.0f, 56.0f, 24.0f, 0.0f, 40.0f}, kWhite);

    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("frame", "root", 0.0f, 80.0f);
    // The blade is 40 high, so at 124 it fills 104 to 144 and hangs 2 below the cross beam, whose
    // underside is at 160 - 14 = 146.
    file.addBone("blade", "root", 0.0f, 124.0f);
    file.addSlot("frame", "frame", "frame");
    file.addSlot("blade", "blade", "blade");
    file.addRegion("frame", "frame", frame, 0.0f, 0.0f, 80.0f, 160.0f);
    file.addRegion("blade", "blade", blade, 0.0f, 0.0f, 56.0f, 40.0f);
    file.translate("Wait", "blade", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}});
    // The blade first lifts by 2, just up to the cross beam, then drops by 96. That takes its
    // middle to 28 and its lowest point to 8, inside the 20 high base.
    file.translate("Falling", "blade", {{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 2.0f}, {0.45f, 0.0f, -96.0f}});
    // Holds the height at which "Falling" ends; if the drop is changed there, both keys here must
    // change too, or the blade jumps.
    file.translate("Down", "blade", {{0.0f, 0.0f, -96.0f}, {0.5f, 0.0f, -96.0f}});
    file.addEvent("hit");
    // The event falls on the last key of the drop, so the two times have to be kept equal.
    file.event("Falling", "hit", 0.45f);
    return file.write(root + "/world/animations/Guillotine");
}

Canvas drawFerrisWheel()
{
    Canvas c(256, 256);
    for (int spoke = 0; spoke < 8; ++spoke) {
        // Eight spokes, 45 degrees apart, each running from the hub outwards.
        const float a = spoke * 3.14159265f / 4.0f;
        const float dx = 118.0f * std::cos(a), dy = 118.0f * std::sin(a);
        // This is the spoke's direction turned by a right angle and cut to length 3. Adding and
        // subtracting it gives the four corners of a bar 6 wide at any angle.
        const float nx = -3.0f * std::sin(a), ny = 3.0f * std::cos(a);
        c.fillPolygon({128.0f + nx, 128.0f + ny, 128.0f - nx, 128.0f - ny, 128.0f + dx - nx, 128.0f + dy - ny,
                       128.0f + dx + nx, 128.0f + dy + ny},
                      kIronLight);
    }
    // The rim is painted after the spokes and hides their ends, which stop at radius 118, the
    // middle of its band from 112 to 124.
    c.fillRing(128.0f, 128.0f, 112.0f, 124.0f, kPaint);
    c.fillRing(128.0f, 128.0f, 70.0f, 76.0f, kIronLight);
    c.fillCircle(128.0f, 128.0f, 16.0f, kIron);
    // Sixteen lamps on the middle of the rim, 22.5 degrees apart, so every second one sits at the
    // end of a spoke.
    for (int lamp = 0; lamp < 16; ++lamp) {
        const float a = lamp * 3.14159265f / 8.0f;
        c.fillCircle(128.0f + 118.0f * std::cos(a), 128.0f + 118.0f * std::sin(a), 4.0f, kYellow);
    }
    return c;
}

// The A-frame that holds the wheel's hub up off the ground.
Canvas drawFerrisStand()
{
    Canvas c(160, 220);
    // Two legs share the same top, 74 to 86, and mirror each other about the middle line x = 80;
    // the crossbar is painted over both.
    c.fillPolygon({74.0f, 0.0f, 86.0f, 0.0f, 150.0f, 214.0f, 134.0f, 214.0f}, kIron);
    c.fillPolygon({74.0f, 0.0f, 86.0f, 0.0f, 26.0f, 214.0f, 10.0f, 214.0f}, kIron);
    c.fillRect(44.0f, 120.0f, 72.0f, 8.0f, kIronLight);
    c.fillRect(0.0f, 210.0f, 160.0f, 10.0f, kStoneDark);
    return c;
}

Canvas drawCabin()
{
    Canvas c(48, 56);
    // The rod stands on the middle line, 22 to 26 of 48, and touches the top edge, so a cabin hung
    // by its top centre hangs straight.
    c.fillRect(22.0f, 0.0f, 4.0f, 14.0f, kIron);
    c.fillPolygon({6.0f, 14.0f, 42.0f, 14.0f, 48.0f, 22.0f, 0.0f, 22.0f}, 0xb83a3aff);
    c.fillRect(4.0f, 22.0f, 40.0f, 30.0f, 0xd65050ffu);
    c.fillRect(8.0f, 26.0f, 14.0f, 12.0f, 0xbfe3f0ffu);
    c.fillRect(26.0f, 26.0f, 14.0f, 12.0f, 0xbfe3f0ffu);
    c.fillRect(2.0f, 50.0f, 44.0f, 6.0f, kIron);
    return c;
}

// The edge colour fills the whole picture and the face goes over it 2 in from each side, so both
// sizes must be above 4 for a face to remain.
Canvas drawPlank(int width, int height, uint32_t colour, uint32_t edge)
{
    Canvas c(width, height);
    c.fillRect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), edge);
    c.fillRect(2.0f, 2.0f, width - 4.0f, height - 4.0f, colour);
    // Seams come every 24, starting at 16: a width of 128 gets five, at 16, 40, 64, 88 and 112.
    for (float x = 16.0f; x < width - 4.0f; x += 24.0f)
        c.fillRect(x, 2.0f, 2.0f, height - 4.0f, edge);
    return c;
}

Canvas drawPlatform(int width, int height)
{
    Canvas c(width, height);
    c.fillRect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height), kIron);
    c.fillRect(0.0f, 0.0f, static_cast<float>(width), 6.0f, kSteel);
    // Slanted braces below the 6 high tread, stopping 2 above the lower edge. At width 128 there
    // are seven, and the last ends at 114 + 14 = 128.
    for (float x = 6.0f; x < width - 6.0f; x += 18.0f)
        c.fillPolygon({x, 6.0f, x + 6.0f, 6.0f, x + 14.0f, height - 2.0f, x + 8.0f, height - 2.0f}, kIronLight);
    return c;
}

Canvas drawCage()
{
    Canvas c(96, 96);
    c.fillRect(0.0f, 0.0f, 96.0f, 8.0f, kIron);
    c.fillRect(0.0f, 88.0f, 96.0f, 8.0f, kIron);
    // Seven bars, 5 wide with 10 clear between them. The gaps are left unpainted, so whatever is
    // behind the cage shows through.
    for (float x = 0.0f; x < 96.0f; x += 15.0f)
        c.fillRect(x, 0.0f, 5.0f, 96.0f, kIronLight);
    c.fillRing(48.0f, 4.0f, 4.0f, 8.0f, kIron, 180.0f, 180.0f);
    return c;
}

Canvas drawSpikedCeiling()
{
    Canvas c(128, 48);
    c.fillRect(0.0f, 0.0f, 128.0f, 28.0f, kStone);
    c.fillRect(0.0f, 24.0f, 128.0f, 4.0f, kStoneDark);
    // Eight spikes of width 16 fill the 128 exactly, so pictures set side by side continue the row
    // without a break.
    for (float x = 0.0f; x < 128.0f; x += 16.0f)
        c.fillPolygon({x, 28.0f, x + 16.0f, 28.0f, x + 8.0f, 48.0f}, kSteel);
    return c;
}

Canvas drawBigBlock()
{
    Canvas c(96, 96);
    c.fillRect(0.0f, 0.0f, 96.0f, 96.0f, kStoneDark);
    c.fillRect(4.0f, 4.0f, 88.0f, 88.0f, kStone);
    c.fillRect(4.0f, 44.0f, 88.0f, 4.0f, kStoneDark);
    c.fillRect(46.0f, 4.0f, 4.0f, 40.0f, kStoneDark);
    // The values are corners; adding 4 gives centres at 10 and 86, each 10 from its nearest edges.
    for (float x : {6.0f, 82.0f})
        for (float y : {6.0f, 82.0f})
            c.fillCircle(x + 4.0f, y + 4.0f, 4.0f, kIron);
    return c;
}

Canvas drawHouseDoor()
{
    Canvas c(48, 96);
    c.fillRect(0.0f, 0.0f, 48.0f, 96.0f, kWoodDark);
    // Three planks at x = 3, 17 and 31, each 12 wide; the 2 left between them show the dark wood
    // beneath as seams.
    for (float x = 3.0f; x < 45.0f; x += 14.0f)
        c.fillRect(x, 3.0f, 12.0f, 90.0f, kWood);
    c.fillRect(0.0f, 20.0f, 48.0f, 5.0f, kIron);
    c.fillRect(0.0f, 70.0f, 48.0f, 5.0f, kIron);
    c.fillCircle(38.0f, 50.0f, 3.0f, kYellow);
    return c;
}

Canvas drawCatapultArm()
{
    Canvas c(32, 128);
    c.fillRect(12.0f, 24.0f, 8.0f, 104.0f, kWood);
    // Angles grow clockwise from the right in a picture, so 0 to 180 is the lower half of the
    // ring: a bowl open at the top. The bar painted next closes it with a rim of the same width,
    // 28.
    c.fillRing(16.0f, 14.0f, 8.0f, 14.0f, kWoodDark, 0.0f, 180.0f);
    c.fillRect(2.0f, 10.0f, 28.0f, 6.0f, kWoodDark);
    c.fillCircle(16.0f, 118.0f, 6.0f, kIron);
    return c;
}

Canvas drawChestPile()
{
    Canvas c(96, 80);
    // Two chests stand side by side and the third sits on top, shifted by half a chest, 24, so
    // that it rests on both.
    for (const auto& [x, y] : {std::make_pair(0.0f, 40.0f), std::make_pair(48.0f, 40.0f), std::make_pair(24.0f, 0.0f)}) {
        c.fillRect(x, y, 48.0f, 40.0f, kWoodDark);
        c.fillRect(x + 3.0f, y + 3.0f, 42.0f, 34.0f, kWood);
        c.fillRect(x, y + 12.0f, 48.0f, 4.0f, kIron);
        c.fillRect(x + 20.0f, y + 14.0f, 8.0f, 8.0f, kYellow);
    }
    return c;
}

Canvas drawBoat()
{
    Canvas c(160, 64);
    c.fillRect(18.0f, 0.0f, 4.0f, 24.0f, kIron);
    c.fillRect(138.0f, 0.0f, 4.0f, 24.0f, kIron);
    c.fillPolygon({0.0f, 24.0f, 160.0f, 24.0f, 136.0f, 64.0f, 24.0f, 64.0f}, kWoodDark);
    c.fillPolygon({6.0f, 28.0f, 154.0f, 28.0f, 140.0f, 48.0f, 20.0f, 48.0f}, kWood);
    c.fillRect(10.0f, 24.0f, 140.0f, 4.0f, 0xc9a26aff);
    return c;
}

Canvas drawBalanceBeam()
{
    Canvas c(192, 24);
    c.fillRect(0.0f, 0.0f, 192.0f, 16.0f, kWoodDark);
    c.fillRect(2.0f, 2.0f, 188.0f, 12.0f, kWood);
    // The wedge points down at x = 96, half of 192, and marks the balance point of the beam.
    c.fillPolygon({84.0f, 16.0f, 108.0f, 16.0f, 96.0f, 24.0f}, kIron);
    return c;
}

Canvas drawPivot()
{
    Canvas c(48, 48);
    c.fillPolygon({24.0f, 0.0f, 48.0f, 48.0f, 0.0f, 48.0f}, kStoneDark);
    c.fillCircle(24.0f, 8.0f, 6.0f, kIron);
    return c;
}

Canvas drawBigCrane()
{
    Canvas c(256, 192);
    // Nothing is painted below row 156, which leaves 36 clear rows under the body; the wheel is a
    // picture of its own.
    c.fillRect(24.0f, 120.0f, 208.0f, 36.0f, kYellow);
    c.fillRect(24.0f, 150.0f, 208.0f, 6.0f, kIron);
    c.fillRect(120.0f, 16.0f, 24.0f, 104.0f, kYellow);
    for (float y = 20.0f; y < 116.0f; y += 16.0f)
        c.fillPolygon({120.0f, y, 124.0f, y, 144.0f, y + 12.0f, 140.0f, y + 12.0f}, kIron);
    c.fillRect(16.0f, 8.0f, 232.0f, 14.0f, kYellow);
    c.fillRect(40.0f, 22.0f, 2.0f, 80.0f, kIron);
    c.fillPolygon({32.0f, 100.0f, 50.0f, 100.0f, 46.0f, 112.0f, 36.0f, 112.0f}, kIron);
    c.fillRect(150.0f, 126.0f, 60.0f, 24.0f, 0x2a2e36ffu);
    c.fillRect(156.0f, 130.0f, 22.0f, 14.0f, 0xbfe3f0ffu);
    return c;
}

Canvas drawCrateBlock()
{
    Canvas c(64, 64);
    c.fillRect(0.0f, 0.0f, 64.0f, 64.0f, kIron);
    c.fillRect(4.0f, 4.0f, 56.0f, 56.0f, kRust);
    c.fillRing(32.0f, 0.0f, 6.0f, 10.0f, kIron, 0.0f, 180.0f);
    c.fillRect(4.0f, 28.0f, 56.0f, 8.0f, kIron);
    return c;
}

Canvas drawIsland()
{
    Canvas c(192, 80);
    c.fillPolygon({0.0f, 0.0f, 192.0f, 0.0f, 150.0f, 50.0f, 96.0f, 80.0f, 42.0f, 50.0f}, 0x6b4d33ffu);
    c.fillRect(0.0f, 0.0f, 192.0f, 10.0f, 0x4f8a3aff);
    // The shaft must stay inside the rock. At its lower end, row 70, the rock still spans 78 to
    // 114, just wider than the shaft's 80 to 112.
    c.fillRect(80.0f, 10.0f, 32.0f, 60.0f, kIronLight);
    return c;
}

bool writeMachinePictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/machines/";
    std::error_code error;
    // The form with an error code does not throw, and a folder that is already there is no error.
    // The code is not looked at; the result comes from the pictures alone.
    std::filesystem::create_directories(folder, error);
    // The chain stops at the first picture that fails and returns false; those written before it
    // stay on disk. A new picture has to be joined with && so that its failure counts.
    return drawFerrisWheel().writePng(folder + "ferris_wheel.png") && drawCabin().writePng(folder + "ferris_cabin.png") &&
           drawFerrisStand().writePng(folder + "ferris_stand.png") &&
           drawGearWheel(48, kIron).writePng(folder + "ferris_hub.png") &&
           drawPlatform(128, 24).writePng(folder + "moving_platform.png") &&
           drawPlatform(160, 32).writePng(folder + "elevator_platform.png") &&
           drawPlatform(192, 40).writePng(folder + "cart_lift_cabin.png") &&
           drawBigBlock().writePng(folder + "big_moving_block.png") && drawCage().writePng(folder + "cage.png") &&
           drawSpikedCeiling().writePng(folder + "deadly_ceiling.png") &&
           drawHouseDoor().writePng(folder + "house_door.png") &&
           drawCatapultArm().writePng(folder + "catapult_arm.png") &&
           drawChestPile().writePng(folder + "chest_pile.png") && drawBoat().writePng(folder + "boat.png") &&
           drawBalanceBeam().writePng(folder + "balance_beam.png") && drawPivot().writePng(folder + "balance_pivot.png") &&
           drawBigCrane().writePng(folder + "big_crane.png") && drawGearWheel(64, kIron).writePng(folder + "big_crane_wheel.png") &&
           drawPlank(128, 32, kWood, kWoodDark).writePng(folder + "cart.png") &&
           drawCrateBlock().writePng(folder + "crane_block.png") && drawIsland().writePng(folder + "island.png") &&
           drawGearWheel(64, kRust).writePng(folder + "island_mechanism.png");
}

// These objects pass each writer on while the program starts, before main does its work. The
// writers are hidden in the unnamed namespace, so a writer without such a line would never run.
SkeletonGeneratorRegistration crane("crane", &writeCrane);
SkeletonGeneratorRegistration cartLiftIndicator("cart lift indicator", &writeCartLiftIndicator);
SkeletonGeneratorRegistration guillotine("guillotine", &writeGuillotine);
SkeletonGeneratorRegistration machinePictures("machine pictures", &writeMachinePictures);

} // namespace
