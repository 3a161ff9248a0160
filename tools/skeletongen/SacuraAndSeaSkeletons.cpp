// The sakura tree that glows while it holds the hero's item, the stone that lights up when one is
// laid on it, and the cardboard sea of the stage whose waves roll while it is switched on.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <string>

namespace {

constexpr uint32_t kBark = 0x5b3a29ffu;
constexpr uint32_t kBarkDark = 0x3b241affu;
constexpr uint32_t kBlossom = 0xf4a6c8ffu;
constexpr uint32_t kBlossomLight = 0xfcd3e4ffu;
constexpr uint32_t kBlossomDeep = 0xd9779fffu;
constexpr uint32_t kGlow = 0xffe4f080u;
constexpr uint32_t kStone = 0x7d7f86ffu;
constexpr uint32_t kStoneDark = 0x54565cffu;
constexpr uint32_t kStoneLight = 0xa4a6aeffu;
constexpr uint32_t kRune = 0x3a3b40ffu;
constexpr uint32_t kRuneLit = 0xffc8e6ffu;
constexpr uint32_t kCardboard = 0xc29a62ffu;
constexpr uint32_t kSeaDeep = 0x2d5f9affu;
constexpr uint32_t kSea = 0x3f7fc2ffu;
constexpr uint32_t kSeaLight = 0x79b4e8ffu;
constexpr uint32_t kFoam = 0xeef6ffffu;

// SkeletonFile::write uses the same three file names for each skeleton, so a name used twice here
// would overwrite the earlier one.
std::string folderOf(const std::string& root, const std::string& name)
{
    return root + "/world/animations/scenery/" + name;
}

Canvas drawTrunk()
{
    Canvas c(64, 128);
    c.fillPolygon({22.0f, 128.0f, 26.0f, 60.0f, 20.0f, 30.0f, 28.0f, 28.0f, 32.0f, 56.0f, 40.0f, 26.0f, 46.0f, 30.0f,
                   38.0f, 64.0f, 42.0f, 128.0f},
                  kBark);
    c.fillPolygon({22.0f, 128.0f, 26.0f, 60.0f, 29.0f, 62.0f, 27.0f, 128.0f}, kBarkDark);
    c.fillPolygon({14.0f, 128.0f, 50.0f, 128.0f, 42.0f, 120.0f, 22.0f, 120.0f}, kBarkDark);
    return c;
}

Canvas drawCrown()
{
    Canvas c(160, 112);
    const float blobs[][3] = {{40.0f, 60.0f, 30.0f}, {80.0f, 42.0f, 38.0f}, {120.0f, 60.0f, 32.0f},
                              {60.0f, 78.0f, 28.0f}, {102.0f, 80.0f, 28.0f}, {80.0f, 70.0f, 30.0f}};
    for (const auto& b : blobs)
        c.fillCircle(b[0], b[1], b[2], kBlossom);
    // The highlights wait for a second pass so that no later blob paints over an earlier one's
    // highlight. The first blob, at 40, 60 with radius 30, gets a spot of radius 13.5 at 31, 49.5.
    for (const auto& b : blobs)
        c.fillCircle(b[0] - b[2] * 0.3f, b[1] - b[2] * 0.35f, b[2] * 0.45f, kBlossomLight);
    // Single flowers dotted over the crown.
    for (int i = 0; i < 18; ++i)
    {
        // The remainders scatter the flowers without a random source, so each run draws the same
        // crown. They keep x within 20 to 139 and y within 22 to 91; for i = 1 the flower lands at
        // 57, 82.
        const float x = 20.0f + static_cast<float>((i * 37) % 120);
        const float y = 22.0f + static_cast<float>((i * 53 + i * i * 7) % 70);
        c.fillCircle(x, y, 3.0f, kBlossomDeep);
        c.fillCircle(x, y, 1.2f, 0xfff2a0ffu);
    }
    return c;
}

// Six discs share one centre and shrink by 15 percent of the radius each time, so the middle lies
// under all six and the rim under one. A size of 200 gives radii from 100 down to 25.
Canvas drawHalo(float size)
{
    const int s = static_cast<int>(size);
    Canvas c(s, s);
    const float r = size * 0.5f;
    for (int ring = 0; ring < 6; ++ring)
        c.fillCircle(r, r, r * (1.0f - ring * 0.15f), kGlow);
    return c;
}

Canvas drawPetal()
{
    Canvas c(10, 8);
    c.fillCircle(5.0f, 4.0f, 3.5f, kBlossomLight);
    c.fillCircle(4.0f, 3.0f, 1.5f, 0xffffffffu);
    return c;
}

// Bones come first, parents before children, then the slots in drawing order, the pictures and the
// two clips. Bone, slot and clip names are joined by plain text, so a rename has to reach every
// call that uses the name.
bool writeSacura(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("trunk", "root", 0.0f, 0.0f);
    file.addBone("crown", "trunk", 0.0f, 150.0f);
    file.addBone("petal1", "crown", -40.0f, -20.0f);
    file.addBone("petal2", "crown", 30.0f, -30.0f);
    // Listed first, so it is drawn behind the trunk and crown. Its opacity starts at 00, which
    // keeps the tree dark until a clip sets the colour.
    file.addSlot("glow", "crown", "glow", "additive", "ffffff00");
    file.addSlot("trunk", "trunk", "trunk");
    file.addSlot("crown", "crown", "crown");
    file.addSlot("petal1", "petal1", "petal");
    file.addSlot("petal2", "petal2", "petal");
    file.addRegion("glow", "glow", drawHalo(200.0f), 0.0f, 0.0f, 200.0f, 200.0f);
    file.addRegion("trunk", "trunk", drawTrunk(), 0.0f, 64.0f, 64.0f, 128.0f);
    file.addRegion("crown", "crown", drawCrown(), 0.0f, 0.0f, 160.0f, 112.0f);
    file.addRegion("petal1", "petal", drawPetal(), 0.0f, 0.0f, 10.0f, 8.0f);
    file.addRegion("petal2", "petal", drawPetal(), 0.0f, 0.0f, 10.0f, 8.0f);
    // On: the crown breathes in a pink glow and petals drift down.
    file.color("On", "glow", {{0.0f, "ffffffaa"}, {1.0f, "ffffffff"}, {2.0f, "ffffffaa"}});
    file.color("On", "crown", {{0.0f, "ffffffff"}});
    file.rotate("On", "crown", {{0.0f, 0.0f}, {1.0f, 1.5f}, {2.0f, 0.0f}});
    file.translate("On", "petal1", {{0.0f, 0.0f, 0.0f}, {2.0f, -20.0f, -120.0f}});
    file.translate("On", "petal2", {{0.0f, 0.0f, 0.0f}, {2.0f, 20.0f, -120.0f}});
    // The petal is opaque until 1.8 s, when it has sunk 108 of its 120 units, and is gone at 2 s,
    // so the loop's jump back to the top starts from an invisible petal.
    file.color("On", "petal1", {{0.0f, "ffffffff"}, {1.8f, "ffffffff"}, {2.0f, "ffffff00"}});
    file.color("On", "petal2", {{0.0f, "ffffffff"}, {1.8f, "ffffffff"}, {2.0f, "ffffff00"}});
    // Off: the glow gone, the blossom faded to dusk and still.
    file.color("Off", "glow", {{0.0f, "ffffff00"}});
    file.color("Off", "crown", {{0.0f, "8a7a86ff"}});
    file.color("Off", "petal1", {{0.0f, "ffffff00"}});
    file.color("Off", "petal2", {{0.0f, "ffffff00"}});
    // The other Off timelines have one key at 0, so this still rotation is what gives the clip its
    // two seconds, the same as On.
    file.rotate("Off", "crown", {{0.0f, 0.0f}, {2.0f, 0.0f}});
    return file.write(folderOf(root, "Sacura"));
}

// Both versions share the outline and differ in the colours of the carving alone, so the lit
// picture can lie exactly over the plain one.
Canvas drawStone(bool lit)
{
    Canvas c(96, 72);
    c.fillPolygon({6.0f, 72.0f, 10.0f, 34.0f, 26.0f, 10.0f, 52.0f, 2.0f, 76.0f, 12.0f, 90.0f, 38.0f, 92.0f, 72.0f},
                  kStone);
    c.fillPolygon({6.0f, 72.0f, 10.0f, 34.0f, 26.0f, 10.0f, 34.0f, 14.0f, 22.0f, 40.0f, 20.0f, 72.0f}, kStoneDark);
    c.fillPolygon({52.0f, 2.0f, 76.0f, 12.0f, 70.0f, 16.0f, 54.0f, 10.0f}, kStoneLight);
    // A carved blossom on its face.
    const uint32_t rune = lit ? kRuneLit : kRune;
    for (int i = 0; i < 5; ++i)
    {
        // The step is a fifth of a full turn in radians. Petal 0 is centred at 62, 40 and petal 1
        // at about 55.1, 49.5.
        const float a = static_cast<float>(i) * 1.2566f;
        c.fillCircle(52.0f + 10.0f * std::cos(a), 40.0f + 10.0f * std::sin(a), 5.0f, rune);
    }
    c.fillCircle(52.0f, 40.0f, 4.0f, lit ? 0xffffffffu : kStoneDark);
    return c;
}

bool writeSacuraStone(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("stone", "root", 0.0f, 0.0f);
    // This is the middle of the carving: 52, 40 in a 96 by 72 picture is 4 right of centre and 32
    // above the bottom edge. The halo therefore swells around the blossom.
    file.addBone("light", "stone", 4.0f, 32.0f);
    file.addSlot("halo", "light", "halo", "additive", "ffffff00");
    file.addSlot("stone", "stone", "stone");
    file.addSlot("rune", "stone", "rune", "normal", "ffffff00");
    file.addRegion("halo", "halo", drawHalo(128.0f), 0.0f, 0.0f, 128.0f, 128.0f);
    file.addRegion("stone", "stone", drawStone(false), 0.0f, 36.0f, 96.0f, 72.0f);
    file.addRegion("rune", "rune", drawStone(true), 0.0f, 36.0f, 96.0f, 72.0f);
    file.color("On", "rune", {{0.0f, "ffffffff"}});
    file.color("On", "halo", {{0.0f, "ffffff88"}, {0.8f, "ffffffff"}, {1.6f, "ffffff88"}});
    file.scale("On", "light", {{0.0f, 1.0f}, {0.8f, 1.1f}, {1.6f, 1.0f}});
    file.color("Off", "rune", {{0.0f, "ffffff00"}});
    file.color("Off", "halo", {{0.0f, "ffffff00"}});
    file.scale("Off", "light", {{0.0f, 1.0f}, {1.6f, 1.0f}});
    return file.write(folderOf(root, "SacuraStone"));
}

/// One row of cardboard waves with its brown cut edge.
Canvas drawWaves(uint32_t water, uint32_t crest)
{
    Canvas c(256, 64);
    c.fillRect(0.0f, 30.0f, 256.0f, 34.0f, water);
    for (int i = 0; i < 8; ++i)
    {
        // Eight humps of radius 16 stand 32 apart, from 16 to 240, so they touch each other and
        // fill the 256 width edge to edge.
        const float x = 16.0f + i * 32.0f;
        c.fillCircle(x, 30.0f, 16.0f, water);
        c.fillRing(x, 30.0f, 12.0f, 16.0f, crest, 35.0f, 110.0f);
    }
    c.fillRect(0.0f, 60.0f, 256.0f, 4.0f, kCardboard);
    return c;
}

// The rows are added from back to front. At rest the solid water of the middle row reaches up to
// 47 and hides the back row's cardboard edge at 38 to 42; the front row hides the middle one's in
// the same way.
bool writeSea(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("waveBack", "root", 0.0f, 70.0f);
    file.addBone("waveMiddle", "root", 0.0f, 45.0f);
    file.addBone("waveFront", "root", 0.0f, 20.0f);
    file.addSlot("waveBack", "waveBack", "waveBack");
    file.addSlot("waveMiddle", "waveMiddle", "waveMiddle");
    file.addSlot("waveFront", "waveFront", "waveFront");
    file.addRegion("waveBack", "waveBack", drawWaves(kSeaDeep, kSeaLight), 0.0f, 0.0f, 256.0f, 64.0f);
    file.addRegion("waveMiddle", "waveMiddle", drawWaves(kSea, kFoam), 0.0f, 0.0f, 256.0f, 64.0f);
    file.addRegion("waveFront", "waveFront", drawWaves(kSeaLight, kFoam), 0.0f, 0.0f, 256.0f, 64.0f);
    // On: the rows slide against each other and bob, as if pulled by hand behind the stage.
    file.translate("On", "waveBack", {{0.0f, 0.0f, 0.0f}, {1.0f, 16.0f, 4.0f}, {2.0f, 0.0f, 0.0f}});
    file.translate("On", "waveMiddle", {{0.0f, 0.0f, 0.0f}, {1.0f, -16.0f, -4.0f}, {2.0f, 0.0f, 0.0f}});
    file.translate("On", "waveFront", {{0.0f, 0.0f, 0.0f}, {1.0f, 16.0f, 5.0f}, {2.0f, 0.0f, 0.0f}});
    file.rotate("On", "waveFront", {{0.0f, 0.0f}, {0.5f, 2.0f}, {1.5f, -2.0f}, {2.0f, 0.0f}});
    // Off: the rows stand still.
    file.translate("Off", "waveBack", {{0.0f, 0.0f, 0.0f}});
    file.translate("Off", "waveMiddle", {{0.0f, 0.0f, 0.0f}});
    file.translate("Off", "waveFront", {{0.0f, 0.0f, 0.0f}});
    file.rotate("Off", "waveFront", {{0.0f, 0.0f}, {2.0f, 0.0f}});
    return file.write(folderOf(root, "Sea"));
}

// Nothing here calls the write functions directly. Constructing these objects hands each label and
// function over at start-up, so a new generator needs such a line as well as its function.
SkeletonGeneratorRegistration sacura("sakura tree", &writeSacura);
SkeletonGeneratorRegistration sacuraStone("sakura stone", &writeSacuraStone);
SkeletonGeneratorRegistration sea("cardboard sea", &writeSea);

} // namespace
