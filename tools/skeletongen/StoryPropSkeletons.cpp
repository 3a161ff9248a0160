// Story props the scripts play with: the door home of chapter three, hanging corpses, a string of
// fair lights, the blue box, the village well, the womb and the garden pavilion,
// and the pictures of the broken statue, the arena curtain and the moon level's tree light.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

// Paints story props in code and writes them out as animated skeletons, plus four loose PNG
// pictures. For each prop, draw functions paint on a Canvas, and a write function gathers bones,
// slots, regions and keyed tracks in a SkeletonFile before writing it to a folder under the given
// root. Names tie the parts together: slots name bones, regions name slots, and tracks name
// either, so a renamed string has to change everywhere it is used. The registration objects at the
// end hand the two entry functions to the generator tool.
constexpr float kPi = 3.14159265f;
// Colours are packed as red, green, blue and alpha from the high byte to the low one, so a
// trailing ff is opaque. drawGlow relies on this order when it swaps the low byte.
constexpr uint32_t kWood = 0x7a5230ffu;
constexpr uint32_t kWoodDark = 0x4e331dffu;
constexpr uint32_t kStone = 0x9a968cffu;
constexpr uint32_t kStoneDark = 0x6a665effu;
constexpr uint32_t kIron = 0x3c4048ffu;
constexpr uint32_t kRope = 0xb89a64ffu;
constexpr uint32_t kSkin = 0xc8b8a0ffu;
constexpr uint32_t kFlesh = 0xa8404cffu;
constexpr uint32_t kFleshDark = 0x6e2230ffu;
constexpr uint32_t kWarm = 0xffd890ffu;

std::string folderOf(const std::string& root, const std::string& name)
{
    return root + "/world/animations/setpieces/" + name;
}

// Builds a soft light from eight discs on one centre, so the middle is covered by all eight and
// the rim by one. For size 96 the radii run from 48 down to 48 * 0.16 = 7.68. The caller's alpha
// is masked off and replaced by 0x18, so an opaque colour such as kWarm still gives faint discs. A
// tenth ring would get a negative radius, since 1 - 9 * 0.12 is below zero.
Canvas drawGlow(int size, uint32_t rgb)
{
    Canvas c(size, size);
    const float r = size * 0.5f;
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(r, r, r * (1.0f - ring * 0.12f), (rgb & 0xffffff00u) | 0x18u);
    return c;
}

// ---- The door home ----

Canvas drawHomeDoor()
{
    Canvas c(64, 104);
    c.fillRect(0.0f, 8.0f, 64.0f, 96.0f, kStoneDark);
    c.fillCircle(32.0f, 30.0f, 28.0f, kStoneDark);
    c.fillRect(8.0f, 30.0f, 48.0f, 74.0f, kWood);
    c.fillCircle(32.0f, 30.0f, 24.0f, kWood);
    // The plank lines start at y 14 to stay on the wood: at x 18, 14 pixels off the arch's centre,
    // the arch only begins near y 10.5.
    for (float x : {18.0f, 31.0f, 44.0f})
        c.fillRect(x, 14.0f, 3.0f, 90.0f, kWoodDark);
    c.fillRect(8.0f, 50.0f, 48.0f, 4.0f, kIron);
    c.fillRect(8.0f, 84.0f, 48.0f, 4.0f, kIron);
    c.fillCircle(48.0f, 66.0f, 3.0f, 0xd4a93cffu);
    return c;
}

bool writeHomeDoor(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The bone stands at half the picture's height of 104 and the region is centred on it, so the
    // door's foot rests on the root. The blue box, the well and the pavilion are set up the same
    // way; a new picture height means a new bone height.
    file.addBone("door", "root", 0.0f, 52.0f);
    file.addBone("light", "door", 0.0f, 0.0f);
    // Added before the door so that the glow lies behind it. Its region of 140 by 160 is larger
    // than the door's 64 by 104, which lets the light show round the edges.
    file.addSlot("light", "light", "light", "additive", "ffffff00");
    file.addSlot("door", "door", "door");
    file.addRegion("door", "door", drawHomeDoor(), 0.0f, 0.0f, 64.0f, 104.0f);
    file.addRegion("light", "light", drawGlow(96, kWarm), 0.0f, 0.0f, 140.0f, 160.0f);

    file.color("Wait", "door", {{0.0f, "ffffff00"}});
    file.color("Wait", "light", {{0.0f, "ffffff00"}});
    // Rising out of the light: the door fades in on a warm glow that swells and settles.
    file.color("Light", "door", {{0.0f, "ffffff00"}, {0.6f, "ffffffff"}, {1.6f, "ffffffff"}});
    file.color("Light", "light", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.6f, "ffffff80"}});
    file.scale("Light", "light", {{0.0f, 0.4f}, {0.6f, 1.2f}, {1.6f, 1.0f}});
    // Closing: the glow dies and the door fades out.
    file.color("None", "door", {{0.0f, "ffffffff"}, {1.0f, "ffffff00"}});
    // The glow starts at alpha 80, where Light leaves it, so None can follow Light without a jump.
    // It is gone at 0.6, before the door at 1.0.
    file.color("None", "light", {{0.0f, "ffffff80"}, {0.6f, "ffffff00"}});
    return file.write(folderOf(root, "Act3HomeDoor"));
}

// ---- Hanging corpses ----

/// A limp body in a shirt of the given colour, head bowed, seen hanging from its collar.
Canvas drawCorpse(uint32_t shirt)
{
    Canvas c(40, 96);
    c.fillCircle(20.0f, 12.0f, 10.0f, kSkin);
    c.fillRect(13.0f, 10.0f, 4.0f, 2.0f, 0x202020ffu);
    c.fillRect(23.0f, 10.0f, 4.0f, 2.0f, 0x202020ffu);
    c.fillPolygon({8.0f, 24.0f, 32.0f, 24.0f, 34.0f, 60.0f, 6.0f, 60.0f}, shirt);
    c.fillRect(2.0f, 26.0f, 6.0f, 30.0f, shirt);
    c.fillRect(32.0f, 26.0f, 6.0f, 30.0f, shirt);
    c.fillCircle(5.0f, 58.0f, 3.5f, kSkin);
    c.fillCircle(35.0f, 58.0f, 3.5f, kSkin);
    c.fillRect(10.0f, 60.0f, 8.0f, 32.0f, 0x2e2a26ffu);
    c.fillRect(22.0f, 60.0f, 8.0f, 32.0f, 0x2e2a26ffu);
    c.fillPolygon({10.0f, 92.0f, 16.0f, 96.0f, 18.0f, 92.0f}, 0x1a1a1affu);
    c.fillPolygon({22.0f, 92.0f, 28.0f, 96.0f, 30.0f, 92.0f}, 0x1a1a1affu);
    return c;
}

Canvas drawRope()
{
    Canvas c(6, 96);
    c.fillRect(1.0f, 0.0f, 4.0f, 96.0f, kRope);
    for (int y = 0; y < 96; y += 8)
        c.fillRect(1.0f, static_cast<float>(y), 4.0f, 2.0f, 0x8a7040ffu);
    return c;
}

bool writeCorpse(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("rope", "root", 0.0f, 0.0f);
    // The body hangs 96 units under the rope's pivot, which is the height of the rope picture. As
    // a child of the rope bone it swings along with each rope rotation.
    file.addBone("body", "rope", 0.0f, -96.0f);
    file.addSlot("rope", "rope", "rope");
    file.addSlot("body", "body", "body");
    file.addRegion("rope", "rope", drawRope(), 0.0f, -48.0f, 6.0f, 96.0f);
    // Each shirt becomes a skin, Skin_0 to Skin_4, that fills the same body slot with its own
    // picture. The tracks below name bones, so they serve all five skins. The loop's count has to
    // match this list.
    const uint32_t shirts[] = {0x5a6b4affu, 0x7a3030ffu, 0x34507affu, 0x8a7a50ffu, 0x584070ffu};
    for (int i = 0; i < 5; ++i) {
        const std::string skin = "Skin_" + std::to_string(i);
        file.addSkinRegion(skin, "body", "body", "corpse_" + std::to_string(i), drawCorpse(shirts[i]), 0.0f, -48.0f,
                           40.0f, 96.0f);
    }

    file.rotate("Wait", "rope", {{0.0f, 0.0f}, {1.5f, 3.0f}, {3.0f, 0.0f}});
    file.translate("Wait", "body", {{0.0f, 0.0f, -96.0f}});
    // Pulled down a body's length, swinging on the stretched rope.
    file.rotate("Hang", "rope", {{0.0f, -4.0f}, {1.0f, 4.0f}, {2.0f, -4.0f}});
    file.translate("Hang", "body", {{0.0f, 0.0f, -136.0f}});
    // The body drops past its resting height to -140 and settles at -136, where Hang holds it.
    // MovingBack starts from that same -136, overshoots to -90 and ends on Wait's -96, so the
    // animations join up.
    file.translate("Hanging", "body", {{0.0f, 0.0f, -96.0f}, {0.4f, 0.0f, -140.0f}, {0.6f, 0.0f, -136.0f}});
    file.rotate("Hanging", "rope", {{0.0f, 0.0f}, {0.6f, -4.0f}});
    file.translate("MovingBack", "body", {{0.0f, 0.0f, -136.0f}, {0.5f, 0.0f, -90.0f}, {0.8f, 0.0f, -96.0f}});
    file.rotate("MovingBack", "rope", {{0.0f, 4.0f}, {0.4f, -6.0f}, {0.8f, 0.0f}});
    return file.write(folderOf(root, "Corpse"));
}

// ---- The garland ----

constexpr int kBulbs = 9;

Canvas drawWire()
{
    Canvas c(256, 24);
    // Sixty-four strips of 4 pixels fill the width of 256. fmod restarts the half sine every 32
    // pixels, which gives eight sagging arcs: at x 16 the sag is sin(pi / 2) * 8 = 8, and at x 32
    // it is back to 0.
    for (int i = 0; i < 64; ++i) {
        const float x = i * 4.0f;
        const float sag = std::sin(std::fmod(x, 32.0f) / 32.0f * kPi) * 8.0f;
        c.fillRect(x, 2.0f + sag, 4.0f, 2.0f, 0x2a2a2affu);
    }
    return c;
}

Canvas drawBulb(uint32_t colour)
{
    Canvas c(12, 16);
    c.fillRect(4.0f, 0.0f, 4.0f, 4.0f, kIron);
    c.fillCircle(6.0f, 9.0f, 5.5f, colour);
    c.fillCircle(4.5f, 7.5f, 1.5f, 0xffffffa0u);
    return c;
}

bool writeGarland(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addSlot("wire", "root", "wire");
    file.addRegion("wire", "wire", drawWire(), 0.0f, 0.0f, 256.0f, 24.0f);
    const uint32_t colours[] = {0xff5050ffu, 0xffd040ffu, 0x60d060ffu};
    for (int i = 0; i < kBulbs; ++i) {
        const std::string bone = "bulb" + std::to_string(i);
        const float x = -128.0f + 16.0f + i * 28.0f;
        // The bulbs run from x -112 to 112 and follow one long sag, with y at -6 on both ends and
        // -12 at bulb 4. Dividing by kBulbs - 1 puts the last bulb at the end of the sine, and
        // needs at least two bulbs.
        file.addBone(bone, "root", x, -6.0f - std::sin(i * kPi / (kBulbs - 1)) * 6.0f);
        file.addSlot(bone, bone, "bulb", "normal", "404040ff");
        file.addRegion(bone, "bulb", drawBulb(colours[i % 3]), 0.0f, -6.0f, 12.0f, 16.0f);
    }
    // Each pattern lights the bulbs of its three digits in turn, one digit a beat.
    const struct {
        const char* name;
        int digits[3];
    } patterns[] = {{"OneZeroSix", {1, 0, 6}}, {"ThreeOneFive", {3, 1, 5}}, {"TwoFourZero", {2, 4, 0}}};
    for (const auto& pattern : patterns) {
        // For OneZeroSix, bulb 0 is lit at 0.0, all are dark at 0.6, bulbs 0 to 5 are lit at 1.2,
        // and the key at 1.8 darkens the whole string. Nine bulbs are just enough to show any
        // decimal digit.
        for (int i = 0; i < kBulbs; ++i) {
            std::vector<std::pair<float, std::string>> keys;
            for (int beat = 0; beat < 3; ++beat) {
                // A digit lights as many bulbs; a zero leaves the string dark for its beat.
                const bool lit = i < pattern.digits[beat];
                keys.push_back({beat * 0.6f, lit ? "ffffffff" : "404040ff"});
            }
            keys.push_back({1.8f, "404040ff"});
            file.color(pattern.name, "bulb" + std::to_string(i), keys);
        }
    }
    // The repeated key gives Off a length of one second without changing its look.
    for (int i = 0; i < kBulbs; ++i)
        file.color("Off", "bulb" + std::to_string(i), {{0.0f, "404040ff"}, {1.0f, "404040ff"}});
    return file.write(folderOf(root, "Garland"));
}

// ---- The blue box ----

Canvas drawBlueBox()
{
    Canvas c(56, 112);
    c.fillRect(4.0f, 10.0f, 48.0f, 102.0f, 0x1e3a78ffu);
    c.fillRect(0.0f, 106.0f, 56.0f, 6.0f, 0x16305effu);
    c.fillRect(2.0f, 12.0f, 52.0f, 8.0f, 0x16305effu);
    c.fillRect(8.0f, 14.0f, 40.0f, 4.0f, 0x101828ffu);
    c.fillRect(24.0f, 0.0f, 8.0f, 10.0f, 0xd8e8ffffu);
    for (float x : {10.0f, 31.0f})
        for (float y : {26.0f, 52.0f, 78.0f}) {
            c.fillRect(x, y, 15.0f, 20.0f, 0x24448cffu);
        }
    c.fillRect(10.0f, 26.0f, 15.0f, 10.0f, 0xe8f0ffffu);
    c.fillRect(31.0f, 26.0f, 15.0f, 10.0f, 0xe8f0ffffu);
    c.fillRect(27.0f, 24.0f, 2.0f, 84.0f, 0x16305effu);
    return c;
}

bool writeTardis(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 56.0f);
    // Bone y runs up while picture y runs down: 52 above the box's centre is y 56 - 52 = 4 in the
    // picture, on the lamp painted from y 0 to 10.
    file.addBone("lamp", "box", 0.0f, 52.0f);
    file.addSlot("box", "box", "box");
    file.addSlot("lamp", "lamp", "lamp", "additive", "ffffff00");
    file.addRegion("box", "box", drawBlueBox(), 0.0f, 0.0f, 56.0f, 112.0f);
    file.addRegion("lamp", "lamp", drawGlow(48, 0xc0d8ffffu), 0.0f, 0.0f, 48.0f, 48.0f);

    file.color("Gone", "box", {{0.0f, "ffffff00"}});
    file.color("Gone", "lamp", {{0.0f, "ffffff00"}});
    // Standing there, its lamp slowly blinking.
    file.color("Wait", "box", {{0.0f, "ffffffff"}});
    file.color("Wait", "lamp", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.0f, "ffffff00"}});
    // Flickering out of the world.
    file.color("Disappear", "box",
               {{0.0f, "ffffffff"}, {0.3f, "ffffff40"}, {0.5f, "ffffffc0"}, {0.8f, "ffffff20"}, {1.2f, "ffffff00"}});
    file.color("Disappear", "lamp", {{0.0f, "ffffffff"}, {1.2f, "ffffff00"}});
    return file.write(folderOf(root, "Tardis"));
}

// ---- The well ----

Canvas drawWell()
{
    Canvas c(112, 144);
    // Roof on two posts over a round stone wall.
    c.fillPolygon({0.0f, 30.0f, 56.0f, 0.0f, 112.0f, 30.0f}, 0x8a3a2affu);
    c.fillRect(14.0f, 28.0f, 8.0f, 76.0f, kWood);
    c.fillRect(90.0f, 28.0f, 8.0f, 76.0f, kWood);
    c.fillRect(14.0f, 50.0f, 84.0f, 5.0f, kWoodDark);
    c.fillRect(6.0f, 96.0f, 100.0f, 48.0f, kStone);
    // The rows at y 104 and 136 leave a remainder of 8 and start at x 6. The row at 120 leaves 24
    // and starts at x 18, half a block of 24 further on, so the joints are staggered from row to
    // row.
    for (float y : {104.0f, 120.0f, 136.0f})
        for (float x = (static_cast<int>(y) % 32 == 8 ? 6.0f : 18.0f); x < 104.0f; x += 24.0f)
            c.fillRect(x, y, 2.0f, 10.0f, kStoneDark);
    c.fillRect(6.0f, 92.0f, 100.0f, 8.0f, kStoneDark);
    return c;
}

Canvas drawBucket()
{
    Canvas c(28, 28);
    c.fillRing(14.0f, 10.0f, 9.0f, 11.0f, kIron, 180.0f, 180.0f);
    c.fillPolygon({2.0f, 10.0f, 26.0f, 10.0f, 22.0f, 28.0f, 6.0f, 28.0f}, kWood);
    c.fillRect(3.0f, 14.0f, 22.0f, 2.0f, kIron);
    c.fillRect(5.0f, 23.0f, 18.0f, 2.0f, kIron);
    return c;
}

Canvas drawCrank()
{
    Canvas c(32, 32);
    c.fillCircle(16.0f, 16.0f, 7.0f, kWoodDark);
    c.fillRect(14.0f, 0.0f, 4.0f, 16.0f, kIron);
    c.fillRect(14.0f, 0.0f, 12.0f, 4.0f, kIron);
    return c;
}

bool writeWell(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("well", "root", 0.0f, 72.0f);
    // This lands on the picture point (56 + 48, 72 - 19) = (104, 53), just past the right end of
    // the cross bar, which spans y 50 to 55. The crank picture has its hub at its centre, so it
    // turns about the hub.
    file.addBone("crank", "well", 48.0f, 19.0f);
    file.addBone("bucket", "root", 0.0f, 40.0f);
    file.addSlot("well", "well", "well");
    file.addSlot("bucket", "bucket", "bucket");
    file.addSlot("crank", "crank", "crank");
    file.addRegion("well", "well", drawWell(), 0.0f, 0.0f, 112.0f, 144.0f);
    file.addRegion("bucket", "bucket", drawBucket(), 0.0f, 0.0f, 28.0f, 28.0f);
    file.addRegion("crank", "crank", drawCrank(), 0.0f, 0.0f, 32.0f, 32.0f);

    file.color("Ready", "bucket", {{0.0f, "ffffffff"}});
    file.translate("Ready", "bucket", {{0.0f, 0.0f, 40.0f}});
    // Winding: the crank turns and the bucket climbs out and swings to the side.
    file.rotate("Work", "crank", {{0.0f, 0.0f}, {0.5f, -180.0f}, {1.0f, -360.0f}, {1.5f, -540.0f}});
    file.translate("Work", "bucket", {{0.0f, 0.0f, 40.0f}, {1.0f, 0.0f, 80.0f}, {1.5f, 40.0f, 20.0f}});
    file.color("Work", "bucket", {{0.0f, "ffffffff"}, {1.3f, "ffffffff"}, {1.5f, "ffffff00"}});
    file.color("Empty", "bucket", {{0.0f, "ffffff00"}});
    // The place and the alpha equal Work's last keys, so Empty carries on from there. Ready
    // matches Work's first keys in the same way.
    file.translate("Empty", "bucket", {{0.0f, 40.0f, 20.0f}});
    return file.write(folderOf(root, "Well"));
}

// ---- The womb ----

Canvas drawWomb()
{
    Canvas c(128, 112);
    c.fillCircle(64.0f, 56.0f, 52.0f, kFleshDark);
    c.fillCircle(64.0f, 54.0f, 46.0f, kFlesh);
    for (int vein = 0; vein < 6; ++vein) {
        const float a = vein * kPi / 3.0f + 0.4f;
        for (int step = 0; step < 10; ++step) {
            // The dots of a vein run from 10 to 41.5 pixels off the centre, and turning 0.06
            // radians a step makes it curve. The outermost dot reaches 41.5 + 1.6 = 43.1, still
            // inside the flesh disc's radius of 46.
            const float d = 10.0f + step * 3.5f;
            c.fillCircle(64.0f + std::cos(a + step * 0.06f) * d, 54.0f + std::sin(a + step * 0.06f) * d, 1.6f,
                         kFleshDark);
        }
    }
    c.fillCircle(50.0f, 40.0f, 8.0f, 0xd06a74a0u);
    return c;
}

Canvas drawDrop()
{
    Canvas c(12, 18);
    c.fillCircle(6.0f, 12.0f, 5.5f, 0x8a0a14ffu);
    c.fillPolygon({2.0f, 10.0f, 6.0f, 0.0f, 10.0f, 10.0f}, 0x8a0a14ffu);
    return c;
}

bool writeWomb(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("womb", "root", 0.0f, 60.0f);
    file.addBone("gut", "womb", 0.0f, -48.0f);
    file.addBone("drop", "womb", 10.0f, -50.0f);
    file.addSlot("womb", "womb", "womb");
    file.addSlot("drop", "drop", "drop", "normal", "ffffff00");
    file.addRegion("womb", "womb", drawWomb(), 0.0f, 0.0f, 128.0f, 112.0f);
    file.addRegion("drop", "drop", drawDrop(), 0.0f, 0.0f, 12.0f, 18.0f);
    file.addEvent("drop");
    file.addEvent("birth");

    file.scale("Wait", "womb", {{0.0f, 1.0f}, {1.0f, 1.04f}, {2.0f, 1.0f}});
    file.color("Wait", "drop", {{0.0f, "ffffff00"}});
    // Contractions, a drop of blood falls, then the push that gives birth.
    file.scale("GiveBirth", "womb", {{0.0f, 1.0f}, {0.4f, 0.9f}, {0.8f, 1.1f}, {1.2f, 0.85f}, {1.8f, 1.0f}});
    file.color("GiveBirth", "drop", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.0f, "ffffff00"}});
    file.translate("GiveBirth", "drop", {{0.0f, 10.0f, -50.0f}, {0.5f, 10.0f, -52.0f}, {1.0f, 10.0f, -90.0f}});
    // The drop event fires as the drop reaches full opacity, and birth fires on the tightest
    // squeeze, scale 0.85 at 1.2. Retiming those tracks means moving the events too.
    file.event("GiveBirth", "drop", 0.5f);
    file.event("GiveBirth", "birth", 1.2f);
    return file.write(folderOf(root, "Womb"));
}

// ---- The pavilion ----

Canvas drawPavilion()
{
    Canvas c(176, 160);
    c.fillPolygon({0.0f, 48.0f, 88.0f, 0.0f, 176.0f, 48.0f, 160.0f, 56.0f, 16.0f, 56.0f}, 0x4a6a50ffu);
    c.fillRect(84.0f, 0.0f, 8.0f, 10.0f, kIron);
    for (float x : {20.0f, 84.0f, 148.0f})
        c.fillRect(x, 54.0f, 8.0f, 96.0f, 0xe6e0d2ffu);
    c.fillRect(8.0f, 146.0f, 160.0f, 14.0f, kStone);
    c.fillRect(20.0f, 110.0f, 136.0f, 4.0f, 0xe6e0d2ffu);
    // The battery place on the middle post.
    c.fillRect(78.0f, 118.0f, 20.0f, 22.0f, kIron);
    c.fillRect(82.0f, 122.0f, 12.0f, 14.0f, 0x202428ffu);
    return c;
}

Canvas drawLamp(uint32_t glass)
{
    Canvas c(16, 24);
    c.fillRect(6.0f, 0.0f, 4.0f, 4.0f, kIron);
    c.fillPolygon({2.0f, 4.0f, 14.0f, 4.0f, 12.0f, 22.0f, 4.0f, 22.0f}, glass);
    c.fillRect(2.0f, 20.0f, 12.0f, 4.0f, kIron);
    return c;
}

bool writePavilion(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("pavilion", "root", 0.0f, 80.0f);
    file.addSlot("pavilion", "pavilion", "pavilion");
    file.addRegion("pavilion", "pavilion", drawPavilion(), 0.0f, 0.0f, 176.0f, 160.0f);
    for (int i = 0; i < 3; ++i) {
        const std::string lamp = "lamp" + std::to_string(i);
        const std::string glow = "glow" + std::to_string(i);
        const float x = -48.0f + i * 48.0f;
        // Height 14 is y 80 - 14 = 66 in the pavilion picture, so the 24 pixel lamp spans y 54 to
        // 78 and its top meets the roof, whose lower edge is at 56.
        file.addBone(lamp, "pavilion", x, 14.0f);
        file.addSlot(glow, lamp, "glow", "additive", "ffffff00");
        file.addSlot(lamp, lamp, "lamp");
        file.addRegion(lamp, "lamp", drawLamp(0xfff0b0ffu), 0.0f, 0.0f, 16.0f, 24.0f);
        file.addRegion(glow, "glow", drawGlow(64, kWarm), 0.0f, 0.0f, 72.0f, 72.0f);
        file.color("On", lamp, {{0.0f, "ffffffff"}});
        // The glows peak at 0.6, 0.8 and 1.0, so the lamps do not swell together. Each starts and
        // ends at alpha c0 and can repeat without a jump.
        file.color("On", glow, {{0.0f, "ffffffc0"}, {0.6f + i * 0.2f, "ffffffff"}, {1.6f, "ffffffc0"}});
        file.color("Off", lamp, {{0.0f, "707070ff"}});
        file.color("Off", glow, {{0.0f, "ffffff00"}});
    }
    return file.write(folderOf(root, "Pavilion"));
}

// The && chain stops at the first prop that fails, leaving the later ones unwritten, and reports
// the failure to the caller.
bool writeStoryProps(const std::string& root)
{
    return writeHomeDoor(root) && writeCorpse(root) && writeGarland(root) &&
           writeTardis(root) && writeWell(root) && writeWomb(root) && writePavilion(root);
}

// ---- Pictures ----

Canvas drawStatue()
{
    Canvas c(72, 160);
    // A robed figure with folded hands on a plinth.
    c.fillCircle(36.0f, 20.0f, 14.0f, 0xcfc8baffu);
    c.fillPolygon({18.0f, 36.0f, 54.0f, 36.0f, 64.0f, 136.0f, 8.0f, 136.0f}, 0xbdb6a8ffu);
    c.fillPolygon({26.0f, 40.0f, 46.0f, 40.0f, 40.0f, 130.0f, 32.0f, 130.0f}, 0xa8a194ffu);
    c.fillCircle(36.0f, 70.0f, 7.0f, 0xcfc8baffu);
    c.fillRect(0.0f, 136.0f, 72.0f, 24.0f, kStoneDark);
    c.fillRect(4.0f, 140.0f, 64.0f, 3.0f, kStone);
    return c;
}

Canvas drawHolder()
{
    Canvas c(48, 48);
    c.fillRect(0.0f, 0.0f, 48.0f, 48.0f, kStoneDark);
    c.fillRect(4.0f, 4.0f, 40.0f, 18.0f, kStone);
    c.fillRect(4.0f, 26.0f, 40.0f, 18.0f, kStone);
    return c;
}

Canvas drawCurtain()
{
    Canvas c(256, 192);
    c.fillRect(0.0f, 0.0f, 256.0f, 20.0f, 0x5e1822ffu);
    // Sixteen folds of 16 pixels fill the width. As their number is even, the two edges have
    // different shades, and curtains set side by side keep alternating.
    for (int fold = 0; fold < 16; ++fold) {
        const float x = fold * 16.0f;
        c.fillRect(x, 16.0f, 16.0f, 176.0f, fold % 2 ? 0x8e2a36ffu : 0x7a2230ffu);
        c.fillRect(x + 6.0f, 16.0f, 3.0f, 176.0f, 0xa8404cffu);
    }
    for (int tassel = 0; tassel < 8; ++tassel)
        c.fillCircle(16.0f + tassel * 32.0f, 20.0f, 4.0f, 0xd4a93cffu);
    return c;
}

Canvas drawTreeLight()
{
    Canvas c(128, 192);
    // The glow goes down first so that the trunk, the branches and the leaves are painted over it.
    // It covers the top 128 of the 192 rows.
    c.paste(drawGlow(128, 0xfff4c0ffu), 0, 0);
    c.fillPolygon({56.0f, 192.0f, 72.0f, 192.0f, 68.0f, 90.0f, 60.0f, 90.0f}, kWoodDark);
    c.fillPolygon({60.0f, 110.0f, 30.0f, 70.0f, 34.0f, 66.0f, 64.0f, 100.0f}, kWoodDark);
    c.fillPolygon({66.0f, 100.0f, 96.0f, 60.0f, 100.0f, 64.0f, 68.0f, 112.0f}, kWoodDark);
    for (int leaf = 0; leaf < 7; ++leaf)
        c.fillCircle(28.0f + leaf * 12.0f, 62.0f - (leaf % 3) * 10.0f, 14.0f, 0xe8e0a0d0u);
    return c;
}

bool writeStoryPictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/";
    std::error_code error;
    // Passing an error_code keeps a failure here from throwing. The result returned comes from the
    // writePng calls alone, and the first one that fails ends the chain.
    std::filesystem::create_directories(folder, error);
    return drawStatue().writePng(folder + "other_statue.png") &&
           drawHolder().writePng(folder + "other_statue_holder.png") &&
           drawCurtain().writePng(folder + "arena_curtain.png") && drawTreeLight().writePng(folder + "tree_light.png");
}

// These objects are built during static initialisation and pass on a label and a function pointer.
// The write functions sit in an unnamed namespace, so other source files cannot call them by name
// and reach them through this registration.
SkeletonGeneratorRegistration storyProps("story props", &writeStoryProps);
SkeletonGeneratorRegistration storyPictures("story pictures", &writeStoryPictures);

} // namespace
