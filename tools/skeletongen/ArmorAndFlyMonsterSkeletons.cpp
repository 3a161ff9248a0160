// The armoured brute (a hulking plated figure with two heavy arms, the bones its hit bodies
// follow) and the winged flier (a bat-winged body with two tentacles), with every animation and
// event their code asks for.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws the parts of two creatures as small pictures in code, then builds a skeleton for each:
// bones, slots that carry the pictures, event names and timed animations, written out under the
// creatures folder. The two writers keep no shared state and report failure through their bool
// result; the registrations at the end hand them over by name. Event times are matched by hand to
// key times in the same animation, so retiming a movement means retiming its events too. Colours
// are packed as red, green, blue, alpha, so the c0 ending the glow makes it partly see-through.
constexpr uint32_t kPlate = 0x4a4e58ffu;
constexpr uint32_t kPlateLight = 0x7a8090ffu;
constexpr uint32_t kGlow = 0x80c0ffc0u;
constexpr uint32_t kHide = 0x3a2a36ffu;
constexpr uint32_t kWingSkin = 0x5a3a50d0u;
constexpr uint32_t kTentacle = 0x6a4060ffu;
constexpr uint32_t kEye = 0xe0d040ffu;

Canvas drawTorso()
{
    Canvas c(70, 90);
    c.fillPolygon({10.0f, 0.0f, 60.0f, 0.0f, 70.0f, 50.0f, 55.0f, 90.0f, 15.0f, 90.0f, 0.0f, 50.0f}, kPlate);
    c.fillPolygon({16.0f, 6.0f, 54.0f, 6.0f, 60.0f, 44.0f, 10.0f, 44.0f}, kPlateLight);
    c.fillCircle(35.0f, 20.0f, 5.0f, kGlow);
    return c;
}

// The shoulder end is at the top and the fist at the bottom: a disc centred at 50 with radius 10
// ends exactly on the picture's edge at 60. The skeleton turns this picture to lie along a bone,
// so a new height needs a new offset and size there as well.
Canvas drawArm()
{
    Canvas c(20, 60);
    c.fillRect(4.0f, 0.0f, 12.0f, 46.0f, kPlate);
    c.fillCircle(10.0f, 50.0f, 10.0f, kPlateLight);
    return c;
}

bool writeArmorMonster(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 60.0f);
    // The hit bodies follow "arm6" (the front arm's fist) and "arm3" (the back arm's fist).
    file.addBone("arm4", "body", -26.0f, 70.0f, -100.0f, 40.0f);
    // The links are 40 and 20 long, which puts arm6 60 units from the shoulder, at the far end of
    // the arm picture.
    file.addBone("arm5", "arm4", 40.0f, 0.0f, 0.0f, 20.0f);
    file.addBone("arm6", "arm5", 20.0f, 0.0f);
    file.addBone("arm1", "body", 26.0f, 70.0f, -80.0f, 40.0f);
    file.addBone("arm2", "arm1", 40.0f, 0.0f, 0.0f, 20.0f);
    file.addBone("arm3", "arm2", 20.0f, 0.0f);
    // Slots go in from back to front: the back arm, the torso over it, then the front arm.
    file.addSlot("arm1", "arm1", "arm");
    // Turned by 90 and centred 30 along the bone, the 60-tall picture covers the bone's length
    // from 0 to 60, fist outward.
    file.addRegion("arm1", "arm", drawArm(), 30.0f, 0.0f, 20.0f, 60.0f, 90.0f);
    file.addSlot("body", "body", "torso");
    file.addRegion("body", "torso", drawTorso(), 0.0f, 40.0f, 70.0f, 90.0f);
    file.addSlot("arm4", "arm4", "arm");
    file.addRegion("arm4", "arm", drawArm(), 30.0f, 0.0f, 20.0f, 60.0f, 90.0f);
    for (const char* event : {"damage_arm1_start", "damage_arm1_stop", "damage_arm2_start", "damage_arm2_stop",
                              "hit_ground"})
        file.addEvent(event);
    file.translate("Wait", "body", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f}, {2.0f, 0.0f, 0.0f}});
    file.rotate("Walk", "body", {{0.0f, -4.0f}, {0.5f, 4.0f}, {1.0f, -4.0f}});
    file.rotate("Walk", "arm4", {{0.0f, 15.0f}, {0.5f, -15.0f}, {1.0f, 15.0f}});
    file.rotate("Walk", "arm1", {{0.0f, -15.0f}, {0.5f, 15.0f}, {1.0f, -15.0f}});
    // Three swings: a smash, a scratch along the ground, a heavy two-armed smash.
    file.rotate("Attack", "arm4", {{0.0f, 0.0f}, {0.3f, 150.0f}, {0.5f, -20.0f}, {0.9f, -60.0f},
                                   {1.3f, 150.0f}, {1.5f, -20.0f}, {1.8f, 0.0f}});
    file.rotate("Attack", "arm1", {{0.0f, 0.0f}, {0.9f, 0.0f}, {1.3f, 150.0f}, {1.5f, -20.0f}, {1.8f, 0.0f}});
    // The event names do not follow the bone names. The damage_arm1 windows go with the front arm,
    // bone arm4, which moves in all three swings; damage_arm2 goes with bone arm1, which joins in
    // for the last. The first window opens at 0.35, just after the arm peaks at 0.3, and the
    // ground is hit at 0.5, when the arm reaches -20.
    file.event("Attack", "damage_arm1_start", 0.35f);
    file.event("Attack", "hit_ground", 0.5f);
    file.event("Attack", "damage_arm1_stop", 0.6f);
    // The scratch sweeps from -20 at 0.5 to -60 at 0.9. It has a damage window but no hit_ground,
    // and the previous window has closed by then, so starts and stops stay paired.
    file.event("Attack", "damage_arm1_start", 0.7f);
    file.event("Attack", "damage_arm1_stop", 0.95f);
    file.event("Attack", "damage_arm1_start", 1.3f);
    file.event("Attack", "damage_arm2_start", 1.3f);
    file.event("Attack", "hit_ground", 1.5f);
    file.event("Attack", "damage_arm1_stop", 1.6f);
    file.event("Attack", "damage_arm2_stop", 1.6f);
    file.color("DamageBlock", "body", {{0.0f, "ffffffff"}, {0.1f, "a0d0ffff"}, {0.4f, "ffffffff"}});
    // The lean of 15 degrees joins these clips: StanIn ends on it, Stan starts and ends on it, and
    // StanOut and DamageTake start from it. Change it in one and the body jumps between them.
    file.rotate("StanIn", "body", {{0.0f, 0.0f}, {0.5f, 15.0f}});
    file.rotate("Stan", "body", {{0.0f, 15.0f}, {0.6f, 18.0f}, {1.2f, 15.0f}});
    file.rotate("StanOut", "body", {{0.0f, 15.0f}, {0.5f, 0.0f}});
    file.color("DamageTake", "body", {{0.0f, "ffffffff"}, {0.1f, "ff8080ff"}, {0.4f, "ffffffff"}});
    file.rotate("DamageTake", "body", {{0.0f, 15.0f}, {0.1f, 25.0f}, {0.4f, 15.0f}});
    file.rotate("Die", "body", {{0.0f, 0.0f}, {0.8f, 80.0f}});
    file.translate("Die", "body", {{0.0f, 0.0f, 0.0f}, {0.8f, 0.0f, -40.0f}});
    // Holds the final pose of Die, 80 degrees and 40 down, with two equal keys; the numbers must
    // match or the corpse twitches when the clips change.
    file.rotate("Dead", "body", {{0.0f, 80.0f}, {1.0f, 80.0f}});
    file.translate("Dead", "body", {{0.0f, 0.0f, -40.0f}, {1.0f, 0.0f, -40.0f}});
    return file.write(root + "/world/animations/creatures/ArmorMonster");
}

Canvas drawFlierBody()
{
    Canvas c(50, 40);
    c.fillCircle(25.0f, 20.0f, 19.0f, kHide);
    c.fillCircle(15.0f, 15.0f, 3.0f, kEye);
    c.fillCircle(24.0f, 14.0f, 3.0f, kEye);
    return c;
}

// The wing sweeps from its root at the lower left towards +x, which is backwards, as the flier
// faces -x.
Canvas drawFlierWing()
{
    Canvas c(60, 30);
    c.fillPolygon({0.0f, 28.0f, 20.0f, 0.0f, 60.0f, 6.0f, 44.0f, 16.0f, 30.0f, 30.0f}, kWingSkin);
    return c;
}

// Thick at the left and two units thin at the right, so the turn of -90 in the skeleton puts the
// thick end at the body and the thin one at the tip.
Canvas drawTentacle()
{
    Canvas c(50, 10);
    c.fillPolygon({0.0f, 0.0f, 50.0f, 4.0f, 50.0f, 6.0f, 0.0f, 10.0f}, kTentacle);
    return c;
}

bool writeFlyMonster(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 50.0f);
    file.addBone("wing", "body", 0.0f, 10.0f);
    // The tentacles hang straight down from unturned bones, their pictures turned instead: the tips
    // (the bones the hit bodies follow) are then the lowest drawn points, which the scenes stand on
    // the ground. Turned bones left the tips far below the drawing, under the ground.
    file.addBone("tentacle1", "body", -10.0f, -15.0f);
    file.addBone("damage_bone1", "tentacle1", 0.0f, -50.0f);
    file.addBone("tentacle2", "body", 10.0f, -15.0f);
    file.addBone("damage_bone2", "tentacle2", 0.0f, -50.0f);
    file.addSlot("wing", "wing", "wing");
    file.addRegion("wing", "wing", drawFlierWing(), 10.0f, 14.0f, 60.0f, 30.0f);
    file.addSlot("tentacle1", "tentacle1", "tentacle");
    // Centred 25 below the bone and turned by -90, the 50-long picture ends at -50, exactly where
    // damage_bone1 sits.
    file.addRegion("tentacle1", "tentacle", drawTentacle(), 0.0f, -25.0f, 50.0f, 10.0f, -90.0f);
    file.addSlot("tentacle2", "tentacle2", "tentacle");
    file.addRegion("tentacle2", "tentacle", drawTentacle(), 0.0f, -25.0f, 50.0f, 10.0f, -90.0f);
    file.addSlot("body", "body", "body");
    file.addRegion("body", "body", drawFlierBody(), 0.0f, 0.0f, 50.0f, 40.0f);
    for (const char* event : {"damage_tentacle1_start", "damage_tentacle1_stop", "damage_tentacle2_start",
                              "damage_tentacle2_stop", "air_start", "air_stop"})
        file.addEvent(event);
    file.rotate("Sit", "wing", {{0.0f, -40.0f}, {2.0f, -40.0f}});
    file.translate("Sit", "body", {{0.0f, 0.0f, -20.0f}, {2.0f, 0.0f, -20.0f}});
    // Squatting, it folds its tentacles to the sides.
    file.rotate("Sit", "tentacle1", {{0.0f, -80.0f}, {2.0f, -80.0f}});
    // The opposite sign sends this tip the other way: a tip at (0, -50) turned by 80 lands near
    // (49, -9), while -80 on the first tentacle gives (-49, -9).
    file.rotate("Sit", "tentacle2", {{0.0f, 80.0f}, {2.0f, 80.0f}});
    // One beat goes from 30 to -30 and back, and the equal ends let it repeat without a jump. With
    // a period of 0.5 the wing is lowest at 0.25.
    auto flap = [&file](const char* name, float period) {
        file.rotate(name, "wing", {{0.0f, 30.0f}, {period * 0.5f, -30.0f}, {period, 30.0f}});
    };
    flap("Wait", 0.5f);
    flap("Walk", 0.35f);
    flap("Attack", 0.3f);
    // Both tentacles lash forward (the flier faces -x), each inside its hit window.
    file.rotate("Attack", "tentacle1", {{0.0f, 0.0f}, {0.2f, -70.0f}, {0.4f, 0.0f}, {1.2f, 0.0f}});
    // The hop sits between the two lashes: the body leaves the ground at 0.5, peaks 40 up at 0.65
    // and is down at 0.85, the same moments as air_start and air_stop.
    file.translate("Attack", "body", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.65f, 0.0f, 40.0f},
                                      {0.85f, 0.0f, 0.0f}, {1.2f, 0.0f, 0.0f}});
    // Waits out the hop, then swings to -70 at 1.0, inside the window from 0.9 to 1.1. The turn
    // carries the tip from (0, -50) to about (-47, -17), forward of the body.
    file.rotate("Attack", "tentacle2", {{0.0f, 0.0f}, {0.85f, 0.0f}, {1.0f, -70.0f}, {1.2f, 0.0f}});
    file.event("Attack", "damage_tentacle1_start", 0.1f);
    file.event("Attack", "damage_tentacle1_stop", 0.35f);
    file.event("Attack", "air_start", 0.5f);
    file.event("Attack", "air_stop", 0.85f);
    file.event("Attack", "damage_tentacle2_start", 0.9f);
    file.event("Attack", "damage_tentacle2_stop", 1.1f);
    file.color("TakeDamage", "body", {{0.0f, "ffffffff"}, {0.1f, "ff8080ff"}, {0.4f, "ffffffff"}});
    file.rotate("TakeDamage", "body", {{0.0f, 0.0f}, {0.1f, -20.0f}, {0.4f, 0.0f}});
    file.translate("Die", "body", {{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, -40.0f}});
    file.rotate("Die", "body", {{0.0f, 0.0f}, {0.6f, 160.0f}});
    // Repeats the last keys of Die, 40 down and 160 degrees, so the body stays as it fell.
    file.translate("Dead", "body", {{0.0f, 0.0f, -40.0f}, {1.0f, 0.0f, -40.0f}});
    file.rotate("Dead", "body", {{0.0f, 160.0f}, {1.0f, 160.0f}});
    return file.write(root + "/world/animations/creatures/FlyMonster");
}

// These objects are the sole users of the two writers, which are private to this file; without its
// registration a generator could not be reached.
SkeletonGeneratorRegistration armorMonster("armor_monster", &writeArmorMonster);
SkeletonGeneratorRegistration flyMonster("fly_monster", &writeFlyMonster);

} // namespace
