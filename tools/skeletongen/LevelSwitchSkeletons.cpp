// The objects the player works, feeds with items and rings: the lever, the key chest, the
// altar, the grave cross, the dry rose, the flower grave, the bell and the candles.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Paints the pictures of eight level objects in code and writes each object out as a skeleton with
// named animations. A draw function fills a small canvas with flat shapes; the matching write
// function hangs the canvases on bones, keys rotation, movement, scale and colour over time, and
// returns the result of the final write. Canvas y runs down from the top edge while bone y runs up
// from the ground, so moving a shape often means checking an offset too. Animations meant to
// follow one another share their end and start keys. The registrations at the end hand the write
// functions over by name.
constexpr uint32_t kWood = 0x9a6a3cffu;
constexpr uint32_t kWoodDark = 0x6b4425ffu;
constexpr uint32_t kIron = 0x4a4f57ffu;
constexpr uint32_t kIronLight = 0x8a929cffu;
constexpr uint32_t kBrass = 0xd4a93cffu;
constexpr uint32_t kBrassDark = 0x8c6a1effu;
constexpr uint32_t kStone = 0x8c8c88ffu;
constexpr uint32_t kStoneDark = 0x5e5e5affu;
constexpr uint32_t kRed = 0xb8283cffu;
constexpr uint32_t kLeaf = 0x4f7d35ffu;
constexpr uint32_t kDry = 0x7a6346ffu;
constexpr uint32_t kWax = 0xefe6c8ffu;
constexpr uint32_t kFlame = 0xffb53cffu;
constexpr uint32_t kGhost = 0xc8e0ffb0u;
// Slot colours are rrggbbaa text: white with alpha 00 or ff, so a fade between the two changes
// opacity alone. The palette above holds the same byte order as a number, with alpha in the lowest
// byte.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawLeverBase()
{
    Canvas c(48, 24);
    c.fillPolygon({4.0f, 24.0f, 10.0f, 6.0f, 38.0f, 6.0f, 44.0f, 24.0f}, kIron);
    c.fillRect(10.0f, 6.0f, 28.0f, 4.0f, kIronLight);
    c.fillCircle(24.0f, 8.0f, 5.0f, kIronLight);
    for (float x : {10.0f, 38.0f})
        c.fillCircle(x, 19.0f, 2.0f, kIronLight);
    return c;
}

Canvas drawLeverHandle()
{
    Canvas c(10, 48);
    c.fillRect(3.0f, 8.0f, 4.0f, 40.0f, kIronLight);
    c.fillCircle(5.0f, 6.0f, 5.0f, kRed);
    return c;
}

/// A pole and handle: "Off" leans left, "On" leans right, the turns swing between.
bool writeLever(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("base", "root", 0.0f, 0.0f);
    file.addBone("handle", "base", 0.0f, 12.0f, 0.0f, 40.0f);
    file.addSlot("handle", "handle", "handle");
    file.addSlot("base", "base", "base");
    file.addRegion("base", "base", drawLeverBase(), 0.0f, 12.0f, 48.0f, 24.0f);
    // The picture is 48 high and centred 22 above the bone, so it reaches from -2 to 46. The pivot
    // therefore lies just inside the foot of the shaft, and the knob, drawn at canvas y 6, circles
    // 40 units out.
    file.addRegion("handle", "handle", drawLeverHandle(), 0.0f, 22.0f, 10.0f, 48.0f);
    file.rotate("Off", "handle", {{0.0f, 40.0f}});
    file.rotate("On", "handle", {{0.0f, -40.0f}});
    // Each turn starts at the resting angle of one pose, runs 5 degrees past the other at 0.4 and
    // settles on it at 0.5. If a resting angle changes, both turns must change with it, or the
    // handle jumps between animations.
    file.rotate("TurnOn", "handle", {{0.0f, 40.0f}, {0.4f, -45.0f}, {0.5f, -40.0f}});
    file.rotate("TurnOff", "handle", {{0.0f, -40.0f}, {0.4f, 45.0f}, {0.5f, 40.0f}});
    return file.write(root + "/world/animations/Lever");
}

Canvas drawChestBox()
{
    Canvas c(64, 36);
    c.fillRect(0.0f, 0.0f, 64.0f, 36.0f, kWoodDark);
    c.fillRect(3.0f, 3.0f, 58.0f, 30.0f, kWood);
    // The bands fill x 6 to 10 and 54 to 58, each 6 in from its side. The lid uses the same
    // columns on the same width, so the brass lines up when the chest is shut.
    for (float x : {6.0f, 54.0f})
        c.fillRect(x, 0.0f, 4.0f, 36.0f, kBrassDark);
    c.fillRect(27.0f, 2.0f, 10.0f, 12.0f, kBrass);
    c.fillCircle(32.0f, 7.0f, 2.0f, kWoodDark);
    return c;
}

Canvas drawChestLid()
{
    Canvas c(64, 20);
    c.fillPolygon({0.0f, 20.0f, 4.0f, 4.0f, 14.0f, 0.0f, 50.0f, 0.0f, 60.0f, 4.0f, 64.0f, 20.0f}, kWoodDark);
    c.fillPolygon({4.0f, 18.0f, 7.0f, 6.0f, 16.0f, 3.0f, 48.0f, 3.0f, 57.0f, 6.0f, 60.0f, 18.0f}, kWood);
    for (float x : {6.0f, 54.0f})
        c.fillRect(x, 0.0f, 4.0f, 20.0f, kBrassDark);
    return c;
}

// A soft round light made of eight discs, shared by the chest, the altar and the candles. The
// alpha passed in is masked off and replaced ring by ring, so only the red, green and blue of the
// argument count.
Canvas drawGlow(uint32_t colour)
{
    Canvas c(64, 64);
    // The widest disc goes first so that the smaller, stronger ones land on top: ring 0 has radius
    // 32 and alpha 0x18, ring 7 has radius 4 and alpha 0x88. A ninth ring would have radius 0.
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(32.0f, 32.0f, 32.0f - ring * 4.0f, (colour & 0xffffff00u) | (0x18u + ring * 0x10u));
    return c;
}

/// A chest whose lid swings open on a hinge at its back.
bool writeChest(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 18.0f);
    // The hinge sits at the box's upper left corner: 32 left of its centre and 18 above it, half
    // of the 64 by 36 picture. The lid's region is then shifted by half its own size, 32 and 10,
    // so that its lower left corner lies on the hinge and turns there.
    file.addBone("lid", "box", -32.0f, 18.0f);
    file.addBone("shine", "box", 0.0f, 20.0f);
    file.addSlot("shine", "shine", "shine", "additive", kHidden);
    file.addSlot("box", "box", "box");
    file.addSlot("lid", "lid", "lid");
    file.addRegion("box", "box", drawChestBox(), 0.0f, 0.0f, 64.0f, 36.0f);
    file.addRegion("lid", "lid", drawChestLid(), 32.0f, 10.0f, 64.0f, 20.0f);
    file.addRegion("shine", "shine", drawGlow(0xffe08aff), 0.0f, 0.0f, 80.0f, 80.0f);
    file.rotate("Closed", "lid", {{0.0f, 0.0f}});
    file.color("Closed", "shine", {{0.0f, kHidden}});
    // The lid dips 8 degrees, swings up to 70 and drops back to 65, the angle that "Open" holds.
    // The shine ends at alpha aa for the same reason: "Open" picks it up there.
    file.rotate("Opening", "lid", {{0.0f, 0.0f}, {0.2f, -8.0f}, {0.8f, 70.0f}, {1.0f, 65.0f}});
    file.color("Opening", "shine", {{0.0f, kHidden}, {0.8f, kShown}, {1.0f, "ffffffaa"}});
    file.rotate("Open", "lid", {{0.0f, 65.0f}});
    // The first and last keys are equal, so the pulse can repeat every two seconds without a step
    // in brightness.
    file.color("Open", "shine", {{0.0f, "ffffffaa"}, {1.0f, "ffffff66"}, {2.0f, "ffffffaa"}});
    return file.write(root + "/world/animations/Chest");
}

Canvas drawAltarStone()
{
    Canvas c(80, 48);
    c.fillRect(0.0f, 0.0f, 80.0f, 10.0f, kStone);
    c.fillRect(10.0f, 10.0f, 60.0f, 30.0f, kStoneDark);
    c.fillRect(4.0f, 40.0f, 72.0f, 8.0f, kStone);
    c.fillPolygon({36.0f, 14.0f, 44.0f, 14.0f, 44.0f, 36.0f, 36.0f, 36.0f}, kStone);
    c.fillRect(30.0f, 20.0f, 20.0f, 6.0f, kStone);
    return c;
}

Canvas drawGhost()
{
    Canvas c(40, 64);
    c.fillCircle(20.0f, 16.0f, 14.0f, kGhost);
    // The body starts at the height of the head's centre and is as wide there as the head, x 6 to
    // 34, so the two join without a notch. The hem zigzags between y 56 and 64.
    c.fillPolygon({6.0f, 16.0f, 34.0f, 16.0f, 38.0f, 64.0f, 28.0f, 56.0f, 20.0f, 64.0f, 12.0f, 56.0f, 2.0f, 64.0f},
                  kGhost);
    c.fillCircle(14.0f, 14.0f, 3.0f, 0x1a2a40ffu);
    c.fillCircle(26.0f, 14.0f, 3.0f, 0x1a2a40ffu);
    return c;
}

/// A stone altar; a ghost rises from it and then a glow stays.
bool writeAltar(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("stone", "root", 0.0f, 24.0f);
    file.addBone("ghost", "stone", 0.0f, 40.0f);
    file.addBone("glow", "stone", 0.0f, 30.0f);
    file.addSlot("glow", "glow", "glow", "additive", kHidden);
    file.addSlot("stone", "stone", "stone");
    file.addSlot("ghost", "ghost", "ghost", "normal", kHidden);
    file.addRegion("stone", "stone", drawAltarStone(), 0.0f, 0.0f, 80.0f, 48.0f);
    file.addRegion("ghost", "ghost", drawGhost(), 0.0f, 0.0f, 40.0f, 64.0f);
    file.addRegion("glow", "glow", drawGlow(0x9fd0ffff), 0.0f, 0.0f, 96.0f, 96.0f);
    file.color("Empty", "ghost", {{0.0f, kHidden}});
    file.color("Empty", "glow", {{0.0f, kHidden}});
    // These offsets add to the bone's own place, 40 above the stone's centre at 24. The ghost's
    // centre thus rises from 44, just under the altar top at 48, to 104. Its colour keys hide it
    // at both ends, so it neither pops in nor out.
    file.translate("Ghost", "ghost", {{0.0f, 0.0f, -20.0f}, {1.5f, 0.0f, 30.0f}, {2.0f, 0.0f, 40.0f}});
    file.color("Ghost", "ghost", {{0.0f, kHidden}, {0.5f, kShown}, {1.5f, kShown}, {2.0f, kHidden}});
    // The glow grows over the whole two seconds and is full just as the ghost is gone, which is
    // the state "Activated" starts from.
    file.color("Ghost", "glow", {{0.0f, kHidden}, {2.0f, kShown}});
    file.color("Activated", "ghost", {{0.0f, kHidden}});
    file.color("Activated", "glow", {{0.0f, kShown}, {1.0f, "ffffffaa"}, {2.0f, kShown}});
    return file.write(root + "/world/animations/Altar");
}

Canvas drawCross()
{
    Canvas c(40, 64);
    c.fillRect(16.0f, 0.0f, 8.0f, 64.0f, kWoodDark);
    c.fillRect(2.0f, 14.0f, 36.0f, 8.0f, kWoodDark);
    c.fillRect(18.0f, 2.0f, 4.0f, 60.0f, kWood);
    return c;
}

Canvas drawMark()
{
    Canvas c(12, 12);
    c.fillCircle(6.0f, 6.0f, 5.0f, 0xf0f0f0ffu);
    return c;
}

/// A grave cross that gets a white mark for each count.
bool writeCross(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("cross", "root", 0.0f, 32.0f);
    // Both marks sit on the arms of the cross: the crossbar's middle is at canvas y 18, which is
    // 14 above the centre of the 64-high picture. Move the bar in drawCross and these offsets must
    // follow.
    file.addBone("mark1", "cross", -10.0f, 14.0f);
    file.addBone("mark2", "cross", 10.0f, 14.0f);
    file.addSlot("cross", "cross", "cross");
    file.addSlot("mark1", "mark1", "mark", "normal", kHidden);
    file.addSlot("mark2", "mark2", "mark", "normal", kHidden);
    file.addRegion("cross", "cross", drawCross(), 0.0f, 0.0f, 40.0f, 64.0f);
    file.addRegion("mark1", "mark", drawMark(), 0.0f, 0.0f, 8.0f, 8.0f);
    file.addRegion("mark2", "mark", drawMark(), 0.0f, 0.0f, 8.0f, 8.0f);
    file.color("Empty", "mark1", {{0.0f, kHidden}});
    file.color("Empty", "mark2", {{0.0f, kHidden}});
    // The counts build on each other: each animation shows the earlier marks from its first key
    // and fades in only the new one over 0.4. "Two", for example, holds mark1 lit while mark2
    // appears.
    file.color("One", "mark1", {{0.0f, kHidden}, {0.4f, kShown}});
    file.color("One", "mark2", {{0.0f, kHidden}});
    file.color("Two", "mark1", {{0.0f, kShown}});
    file.color("Two", "mark2", {{0.0f, kHidden}, {0.4f, kShown}});
    // The third offering: both marks lit and the cross flares once.
    file.color("Three", "mark1", {{0.0f, kShown}});
    file.color("Three", "mark2", {{0.0f, kShown}});
    file.color("Three", "cross", {{0.0f, kShown}, {0.2f, kHidden}, {0.4f, kShown}});
    return file.write(root + "/world/animations/Cross");
}

// Only the colour differs between calls, so the dry and the green bush cover each other exactly
// and a fade from one to the other looks like the same bush turning green.
Canvas drawStems(uint32_t colour)
{
    Canvas c(48, 56);
    c.fillRect(22.0f, 10.0f, 4.0f, 46.0f, colour);
    c.fillPolygon({24.0f, 30.0f, 8.0f, 18.0f, 10.0f, 24.0f}, colour);
    c.fillPolygon({24.0f, 38.0f, 42.0f, 26.0f, 40.0f, 32.0f}, colour);
    c.fillPolygon({24.0f, 22.0f, 36.0f, 8.0f, 34.0f, 14.0f}, colour);
    return c;
}

Canvas drawBloom()
{
    Canvas c(20, 20);
    // The two loops place petals at (6, 6), (6, 14), (14, 6) and (14, 14). With radius 5 the
    // neighbours overlap, and the darker heart then covers the middle.
    for (float dx : {-4.0f, 4.0f})
        for (float dy : {-4.0f, 4.0f})
            c.fillCircle(10.0f + dx, 10.0f + dy, 5.0f, kRed);
    c.fillCircle(10.0f, 10.0f, 4.0f, 0x8a1424ffu);
    return c;
}

/// A dry bush that greens and opens three red roses.
bool writeDryRose(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("bush", "root", 0.0f, 28.0f);
    file.addSlot("dry", "bush", "dry");
    file.addSlot("green", "bush", "green", "normal", kHidden);
    file.addRegion("dry", "dry", drawStems(kDry), 0.0f, 0.0f, 48.0f, 56.0f);
    file.addRegion("green", "green", drawStems(kLeaf), 0.0f, 0.0f, 48.0f, 56.0f);
    // Bloom places are measured from the bush's centre and chosen to fall near stem tips. The
    // second, (-14, 12), is canvas point (10, 16), beside the left twig's tip at (8, 18). A change
    // to drawStems needs a matching change here.
    const float spots[3][2] = {{0.0f, 26.0f}, {-14.0f, 12.0f}, {16.0f, 6.0f}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "bloom" + std::to_string(i + 1);
        file.addBone(name, "bush", spots[i][0], spots[i][1]);
        file.addSlot(name, name, "bloom", "normal", kHidden);
        file.addRegion(name, "bloom", drawBloom(), 0.0f, 0.0f, 14.0f, 14.0f);
        file.color("Dry", name, {{0.0f, kHidden}});
        // Blooms open one after another, 0.2 apart: the first grows from 0.6 to 1.2, the last from
        // 1.0 to 1.6. Until its start a bloom stays at a tenth of its size, so the colour fade
        // that runs meanwhile shows no more than a bud.
        file.scale("Grow", name, {{0.0f, 0.1f}, {0.6f + 0.2f * i, 0.1f}, {1.2f + 0.2f * i, 1.0f}});
        file.color("Grow", name, {{0.0f, kHidden}, {0.6f + 0.2f * i, kShown}});
        file.color("Flowers", name, {{0.0f, kShown}});
    }
    file.color("Dry", "green", {{0.0f, kHidden}});
    file.color("Grow", "green", {{0.0f, kHidden}, {0.8f, kShown}});
    // Dry fades out over the same 0.8 in which green fades in; keep the two times equal, or the
    // bush will look too thin or linger brown.
    file.color("Grow", "dry", {{0.0f, kShown}, {0.8f, kHidden}});
    file.color("Flowers", "green", {{0.0f, kShown}});
    file.color("Flowers", "dry", {{0.0f, kHidden}});
    file.rotate("Flowers", "bush", {{0.0f, -2.0f}, {1.0f, 2.0f}, {2.0f, -2.0f}});
    return file.write(root + "/world/animations/DryRose");
}

// Whole and broken versions share one canvas size and mound outline; only the stone's shade and
// the dark gap in it differ. That lets writeFloverGrave put both on one bone and swap them by
// colour alone.
Canvas drawGraveMound(bool broken)
{
    Canvas c(96, 40);
    c.fillPolygon({0.0f, 40.0f, 12.0f, 14.0f, 48.0f, 4.0f, 84.0f, 14.0f, 96.0f, 40.0f}, 0x4a3a2aff);
    c.fillRect(36.0f, 0.0f, 24.0f, 18.0f, broken ? kStoneDark : kStone);
    if (broken)
        c.fillPolygon({44.0f, 0.0f, 52.0f, 10.0f, 46.0f, 18.0f, 40.0f, 8.0f}, 0x2a2a28ff);
    c.fillPolygon({10.0f, 38.0f, 20.0f, 24.0f, 24.0f, 26.0f, 16.0f, 38.0f}, kDry);
    c.fillPolygon({70.0f, 38.0f, 78.0f, 22.0f, 82.0f, 24.0f, 76.0f, 38.0f}, kDry);
    return c;
}

Canvas drawBouquet()
{
    Canvas c(36, 20);
    c.fillRect(4.0f, 12.0f, 28.0f, 3.0f, kLeaf);
    // The middle bloom is white. The exact float comparison holds because x is copied from the
    // same literal, 18.0f; a computed position could miss it.
    for (float x : {8.0f, 18.0f, 28.0f})
        c.fillCircle(x, 9.0f, 6.0f, x == 18.0f ? 0xf0f0f0ffu : kRed);
    return c;
}

/// A grave mound with its stone: roots, flowers laid on it, a boss bursting out, a broken stone.
bool writeFloverGrave(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("mound", "root", 0.0f, 20.0f);
    // The flowers hang from the mound's bone, so the shaking in "BossApperrs" carries them along
    // without keys of their own.
    file.addBone("flowers", "mound", 0.0f, 8.0f);
    file.addSlot("mound", "mound", "mound");
    file.addSlot("broken", "mound", "broken", "normal", kHidden);
    file.addSlot("flowers", "flowers", "flowers", "normal", kHidden);
    file.addRegion("mound", "mound", drawGraveMound(false), 0.0f, 0.0f, 96.0f, 40.0f);
    file.addRegion("broken", "broken", drawGraveMound(true), 0.0f, 0.0f, 96.0f, 40.0f);
    file.addRegion("flowers", "flowers", drawBouquet(), 0.0f, 0.0f, 36.0f, 20.0f);
    file.color("Roots", "flowers", {{0.0f, kHidden}});
    // The bouquet comes down from 30 above its resting place and lands at 0.8. It is fully visible
    // from 0.2, so most of the fall is seen.
    file.translate("PutFlovers", "flowers", {{0.0f, 0.0f, 30.0f}, {0.8f, 0.0f, 0.0f}});
    file.color("PutFlovers", "flowers", {{0.0f, kHidden}, {0.2f, kShown}});
    file.color("Flovers", "flowers", {{0.0f, kShown}});
    // The shaking is over in the first 0.3, then the mound eases back to level by 1.0. Meanwhile
    // the flowers are gone by 0.6 and the broken picture has replaced the whole one by 0.8, the
    // state "Broken" holds.
    file.rotate("BossApperrs", "mound", {{0.0f, 0.0f}, {0.1f, 3.0f}, {0.2f, -3.0f}, {0.3f, 3.0f}, {1.0f, 0.0f}});
    file.color("BossApperrs", "flowers", {{0.0f, kShown}, {0.6f, kHidden}});
    file.color("BossApperrs", "broken", {{0.0f, kHidden}, {0.8f, kShown}});
    file.color("BossApperrs", "mound", {{0.0f, kShown}, {0.8f, kHidden}});
    file.color("Broken", "broken", {{0.0f, kShown}});
    file.color("Broken", "mound", {{0.0f, kHidden}});
    file.color("Broken", "flowers", {{0.0f, kHidden}});
    return file.write(root + "/world/animations/FloverGrave");
}

// The cracked picture is the entire bell with a crack added, not the crack alone. Laid over the
// whole bell it matches its outline, so writeBell shows damage by switching one slot and leaves
// the other as it is.
Canvas drawBell(bool cracked)
{
    // Twice as fine as laid out: the carried bell shows large in the ring.
    Canvas c(128, 128);
    // Coordinates below run from 0 to 64, and the region in writeBell is 64 by 64 to match.
    // Raising canvas size and scale together sharpens the picture without moving a shape.
    c.setScale(2.0f);
    c.fillRect(28.0f, 0.0f, 8.0f, 10.0f, kWoodDark);
    c.fillPolygon({18.0f, 10.0f, 46.0f, 10.0f, 52.0f, 46.0f, 60.0f, 54.0f, 4.0f, 54.0f, 12.0f, 46.0f}, kBrass);
    c.fillRect(4.0f, 52.0f, 56.0f, 4.0f, kBrassDark);
    c.fillPolygon({20.0f, 14.0f, 26.0f, 14.0f, 20.0f, 46.0f, 16.0f, 46.0f}, 0xf2d27aa0u);
    if (cracked)
        c.fillPolygon({40.0f, 12.0f, 44.0f, 24.0f, 38.0f, 32.0f, 44.0f, 46.0f, 40.0f, 46.0f, 34.0f, 32.0f, 40.0f, 24.0f},
                      0x3a2a10ffu);
    return c;
}

Canvas drawClapper()
{
    Canvas c(20, 48);
    c.setScale(2.0f);
    c.fillRect(4.0f, 0.0f, 2.0f, 16.0f, kIron);
    c.fillCircle(5.0f, 19.0f, 5.0f, kIron);
    return c;
}

/// A bell on a yoke that swings and chimes; the broken one hangs still and cracked; the one the
/// player carries lies on the ground ("Lie") and goes into the ring ("Inventory").
bool writeBell(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("bell", "root", 0.0f, 64.0f);
    // The clapper's picture is 24 units high and centred on this bone, so it hangs from 32 to 56
    // below the yoke. The ball's lowest point meets the rim's lower edge, drawn at y 56.
    file.addBone("clapper", "bell", 0.0f, -44.0f);
    file.addSlot("clapper", "clapper", "clapper");
    file.addSlot("bell", "bell", "bell");
    file.addSlot("cracked", "bell", "cracked", "normal", kHidden);
    file.addRegion("clapper", "clapper", drawClapper(), 0.0f, 0.0f, 10.0f, 24.0f);
    // Shifting the picture down by half its height puts its top edge on the bone, so the bell
    // swings from the yoke and not about its middle.
    file.addRegion("bell", "bell", drawBell(false), 0.0f, -32.0f, 64.0f, 64.0f);
    file.addRegion("cracked", "cracked", drawBell(true), 0.0f, -32.0f, 64.0f, 64.0f);
    file.addEvent("ding");
    file.rotate("Wait", "bell", {{0.0f, 0.0f}});
    file.color("Wait", "cracked", {{0.0f, kHidden}});
    // A short swing: blows during the ring are lost, and a weak row's next blow is the shovel's
    // combo swing, a third of a second after the first.
    file.rotate("Ring", "bell", {{0.0f, 0.0f}, {0.05f, 20.0f}, {0.12f, -16.0f}, {0.2f, 10.0f}, {0.25f, -5.0f}, {0.3f, 0.0f}});
    file.rotate("Ring", "clapper", {{0.0f, 0.0f}, {0.05f, -14.0f}, {0.12f, 12.0f}, {0.2f, -6.0f}, {0.3f, 0.0f}});
    // The ding falls on the first and widest swing, when the bell is at 20 degrees and the clapper
    // is thrown 14 the other way. Move those keys and this time must move too.
    file.event("Ring", "ding", 0.05f);
    file.rotate("Broken", "bell", {{0.0f, 6.0f}});
    file.color("Broken", "cracked", {{0.0f, kShown}});
    // Picked up as an item: the bell lies on its side on the ground, rocking a little, and
    // shrinks into the ring; neither rings nor carries the ding.
    file.rotate("Lie", "bell", {{0.0f, 90.0f}, {1.0f, 86.0f}, {2.0f, 90.0f}});
    // At 90 degrees the bell's centre lies 32 to the right of its bone instead of 32 below. This
    // shift takes the bone from (0, 64) to (-32, 32), so the centre lands at (0, 32): the 64-wide
    // bell rests on the ground, centred on the root.
    file.translate("Lie", "bell", {{0.0f, -32.0f, -32.0f}});
    file.rotate("Lie", "clapper", {{0.0f, 0.0f}});
    // A single key at full size pins the scale, so that the pose does not depend on the 0.6 that
    // "Inventory" ends with. The still clapper and hidden crack are keyed for the same reason.
    file.scale("Lie", "bell", {{0.0f, 1.0f}});
    file.color("Lie", "cracked", {{0.0f, kHidden}});
    file.rotate("Inventory", "bell", {{0.0f, 90.0f}});
    file.translate("Inventory", "bell", {{0.0f, -32.0f, -32.0f}});
    file.rotate("Inventory", "clapper", {{0.0f, 0.0f}});
    file.scale("Inventory", "bell", {{0.0f, 1.0f}, {0.3f, 0.6f}});
    file.color("Inventory", "cracked", {{0.0f, kHidden}});
    return file.write(root + "/world/animations/Bell");
}

// All candles share a 64-high canvas and stand on its lower edge, so one region offset fits every
// height. The wick rises 4 above the wax: height 56 gives top 8 and a wick from y 4. Heights above
// 60 would push the wick off the canvas.
Canvas drawCandle(float height)
{
    Canvas c(16, 64);
    const float top = 64.0f - height;
    c.fillRect(2.0f, top, 12.0f, height, kWax);
    c.fillRect(2.0f, top, 4.0f, height, 0xfff8e4ffu);
    c.fillRect(7.0f, top - 4.0f, 2.0f, 5.0f, 0x303030ffu);
    return c;
}

Canvas drawFlame()
{
    Canvas c(16, 24);
    c.fillPolygon({8.0f, 0.0f, 14.0f, 14.0f, 8.0f, 24.0f, 2.0f, 14.0f}, kFlame);
    c.fillPolygon({8.0f, 8.0f, 11.0f, 16.0f, 8.0f, 22.0f, 5.0f, 16.0f}, 0xfff0b0ffu);
    return c;
}

Canvas drawSmoke()
{
    Canvas c(24, 40);
    // Puffs climb 9 at a time, swing 4 to either side and grow by 1: the first has its centre at
    // (8, 34) with radius 6, the last at (16, 7) with radius 9.
    for (int puff = 0; puff < 4; ++puff)
        c.fillCircle(12.0f + (puff % 2 ? 4.0f : -4.0f), 34.0f - puff * 9.0f, 6.0f + puff, 0xa0a0a070u);
    return c;
}

/// Four candle heights, each burning, smoking out and dark.
bool writeCandle(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("candle", "root", 0.0f, 0.0f);
    // Smoke and glow are children of this bone, so one translate key lifts all three to the wick.
    // The bone starts at 0, which lets that key be the plain height above the ground.
    file.addBone("flame", "root", 0.0f, 0.0f);
    file.addBone("smoke", "flame", 0.0f, 16.0f);
    file.addBone("glow", "flame", 0.0f, 0.0f);
    file.addSlot("glow", "glow", "glow", "additive", kHidden);
    // These heights feed both the candle pictures and the flame positions further down, so a
    // changed value keeps wax and flame together.
    const float heights[4] = {56.0f, 44.0f, 32.0f, 20.0f};
    for (int i = 0; i < 4; ++i) {
        const std::string slot = "candle" + std::to_string(i + 1);
        file.addSlot(slot, "candle", slot, "normal", i == 0 ? kShown : kHidden);
        file.addRegion(slot, slot, drawCandle(heights[i]), 0.0f, 32.0f, 16.0f, 64.0f);
    }
    file.addSlot("flame", "flame", "flame", "normal", kHidden);
    file.addSlot("smoke", "smoke", "smoke", "normal", kHidden);
    file.addRegion("flame", "flame", drawFlame(), 0.0f, 10.0f, 12.0f, 18.0f);
    file.addRegion("smoke", "smoke", drawSmoke(), 0.0f, 16.0f, 24.0f, 40.0f);
    file.addRegion("glow", "glow", drawGlow(0xffc060ff), 0.0f, 8.0f, 64.0f, 64.0f);
    for (int i = 0; i < 4; ++i) {
        const std::string base = "Candle" + std::to_string(i + 1);
        // The extra 4 is the length of wick that drawCandle leaves above the wax; the tallest
        // candle has its flame bone at 60.
        const float flameY = heights[i] + 4.0f;
        // The list holds temporary strings that live until the loop ends, so the reference stays
        // valid throughout the body.
        for (const std::string& animation : {base, base + "Smoke", base + "Off"}) {
            // All four candle slots are keyed in each animation, not just the one that lights up.
            // Whatever played before, exactly one candle is left showing.
            for (int j = 0; j < 4; ++j)
                file.color(animation, "candle" + std::to_string(j + 1), {{0.0f, i == j ? kShown : kHidden}});
            file.translate(animation, "flame", {{0.0f, 0.0f, flameY}});
        }
        file.color(base, "flame", {{0.0f, kShown}});
        file.color(base, "glow", {{0.0f, "ffffffcc"}, {0.5f, kShown}, {1.0f, "ffffffcc"}});
        file.color(base, "smoke", {{0.0f, kHidden}});
        file.scale(base, "flame", {{0.0f, 1.0f}, {0.3f, 1.1f}, {0.6f, 0.95f}, {1.0f, 1.0f}});
        file.color(base + "Smoke", "flame", {{0.0f, kShown}, {0.3f, kHidden}});
        file.color(base + "Smoke", "glow", {{0.0f, kShown}, {0.3f, kHidden}});
        // Smoke reaches full strength at 0.2, before the flame is gone at 0.3, so there is no
        // empty moment between them. It then thins out while rising 24 units.
        file.color(base + "Smoke", "smoke", {{0.0f, kHidden}, {0.2f, kShown}, {1.5f, kHidden}});
        file.translate(base + "Smoke", "smoke", {{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 24.0f}});
        file.color(base + "Off", "flame", {{0.0f, kHidden}});
        file.color(base + "Off", "glow", {{0.0f, kHidden}});
        file.color(base + "Off", "smoke", {{0.0f, kHidden}});
    }
    return file.write(root + "/world/animations/Candle");
}

// These objects are the only users of the write functions here. At namespace scope they are
// constructed in the order written, each passing on a label and a function pointer.
SkeletonGeneratorRegistration lever("lever", &writeLever);
SkeletonGeneratorRegistration chest("key chest", &writeChest);
SkeletonGeneratorRegistration altar("altar", &writeAltar);
SkeletonGeneratorRegistration cross("grave cross", &writeCross);
SkeletonGeneratorRegistration dryRose("dry rose", &writeDryRose);
SkeletonGeneratorRegistration floverGrave("flower grave", &writeFloverGrave);
SkeletonGeneratorRegistration bell("bell", &writeBell);
SkeletonGeneratorRegistration candle("candles", &writeCandle);

} // namespace
