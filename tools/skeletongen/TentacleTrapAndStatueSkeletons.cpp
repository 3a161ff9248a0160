// Tentacles in the ground, the trap's rope, the princess statue with her light, and the pictures
// of the trap weight, the scenery wood, the wooden barrier and the level-19 pile.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

// Builds the skeletons of the tentacles, the trap rope and the princess statue, and paints four
// still pictures of hazards and scenery. The skeleton writers each fill a local SkeletonFile with
// bones, slots and drawn regions, key the animations by those same names and save under
// world/animations. The still pictures skip all that and go straight from a canvas to a PNG under
// textures/objects. Animations meant to follow one another agree on their poses and colours where
// they meet, so a key changed in one often has a partner in another. The registrations at the end
// are the entry points.
constexpr uint32_t kFlesh = 0x5b2a4effu;
constexpr uint32_t kFleshLight = 0x8a4a78ffu;
constexpr uint32_t kSucker = 0xd9a7c7ffu;
constexpr uint32_t kSoil = 0x3b2d22ffu;
constexpr uint32_t kRope = 0xb08a55ffu;
constexpr uint32_t kRopeDark = 0x7a5a32ffu;
constexpr uint32_t kIron = 0x474c54ffu;
constexpr uint32_t kIronLight = 0x7b838effu;
// Some of these names also exist with other values in the sibling generators; the unnamed
// namespace keeps each set to its own file.
constexpr uint32_t kStone = 0xb7b2a6ffu;
constexpr uint32_t kStoneDark = 0x7f7a70ffu;
constexpr uint32_t kGlow = 0xfff1b0ffu;
constexpr uint32_t kBark = 0x6b4526ffu;
constexpr uint32_t kWood = 0x9c6b3cffu;
constexpr uint32_t kWoodLight = 0xc08a52ffu;
constexpr uint32_t kRing = 0x7a5230ffu;
constexpr const char* kShown = "ffffffff";
constexpr const char* kHidden = "ffffff00";

// The name comes without folder or extension. A folder that already exists is no error, and the
// error code overload reports a failure without throwing, so the result rests on whether the PNG
// could be written.
bool writePicture(const std::string& root, const std::string& name, const Canvas& picture)
{
    const std::string path = root + "/textures/objects/" + name + ".png";
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return picture.writePng(path);
}

// ---- Tentacles ----

/// One tapering arm with a row of pale suckers, base at the bottom.
Canvas drawTentacle()
{
    Canvas c(32, 128);
    c.fillPolygon({2.0f, 128.0f, 30.0f, 128.0f, 22.0f, 40.0f, 16.0f, 0.0f, 10.0f, 40.0f}, kFlesh);
    c.fillPolygon({16.0f, 128.0f, 30.0f, 128.0f, 22.0f, 40.0f, 16.0f, 0.0f}, kFleshLight);
    // Six suckers, at 40, 54 and on to 110, grow with the arm's width from radius 2 to 3.75.
    for (float y = 40.0f; y < 124.0f; y += 14.0f) {
        const float r = 2.0f + (y - 40.0f) / 40.0f;
        c.fillCircle(12.0f, y, r, kSucker);
    }
    return c;
}

Canvas drawMound()
{
    Canvas c(160, 40);
    // The circle's centre lies 20 below the canvas and its top 18 above it, so only a broad slice
    // remains: about 100 wide at the top edge and 151 at the bottom. This relies on the canvas
    // cutting off what falls outside.
    c.fillCircle(80.0f, 60.0f, 78.0f, kSoil);
    c.fillCircle(50.0f, 22.0f, 5.0f, 0x2a2018ffu);
    c.fillCircle(112.0f, 26.0f, 4.0f, 0x2a2018ffu);
    return c;
}

/// Three arms rising from a mound: they sway while they wait, whip when they attack and sink
/// into the ground when they hide.
bool writeTentacles(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("arms", "root", 0.0f, 0.0f);
    const char* arms[] = {"left", "middle", "right"};
    const float xs[] = {-44.0f, 0.0f, 44.0f};
    const float leans[] = {12.0f, 0.0f, -12.0f};
    for (int i = 0; i < 3; ++i) {
        const std::string base = std::string(arms[i]);
        // An angle of 90 points straight up, so the leans tilt the outer arms away from the
        // middle, to 102 on the left and 78 on the right. The tip bone starts at 60, the end of
        // the base bone, and follows it when it turns.
        file.addBone(base, "arms", xs[i], 0.0f, 90.0f + leans[i], 60.0f);
        file.addBone(base + "Tip", base, 60.0f, 0.0f, 0.0f, 60.0f);
        file.addSlot(base, base, "arm");
        file.addSlot(base + "Tip", base + "Tip", "tip");
        file.addRegion(base, "arm", drawTentacle(), 32.0f, 0.0f, 64.0f, 22.0f, -90.0f);
        file.addRegion(base + "Tip", "tip", drawTentacle(), 28.0f, 0.0f, 56.0f, 14.0f, -90.0f);
    }
    // The mound hangs on the root, not on the arms bone, so it stays in place when the arms sink.
    file.addSlot("mound", "root", "mound");
    file.addRegion("mound", "mound", drawMound(), 0.0f, 6.0f, 160.0f, 40.0f);
    for (int i = 0; i < 3; ++i) {
        const std::string base = arms[i];
        // The phase is 0, 0.3 and 0.6, so in Wait the arms reach their furthest sway at 0.8, 1.1
        // and 1.4 and do not move as one. It must keep that key before the last one at 2.0. In
        // Wait2 the same number changes the angle instead: -10, -8.2 and -6.4.
        const float phase = 0.3f * static_cast<float>(i);
        file.rotate("Wait", base, {{0.0f, 0.0f}, {0.8f + phase, 8.0f}, {2.0f, 0.0f}});
        file.rotate("Wait", base + "Tip", {{0.0f, 0.0f}, {1.0f, -14.0f}, {2.0f, 0.0f}});
        file.rotate("Wait2", base, {{0.0f, 0.0f}, {1.4f, -10.0f + 6.0f * phase}, {3.0f, 0.0f}});
        file.rotate("Wait2", base + "Tip", {{0.0f, 0.0f}, {1.5f, 20.0f}, {3.0f, 0.0f}});
        // The tip bends against the base and slightly later, 0.15 against 0.12 and 0.3 against
        // 0.25, which gives the whip.
        file.rotate("Attack", base, {{0.0f, 0.0f}, {0.12f, -30.0f}, {0.25f, 28.0f}, {0.4f, -18.0f}, {0.5f, 0.0f}});
        file.rotate("Attack", base + "Tip", {{0.0f, 0.0f}, {0.15f, 40.0f}, {0.3f, -40.0f}, {0.5f, 0.0f}});
        file.rotate("Hiding", base, {{0.0f, 0.0f}, {0.3f, 20.0f}, {0.6f, 0.0f}});
    }
    // One key on the shared parent moves all three arms: a short rise of 10, then down to -130.
    // Base and tip bones together are 120 long, so that depth takes even an upright arm below the
    // ground. Hidden holds the same depth, so it can follow without a jump; change both together.
    file.translate("Hiding", "arms", {{0.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 10.0f}, {0.6f, 0.0f, -130.0f}});
    file.translate("Hidden", "arms", {{0.0f, 0.0f, -130.0f}});
    for (const char* arm : arms) {
        const std::string base = arm;
        file.color("Hiding", base, {{0.0f, kShown}, {0.5f, kShown}, {0.6f, kHidden}});
        file.color("Hiding", base + "Tip", {{0.0f, kShown}, {0.45f, kShown}, {0.55f, kHidden}});
        file.color("Hidden", base, {{0.0f, kHidden}});
        file.color("Hidden", base + "Tip", {{0.0f, kHidden}});
        // The visible animations key full colour themselves, to undo the hidden colour that Hiding
        // and Hidden set.
        for (const char* shown : {"Wait", "Wait2", "Attack"}) {
            file.color(shown, base, {{0.0f, kShown}});
            file.color(shown, base + "Tip", {{0.0f, kShown}});
        }
    }
    return file.write(root + "/world/animations/Tentacles");
}

// ---- Trap rope ----

Canvas drawRope()
{
    Canvas c(12, 128);
    c.fillRect(2.0f, 0.0f, 8.0f, 128.0f, kRope);
    // The strand marks repeat every 8, which divides the 128 length evenly, so the twist runs on
    // unbroken where the upper and lower pieces meet.
    for (float y = 0.0f; y < 128.0f; y += 8.0f)
        c.fillPolygon({2.0f, y, 10.0f, y + 4.0f, 10.0f, y + 7.0f, 2.0f, y + 3.0f}, kRopeDark);
    return c;
}

Canvas drawHook()
{
    Canvas c(40, 40);
    c.fillRing(20.0f, 22.0f, 9.0f, 15.0f, kIron, 200.0f, 300.0f);
    c.fillRect(16.0f, 0.0f, 8.0f, 10.0f, kIronLight);
    return c;
}

Canvas drawFrayedEnd()
{
    Canvas c(24, 24);
    // Strands 4 wide stand 5 apart, leaving a gap of 1, and each narrows to 2 at a slanted end.
    for (float x : {4.0f, 9.0f, 14.0f, 19.0f})
        c.fillPolygon({x - 2.0f, 0.0f, x + 2.0f, 0.0f, x + 1.0f, 20.0f, x - 1.0f, 22.0f}, kRope);
    return c;
}

/// A rope from a beam down to a hook: taut while it waits, it snaps and the lower end whips up
/// and away, leaving a frayed stub.
bool writeTrapRope(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Turning the upper bone by -90 makes its own x axis point down, so the positions below it are
    // distances along the rope: the lower piece starts at 128 and the hook hangs 128 further on.
    // The hook is a child of the lower piece and swings with it.
    file.addBone("upper", "root", 0.0f, 0.0f, -90.0f, 128.0f);
    file.addBone("lower", "upper", 128.0f, 0.0f, 0.0f, 128.0f);
    file.addBone("hook", "lower", 128.0f, 0.0f);
    file.addSlot("upper", "upper", "rope");
    file.addSlot("lower", "lower", "rope");
    file.addSlot("hook", "hook", "hook");
    file.addSlot("frayed", "upper", "frayed", "normal", kHidden);
    file.addRegion("upper", "rope", drawRope(), 64.0f, 0.0f, 128.0f, 12.0f, 90.0f);
    file.addRegion("lower", "rope", drawRope(), 64.0f, 0.0f, 128.0f, 12.0f, 90.0f);
    file.addRegion("hook", "hook", drawHook(), 16.0f, 0.0f, 40.0f, 40.0f, 90.0f);
    // The stub is centred at 134 and 24 long, so it begins at 122 and covers the last 6 of the
    // upper rope, hiding the cut.
    file.addRegion("frayed", "frayed", drawFrayedEnd(), 134.0f, 0.0f, 24.0f, 24.0f, 90.0f);
    file.rotate("Wait", "lower", {{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 0.0f}});
    file.rotate("Action", "lower", {{0.0f, 0.0f}, {0.15f, 40.0f}, {0.5f, 150.0f}, {0.8f, 170.0f}});
    file.rotate("Action", "upper", {{0.0f, 0.0f}, {0.2f, -6.0f}, {0.5f, 4.0f}, {0.8f, 0.0f}});
    // The hook fades and the frayed end appears within the first 0.1, while the lower rope stays
    // visible until 0.5 so that its swing can be seen. Action ends with only the upper rope and
    // the stub showing and the upper bone back at 0, which is where After begins.
    file.color("Action", "lower", {{0.0f, kShown}, {0.5f, kShown}, {0.8f, kHidden}});
    file.color("Action", "hook", {{0.0f, kShown}, {0.1f, kHidden}});
    file.color("Action", "frayed", {{0.0f, kHidden}, {0.1f, kShown}});
    file.color("After", "lower", {{0.0f, kHidden}});
    file.color("After", "hook", {{0.0f, kHidden}});
    file.color("After", "frayed", {{0.0f, kShown}});
    file.rotate("After", "upper", {{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
    return file.write(root + "/world/animations/TrapRope");
}

// ---- Princess statue ----

Canvas drawPedestal()
{
    Canvas c(112, 40);
    c.fillRect(0.0f, 24.0f, 112.0f, 16.0f, kStoneDark);
    // The block reaches 2 into the slab below it, so no seam shows between them.
    c.fillRect(8.0f, 0.0f, 96.0f, 26.0f, kStone);
    c.fillRect(8.0f, 10.0f, 96.0f, 3.0f, kStoneDark);
    return c;
}

/// A small robed figure with a crown, holding her hands out in front.
Canvas drawFigure()
{
    Canvas c(80, 160);
    c.fillPolygon({40.0f, 40.0f, 72.0f, 160.0f, 8.0f, 160.0f}, kStone);
    c.fillPolygon({40.0f, 40.0f, 56.0f, 160.0f, 40.0f, 160.0f}, kStoneDark);
    c.fillCircle(40.0f, 30.0f, 16.0f, kStone);
    c.fillPolygon({26.0f, 16.0f, 30.0f, 2.0f, 35.0f, 12.0f, 40.0f, 0.0f, 45.0f, 12.0f, 50.0f, 2.0f, 54.0f, 16.0f},
                  kStoneDark);
    c.fillPolygon({40.0f, 70.0f, 66.0f, 88.0f, 62.0f, 96.0f, 36.0f, 80.0f}, kStoneDark);
    c.fillCircle(34.0f, 32.0f, 2.0f, kStoneDark);
    c.fillCircle(46.0f, 32.0f, 2.0f, kStoneDark);
    return c;
}

Canvas drawLight()
{
    Canvas c(64, 64);
    // The discs go from large and faint to small and solid; in the reverse order the pale ones
    // would be painted over the bright core.
    c.fillCircle(32.0f, 32.0f, 30.0f, 0xfff1b040u);
    c.fillCircle(32.0f, 32.0f, 20.0f, 0xfff1b090u);
    c.fillCircle(32.0f, 32.0f, 11.0f, kGlow);
    return c;
}

/// The statue holds a light in her hands ("WaitLight", "LightTaken") or none ("WaitDark",
/// "LightGiven"); giving sends it out to the player, taking draws it in; each passes its event
/// halfway through.
bool writePrincessStatue(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("figure", "root", 0.0f, 40.0f);
    // The hand's outer corner is at (66, 88) on the 80 by 160 figure, which is (26, 72) from the
    // figure bone, so the light floats just beyond the fingertips. Redrawing the arm means moving
    // this bone.
    file.addBone("light", "figure", 30.0f, 72.0f);
    file.addSlot("pedestal", "root", "pedestal");
    file.addSlot("figure", "figure", "figure");
    file.addSlot("light", "light", "light", "additive");
    file.addRegion("pedestal", "pedestal", drawPedestal(), 0.0f, 20.0f, 112.0f, 40.0f);
    file.addRegion("figure", "figure", drawFigure(), 0.0f, 80.0f, 80.0f, 160.0f);
    file.addRegion("light", "light", drawLight(), 0.0f, 0.0f, 48.0f, 48.0f);
    file.addEvent("light_giving");
    file.addEvent("light_taking");
    const char* lit[] = {"WaitLight", "LightTaken"};
    for (const char* name : lit) {
        file.color(name, "light", {{0.0f, kShown}, {1.0f, "ffffffb0"}, {2.0f, kShown}});
        file.scale(name, "light", {{0.0f, 1.0f}, {1.0f, 1.12f}, {2.0f, 1.0f}});
    }
    for (const char* name : {"WaitDark", "LightGiven"}) {
        file.color(name, "light", {{0.0f, kHidden}});
        // The figure does not move; these two equal keys only give the dark animations the same
        // length of 2.0 as the lit ones.
        file.rotate(name, "figure", {{0.0f, 0.0f}, {2.0f, 0.0f}});
    }
    // The offsets are measured from the light's place in the hands. Giving starts there at full
    // size and ends hidden, ready for a dark pose.
    file.translate("LightGiving", "light", {{0.0f, 0.0f, 0.0f}, {0.6f, 60.0f, 30.0f}, {1.2f, 120.0f, 10.0f}});
    file.scale("LightGiving", "light", {{0.0f, 1.0f}, {0.6f, 1.5f}, {1.2f, 0.6f}});
    file.color("LightGiving", "light", {{0.0f, kShown}, {0.8f, kShown}, {1.2f, kHidden}});
    file.event("LightGiving", "light_giving", 0.6f);
    // Taking runs the path of giving backwards. It ends at no offset, scale 1 and full colour,
    // exactly where the lit poses start.
    file.translate("LightTaking", "light", {{0.0f, 120.0f, 10.0f}, {0.6f, 60.0f, 30.0f}, {1.2f, 0.0f, 0.0f}});
    file.scale("LightTaking", "light", {{0.0f, 0.6f}, {0.6f, 1.5f}, {1.2f, 1.0f}});
    file.color("LightTaking", "light", {{0.0f, kHidden}, {0.4f, kShown}});
    file.event("LightTaking", "light_taking", 0.6f);
    return file.write(root + "/world/animations/PrincessStatue");
}

// ---- Pictures ----

/// A heavy iron weight with spikes underneath, hung from a ring.
Canvas drawTrap()
{
    Canvas c(96, 112);
    // The ring's lower edge is at 12 + 11 = 23, one pixel into the body that starts at 22, so the
    // two join.
    c.fillRing(48.0f, 12.0f, 6.0f, 11.0f, kIronLight);
    c.fillRect(10.0f, 22.0f, 76.0f, 64.0f, kIron);
    c.fillRect(10.0f, 22.0f, 76.0f, 8.0f, kIronLight);
    c.fillRect(10.0f, 78.0f, 76.0f, 8.0f, 0x30343aff);
    for (float x = 10.0f; x < 86.0f; x += 15.0f)
        c.fillPolygon({x, 86.0f, x + 15.0f, 86.0f, x + 7.5f, 112.0f}, kIronLight);
    for (float x : {22.0f, 74.0f})
        for (float y : {40.0f, 66.0f})
            c.fillCircle(x, y, 3.0f, kIronLight);
    return c;
}

/// A felled log lying on its side, its cut end showing rings.
Canvas drawWood()
{
    Canvas c(192, 48);
    c.fillRect(20.0f, 4.0f, 160.0f, 40.0f, kBark);
    for (float y = 10.0f; y < 40.0f; y += 8.0f)
        c.fillRect(24.0f, y, 150.0f, 2.0f, 0x553519ffu);
    c.fillCircle(176.0f, 24.0f, 20.0f, kBark);
    // The cut face comes after the bark and its grooves, because the grooves start at 24, inside
    // this disc, which reaches 42.
    c.fillCircle(22.0f, 24.0f, 20.0f, kWoodLight);
    c.fillRing(22.0f, 24.0f, 8.0f, 10.0f, kRing);
    c.fillRing(22.0f, 24.0f, 14.0f, 15.5f, kRing);
    c.fillCircle(22.0f, 24.0f, 3.0f, kRing);
    return c;
}

/// Upright planks with two cross-braces, nailed together.
Canvas drawWoodBarrier()
{
    Canvas c(96, 192);
    // Four planks, each 22 wide in a step of 24, leave dark gaps of 2 between them.
    for (float x = 0.0f; x < 96.0f; x += 24.0f) {
        c.fillRect(x + 1.0f, 8.0f, 22.0f, 184.0f, kWood);
        c.fillPolygon({x + 1.0f, 8.0f, x + 12.0f, 0.0f, x + 23.0f, 8.0f}, kWood);
        c.fillRect(x + 18.0f, 8.0f, 3.0f, 184.0f, kBark);
    }
    c.fillPolygon({0.0f, 40.0f, 10.0f, 34.0f, 96.0f, 150.0f, 86.0f, 156.0f}, kWoodLight);
    // This brace is the first one mirrored about the middle, each x becoming 96 - x. The nails
    // below stand at 12 and 84, also mirrored, so each one lands on a brace.
    c.fillPolygon({96.0f, 40.0f, 86.0f, 34.0f, 0.0f, 150.0f, 10.0f, 156.0f}, kWoodLight);
    for (float y : {44.0f, 150.0f})
        for (float x : {12.0f, 84.0f})
            c.fillCircle(x, y, 2.5f, kIron);
    return c;
}

/// A long wooden pile, sharpened at the foot, with an iron band near the head.
Canvas drawPile()
{
    Canvas c(40, 256);
    c.fillPolygon({4.0f, 0.0f, 36.0f, 0.0f, 36.0f, 220.0f, 20.0f, 256.0f, 4.0f, 220.0f}, kWood);
    c.fillPolygon({24.0f, 0.0f, 36.0f, 0.0f, 36.0f, 220.0f, 24.0f, 240.0f}, kBark);
    // The band is 2 wider than the pile on either side, so it looks wrapped around the wood.
    c.fillRect(2.0f, 18.0f, 36.0f, 8.0f, kIron);
    for (float y = 50.0f; y < 210.0f; y += 40.0f)
        c.fillRect(8.0f, y, 12.0f, 2.0f, 0x553519ffu);
    return c;
}

bool writeHazardPictures(const std::string& root)
{
    // The pictures are drawn and written from left to right, and the first failure stops the rest;
    // those already written stay on disk.
    return writePicture(root, "trap", drawTrap()) && writePicture(root, "wood", drawWood()) &&
           writePicture(root, "wood_barrier", drawWoodBarrier()) && writePicture(root, "lvl19_pile", drawPile());
}

SkeletonGeneratorRegistration tentacles("tentacles", &writeTentacles);
SkeletonGeneratorRegistration trapRope("trap rope", &writeTrapRope);
SkeletonGeneratorRegistration princessStatue("princess statue", &writePrincessStatue);
// One entry covers all four pictures, so they succeed or fail as a single generator.
SkeletonGeneratorRegistration hazardPictures("trap, wood and pile pictures", &writeHazardPictures);

} // namespace
