// The story's set pieces: the armchair of the opening scene, the festival cannon and its rocket,
// the lighthouse, the music machine, the home door and the planet's ground.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

constexpr uint32_t kVelvet = 0x8e2a36ffu;
constexpr uint32_t kVelvetDark = 0x5e1822ffu;
constexpr uint32_t kWood = 0x7a5230ffu;
constexpr uint32_t kWoodDark = 0x4e331dffu;
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr uint32_t kIronLight = 0x767e88ffu;
constexpr uint32_t kBrass = 0xd4a93cffu;
constexpr uint32_t kStone = 0xd8d2c4ffu;
constexpr uint32_t kRed = 0xc23b2effu;
constexpr uint32_t kLamp = 0xffe9a0ffu;
constexpr uint32_t kSkin = 0xe8b48cffu;
constexpr uint32_t kCoat = 0x34507affu;

// Each skeleton needs a folder name of its own, as in SacuraAndSeaSkeletons.cpp. The unnamed
// namespace keeps this function and kStone apart from the ones of the same name there.
std::string folderOf(const std::string& root, const std::string& name)
{
    return root + "/world/animations/setpieces/" + name;
}

// The caller's opacity byte is masked off and replaced by 18, so each of the eight discs is faint,
// and the centre lies under all of them. 0xffc060ff becomes 0xffc06018, and a size of 64 gives
// radii from 32 down to about 5.
Canvas drawGlow(int size, uint32_t rgb)
{
    Canvas c(size, size);
    const float r = size * 0.5f;
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(r, r, r * (1.0f - ring * 0.12f), (rgb & 0xffffff00u) | 0x18u);
    return c;
}

// ---- The armchair ----

Canvas drawArmchair()
{
    Canvas c(96, 104);
    c.fillRect(14.0f, 88.0f, 8.0f, 16.0f, kWoodDark);
    c.fillRect(74.0f, 88.0f, 8.0f, 16.0f, kWoodDark);
    c.fillPolygon({16.0f, 8.0f, 80.0f, 8.0f, 84.0f, 64.0f, 12.0f, 64.0f}, kVelvet);
    for (float x : {32.0f, 48.0f, 64.0f})
        for (float y : {24.0f, 44.0f})
            c.fillCircle(x, y, 2.5f, kVelvetDark);
    c.fillRect(8.0f, 60.0f, 80.0f, 28.0f, kVelvetDark);
    c.fillRect(12.0f, 62.0f, 72.0f, 12.0f, kVelvet);
    c.fillRect(0.0f, 46.0f, 16.0f, 42.0f, kVelvet);
    c.fillRect(80.0f, 46.0f, 16.0f, 42.0f, kVelvet);
    c.fillCircle(8.0f, 46.0f, 8.0f, kVelvet);
    c.fillCircle(88.0f, 46.0f, 8.0f, kVelvet);
    return c;
}

/// The hero seated, seen from the side a little: head, coat and legs.
Canvas drawSeatedHero()
{
    Canvas c(48, 88);
    c.fillCircle(24.0f, 12.0f, 11.0f, kSkin);
    c.fillPolygon({10.0f, 2.0f, 38.0f, 2.0f, 36.0f, 10.0f, 12.0f, 10.0f}, 0x3a2a1effu);
    c.fillCircle(20.0f, 13.0f, 1.6f, 0x202020ffu);
    c.fillCircle(29.0f, 13.0f, 1.6f, 0x202020ffu);
    c.fillPolygon({8.0f, 26.0f, 40.0f, 26.0f, 44.0f, 62.0f, 4.0f, 62.0f}, kCoat);
    c.fillRect(4.0f, 60.0f, 40.0f, 10.0f, 0x2a2f3affu);
    c.fillRect(8.0f, 68.0f, 10.0f, 18.0f, 0x2a2f3affu);
    c.fillRect(30.0f, 68.0f, 10.0f, 18.0f, 0x2a2f3affu);
    c.fillRect(6.0f, 82.0f, 14.0f, 6.0f, 0x1a1a1affu);
    c.fillRect(28.0f, 82.0f, 14.0f, 6.0f, 0x1a1a1affu);
    return c;
}

// Three clips share one pair of bones. The hero is a sibling of the chair, not its child, so the
// chair can tilt without carrying him along. Each clip sets his opacity itself, so the empty chair
// needs no skeleton of its own.
bool writeChair(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Half the picture's height of 104, so the feet of the chair stand at root level.
    file.addBone("chair", "root", 0.0f, 52.0f);
    file.addBone("hero", "root", 0.0f, 54.0f);
    file.addSlot("chair", "chair", "chair");
    file.addSlot("hero", "hero", "hero");
    file.addRegion("chair", "chair", drawArmchair(), 0.0f, 0.0f, 96.0f, 104.0f);
    file.addRegion("hero", "hero", drawSeatedHero(), 0.0f, 0.0f, 48.0f, 88.0f);
    file.addEvent("creak");

    file.color("EmptyChair", "hero", {{0.0f, "ffffff00"}});
    // A rotation that stays at 0 gives the clip its two seconds; the colour key alone would end it
    // at 0.
    file.rotate("EmptyChair", "chair", {{0.0f, 0.0f}, {2.0f, 0.0f}});

    // Seated: he breathes and shifts; the chair creaks under him.
    file.color("Sit", "hero", {{0.0f, "ffffffff"}});
    file.scale("Sit", "hero", {{0.0f, 1.0f}, {1.0f, 1.02f}, {2.0f, 1.0f}});
    file.rotate("Sit", "chair", {{0.0f, 0.0f}, {1.0f, -1.0f}, {2.0f, 0.0f}});
    file.event("Sit", "creak", 1.0f);

    // Getting up: he leans forward, rises and steps out to the right.
    file.color("StandUp", "hero", {{0.0f, "ffffffff"}});
    // Key times match the translation below: he leans 18 degrees at 0.4 s while he is still near
    // the seat, and is upright at 0.9 s when he is highest. The clip ends with him 70 to the right
    // and does not lead back.
    file.rotate("StandUp", "hero", {{0.0f, 0.0f}, {0.4f, -18.0f}, {0.9f, 0.0f}});
    file.translate("StandUp", "hero", {{0.0f, 0.0f, 0.0f}, {0.4f, 6.0f, 4.0f}, {0.9f, 30.0f, 24.0f},
                                       {1.4f, 70.0f, 20.0f}});
    file.rotate("StandUp", "chair", {{0.0f, 0.0f}, {0.5f, 2.0f}, {0.8f, 0.0f}});
    file.event("StandUp", "creak", 0.5f);
    return file.write(folderOf(root, "Level1ChairIntro"));
}

// ---- The cannon ----

Canvas drawBarrel()
{
    Canvas c(128, 40);
    c.fillPolygon({0.0f, 4.0f, 120.0f, 10.0f, 120.0f, 30.0f, 0.0f, 36.0f}, kIron);
    c.fillRect(0.0f, 10.0f, 118.0f, 6.0f, kIronLight);
    for (float x : {20.0f, 60.0f, 100.0f})
        c.fillRect(x, 6.0f, 6.0f, 28.0f, kBrass);
    c.fillRect(116.0f, 6.0f, 12.0f, 28.0f, kIron);
    c.fillCircle(0.0f, 20.0f, 10.0f, kIron);
    return c;
}

Canvas drawCarriage()
{
    Canvas c(112, 72);
    c.fillPolygon({8.0f, 20.0f, 80.0f, 6.0f, 104.0f, 40.0f, 8.0f, 40.0f}, kWood);
    c.fillRect(8.0f, 36.0f, 96.0f, 6.0f, kWoodDark);
    c.fillCircle(36.0f, 46.0f, 24.0f, kWoodDark);
    c.fillCircle(36.0f, 46.0f, 18.0f, kWood);
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float a = spoke * kPi / 4.0f;
        c.fillPolygon({36.0f + std::cos(a) * 18.0f, 46.0f + std::sin(a) * 18.0f - 2.0f,
                       36.0f - std::cos(a) * 18.0f, 46.0f - std::sin(a) * 18.0f - 2.0f,
                       36.0f - std::cos(a) * 18.0f, 46.0f - std::sin(a) * 18.0f + 2.0f,
                       36.0f + std::cos(a) * 18.0f, 46.0f + std::sin(a) * 18.0f + 2.0f},
                      kWoodDark);
    }
    c.fillCircle(36.0f, 46.0f, 5.0f, kIronLight);
    return c;
}

/// A paper rocket with a red tip and a stick.
Canvas drawRocket()
{
    Canvas c(16, 56);
    c.fillRect(7.0f, 30.0f, 2.0f, 26.0f, kWoodDark);
    c.fillRect(3.0f, 12.0f, 10.0f, 22.0f, 0xe9e0c8ffu);
    c.fillRect(3.0f, 18.0f, 10.0f, 4.0f, kRed);
    c.fillPolygon({3.0f, 12.0f, 8.0f, 0.0f, 13.0f, 12.0f}, kRed);
    return c;
}

// The parts form a chain from root through carriage and barrel to firework, so a turn of the
// barrel carries the rocket and the flash with it. The slots set the drawing order apart from that
// chain: barrel, rocket, carriage, flash.
bool writeCannon(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("carriage", "root", 0.0f, 36.0f);
    // The 35 degree turn makes the barrel's own x axis run along the tube. The offsets of the
    // rocket, the flash and the barrel picture are measured along that slope.
    file.addBone("barrel", "carriage", -10.0f, 20.0f, 35.0f, 120.0f);
    file.addBone("firework", "barrel", 110.0f, 0.0f, -90.0f);
    file.addSlot("barrel", "barrel", "barrel");
    file.addSlot("rocket", "firework", "rocket");
    file.addSlot("carriage", "carriage", "carriage");
    file.addSlot("flash", "barrel", "flash", "additive", "ffffff00");
    file.addRegion("barrel", "barrel", drawBarrel(), 60.0f, 0.0f, 128.0f, 40.0f);
    file.addRegion("carriage", "carriage", drawCarriage(), 0.0f, 0.0f, 112.0f, 72.0f);
    file.addRegion("rocket", "rocket", drawRocket(), 0.0f, 0.0f, 16.0f, 56.0f, 90.0f);
    // The barrel picture is 128 wide and centred at 60, so the tube ends at 124; the flash at 130
    // sits just beyond the muzzle.
    file.addRegion("flash", "flash", drawGlow(64, 0xffc060ffu), 130.0f, 0.0f, 64.0f, 64.0f);
    // Events are matched by exact text, so this spelling has to stay the same here and in the
    // Shooting clip.
    file.addEvent("RocketLaunche");
    file.addEvent("FireworksBang");

    file.rotate("Wait", "barrel", {{0.0f, 0.0f}, {1.0f, 0.0f}});
    file.translate("Wait", "firework", {{0.0f, 0.0f, 0.0f}});

    // The barrel kicks, the flash blooms and the rocket flies off along the barrel.
    file.rotate("Shooting", "barrel", {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.35f, 4.0f}, {0.8f, 0.0f}});
    // The repeated position at 0.3 s holds the rocket until the launch event. The path is in the
    // barrel's space: 900 along 35 degrees is about 737 across and 516 up, reached at 1.3 s with
    // the bang.
    file.translate("Shooting", "firework", {{0.0f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}, {1.3f, 900.0f, 0.0f}});
    file.color("Shooting", "flash", {{0.0f, "ffffff00"}, {0.3f, "ffffff00"}, {0.35f, "ffffffff"}, {0.7f, "ffffff00"}});
    file.event("Shooting", "RocketLaunche", 0.3f);
    file.event("Shooting", "FireworksBang", 1.3f);
    // A still translation that lengthens the clip to 1.6 s, leaving 0.3 s after the bang.
    file.translate("Shooting", "carriage", {{0.0f, 0.0f, 0.0f}, {1.6f, 0.0f, 0.0f}});
    return file.write(folderOf(root, "Cannon"));
}

// ---- The lighthouse ----

Canvas drawTower()
{
    Canvas c(80, 240);
    c.fillPolygon({10.0f, 240.0f, 70.0f, 240.0f, 58.0f, 20.0f, 22.0f, 20.0f}, kStone);
    for (int band = 0; band < 4; ++band) {
        const float y = 40.0f + band * 52.0f;
        // The bands follow the taper of the walls. At y = 40 the inset is 20 and the band 40 wide;
        // at y = 196 the inset is 12.2 and the band 55.6 wide.
        const float inset = 22.0f - (y / 240.0f) * 12.0f;
        c.fillRect(inset, y, 80.0f - 2.0f * inset, 24.0f, kRed);
    }
    c.fillRect(34.0f, 200.0f, 12.0f, 40.0f, kWoodDark);
    c.fillRect(16.0f, 12.0f, 48.0f, 10.0f, kIron);
    return c;
}

Canvas drawLampRoom()
{
    Canvas c(56, 56);
    c.fillPolygon({4.0f, 20.0f, 28.0f, 0.0f, 52.0f, 20.0f}, kRed);
    c.fillRect(10.0f, 20.0f, 36.0f, 30.0f, kIron);
    c.fillRect(14.0f, 24.0f, 28.0f, 22.0f, kLamp);
    c.fillRect(4.0f, 48.0f, 48.0f, 6.0f, kIron);
    return c;
}

Canvas drawBeam()
{
    Canvas c(256, 48);
    c.fillPolygon({0.0f, 20.0f, 256.0f, 0.0f, 256.0f, 48.0f, 0.0f, 28.0f}, 0xfff2b860u);
    c.fillPolygon({0.0f, 22.0f, 256.0f, 12.0f, 256.0f, 36.0f, 0.0f, 26.0f}, 0xfff6cc80u);
    return c;
}

/// The dead tree the lighthouse grows out of.
Canvas drawDryTree()
{
    Canvas c(96, 160);
    c.fillPolygon({38.0f, 160.0f, 58.0f, 160.0f, 54.0f, 40.0f, 44.0f, 40.0f}, 0x5b4632ffu);
    c.fillPolygon({46.0f, 90.0f, 50.0f, 84.0f, 90.0f, 40.0f, 86.0f, 36.0f}, 0x5b4632ffu);
    c.fillPolygon({48.0f, 70.0f, 44.0f, 64.0f, 8.0f, 30.0f, 12.0f, 26.0f}, 0x5b4632ffu);
    c.fillPolygon({48.0f, 44.0f, 52.0f, 44.0f, 62.0f, 0.0f, 58.0f, 0.0f}, 0x5b4632ffu);
    return c;
}

// One skeleton serves the tree, the rise of the tower and the working lamp. The beam hangs from
// the lamp and the lamp from the tower, so Birth moves the tower alone, starting it 250 down, more
// than the height of its picture. The tree hangs from the root and is not moved along.
bool writeLighthouse(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("tower", "root", 0.0f, 0.0f);
    file.addBone("lamp", "tower", 0.0f, 246.0f);
    file.addBone("beam", "lamp", 0.0f, 4.0f);
    file.addBone("tree", "root", 0.0f, 80.0f);
    file.addSlot("tree", "tree", "tree");
    file.addSlot("tower", "tower", "tower");
    file.addSlot("lamp", "lamp", "lamp");
    // Unlike the glow, the beam starts visible, so Tree and Birth hide it with colour keys.
    file.addSlot("beam", "beam", "beam", "additive");
    file.addSlot("glow", "lamp", "glow", "additive", "ffffff00");
    file.addRegion("tree", "tree", drawDryTree(), 0.0f, 0.0f, 96.0f, 160.0f);
    file.addRegion("tower", "tower", drawTower(), 0.0f, 120.0f, 80.0f, 240.0f);
    file.addRegion("lamp", "lamp", drawLampRoom(), 0.0f, 0.0f, 56.0f, 56.0f);
    // Half the width as offset puts the picture's narrow left end on the bone, so turning the bone
    // swings the beam around the lamp instead of around its own middle.
    file.addRegion("beam", "beam", drawBeam(), 128.0f, 0.0f, 256.0f, 48.0f);
    file.addRegion("glow", "glow", drawGlow(128, 0xfff0b0ffu), 0.0f, 0.0f, 160.0f, 160.0f);
    file.addEvent("horn");
    file.addEvent("onTreeFall");
    file.addEvent("onFinished");

    // The dry tree stands alone; it sways and finally falls.
    file.color("Tree", "tower", {{0.0f, "ffffff00"}});
    // Colour belongs to a slot and does not pass down the bones, so hiding the tower leaves the
    // lamp and beam visible unless they are hidden too.
    file.color("Tree", "lamp", {{0.0f, "ffffff00"}});
    file.color("Tree", "beam", {{0.0f, "ffffff00"}});
    file.rotate("Tree", "tree", {{0.0f, 0.0f}, {1.0f, 3.0f}, {2.0f, 0.0f}});
    file.event("Tree", "onTreeFall", 1.0f);

    // Born out of the ground: the tower pushes up through the tree, the horn sounds.
    file.translate("Birth", "tower", {{0.0f, 0.0f, -250.0f}, {2.5f, 0.0f, 0.0f}});
    file.rotate("Birth", "tree", {{0.0f, 0.0f}, {1.0f, 80.0f}});
    file.color("Birth", "tree", {{0.0f, "ffffffff"}, {1.0f, "ffffff00"}});
    // Dark until 2.5 s, when the tower reaches its place and the horn sounds; the last key sets
    // the clip's length of 3 s.
    file.color("Birth", "beam", {{0.0f, "ffffff00"}, {2.5f, "ffffff00"}, {3.0f, "ffffffff"}});
    file.event("Birth", "horn", 2.5f);
    // The tower breaks the tree as it comes through: the hero watching it falls back.
    file.event("Birth", "onTreeFall", 0.8f);

    // Working: the beam sweeps round.
    file.rotate("Working", "beam", {{0.0f, 0.0f}, {1.0f, 120.0f}, {2.0f, 240.0f}, {3.0f, 360.0f}});
    // The tree's slot is opaque by default, so the clips that follow the birth have to hide it
    // again.
    file.color("Working", "tree", {{0.0f, "ffffff00"}});

    // A single bright flash of the lamp.
    file.color("Flash", "glow", {{0.0f, "ffffff00"}, {0.3f, "ffffffff"}, {1.0f, "ffffff00"}});
    file.color("Flash", "tree", {{0.0f, "ffffff00"}});
    file.event("Flash", "onFinished", 0.9f);
    return file.write(folderOf(root, "Lighthouse"));
}

// ---- The music machine ----

Canvas drawMachineBox()
{
    Canvas c(96, 80);
    c.fillRect(0.0f, 10.0f, 96.0f, 64.0f, kWood);
    c.fillRect(4.0f, 14.0f, 88.0f, 56.0f, 0x8f6438ffu);
    for (int key = 0; key < 8; ++key)
        c.fillRect(12.0f + key * 9.0f, 52.0f, 7.0f, 14.0f, key % 2 ? 0x202020ffu : 0xf2eee0ffu);
    c.fillRect(0.0f, 70.0f, 96.0f, 10.0f, kWoodDark);
    c.fillRect(0.0f, 6.0f, 96.0f, 6.0f, kBrass);
    return c;
}

Canvas drawHorn()
{
    Canvas c(64, 64);
    c.fillPolygon({0.0f, 40.0f, 10.0f, 36.0f, 56.0f, 4.0f, 64.0f, 60.0f, 10.0f, 44.0f}, kBrass);
    c.fillCircle(60.0f, 32.0f, 6.0f, 0x8c6a1effu);
    return c;
}

Canvas drawGear(int size)
{
    Canvas c(size, size);
    const float r = size * 0.5f;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = tooth * kPi / 4.0f;
        // Tooth centres at 0.78 of the radius plus 0.2 for the tooth reach 0.98, so the gear just
        // fits its square. The body drawn afterwards covers the inner part of each tooth. For size
        // 32 the first tooth is at about 28.5, 16.
        c.fillCircle(r + std::cos(a) * r * 0.78f, r + std::sin(a) * r * 0.78f, r * 0.2f, kBrass);
    }
    c.fillCircle(r, r, r * 0.75f, kBrass);
    c.fillCircle(r, r, r * 0.25f, 0x8c6a1effu);
    return c;
}

bool writeMusicMachine(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 40.0f);
    file.addBone("horn", "box", 30.0f, 40.0f);
    file.addBone("gear", "box", -28.0f, 8.0f);
    file.addSlot("horn", "horn", "horn");
    file.addSlot("box", "box", "box");
    file.addSlot("gear", "gear", "gear");
    file.addRegion("box", "box", drawMachineBox(), 0.0f, 0.0f, 96.0f, 80.0f);
    // The offset leaves the bone near the lower left corner of the picture, so the pulse in On
    // pushes the horn up and to the right.
    file.addRegion("horn", "horn", drawHorn(), 20.0f, 20.0f, 64.0f, 64.0f);
    file.addRegion("gear", "gear", drawGear(32), 0.0f, 0.0f, 28.0f, 28.0f);
    file.addEvent("Creak");

    file.rotate("Off", "gear", {{0.0f, 0.0f}, {1.0f, 0.0f}});
    file.scale("Off", "horn", {{0.0f, 1.0f}});

    // Two half turns make a full one; -360 looks the same as 0, so the gear passes the loop point
    // without a jump.
    file.rotate("On", "gear", {{0.0f, 0.0f}, {0.5f, -180.0f}, {1.0f, -360.0f}});
    file.scale("On", "horn", {{0.0f, 1.0f}, {0.25f, 1.08f}, {0.5f, 1.0f}, {0.75f, 1.08f}, {1.0f, 1.0f}});
    file.rotate("On", "box", {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    file.event("On", "Creak", 0.5f);
    return file.write(folderOf(root, "MusicMachine"));
}

// ---- The home door ----

Canvas drawHouseFront()
{
    Canvas c(160, 160);
    c.fillPolygon({0.0f, 60.0f, 80.0f, 0.0f, 160.0f, 60.0f}, 0x7a3328ffu);
    c.fillRect(12.0f, 58.0f, 136.0f, 102.0f, 0xe6d6b0ffu);
    c.fillRect(104.0f, 76.0f, 30.0f, 30.0f, kWoodDark);
    c.fillRect(108.0f, 80.0f, 22.0f, 22.0f, 0x3d4a66ffu);
    c.fillRect(118.0f, 80.0f, 2.0f, 22.0f, kWoodDark);
    return c;
}

Canvas drawDoor()
{
    Canvas c(44, 72);
    c.fillRect(0.0f, 0.0f, 44.0f, 72.0f, kWoodDark);
    c.fillRect(4.0f, 4.0f, 36.0f, 68.0f, kWood);
    c.fillRect(8.0f, 10.0f, 28.0f, 22.0f, 0x6b4425ffu);
    c.fillRect(8.0f, 40.0f, 28.0f, 26.0f, 0x6b4425ffu);
    c.fillCircle(34.0f, 38.0f, 2.5f, kBrass);
    return c;
}

bool writeHome(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("house", "root", 0.0f, 80.0f);
    // Half the door's height of 72, so its lower edge meets the ground line of the house; at -30
    // it stays clear of the window on the right.
    file.addBone("door", "root", -30.0f, 36.0f);
    file.addBone("light", "door", 0.0f, 0.0f);
    file.addSlot("house", "house", "house");
    // Placed between house and door, so the glow falls on the wall while the door covers its
    // middle. The glow is 120 across, the door 44 by 72, which leaves a halo all round.
    file.addSlot("light", "light", "light", "additive", "ffffff00");
    file.addSlot("door", "door", "door");
    file.addRegion("house", "house", drawHouseFront(), 0.0f, 0.0f, 160.0f, 160.0f);
    file.addRegion("door", "door", drawDoor(), 0.0f, 0.0f, 44.0f, 72.0f);
    file.addRegion("light", "light", drawGlow(96, 0xffd890ffu), 0.0f, 0.0f, 120.0f, 120.0f);

    file.color("Wait", "light", {{0.0f, "ffffff00"}, {1.0f, "ffffff30"}, {2.0f, "ffffff00"}});
    file.scale("Wait", "door", {{0.0f, 1.0f}});

    // Lit: the door swings open a little and warm light spills out.
    file.color("Light", "light", {{0.0f, "ffffffaa"}, {1.0f, "ffffffff"}, {2.0f, "ffffffaa"}});
    file.rotate("Light", "door", {{0.0f, 0.0f}, {2.0f, 0.0f}});
    file.scale("Light", "light", {{0.0f, 1.0f}, {1.0f, 1.1f}, {2.0f, 1.0f}});
    return file.write(folderOf(root, "Home"));
}

/// The planet's ground: rock and earth under a rim of grass.
bool writePlanet(const std::string& root)
{
    const int size = 1024;
    const float r = size * 0.5f;
    Canvas c(size, size);
    c.fillCircle(r, r, r, 0x4f8a3cffu);
    c.fillCircle(r, r, r * 0.96f, 0x6b4a2fffu);
    c.fillCircle(r, r, r * 0.7f, 0x5a3e28ffu);
    c.fillCircle(r, r, r * 0.4f, 0x4a3322ffu);
    for (int stone = 0; stone < 24; ++stone) {
        const float a = stone * 2.0f * kPi / 24.0f + 0.3f;
        // The remainder gives five distances, from 256 to about 399 pixels, so even the largest
        // stone of radius 22 stays within the earth. Stone 1 has remainder 2 and sits at about
        // 328.
        const float d = r * (0.5f + 0.35f * ((stone * 7) % 5) / 5.0f);
        c.fillCircle(r + std::cos(a) * d, r + std::sin(a) * d, 10.0f + (stone % 4) * 4.0f, 0x8a8478ffu);
    }
    for (int blade = 0; blade < 180; ++blade) {
        const float a = blade * 2.0f * kPi / 180.0f;
        // At 0.985 of the radius the tufts are centred about 504 from the middle and reach 510,
        // inside the 512 of the picture.
        c.fillCircle(r + std::cos(a) * r * 0.985f, r + std::sin(a) * r * 0.985f, 6.0f, 0x6fb34affu);
    }
    const std::string folder = root + "/world/planet/";
    std::error_code error;
    // This form reports trouble through error instead of throwing. An existing folder is no
    // trouble, and the function's result comes from writePng alone.
    std::filesystem::create_directories(folder, error);
    return c.writePng(folder + "planet1.png");
}

// The label and the function address are handed over as these objects are constructed at start-up.
// A generator takes the root folder and returns success; writePlanet keeps to that form although
// it writes a plain picture without a skeleton.
SkeletonGeneratorRegistration chair("intro armchair", &writeChair);
SkeletonGeneratorRegistration cannon("cannon", &writeCannon);
SkeletonGeneratorRegistration lighthouse("lighthouse", &writeLighthouse);
SkeletonGeneratorRegistration musicMachine("music machine", &writeMusicMachine);
SkeletonGeneratorRegistration home("home door", &writeHome);
SkeletonGeneratorRegistration planet("planet ground", &writePlanet);

} // namespace
