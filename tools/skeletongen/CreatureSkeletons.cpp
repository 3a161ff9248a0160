// The walking dead of chapters 2 and 3: the hunched headless and its fast kin, the robed priest
// and the small pale unborn. Every figure faces left, as the creatures expect of their art.

#include "Canvas.h"
#include "HeadlessFastPictures.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>
#include <vector>

namespace {

// Draws the parts of four creatures as small pictures, hangs them on bones, keys their animations
// and writes each figure below the root folder it is given. A writer fills one SkeletonFile in a
// fixed manner: a bone after its parent, a slot before its region, an event name before a track
// uses it. The two headless kinds share one body and one set of moves and add their own attacks on
// top, while the priest and the unborn are built whole in their writers. The registrations at the
// end hand the writers to the program, and a writer's result is whatever its final write returns.
constexpr uint32_t kRotten = 0x6b7356ffu;
constexpr uint32_t kRottenDark = 0x4a5040ffu;
constexpr uint32_t kRag = 0x3b3229ffu;
constexpr uint32_t kWound = 0x7a1f1fffu;
constexpr uint32_t kIron = 0x5d5f66ffu;
constexpr uint32_t kIronEdge = 0x9a9ca4ffu;
constexpr uint32_t kRobe = 0x2b1d2effu;
constexpr uint32_t kRobeFold = 0x1a111cffu;
constexpr uint32_t kHoodShadow = 0x0b080cffu;
constexpr uint32_t kWood = 0x5a4128ffu;
constexpr uint32_t kPale = 0xe6e1d8ffu;
constexpr uint32_t kPaleShade = 0xc2bcb2ffu;
constexpr uint32_t kEye = 0x151515ffu;

// Pictures are drawn at twice the size they are shown, for smooth edges.

/// A bent torso without a head: the stump of the neck at the front, leaning forward (left).
Canvas drawHeadlessTorso(uint32_t skin, uint32_t rag)
{
    Canvas c(48, 64);
    c.fillPolygon({14.0f, 8.0f, 34.0f, 4.0f, 44.0f, 30.0f, 38.0f, 62.0f, 12.0f, 62.0f, 4.0f, 30.0f}, skin);
    c.fillPolygon({8.0f, 40.0f, 42.0f, 40.0f, 40.0f, 62.0f, 10.0f, 62.0f}, rag);
    // The stump sits at x 16, left of the canvas middle at 24, which puts the neck at the front of
    // a figure facing left.
    c.fillCircle(16.0f, 8.0f, 6.0f, kWound);
    c.fillRect(18.0f, 20.0f, 14.0f, 3.0f, kRottenDark);
    return c;
}

// Draws a straight shaft with a ball near its lower end, which serves as arm or leg alike. For
// length 40 the shaft runs from y 2 to 38 and is 8 wide; the ball is centred at y 36 and 10 wide,
// so the end swells into a hand or foot.
Canvas drawLimb(uint32_t colour, int length)
{
    Canvas c(16, length);
    c.fillRect(4.0f, 2.0f, 8.0f, static_cast<float>(length - 4), colour);
    c.fillCircle(8.0f, static_cast<float>(length - 4), 5.0f, colour);
    return c;
}

/// A crude cleaver: a handle and a broad blade.
Canvas drawCleaver()
{
    Canvas c(40, 20);
    c.fillRect(24.0f, 8.0f, 16.0f, 4.0f, kWood);
    // The blade reaches x 26 while the handle starts at 24, so the two overlap and leave no gap
    // between them.
    c.fillPolygon({0.0f, 2.0f, 26.0f, 4.0f, 26.0f, 16.0f, 2.0f, 18.0f}, kIron);
    c.fillRect(0.0f, 16.0f, 24.0f, 2.0f, kIronEdge);
    return c;
}

/// The pictures of a headless figure's parts, each at the size its region shows.
struct HeadlessLook {
    // Both headless writers fill this struct by position, and the members all have the same type.
    // Swapping two of them, or two arguments at a call, still compiles and only shows as wrong
    // art.
    Canvas torso;
    Canvas legBack;
    Canvas legFront;
    Canvas armBack;
    Canvas armFront;
    Canvas weapon;
};

/// The bones and slots of a hunched headless figure; weapons hang from the bones named.
void addHeadlessBody(SkeletonFile& file, const HeadlessLook& look, const std::vector<std::string>& hands)
{
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("hips", "root", 0.0f, 18.0f);
    file.addBone("torso", "hips", -2.0f, 2.0f, 0.0f);
    file.addBone("leg_back", "hips", 3.0f, 0.0f, -90.0f);
    file.addBone("leg_front", "hips", -3.0f, 0.0f, -90.0f);
    file.addBone("arm_back", "torso", -2.0f, 12.0f, -110.0f);
    file.addBone("arm_front", "torso", -6.0f, 11.0f, -120.0f);
    // Slots go in from the far side of the figure to the near side: back leg, back arm, weapons,
    // front leg, torso, front arm. Keep a new part at its proper depth in this sequence.
    file.addSlot("leg_back", "leg_back", "leg");
    file.addRegion("leg_back", "leg", look.legBack, 0.0f, 9.0f, 8.0f, 20.0f, 90.0f);
    file.addSlot("arm_back", "arm_back", "arm");
    file.addRegion("arm_back", "arm", look.armBack, 0.0f, 8.0f, 8.0f, 18.0f, 90.0f);
    // The first name goes to the front arm and later ones to the back arm. An empty list gives an
    // unarmed figure. Names must differ, since the bone and its slot are both named from them.
    for (size_t i = 0; i < hands.size(); ++i) {
        const std::string& hand = hands[i];
        file.addBone(hand, i == 0 ? "arm_front" : "arm_back", 0.0f, 17.0f, 90.0f);
        file.addSlot("weapon_" + hand, hand, "cleaver");
        // The region is centred 8 to the left of the hand and is 20 wide, so it spans -18 to 2.
        // The handle fills the right end, from -6 to 2, which puts the hand's origin on the handle
        // and the blade ahead of it.
        file.addRegion("weapon_" + hand, "cleaver", look.weapon, -8.0f, 0.0f, 20.0f, 10.0f);
    }
    file.addSlot("leg_front", "leg_front", "leg");
    file.addRegion("leg_front", "leg", look.legFront, 0.0f, 9.0f, 8.0f, 20.0f, 90.0f);
    file.addSlot("torso", "torso", "torso");
    file.addRegion("torso", "torso", look.torso, 0.0f, 12.0f, 24.0f, 32.0f);
    file.addSlot("arm_front", "arm_front", "arm");
    file.addRegion("arm_front", "arm", look.armFront, 0.0f, 8.0f, 8.0f, 18.0f, 90.0f);
}

/// The moves both kinds share; the swing and the dash are their own.
void addHeadlessMoves(SkeletonFile& file)
{
    // Slumped on the ground, swaying a little.
    file.translate("Sit", "hips", {{0.0f, 0.0f, -9.0f}, {2.0f, 0.0f, -9.0f}});
    // A positive angle tips the torso forward, to the left, and a negative one tips it back. The
    // first and last keys match so that the two-second sway can repeat without a jump.
    file.rotate("Sit", "torso", {{0.0f, 30.0f}, {1.0f, 36.0f}, {2.0f, 30.0f}});
    file.rotate("Sit", "leg_front", {{0.0f, 40.0f}, {2.0f, 40.0f}});
    // Values are offsets from the bone's resting place: the hips rest at 18, so -9 seats them at
    // 9. The first keys here repeat the pose of Sit, so change both together.
    file.translate("GetUp", "hips", {{0.0f, 0.0f, -9.0f}, {0.8f, 0.0f, 0.0f}});
    file.rotate("GetUp", "torso", {{0.0f, 30.0f}, {0.8f, 15.0f}});
    file.rotate("GetUp", "leg_front", {{0.0f, 40.0f}, {0.8f, 0.0f}});
    // Hunched: the torso leans forward, breathing without a head.
    file.rotate("Stand", "torso", {{0.0f, 15.0f}, {0.6f, 19.0f}, {1.2f, 15.0f}});
    file.rotate("Walk", "torso", {{0.0f, 18.0f}, {0.45f, 22.0f}, {0.9f, 18.0f}});
    file.rotate("Walk", "leg_front", {{0.0f, 25.0f}, {0.45f, -25.0f}, {0.9f, 25.0f}});
    // The back leg mirrors the front one at each key, and the front arm swings against the front
    // leg. All these tracks last 0.9 seconds; a different length in one would break the step.
    file.rotate("Walk", "leg_back", {{0.0f, -25.0f}, {0.45f, 25.0f}, {0.9f, -25.0f}});
    file.rotate("Walk", "arm_front", {{0.0f, -15.0f}, {0.45f, 15.0f}, {0.9f, -15.0f}});
    file.rotate("TakeDamage", "torso", {{0.0f, 15.0f}, {0.15f, -20.0f}, {0.4f, 15.0f}});
    file.translate("TakeDamage", "hips", {{0.0f, 0.0f, 0.0f}, {0.15f, 4.0f, 0.0f}, {0.4f, 0.0f, 0.0f}});
    // Falling backwards, then lying on its back.
    file.rotate("Die", "torso", {{0.0f, 15.0f}, {0.8f, -85.0f}});
    file.translate("Die", "hips", {{0.0f, 0.0f, 0.0f}, {0.8f, 8.0f, -14.0f}});
    // Holds the pose in which Die ends, torso at -85 and hips at (8, -14). Two equal keys give the
    // still pose a length of one second.
    file.rotate("Dead", "torso", {{0.0f, -85.0f}, {1.0f, -85.0f}});
    file.translate("Dead", "hips", {{0.0f, 8.0f, -14.0f}, {1.0f, 8.0f, -14.0f}});
}

bool writeHeadless(const std::string& root)
{
    SkeletonFile file;
    addHeadlessBody(file,
                    {drawHeadlessTorso(kRotten, kRag), drawLimb(kRottenDark, 40), drawLimb(kRotten, 40),
                     drawLimb(kRottenDark, 36), drawLimb(kRotten, 36), drawCleaver()},
                    {"headless_weapon", "headless_weapon2"});
    addHeadlessMoves(file);
    for (const char* name : {"attack_left_start", "attack_left_end", "attack_right_start", "attack_right_end"})
        file.addEvent(name);
    // Two blows, the far arm first.
    file.rotate("Attack", "arm_back", {{0.0f, 0.0f}, {0.25f, 120.0f}, {0.4f, -40.0f}, {1.0f, 0.0f}});
    // The key at 0.45 holds this arm at rest until the other arm's blow has ended at 0.4. Without
    // it the arm would already start to rise at the beginning of the attack.
    file.rotate("Attack", "arm_front", {{0.0f, 0.0f}, {0.45f, 0.0f}, {0.5f, 120.0f}, {0.65f, -40.0f}, {1.0f, 0.0f}});
    file.rotate("Attack", "torso", {{0.0f, 15.0f}, {0.5f, 30.0f}, {1.0f, 15.0f}});
    // Each pair of events sits on the keys of its swing: start where the arm is at 120 degrees,
    // end where it reaches -40. Retiming a swing means moving its events as well.
    file.event("Attack", "attack_left_start", 0.25f);
    file.event("Attack", "attack_left_end", 0.4f);
    file.event("Attack", "attack_right_start", 0.5f);
    file.event("Attack", "attack_right_end", 0.65f);
    // Rising from its back with a jerk.
    file.rotate("Resurrect", "torso", {{0.0f, -85.0f}, {0.8f, -40.0f}, {1.2f, 15.0f}});
    // Starts from the pose held by Dead and ends in the upright one. The torso turns 45 degrees in
    // the first 0.8 seconds and 55 in the last 0.4, which makes the jerk.
    file.translate("Resurrect", "hips", {{0.0f, 8.0f, -14.0f}, {1.2f, 0.0f, 0.0f}});
    return file.write(root + "/world/animations/creatures/Headless");
}

bool writeHeadlessFast(const std::string& root)
{
    SkeletonFile file;
    // Its own look at the size of its role: the same bones and regions as the slow kind's, so it
    // stands and strikes where that one does.
    addHeadlessBody(file,
                    {drawHeadlessFastTorso(), drawHeadlessFastLeg(false), drawHeadlessFastLeg(true),
                     drawHeadlessFastArm(false), drawHeadlessFastArm(true), drawHeadlessFastBlade()},
                    {"hand4"});
    addHeadlessMoves(file);
    for (const char* name : {"attack_start", "attack_stop", "dash_start", "dash_stop"})
        file.addEvent(name);
    file.rotate("Attack", "arm_front", {{0.0f, 0.0f}, {0.2f, 130.0f}, {0.35f, -50.0f}, {0.7f, 0.0f}});
    // The blow sweeps from 130 to -50 degrees in 0.15 seconds, and the two events mark its first
    // and last moment.
    file.event("Attack", "attack_start", 0.2f);
    file.event("Attack", "attack_stop", 0.35f);
    // A low lunge: crouched, then thrown forward.
    file.rotate("Dash", "torso", {{0.0f, 15.0f}, {0.15f, 50.0f}, {0.7f, 50.0f}, {0.9f, 15.0f}});
    file.rotate("Dash", "leg_back", {{0.0f, 0.0f}, {0.15f, -45.0f}, {0.7f, -45.0f}, {0.9f, 0.0f}});
    // The events enclose the stretch in which torso and back leg hold still, from 0.15 to 0.7,
    // leaving the crouch before it and the recovery after it outside the dash.
    file.event("Dash", "dash_start", 0.15f);
    file.event("Dash", "dash_stop", 0.7f);
    return file.write(root + "/world/animations/creatures/HeadlessFast");
}

/// A long dark robe widening to the ground.
Canvas drawRobe()
{
    Canvas c(56, 96);
    c.fillPolygon({18.0f, 0.0f, 38.0f, 0.0f, 54.0f, 94.0f, 2.0f, 94.0f}, kRobe);
    c.fillPolygon({26.0f, 10.0f, 30.0f, 10.0f, 36.0f, 94.0f, 22.0f, 94.0f}, kRobeFold);
    return c;
}

/// A deep hood with only darkness inside, turned to the left.
Canvas drawHood()
{
    Canvas c(36, 36);
    c.fillCircle(20.0f, 18.0f, 16.0f, kRobe);
    // The dark opening is centred 7 left of the hood itself, which is what turns the hood to the
    // left.
    c.fillCircle(13.0f, 20.0f, 9.0f, kHoodShadow);
    c.fillCircle(10.0f, 19.0f, 1.5f, 0xd8c060ffu);
    return c;
}

Canvas drawCrook()
{
    Canvas c(16, 120);
    c.fillRect(6.0f, 14.0f, 4.0f, 106.0f, kWood);
    c.fillRing(8.0f, 10.0f, 4.0f, 8.0f, kWood, 180.0f, 200.0f);
    return c;
}

bool writePriest(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 0.0f);
    file.addBone("hood", "body", -2.0f, 46.0f);
    // The priest faces left: the arm hangs forward of the robe, and the crook's blow is at its tip.
    file.addBone("arm", "body", -4.0f, 38.0f, 100.0f);
    file.addBone("fist1", "arm", 0.0f, 18.0f);
    file.addBone("stick", "body", 8.0f, 30.0f, 0.0f);
    // The crook picture is 60 tall and centred 8 above the stick's origin, so it reaches up to 38.
    // The tip at 36 therefore lies within the top of the hook and follows each swing of the stick.
    file.addBone("crook_tip", "stick", 0.0f, 36.0f);
    file.addSlot("crook", "stick", "crook");
    file.addRegion("crook", "crook", drawCrook(), 0.0f, 8.0f, 8.0f, 60.0f);
    file.addSlot("robe", "body", "robe");
    file.addRegion("robe", "robe", drawRobe(), 0.0f, 24.0f, 28.0f, 48.0f);
    file.addSlot("hood", "hood", "hood");
    file.addRegion("hood", "hood", drawHood(), 0.0f, 0.0f, 18.0f, 18.0f);
    file.addSlot("arm", "arm", "arm");
    file.addRegion("arm", "arm", drawLimb(kRobeFold, 40), 0.0f, 9.0f, 8.0f, 20.0f, 90.0f);
    for (const char* name : {"BreathIn", "BreathOut", "leftFootstep", "rightFootstep", "attack_start", "attack_end",
                             "resurrect"})
        file.addEvent(name);

    file.translate("Stay", "hood", {{0.0f, -2.0f, 46.0f}, {1.0f, -2.0f, 47.5f}, {2.0f, -2.0f, 46.0f}});
    file.event("Stay", "BreathIn", 0.1f);
    file.event("Stay", "BreathOut", 1.0f);
    file.rotate("Walk", "body", {{0.0f, -3.0f}, {0.5f, 3.0f}, {1.0f, -3.0f}});
    // The stick hangs from the body, so their angles add up: at the start 8 and -3 give 5, and
    // half way -8 and 3 give -5. The stick thus leans against the sway of the robe.
    file.rotate("Walk", "stick", {{0.0f, 8.0f}, {0.5f, -8.0f}, {1.0f, 8.0f}});
    // The figure has no legs to key, so the footsteps fall midway between the ends of the sway, at
    // 0.25 and 0.75.
    file.event("Walk", "leftFootstep", 0.25f);
    file.event("Walk", "rightFootstep", 0.75f);
    file.scale("Turn", "body", {{0.0f, 1.0f}, {0.25f, 0.9f}, {0.5f, 1.0f}});
    // The fist close by.
    file.rotate("AttackClose", "arm", {{0.0f, 0.0f}, {0.3f, 60.0f}, {0.45f, -70.0f}, {0.8f, 0.0f}});
    file.event("AttackClose", "attack_start", 0.3f);
    file.event("AttackClose", "attack_end", 0.45f);
    // The crook raised high and slammed down ahead.
    file.rotate("AttackDistance", "stick", {{0.0f, 0.0f}, {0.5f, -150.0f}, {0.7f, 80.0f}, {1.2f, 0.0f}});
    // The sweep covers 230 degrees in 0.2 seconds. Both attacks use the same two event names, so
    // the event alone does not tell the fist's blow from the crook's.
    file.event("AttackDistance", "attack_start", 0.5f);
    file.event("AttackDistance", "attack_end", 0.7f);
    // Both arms raised over the dead.
    file.rotate("Resurrect", "arm", {{0.0f, 0.0f}, {0.6f, -100.0f}, {1.6f, -100.0f}, {2.0f, 0.0f}});
    file.rotate("Resurrect", "stick", {{0.0f, 0.0f}, {0.6f, -30.0f}, {1.6f, -30.0f}, {2.0f, 0.0f}});
    // Fires 0.2 seconds after arm and stick reach the raised pose, which they hold from 0.6 to
    // 1.6.
    file.event("Resurrect", "resurrect", 0.8f);
    file.rotate("Death", "body", {{0.0f, 0.0f}, {1.0f, -80.0f}});
    file.translate("Death", "body", {{0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, -10.0f}});
    file.rotate("Dead", "body", {{0.0f, -80.0f}, {1.0f, -80.0f}});
    // Repeats the last keys of Death, so the body stays where it fell. Hood, arm and stick hang
    // from the body and need no tracks of their own.
    file.translate("Dead", "body", {{0.0f, 10.0f, -10.0f}, {1.0f, 10.0f, -10.0f}});
    return file.write(root + "/world/animations/creatures/Priest");
}

/// A small pale body with a large round head and dark hollow eyes.
Canvas drawUnbornBody()
{
    Canvas c(40, 56);
    c.fillPolygon({10.0f, 26.0f, 30.0f, 26.0f, 32.0f, 54.0f, 8.0f, 54.0f}, kPaleShade);
    c.fillCircle(20.0f, 16.0f, 15.0f, kPale);
    // The eyes at x 13 and 21 have their middle at 17, left of the head's centre at 20, so the
    // face looks left.
    c.fillCircle(13.0f, 15.0f, 3.0f, kEye);
    c.fillCircle(21.0f, 15.0f, 3.0f, kEye);
    c.fillRect(12.0f, 24.0f, 8.0f, 1.5f, kPaleShade);
    return c;
}

bool writeUnborn(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 6.0f);
    file.addBone("leg_back", "body", 2.0f, 2.0f, -90.0f);
    file.addBone("leg_front", "body", -2.0f, 2.0f, -90.0f);
    file.addBone("arm_back", "body", 1.0f, 12.0f, -120.0f);
    file.addBone("arm_front", "body", -3.0f, 12.0f, -120.0f);
    file.addBone("fist", "arm_front", 0.0f, 9.0f);
    file.addBone("fist2", "arm_back", 0.0f, 9.0f);
    file.addSlot("leg_back", "leg_back", "leg");
    // The 16 by 20 picture is shown at 4 by 10: its width shrinks to a quarter but its length only
    // to half, which makes the limbs spindly.
    file.addRegion("leg_back", "leg", drawLimb(kPaleShade, 20), 0.0f, 4.0f, 4.0f, 10.0f, 90.0f);
    file.addSlot("arm_back", "arm_back", "arm");
    file.addRegion("arm_back", "arm", drawLimb(kPaleShade, 20), 0.0f, 4.0f, 4.0f, 10.0f, 90.0f);
    file.addSlot("body", "body", "body");
    file.addRegion("body", "body", drawUnbornBody(), 0.0f, 12.0f, 20.0f, 28.0f);
    file.addSlot("leg_front", "leg_front", "leg");
    file.addRegion("leg_front", "leg", drawLimb(kPale, 20), 0.0f, 4.0f, 4.0f, 10.0f, 90.0f);
    file.addSlot("arm_front", "arm_front", "arm");
    file.addRegion("arm_front", "arm", drawLimb(kPale, 20), 0.0f, 4.0f, 4.0f, 10.0f, 90.0f);
    for (const char* name : {"impact", "damage_start", "damage_end", "move_start", "move_end"})
        file.addEvent(name);

    // Out of the ground, landing with a thud.
    file.translate("Birth", "body", {{0.0f, 0.0f, -24.0f}, {0.4f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    // The thud falls on the key where the body comes down to rest after overshooting by 4. The
    // last key at 1.0 only keeps the figure still for another 0.4 seconds.
    file.event("Birth", "impact", 0.6f);
    file.scale("Wait", "body", {{0.0f, 1.0f}, {0.5f, 1.04f}, {1.0f, 1.0f}});
    file.rotate("Walk", "leg_front", {{0.0f, 25.0f}, {0.35f, -25.0f}, {0.7f, 25.0f}});
    file.rotate("Walk", "leg_back", {{0.0f, -25.0f}, {0.35f, 25.0f}, {0.7f, -25.0f}});
    file.rotate("Run", "leg_front", {{0.0f, 45.0f}, {0.2f, -45.0f}, {0.4f, 45.0f}});
    file.rotate("Run", "leg_back", {{0.0f, -45.0f}, {0.2f, 45.0f}, {0.4f, -45.0f}});
    file.rotate("Run", "body", {{0.0f, 15.0f}, {0.4f, 15.0f}});
    file.rotate("AttackSimple", "arm_front", {{0.0f, 0.0f}, {0.2f, -40.0f}, {0.35f, 100.0f}, {0.6f, 0.0f}});
    file.event("AttackSimple", "damage_start", 0.2f);
    file.event("AttackSimple", "damage_end", 0.35f);
    file.translate("AttackJump", "body", {{0.0f, 0.0f, 0.0f}, {0.4f, 0.0f, 12.0f}, {0.7f, 0.0f, 0.0f}, {0.9f, 0.0f, 0.0f}});
    file.rotate("AttackJump", "arm_front", {{0.0f, 0.0f}, {0.2f, 90.0f}, {0.6f, 90.0f}, {0.9f, 0.0f}});
    // The moving span, 0.1 to 0.7, encloses the harmful one, 0.2 to 0.6. The arm is held out
    // during the latter, and move_end coincides with the landing. The body track only lifts the
    // figure; its x stays 0.
    file.event("AttackJump", "move_start", 0.1f);
    file.event("AttackJump", "damage_start", 0.2f);
    file.event("AttackJump", "damage_end", 0.6f);
    file.event("AttackJump", "move_end", 0.7f);
    file.rotate("TakeDamage", "body", {{0.0f, 0.0f}, {0.1f, -20.0f}, {0.4f, 0.0f}});
    return file.write(root + "/world/animations/creatures/Unborn");
}

// The writers are local to this file, so these objects are how they become reachable, each under
// its own name. They are constructed during static initialisation, in the order written here.
SkeletonGeneratorRegistration headless("headless", &writeHeadless);
SkeletonGeneratorRegistration headlessFast("headless fast", &writeHeadlessFast);
SkeletonGeneratorRegistration priest("priest", &writePriest);
SkeletonGeneratorRegistration unborn("unborn", &writeUnborn);

} // namespace
