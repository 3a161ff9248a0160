// The teleport pad, the ladder and ruins that the light aura mends, and the treehouse shape lights.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Draws simple pictures in code, hangs them on bones and slots, keys animations over them and
// writes the result as skeletons under the root's world/animations folder. The registration
// objects at the end name each writer for the generator tool. A writer fills its own local
// SkeletonFile with bones, slots and pictures, then animations, and saves it last, returning the
// result of that write. Writers share only the constants and helpers here. The ladder and the
// ruins take their animations from one helper, so they mend and break at the same times and with
// the same events.
constexpr uint32_t kStone = 0x7d7a74ffu;
constexpr uint32_t kStoneDark = 0x55524dffu;
constexpr uint32_t kGlow = 0x7fe8ffffu;
constexpr uint32_t kWood = 0x8a5d34ffu;
constexpr uint32_t kWoodDark = 0x5c3b1fffu;
constexpr uint32_t kGhost = 0xbfe6ffffu;
constexpr uint32_t kLampLit = 0xffe27affu;
constexpr uint32_t kLampDark = 0x4b4a45ffu;
// Slot colours are rrggbbaa text, unlike the packed numbers above that paint the pictures. All
// three are white, so they keep a picture's own colours and change only its opacity; 55 is 85 of
// 255, a third.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";
constexpr const char* kFaint = "ffffff55";

Canvas drawPad()
{
    Canvas c(128, 32);
    c.fillPolygon({0.0f, 32.0f, 12.0f, 6.0f, 116.0f, 6.0f, 128.0f, 32.0f}, kStoneDark);
    c.fillRect(12.0f, 6.0f, 104.0f, 6.0f, kStone);
    for (float x : {30.0f, 64.0f, 98.0f})
        c.fillCircle(x, 20.0f, 5.0f, kGlow);
    return c;
}

Canvas drawColumn()
{
    Canvas c(48, 160);
    // Each pass is 12 narrower and 0x30 more opaque, so the light thickens toward the middle:
    // widths 48, 36, 24 and 12 with alpha 0x28, 0x58, 0x88 and 0xb8. The alpha fills the low byte
    // the mask has cleared, so it must not pass 0xff or it would spill into the colour. A fifth
    // pass would have no width.
    for (int ring = 0; ring < 4; ++ring)
        c.fillRect(6.0f * ring, 0.0f, 48.0f - 12.0f * ring, 160.0f, (kGlow & 0xffffff00u) | (0x28u + ring * 0x30u));
    return c;
}

/// A stone pad whose light column rises to take a traveller in and to let one out.
bool writeTeleport(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("pad", "root", 0.0f, 16.0f);
    file.addBone("column", "pad", 0.0f, 90.0f);
    file.addSlot("column", "column", "column", "additive", kHidden);
    file.addSlot("pad", "pad", "pad");
    file.addRegion("pad", "pad", drawPad(), 0.0f, 0.0f, 128.0f, 32.0f);
    file.addRegion("column", "column", drawColumn(), 0.0f, 0.0f, 60.0f, 160.0f);
    for (const char* name : {"start_teleporting_in", "teleporting_in", "start_teleporting_out", "teleporting_out"})
        file.addEvent(name);
    file.color("Off", "column", {{0.0f, kHidden}});
    // The column is fully shown by 0.4, before the first event at 0.5, and starts to fade at 1.2
    // together with the second event. Moving a colour key means moving its event too. The last key
    // is hidden, which matches Off.
    file.color("TeleportIn", "column", {{0.0f, kHidden}, {0.4f, kShown}, {1.2f, kShown}, {1.6f, kHidden}});
    file.scale("TeleportIn", "column", {{0.0f, 0.2f}, {0.4f, 1.0f}, {1.2f, 1.2f}, {1.6f, 0.1f}});
    file.event("TeleportIn", "start_teleporting_in", 0.5f);
    file.event("TeleportIn", "teleporting_in", 1.2f);
    file.color("TeleportOut", "column", {{0.0f, kHidden}, {0.3f, kShown}, {1.0f, kShown}, {1.5f, kHidden}});
    file.scale("TeleportOut", "column", {{0.0f, 0.1f}, {0.3f, 1.2f}, {1.5f, 0.2f}});
    file.event("TeleportOut", "start_teleporting_out", 0.4f);
    file.event("TeleportOut", "teleporting_out", 1.1f);
    return file.write(root + "/world/animations/Teleport");
}

Canvas drawLadder(uint32_t wood, uint32_t dark)
{
    Canvas c(40, 160);
    c.fillRect(2.0f, 0.0f, 6.0f, 160.0f, dark);
    c.fillRect(32.0f, 0.0f, 6.0f, 160.0f, dark);
    // Eight rungs start at 10, 30 and so on to 150, the last ending at 155 inside the 160 canvas.
    // They run from 6 to 34, overlapping each rail by 2 so that no gap shows.
    for (int rung = 0; rung < 8; ++rung)
        c.fillRect(6.0f, 10.0f + rung * 20.0f, 28.0f, 5.0f, wood);
    return c;
}

/// The two repair animations every mended structure shares: broken and ghostly, then whole for a while.
void addRepairAnimations(SkeletonFile& file, const std::string& wholeSlot, const std::string& brokenSlot)
{
    file.addEvent("Repaired");
    file.addEvent("Breaking");
    // The first and last keys are equal, so the ghost can pulse in a loop without a jump.
    file.color("Broken", wholeSlot, {{0.0f, kFaint}, {1.0f, "ffffff33"}, {2.0f, kFaint}});
    file.color("Broken", brokenSlot, {{0.0f, kShown}});
    // Repair starts and ends on the colours Broken starts with, so the two can follow each other
    // smoothly. The two slots cross-fade in opposite directions on the same key times, and the
    // events mark the ends of the stretch from 0.5 to 2.5 in which the structure stands whole.
    file.color("Repair", wholeSlot, {{0.0f, kFaint}, {0.5f, kShown}, {2.5f, kShown}, {3.0f, kFaint}});
    file.color("Repair", brokenSlot, {{0.0f, kShown}, {0.5f, kHidden}, {2.5f, kHidden}, {3.0f, kShown}});
    file.event("Repair", "Repaired", 0.5f);
    file.event("Repair", "Breaking", 2.5f);
}

bool writeLadder(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("ladder", "root", 0.0f, 80.0f);
    file.addSlot("ladder", "ladder", "ladder");
    file.addSlot("stumps", "ladder", "stumps");
    file.addRegion("ladder", "ladder", drawLadder(kGhost, kGhost), 0.0f, 0.0f, 40.0f, 160.0f);
    Canvas stumps(40, 160);
    // The stumps are painted on a canvas of the ladder's size and placed at the same spot, so they
    // line up with the ghost's rails. The broken rung at 150 matches the ghost's last one, 10 + 7
    // * 20.
    stumps.fillRect(2.0f, 120.0f, 6.0f, 40.0f, kWoodDark);
    stumps.fillRect(32.0f, 132.0f, 6.0f, 28.0f, kWoodDark);
    stumps.fillRect(6.0f, 150.0f, 14.0f, 5.0f, kWood);
    file.addRegion("stumps", "stumps", stumps, 0.0f, 0.0f, 40.0f, 160.0f);
    addRepairAnimations(file, "ladder", "stumps");
    return file.write(root + "/world/animations/Ladder");
}

Canvas drawHouse(bool whole, bool pavilion)
{
    Canvas c(160, 128);
    const uint32_t wall = whole ? kGhost : kStone;
    // Roof, two walls and a floor; the broken one lacks what the light brings back.
    if (whole || pavilion)
        c.fillPolygon({0.0f, 40.0f, 80.0f, 0.0f, 160.0f, 40.0f}, whole ? kGhost : kWoodDark);
    c.fillRect(10.0f, 40.0f, 12.0f, 80.0f, wall);
    c.fillRect(138.0f, 40.0f, 12.0f, 80.0f, wall);
    if (whole != pavilion)
        c.fillRect(10.0f, 116.0f, 140.0f, 12.0f, whole ? kGhost : kWood);
    return c;
}

bool writeRuin(const std::string& root, const std::string& name, bool pavilion)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("house", "root", 0.0f, 64.0f);
    file.addSlot("ruin", "house", "ruin");
    file.addSlot("whole", "house", "whole");
    file.addRegion("ruin", "ruin", drawHouse(false, pavilion), 0.0f, 0.0f, 160.0f, 128.0f);
    file.addRegion("whole", "whole", drawHouse(true, pavilion), 0.0f, 0.0f, 160.0f, 128.0f);
    // The order of the names matters: the first slot is the one that fades in on repair, the
    // second the one that vanishes.
    addRepairAnimations(file, "whole", "ruin");
    return file.write(root + "/world/animations/" + name);
}

bool writeRuins(const std::string& root)
{
    // The second ruin is written only if the first succeeds.
    return writeRuin(root, "Level18HouseFloor", false) && writeRuin(root, "Level18Pavilion", true);
}

Canvas drawShape(int corners, uint32_t colour)
{
    Canvas c(64, 64);
    std::vector<float> points;
    for (int i = 0; i < corners; ++i)
    {
        // The first corner is at minus a quarter turn, which is straight up because canvas y grows
        // downward: (32, 4). A triangle's next corner, a third of a turn on, is near (56, 46).
        // Four corners give a square standing on its point.
        const float a = -1.5707963f + 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(32.0f + 28.0f * std::cos(a));
        points.push_back(32.0f + 28.0f * std::sin(a));
    }
    c.fillPolygon(points, colour);
    return c;
}

/// A lamp in the shape of a triangle, a square or a pentagon, lit or dark.
bool writeTreehouseLight(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("lamp", "root", 0.0f, 32.0f);
    for (int corners = 3; corners <= 5; ++corners)
    {
        const std::string n = std::to_string(corners);
        // All six slots start hidden and sit on the one lamp bone; the playing animation picks the
        // shape.
        file.addSlot("dark" + n, "lamp", "dark" + n, "normal", kHidden);
        file.addSlot("lit" + n, "lamp", "lit" + n, "additive", kHidden);
        file.addRegion("dark" + n, "dark" + n, drawShape(corners, kLampDark), 0.0f, 0.0f, 64.0f, 64.0f);
        file.addRegion("lit" + n, "lit" + n, drawShape(corners, kLampLit), 0.0f, 0.0f, 64.0f, 64.0f);
    }
    for (int corners = 3; corners <= 5; ++corners)
    {
        for (const bool on : {true, false})
        {
            const std::string animation = std::to_string(corners) + (on ? "On" : "Off");
            for (int other = 3; other <= 5; ++other)
            {
                // Every animation keys all six slots, not just its own pair, so no shape is left
                // over from the one played before. In 4On, dark4 is shown and lit4 pulses above
                // zero opacity, while the slots for 3 and 5 are hidden; 4Off differs only in
                // hiding lit4.
                const std::string n = std::to_string(other);
                file.color(animation, "dark" + n, {{0.0f, other == corners ? kShown : kHidden}});
                file.color(animation, "lit" + n,
                           {{0.0f, other == corners && on ? kShown : kHidden},
                            {0.5f, other == corners && on ? "ffffffcc" : kHidden},
                            {1.0f, other == corners && on ? kShown : kHidden}});
            }
        }
    }
    return file.write(root + "/world/animations/Lvl4TreehouseLight");
}

// Everything above is private to this file, so these objects are the only way in for the writers;
// a new writer needs its own entry here.
SkeletonGeneratorRegistration teleport("teleport", &writeTeleport);
SkeletonGeneratorRegistration ladder("ladder", &writeLadder);
SkeletonGeneratorRegistration ruins("level 18 ruins", &writeRuins);
SkeletonGeneratorRegistration treehouseLight("treehouse lights", &writeTreehouseLight);

} // namespace
