// The ruins the second chapter's scripts break: the church whose bell tolls and whose window
// shatters, the lighthouse whose light bursts, the column and the holder that lets it fall,
// and a plain bench.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Paints five ruin props from plain shapes and writes each as a skeleton with named animations.
// Every writer follows the same path: bones first, then slots on them, then a freshly drawn
// picture for each slot, then the timelines, and last the write, whose result it returns. The
// writers share only the colours and the folder helper, so they can run in any order. Timelines
// refer to bones, slots and events by string, so a renamed part has to be changed in each call
// that uses it.
constexpr uint32_t kStone = 0x8a8378ffu;
constexpr uint32_t kStoneDark = 0x5c564effu;
constexpr uint32_t kStoneLight = 0xaaa398ffu;
constexpr uint32_t kRoof = 0x3e3440ffu;
constexpr uint32_t kBronze = 0xb07a2effu;
constexpr uint32_t kBronzeDark = 0x7a521cffu;
constexpr uint32_t kGlassRed = 0xc0383cffu;
constexpr uint32_t kGlassBlue = 0x3c64c0ffu;
constexpr uint32_t kGlassGold = 0xe0b040ffu;
constexpr uint32_t kLead = 0x2a2a30ffu;
constexpr uint32_t kHole = 0x1a1820ffu;
constexpr uint32_t kWhite = 0xe8e4dcffu;
constexpr uint32_t kRed = 0xa8383cffu;
constexpr uint32_t kLamp = 0xfff0a0ffu;
constexpr uint32_t kWood = 0x8a5d34ffu;
constexpr uint32_t kWoodDark = 0x5c3b1fffu;
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

// The name is appended as it stands and becomes the output folder: "out" and "Bench" give
// "out/world/animations/Bench". Altering a name therefore moves the files that are written.
std::string folderOf(const std::string& root, const std::string& name)
{
    return root + "/world/animations/" + name;
}

/// The nave and its broken tower: walls with a gap torn in them, the roof half fallen in.
Canvas drawChurch()
{
    Canvas c(256, 224);
    c.fillRect(16.0f, 96.0f, 224.0f, 128.0f, kStone);
    c.fillPolygon({16.0f, 100.0f, 120.0f, 40.0f, 170.0f, 70.0f, 150.0f, 100.0f}, kRoof);
    c.fillPolygon({170.0f, 96.0f, 196.0f, 78.0f, 212.0f, 110.0f, 240.0f, 96.0f, 240.0f, 140.0f, 200.0f, 130.0f},
                  kStoneDark);
    // The tower on the left with its open belfry.
    c.fillRect(24.0f, 8.0f, 64.0f, 216.0f, kStone);
    c.fillRect(24.0f, 8.0f, 8.0f, 216.0f, kStoneDark);
    c.fillRect(36.0f, 24.0f, 40.0f, 48.0f, kHole);
    // The circle's radius is half the opening's width and its centre lies on the opening's top
    // edge, which turns the rectangle into a round arch. The door below is built the same way, 36
    // wide with radius 18.
    c.fillCircle(56.0f, 24.0f, 20.0f, kHole);
    c.fillPolygon({24.0f, 8.0f, 40.0f, 0.0f, 52.0f, 6.0f, 70.0f, 0.0f, 88.0f, 8.0f}, kStoneDark);
    // The door.
    c.fillRect(132.0f, 168.0f, 36.0f, 56.0f, kHole);
    c.fillCircle(150.0f, 168.0f, 18.0f, kHole);
    for (float y = 120.0f; y < 224.0f; y += 16.0f)
        c.fillRect(96.0f, y, 144.0f, 2.0f, kStoneLight);
    return c;
}

Canvas drawBell()
{
    Canvas c(32, 36);
    c.fillPolygon({6.0f, 30.0f, 10.0f, 6.0f, 22.0f, 6.0f, 26.0f, 30.0f}, kBronze);
    c.fillRect(2.0f, 28.0f, 28.0f, 4.0f, kBronzeDark);
    c.fillCircle(16.0f, 6.0f, 6.0f, kBronze);
    c.fillCircle(16.0f, 33.0f, 3.0f, kBronzeDark);
    return c;
}

/// A round stained-glass window, whole or smashed to a few shards in its frame.
Canvas drawWindow(bool broken)
{
    Canvas c(48, 48);
    c.fillCircle(24.0f, 24.0f, 23.0f, kLead);
    if (broken) {
        c.fillCircle(24.0f, 24.0f, 20.0f, kHole);
        c.fillPolygon({6.0f, 20.0f, 18.0f, 6.0f, 14.0f, 22.0f}, kGlassRed);
        c.fillPolygon({40.0f, 34.0f, 30.0f, 42.0f, 34.0f, 28.0f}, kGlassBlue);
        return c;
    }
    c.fillCircle(24.0f, 24.0f, 20.0f, kGlassGold);
    // Each pane starts 90 degrees after the last but sweeps only 80, so 10 degrees of the gold
    // beneath show between neighbours. For i = 1 a blue pane covers 90 to 170 degrees.
    for (int i = 0; i < 4; ++i)
        c.fillRing(24.0f, 24.0f, 6.0f, 20.0f, i % 2 ? kGlassBlue : kGlassRed, i * 90.0f, 80.0f);
    c.fillCircle(24.0f, 24.0f, 6.0f, kGlassGold);
    return c;
}

/// Tolls its bell now and then; the script rings it and breaks its window.
bool writeBrokenChurch(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("church", "root", 0.0f, 112.0f);
    // Bones measure from the middle of the church's foot with y upwards, while the canvas measures
    // from its top left corner. This point is therefore x = 128 - 72 = 56, y = 224 - 184 = 40 in
    // the picture, inside the belfry opening. Moving the belfry means moving this bone as well.
    file.addBone("bell", "root", -72.0f, 184.0f);
    file.addBone("window", "root", 40.0f, 150.0f);
    file.addSlot("church", "church", "church");
    file.addSlot("bell", "bell", "bell");
    file.addSlot("window", "window", "window");
    // Both windows hang on one bone at the same size, so the smashed one takes the whole one's
    // place exactly. It starts transparent until Broken swaps them.
    file.addSlot("windowBroken", "window", "windowBroken", "normal", kHidden);
    file.addRegion("church", "church", drawChurch(), 0.0f, 0.0f, 256.0f, 224.0f);
    // Lowering the picture by 14 leaves the pivot 4 pixels below its top edge, so the bell swings
    // from its crown.
    file.addRegion("bell", "bell", drawBell(), 0.0f, -14.0f, 32.0f, 36.0f);
    file.addRegion("window", "window", drawWindow(false), 0.0f, 0.0f, 48.0f, 48.0f);
    file.addRegion("windowBroken", "windowBroken", drawWindow(true), 0.0f, 0.0f, 48.0f, 48.0f);
    file.addEvent("bell");
    file.addEvent("glass");
    file.rotate("Wait", "bell", {{0.0f, 0.0f}, {1.5f, 3.0f}, {3.0f, 0.0f}});
    file.rotate("Ring", "bell", {{0.0f, 0.0f}, {0.4f, 25.0f}, {1.2f, -25.0f}, {2.0f, 15.0f}, {2.6f, -8.0f}, {3.0f, 0.0f}});
    // The two strokes fall on the widest swings, 25 degrees to either side. The smaller swings
    // that follow carry no event, so these times must move together with the rotation keys.
    file.event("Ring", "bell", 0.4f);
    file.event("Ring", "bell", 1.2f);
    file.color("Broken", "window", {{0.0f, kShown}, {0.1f, kHidden}});
    file.color("Broken", "windowBroken", {{0.0f, kHidden}, {0.1f, kShown}});
    // Fires halfway through the 0.1 s cross-fade between the two windows.
    file.event("Broken", "glass", 0.05f);
    return file.write(folderOf(root, "BrokenChurch"));
}

/// The lighthouse with its top cracked: a striped tower and a lamp that glows until it bursts.
Canvas drawLighthouse()
{
    Canvas c(96, 256);
    c.fillPolygon({20.0f, 256.0f, 30.0f, 64.0f, 66.0f, 64.0f, 76.0f, 256.0f}, kWhite);
    for (float y : {100.0f, 160.0f, 220.0f})
        c.fillPolygon({24.0f, y + 24.0f, 26.0f, y, 70.0f, y, 72.0f, y + 24.0f}, kRed);
    c.fillRect(22.0f, 56.0f, 52.0f, 10.0f, kIron);
    c.fillRect(30.0f, 20.0f, 4.0f, 36.0f, kIron);
    c.fillRect(62.0f, 20.0f, 4.0f, 36.0f, kIron);
    c.fillPolygon({26.0f, 20.0f, 48.0f, 0.0f, 58.0f, 8.0f, 52.0f, 12.0f, 70.0f, 20.0f}, kIron);
    c.fillPolygon({40.0f, 256.0f, 46.0f, 200.0f, 52.0f, 256.0f}, kHole);
    return c;
}

Canvas drawLamp()
{
    Canvas c(64, 64);
    // Smaller discs with higher alpha build the glow, from radius 32 at alpha 0x20 to radius 7 at
    // 0xd4. The mask clears the colour's own alpha before the new one is put in. With these steps
    // an eighth ring would reach 284, overflow the alpha byte and spill into the blue.
    for (int ring = 0; ring < 6; ++ring)
        c.fillCircle(32.0f, 32.0f, 32.0f - ring * 5.0f, (kLamp & 0xffffff00u) | (0x20u + ring * 0x24u));
    return c;
}

/// Its lamp glows; the script bursts it.
bool writeBrokenLighthouse(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("tower", "root", 0.0f, 128.0f);
    // A height of 218 is y 38 in the 256-high picture, midway between the lantern's roof at 20 and
    // its gallery at 56.
    file.addBone("lamp", "root", 0.0f, 218.0f);
    file.addSlot("tower", "tower", "tower");
    file.addSlot("lamp", "lamp", "lamp", "additive");
    file.addRegion("tower", "tower", drawLighthouse(), 0.0f, 0.0f, 96.0f, 256.0f);
    file.addRegion("lamp", "lamp", drawLamp(), 0.0f, 0.0f, 64.0f, 64.0f);
    file.addEvent("break");
    file.scale("Wait", "lamp", {{0.0f, 1.0f}, {1.0f, 1.15f}, {2.0f, 1.0f}});
    file.scale("Broken", "lamp", {{0.0f, 1.0f}, {0.2f, 1.2f}, {0.4f, 0.0f}});
    file.color("Broken", "lamp", {{0.0f, kShown}, {0.4f, kHidden}});
    // The event comes as the lamp is at its largest, just before it shrinks to nothing. At 0.4 s
    // both scale and alpha are zero, so the last pose shows no lamp.
    file.event("Broken", "break", 0.2f);
    return file.write(folderOf(root, "BrokenLighthouse"));
}

/// A fluted stone column with a cracked capital.
Canvas drawColumn()
{
    Canvas c(48, 224);
    c.fillRect(0.0f, 0.0f, 48.0f, 14.0f, kStoneLight);
    c.fillRect(6.0f, 14.0f, 36.0f, 196.0f, kStone);
    for (float x : {12.0f, 20.0f, 28.0f, 36.0f})
        c.fillRect(x, 16.0f, 2.0f, 192.0f, kStoneDark);
    c.fillRect(0.0f, 210.0f, 48.0f, 14.0f, kStoneLight);
    c.fillPolygon({30.0f, 0.0f, 34.0f, 0.0f, 26.0f, 30.0f, 24.0f, 28.0f}, kStoneDark);
    return c;
}

/// Stands still; it sways a little when its holder lets go.
bool writeColoumn(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The bone stays at the root, so the root marks the column's middle. The church, the tower and
    // the bench raise theirs by half the picture's height to stand on the root instead.
    file.addBone("column", "root", 0.0f, 0.0f);
    file.addSlot("column", "column", "column");
    file.addRegion("column", "column", drawColumn(), 0.0f, 0.0f, 48.0f, 224.0f);
    file.rotate("Wait", "column", {{0.0f, 0.0f}});
    // Only a wobble of 2 degrees and back that ends upright; nothing here moves the column from
    // its place.
    file.rotate("Fall", "column", {{0.0f, 0.0f}, {0.2f, 2.0f}, {0.4f, -1.0f}, {0.6f, 0.0f}});
    return file.write(folderOf(root, "Coloumn"));
}

/// A stone block wedged against the column, a wooden wedge under it.
Canvas drawHolder()
{
    Canvas c(80, 56);
    c.fillPolygon({0.0f, 56.0f, 10.0f, 8.0f, 70.0f, 0.0f, 80.0f, 56.0f}, kStone);
    c.fillPolygon({0.0f, 56.0f, 10.0f, 8.0f, 18.0f, 8.0f, 12.0f, 56.0f}, kStoneDark);
    c.fillRect(20.0f, 24.0f, 44.0f, 2.0f, kStoneLight);
    c.fillPolygon({56.0f, 56.0f, 80.0f, 40.0f, 80.0f, 56.0f}, kWood);
    return c;
}

bool writeColoumnHolder(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("holder", "root", 0.0f, 0.0f);
    file.addSlot("holder", "holder", "holder");
    file.addRegion("holder", "holder", drawHolder(), 0.0f, 0.0f, 80.0f, 56.0f);
    file.rotate("Wait", "holder", {{0.0f, 0.0f}});
    // There is no key back to zero, so the animation ends with the block tilted.
    file.rotate("Release", "holder", {{0.0f, 0.0f}, {0.3f, -12.0f}});
    return file.write(folderOf(root, "ColoumnHolder"));
}

/// A park bench: slatted seat and back on iron legs.
Canvas drawBench()
{
    Canvas c(128, 64);
    for (float y : {4.0f, 14.0f})
        c.fillRect(8.0f, y, 112.0f, 7.0f, kWood);
    c.fillRect(4.0f, 34.0f, 120.0f, 8.0f, kWood);
    c.fillRect(4.0f, 40.0f, 120.0f, 2.0f, kWoodDark);
    for (float x : {14.0f, 106.0f}) {
        c.fillRect(x, 4.0f, 6.0f, 60.0f, kIron);
        c.fillPolygon({x - 6.0f, 64.0f, x, 44.0f, x + 6.0f, 44.0f, x + 12.0f, 64.0f}, kIron);
    }
    return c;
}

bool writeBench(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("bench", "root", 0.0f, 32.0f);
    file.addSlot("bench", "bench", "bench");
    file.addRegion("bench", "bench", drawBench(), 0.0f, 0.0f, 128.0f, 64.0f);
    // A single key at zero moves nothing, but it gives the bench a Wait animation like the other
    // ruins have.
    file.rotate("Wait", "bench", {{0.0f, 0.0f}});
    return file.write(folderOf(root, "Bench"));
}

// These objects hold the only references to the writers, so a new prop needs a line here as well
// as its function. The label is separate from the output folder's name.
SkeletonGeneratorRegistration brokenChurch("broken church", &writeBrokenChurch);
SkeletonGeneratorRegistration brokenLighthouse("broken lighthouse", &writeBrokenLighthouse);
SkeletonGeneratorRegistration coloumn("ruined column", &writeColoumn);
SkeletonGeneratorRegistration coloumnHolder("column holder", &writeColoumnHolder);
SkeletonGeneratorRegistration bench("bench", &writeBench);

} // namespace
