// Scenery that lives: the bell tower whose strokes startle the crows, the searchlight of the
// crossing rays, tufts of grass that bend as the player passes, and a small creature that cowers.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws four pieces of living scenery and writes each as a skeleton under one scenery folder: a
// bell tower, a searchlight, a grass tuft and a timid creature. The write functions follow one
// pattern of bones, slots, painted regions, then keyed animations, and reach the generator through
// the registrations at the end. Moves are split into a resting loop, a transition and sometimes a
// held pose, and the angles, offsets and scales at each join must agree, or the object jumps. The
// unnamed namespace keeps the colours and drawBell apart from their namesakes elsewhere.
constexpr uint32_t kStone = 0x8c8478ffu;
constexpr uint32_t kStoneDark = 0x5a544cffu;
constexpr uint32_t kRoof = 0x3a2f3cffu;
constexpr uint32_t kBronze = 0xb07a2effu;
constexpr uint32_t kWindow = 0xf2d27affu;
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr uint32_t kIronLight = 0x767e88ffu;
constexpr uint32_t kLamp = 0xfff4c0ffu;
constexpr uint32_t kGrass = 0x4f8a3affu;
constexpr uint32_t kGrassDark = 0x2f5e26ffu;
constexpr uint32_t kFur = 0x7a5a3effu;
constexpr uint32_t kFurLight = 0xb08a64ffu;
constexpr uint32_t kEye = 0x101010ffu;

// Adds the separators itself, so root is expected without a trailing slash.
std::string folderOf(const std::string& root, const std::string& name)
{
    return root + "/world/animations/scenery/" + name;
}

Canvas drawTower()
{
    Canvas c(96, 256);
    c.fillRect(16.0f, 80.0f, 64.0f, 176.0f, kStone);
    c.fillRect(16.0f, 80.0f, 8.0f, 176.0f, kStoneDark);
    c.fillPolygon({8.0f, 84.0f, 48.0f, 0.0f, 88.0f, 84.0f}, kRoof);
    // The belfry opening is a rectangle 24 wide topped by a circle of radius 12 centred on its
    // upper edge, which makes a round arch. The lit window below is built the same way with 20 and
    // 10.
    c.fillRect(36.0f, 100.0f, 24.0f, 36.0f, kStoneDark);
    c.fillCircle(48.0f, 100.0f, 12.0f, kStoneDark);
    c.fillRect(38.0f, 180.0f, 20.0f, 30.0f, kWindow);
    c.fillCircle(48.0f, 180.0f, 10.0f, kWindow);
    c.fillRect(34.0f, 226.0f, 28.0f, 30.0f, kRoof);
    return c;
}

// The clapper is painted into the bell's picture and so swings rigidly with it; there is no bone
// to move it separately.
Canvas drawBell()
{
    Canvas c(28, 28);
    c.fillPolygon({6.0f, 24.0f, 9.0f, 6.0f, 14.0f, 2.0f, 19.0f, 6.0f, 22.0f, 24.0f}, kBronze);
    c.fillRect(2.0f, 22.0f, 24.0f, 4.0f, kBronze);
    c.fillCircle(14.0f, 26.0f, 2.5f, kStoneDark);
    return c;
}

bool writeChurch(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("tower", "root", 0.0f, 0.0f);
    // Height 140 is canvas y 116, inside the belfry opening. With the region lowered by 10, the
    // 28-high bell spans y 112 to 136 and its lip ends level with the sill. Move the opening in
    // drawTower and this bone has to move as well.
    file.addBone("bell", "tower", 0.0f, 140.0f);
    file.addSlot("tower", "tower", "tower");
    file.addSlot("bell", "bell", "bell");
    file.addRegion("tower", "tower", drawTower(), 0.0f, 128.0f, 96.0f, 256.0f);
    file.addRegion("bell", "bell", drawBell(), 0.0f, -10.0f, 28.0f, 28.0f);
    file.addEvent("ding");
    // Two equal keys move nothing; the second one gives the pause a length of two seconds.
    file.rotate("Wait", "bell", {{0.0f, 0.0f}, {2.0f, 0.0f}});
    // Two strokes a swing: the clapper meets the rim at each end.
    file.rotate("Bells", "bell", {{0.0f, 0.0f}, {0.4f, 35.0f}, {0.8f, 0.0f}, {1.2f, -35.0f}, {1.6f, 0.0f}});
    // The events sit on the keys at 35 and -35 degrees. They are 0.8 apart, and from 1.2 through
    // the end at 1.6 to the next 0.4 is 0.8 again, so the strokes stay even when the swing
    // repeats.
    file.event("Bells", "ding", 0.4f);
    file.event("Bells", "ding", 1.2f);
    return file.write(folderOf(root, "Church"));
}

Canvas drawStand()
{
    Canvas c(40, 96);
    c.fillPolygon({4.0f, 96.0f, 18.0f, 8.0f, 22.0f, 8.0f, 36.0f, 96.0f}, kIron);
    c.fillRect(8.0f, 60.0f, 24.0f, 4.0f, kIronLight);
    return c;
}

Canvas drawLamp()
{
    Canvas c(56, 36);
    c.fillRect(0.0f, 6.0f, 40.0f, 24.0f, kIron);
    c.fillRect(4.0f, 10.0f, 32.0f, 4.0f, kIronLight);
    c.fillPolygon({40.0f, 2.0f, 56.0f, 0.0f, 56.0f, 36.0f, 40.0f, 34.0f}, kIronLight);
    c.fillRect(50.0f, 4.0f, 5.0f, 28.0f, kLamp);
    return c;
}

bool writeFloodlight(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("stand", "root", 0.0f, 0.0f);
    file.addBone("lantern", "stand", 0.0f, 92.0f);
    file.addSlot("stand", "stand", "stand");
    file.addSlot("lamp", "lantern", "lamp");
    file.addRegion("stand", "stand", drawStand(), 0.0f, 48.0f, 40.0f, 96.0f);
    file.addRegion("lamp", "lantern", drawLamp(), 8.0f, 0.0f, 56.0f, 36.0f);
    file.rotate("Wait1", "lantern", {{0.0f, 0.0f}, {1.5f, 4.0f}, {3.0f, 0.0f}});
    file.rotate("Wait2", "lantern", {{0.0f, 0.0f}, {1.5f, -4.0f}, {3.0f, 0.0f}});
    // The turns form a chain: this one ends at 40, "Left" drifts between 40 and 42 and returns to
    // 40, and "LeftToWait" starts there and ends at 0. The right side mirrors it with negative
    // angles. Changing one of these angles means changing its neighbours.
    file.rotate("WaitToLeft", "lantern", {{0.0f, 0.0f}, {1.0f, 40.0f}});
    file.rotate("Left", "lantern", {{0.0f, 40.0f}, {1.0f, 42.0f}, {2.0f, 40.0f}});
    file.rotate("LeftToWait", "lantern", {{0.0f, 40.0f}, {1.0f, 0.0f}});
    file.rotate("WaitToRight", "lantern", {{0.0f, 0.0f}, {1.0f, -40.0f}});
    file.rotate("Right", "lantern", {{0.0f, -40.0f}, {1.0f, -42.0f}, {2.0f, -40.0f}});
    file.rotate("RightToWait", "lantern", {{0.0f, -40.0f}, {1.0f, 0.0f}});
    file.rotate("Breaking", "lantern", {{0.0f, 0.0f}, {0.2f, 12.0f}, {0.4f, -8.0f}, {0.8f, -70.0f}});
    // Here the colour itself is keyed while alpha stays ff: a dimming at 0.3, a last flash at 0.5,
    // then dark grey. "Broken" holds that same grey and the final angle of -70.
    file.color("Breaking", "lamp", {{0.0f, "ffffffff"}, {0.3f, "606060ff"}, {0.5f, "ffffffff"}, {0.8f, "404040ff"}});
    file.rotate("Broken", "lantern", {{0.0f, -70.0f}});
    file.color("Broken", "lamp", {{0.0f, "404040ff"}});
    return file.write(folderOf(root, "Floodlight"));
}

// Both variants fill the same canvas size, so they share one region offset. The bush returns
// early; the grass is a row of seven blades.
Canvas drawTuft(bool bush)
{
    Canvas c(48, 40);
    if (bush)
    {
        c.fillCircle(14.0f, 26.0f, 13.0f, kGrassDark);
        c.fillCircle(32.0f, 24.0f, 15.0f, kGrass);
        c.fillCircle(24.0f, 14.0f, 12.0f, kGrass);
        return c;
    }
    for (int blade = 0; blade < 7; ++blade)
    {
        const float x = 6.0f + blade * 6.0f;
        // The lean runs through -5, 0 and 5 as the blades go by, and tips alternate between y 2
        // and 10, so the row looks uneven without random numbers. Blade 0 stands at x 6 and its
        // tip is at (1, 2).
        const float lean = (blade % 3 - 1) * 5.0f;
        c.fillPolygon({x - 3.0f, 40.0f, x + lean, 2.0f + (blade % 2) * 8.0f, x + 3.0f, 40.0f},
                      blade % 2 ? kGrassDark : kGrass);
    }
    return c;
}

bool writeGrass(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("tuft", "root", 0.0f, 0.0f);
    file.addSlot("grass", "tuft", "grass");
    file.addSlot("bush", "tuft", "bush");
    file.addRegion("grass", "grass", drawTuft(false), 0.0f, 20.0f, 48.0f, 40.0f);
    file.addRegion("bush", "bush", drawTuft(true), 0.0f, 20.0f, 48.0f, 40.0f);
    // Two variants told apart by a six-letter prefix: "grass1" and "bush01".
    for (const char* prefix : {"grass1", "bush01"})
    {
        // Copying the prefix into a string makes the comparison below look at the letters;
        // comparing the bare pointers would compare addresses.
        const std::string p = prefix;
        // Both slots exist in the one skeleton, so each variant's animations must hide the other's
        // picture, in all three of them. Any prefix other than "grass1" counts as the bush, so a
        // third variant would need a real choice here.
        const char* hidden = p == "grass1" ? "bush" : "grass";
        for (const char* suffix : {"Wait", "Left", "Right"})
            file.color(p + suffix, hidden, {{0.0f, "ffffff00"}});
        file.rotate(p + "Wait", "tuft", {{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
        // The tuft whips over in 0.15, springs back 8 degrees past upright and stands straight at
        // 0.7, the angle at which the waiting sway begins. The bone is at ground level, so the
        // roots stay put while the tips travel.
        file.rotate(p + "Left", "tuft", {{0.0f, 0.0f}, {0.15f, 25.0f}, {0.4f, -8.0f}, {0.7f, 0.0f}});
        file.rotate(p + "Right", "tuft", {{0.0f, 0.0f}, {0.15f, -25.0f}, {0.4f, 8.0f}, {0.7f, 0.0f}});
    }
    return file.write(folderOf(root, "AnimatedGrass"));
}

Canvas drawCreature()
{
    Canvas c(40, 28);
    c.fillCircle(18.0f, 16.0f, 12.0f, kFur);
    c.fillCircle(30.0f, 18.0f, 7.0f, kFurLight);
    c.fillCircle(33.0f, 16.0f, 1.8f, kEye);
    c.fillCircle(38.0f, 20.0f, 1.5f, kEye);
    c.fillCircle(12.0f, 6.0f, 4.0f, kFur);
    return c;
}

bool writeCowardlyCreature(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("cowardBody", "root", 0.0f, 14.0f);
    file.addSlot("body", "cowardBody", "body");
    file.addRegion("body", "body", drawCreature(), 0.0f, 0.0f, 40.0f, 28.0f);
    // Variant "1": a small burrowing creature; it sniffs, jumps, then hides flat.
    file.scale("Calmness1", "cowardBody", {{0.0f, 1.0f}, {0.6f, 1.05f}, {1.2f, 1.0f}});
    // The sink of 4 goes with the shrink to 0.7: the centre drops from 14 to 10 while half the
    // height goes from 14 to 9.8, which keeps the belly on the ground. "Coward1" starts from this
    // exact offset and scale and only breathes a little.
    file.translate("OnCoward1", "cowardBody", {{0.0f, 0.0f, 0.0f}, {0.15f, 0.0f, 10.0f}, {0.4f, -6.0f, -4.0f}});
    file.scale("OnCoward1", "cowardBody", {{0.0f, 1.0f}, {0.4f, 0.7f}});
    file.translate("Coward1", "cowardBody", {{0.0f, -6.0f, -4.0f}});
    file.scale("Coward1", "cowardBody", {{0.0f, 0.7f}, {0.5f, 0.68f}, {1.0f, 0.7f}});
    return file.write(folderOf(root, "AnimationCowardlyObject"));
}

// The text is the label each generator is registered under; the output folder name is set
// separately inside the write function.
SkeletonGeneratorRegistration church("church bell tower", &writeChurch);
SkeletonGeneratorRegistration floodlight("floodlight", &writeFloodlight);
SkeletonGeneratorRegistration grass("animated grass", &writeGrass);
SkeletonGeneratorRegistration creature("cowardly creature", &writeCowardlyCreature);

} // namespace
