// The rising spike, the electric shocker and the bony lift of the chapter-2 churches.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Builds three animated hazards, each by one writer that fills a local SkeletonFile with bones,
// slots, regions and timed keys and returns the result of its write(). The draw functions supply
// the pictures, with y growing downward, while bone heights grow upward. Motion, slot colours and
// events are separate tracks of one animation, tied together only by equal key times, so a time
// changed in one track has to be changed in the others. The registration objects at the end make
// the writers known to the generator.
constexpr uint32_t kSteel = 0xb8c0c8ffu;
constexpr uint32_t kSteelDark = 0x5e6670ffu;
constexpr uint32_t kEarth = 0x4a3b2cffu;
constexpr uint32_t kCasing = 0x3d4550ffu;
constexpr uint32_t kCoil = 0xc87533ffu;
constexpr uint32_t kSpark = 0xbfe8ffffu;
constexpr uint32_t kBone = 0xe6dcc0ffu;
constexpr uint32_t kBoneShade = 0xa89c80ffu;
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawBlade()
{
    Canvas c(24, 96);
    // A tall stake: a sharp tip over a ridged shaft.
    c.fillPolygon({12.0f, 0.0f, 22.0f, 30.0f, 18.0f, 96.0f, 6.0f, 96.0f, 2.0f, 30.0f}, kSteel);
    c.fillPolygon({12.0f, 0.0f, 12.0f, 96.0f, 6.0f, 96.0f, 2.0f, 30.0f}, kSteelDark);
    // The ridges keep a width of 16 while the shaft narrows toward 12 at its foot, so the lower
    // ones stand out past its edges.
    for (float y = 40.0f; y < 96.0f; y += 14.0f)
        c.fillRect(4.0f, y, 16.0f, 2.0f, kSteelDark);
    return c;
}

Canvas drawGroundSlot()
{
    Canvas c(40, 12);
    c.fillRect(0.0f, 0.0f, 40.0f, 12.0f, kEarth);
    c.fillRect(8.0f, 2.0f, 24.0f, 4.0f, 0x1a1410ffu);
    return c;
}

/// The blade stands at the bone's height; "MoveUp" is frozen on a playhead by the game.
bool writeSpike(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("spike", "root", 0.0f, 0.0f, 90.0f);
    file.addSlot("blade", "spike", "blade");
    // Added after the blade and so drawn over it, which makes the stake seem to come out of the
    // ground.
    file.addSlot("ground", "root", "ground");
    file.addRegion("blade", "blade", drawBlade(), 48.0f, 0.0f, 96.0f, 24.0f);
    file.addRegion("ground", "ground", drawGroundSlot(), 0.0f, 0.0f, 40.0f, 12.0f);
    // The offset is in the root's axes, so the blade moves straight up although its own bone is
    // turned by 90 degrees. It starts a full 96 points down and reaches its setup place at 1.0; a
    // playhead at 0.25 shows it at -72.
    file.translate("MoveUp", "spike", {{0.0f, 0.0f, -96.0f}, {1.0f, 0.0f, 0.0f}});
    return file.write(root + "/world/animations/Spike");
}

Canvas drawShockerBox()
{
    Canvas c(64, 48);
    c.fillRect(0.0f, 8.0f, 64.0f, 40.0f, kCasing);
    c.fillRect(4.0f, 12.0f, 56.0f, 4.0f, kSteelDark);
    // Five coils, from x 10 to 58. They reach down to y 10 while the casing starts at y 8, so no
    // gap opens between them.
    for (float x = 10.0f; x < 60.0f; x += 12.0f)
        c.fillRect(x, 0.0f, 4.0f, 10.0f, kCoil);
    c.fillCircle(32.0f, 30.0f, 8.0f, 0xe0c020ffu);
    c.fillPolygon({30.0f, 24.0f, 36.0f, 24.0f, 32.0f, 30.0f, 35.0f, 30.0f, 28.0f, 38.0f, 30.0f, 31.0f, 27.0f, 31.0f},
                  kCasing);
    return c;
}

Canvas drawArc()
{
    Canvas c(72, 40);
    const float xs[] = {0.0f, 12.0f, 20.0f, 34.0f, 42.0f, 56.0f, 72.0f};
    const float ys[] = {20.0f, 6.0f, 30.0f, 4.0f, 34.0f, 10.0f, 22.0f};
    // Seven points make six pieces. Each is 4 pixels tall and shares its upright edge with the
    // next, so the bolt has no breaks at its corners. The bound must match the length of both
    // arrays.
    for (int i = 0; i + 1 < 7; ++i)
        c.fillPolygon({xs[i], ys[i] - 2.0f, xs[i + 1], ys[i + 1] - 2.0f, xs[i + 1], ys[i + 1] + 2.0f, xs[i], ys[i] + 2.0f},
                      kSpark);
    return c;
}

/// "On" charges, sparks, discharges and settles; the events mark the live window.
bool writeShocker(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // At height 56 the 40-point arc spans 36 to 76, overlapping the coil tops, which end at 48.
    file.addBone("arc", "root", 0.0f, 56.0f);
    file.addSlot("box", "root", "box");
    file.addSlot("arc", "arc", "arc", "additive", kHidden);
    file.addRegion("box", "box", drawShockerBox(), 0.0f, 24.0f, 64.0f, 48.0f);
    file.addRegion("arc", "arc", drawArc(), 0.0f, 0.0f, 72.0f, 40.0f);
    file.addEvent("sparcles");
    file.addEvent("damage_start");
    file.addEvent("damage_stop");
    file.color("Off", "arc", {{0.0f, kHidden}});
    file.scale("On", "root", {{0.0f, 1.0f}, {0.3f, 1.05f}, {0.5f, 1.0f}, {1.2f, 1.0f}});
    // A faint flash peaks at 0.35 with alpha 60 in hex, about 38 percent, and is gone by 0.4. The
    // main arc is at full strength from 0.5, flickers at 0.7 and is out at 1.0.
    file.color("On", "arc", {{0.0f, kHidden}, {0.35f, "ffffff60"}, {0.4f, kHidden}, {0.5f, kShown},
                             {0.7f, "ffffffa0"}, {0.9f, kShown}, {1.0f, kHidden}, {1.2f, kHidden}});
    // The event times repeat those of the arc's keys: the flash at 0.35, full strength at 0.5 and
    // darkness at 1.0. Move them together, or damage and picture drift apart.
    file.event("On", "sparcles", 0.35f);
    file.event("On", "damage_start", 0.5f);
    file.event("On", "damage_stop", 1.0f);
    return file.write(root + "/world/animations/Shocker");
}

Canvas drawRib()
{
    Canvas c(24, 120);
    c.fillPolygon({8.0f, 120.0f, 16.0f, 120.0f, 20.0f, 40.0f, 12.0f, 0.0f, 4.0f, 40.0f}, kBone);
    c.fillRect(10.0f, 20.0f, 4.0f, 90.0f, kBoneShade);
    return c;
}

Canvas drawSpineFloor()
{
    Canvas c(160, 32);
    for (float x = 0.0f; x < 160.0f; x += 20.0f) {
        c.fillCircle(x + 10.0f, 16.0f, 10.0f, kBone);
        c.fillCircle(x + 10.0f, 16.0f, 4.0f, kBoneShade);
    }
    return c;
}

/// A floor of vertebrae with ribs that close over the player and sink.
bool writeSpineLift(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("floor", "root", 0.0f, 0.0f);
    // The ribs hang on the floor bone, so they rise and sink with it and need only rotation keys
    // of their own.
    file.addBone("ribLeft", "floor", -70.0f, 10.0f);
    file.addBone("ribRight", "floor", 70.0f, 10.0f);
    file.addSlot("floor", "floor", "floor");
    file.addSlot("ribLeft", "ribLeft", "rib");
    file.addSlot("ribRight", "ribRight", "rib");
    file.addRegion("floor", "floor", drawSpineFloor(), 0.0f, 0.0f, 160.0f, 32.0f);
    // The picture is 120 tall and centred 60 above its bone, which puts the pivot at the rib's
    // foot.
    file.addRegion("ribLeft", "rib", drawRib(), 0.0f, 60.0f, 24.0f, 120.0f);
    file.addRegion("ribRight", "rib", drawRib(), 0.0f, 60.0f, 24.0f, 120.0f);
    file.addEvent("grab");
    file.addEvent("start_move_down");
    file.addEvent("start_close");
    // The same depth as the first key of "Active", so the floor does not jump when that animation
    // takes over.
    file.translate("Down", "floor", {{0.0f, 0.0f, -140.0f}});
    file.translate("Active", "floor",
                   {{0.0f, 0.0f, -140.0f}, {0.5f, 0.0f, 0.0f}, {1.6f, 0.0f, 0.0f}, {2.6f, 0.0f, -200.0f}});
    // The ribs lean outward by 40 degrees until 0.8 and inward by 25 from 1.2. A tip then lies
    // about 51 points in from its foot (120 times the sine of 25), at x -19 and 19, so the cage
    // stays open by some 39 points.
    file.rotate("Active", "ribLeft", {{0.0f, 40.0f}, {0.8f, 40.0f}, {1.2f, -25.0f}, {2.6f, -25.0f}});
    file.rotate("Active", "ribRight", {{0.0f, -40.0f}, {0.8f, -40.0f}, {1.2f, 25.0f}, {2.6f, 25.0f}});
    // Each event falls on a change in the tracks above: the ribs begin to close at 0.8, are shut
    // at 1.2, and the floor starts to sink at 1.6.
    file.event("Active", "start_close", 0.8f);
    file.event("Active", "grab", 1.2f);
    file.event("Active", "start_move_down", 1.6f);
    return file.write(root + "/world/animations/SpineLift");
}

SkeletonGeneratorRegistration spike("spike", &writeSpike);
SkeletonGeneratorRegistration shocker("shocker", &writeShocker);
SkeletonGeneratorRegistration spineLift("spine lift", &writeSpineLift);

} // namespace
