// The Other in his boss form: a gaunt, horned figure in a long black coat with white burning
// eyes and a curved blade; tentacles grow from his back after his change. Every animation and
// event the boss plays, on the hero's bones, so his poses read like the hero's dark mirror.

#include "Canvas.h"
#include "HeroFigure.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Builds one boss's skeleton in code: small functions paint his body parts, the rig hangs those
// pictures on the hero's bones, and the animation functions key poses and events on the same
// bones. Everything gathers in a single SkeletonFile that writeBossOther creates, fills and writes
// out. The pose functions each add keys under an animation name, so one animation can be layered
// from several calls. Bone, slot and event names are plain strings that tie the rig to the
// animations, so a rename must be made on both sides.
constexpr uint32_t kBossOtherOutline = 0x070509ffu;
constexpr uint32_t kBossOtherSkin = 0x6e6878ffu;
constexpr uint32_t kBossOtherCoat = 0x15111cffu;
constexpr uint32_t kBossOtherCoatLight = 0x2a2334ffu;
constexpr uint32_t kBossOtherHorn = 0x3b3344ffu;
constexpr uint32_t kBossOtherEyes = 0xf4f0ffffu;
constexpr uint32_t kBossOtherBlade = 0x4d4560ffu;
constexpr uint32_t kBossOtherTentacle = 0x3a1230ffu;
constexpr uint32_t kBossOtherDark = 0x4a2080c8u;
// Canvas pixels per skeleton unit. Drawing functions multiply their size by it while addRegion
// receives the plain size, so a 9 by 34 limb is painted on 18 by 68 pixels. Insets written as bare
// numbers are in pixels and do not scale with it.
constexpr float kBossOtherPixels = 2.0f;

// Paints a capsule in the outline colour, then a smaller one 2 pixels inside it. The height must
// be at least the width, or the straight part between the round ends gets a negative height.
Canvas bossOtherLimb(float w, float h, uint32_t colour, uint32_t end)
{
    Canvas c(static_cast<int>(w * kBossOtherPixels), static_cast<int>(h * kBossOtherPixels));
    const float W = w * kBossOtherPixels, H = h * kBossOtherPixels, r = W * 0.5f;
    c.fillRect(0.0f, r, W, H - 2.0f * r, kBossOtherOutline);
    c.fillCircle(r, r, r, kBossOtherOutline);
    c.fillCircle(r, H - r, r, kBossOtherOutline);
    c.fillRect(2.0f, r, W - 4.0f, H - 2.0f * r, colour);
    c.fillCircle(r, r, r - 2.0f, colour);
    // The lower end is painted last, over the foot of the straight part. On an 18 by 68 pixel arm
    // it is a disc of radius 7 centred at y 59, which makes the hand.
    c.fillCircle(r, H - r, r - 2.0f, end);
    return c;
}

/// The coat: narrow at the shoulders, flaring into ragged tails below the waist.
Canvas bossOtherCoat(bool torn)
{
    const float w = 40.0f * kBossOtherPixels, h = 70.0f * kBossOtherPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    c.fillPolygon({12.0f, 0.0f, w - 12.0f, 0.0f, w, h - 10.0f, w * 0.75f, h, w * 0.5f, h - 14.0f, w * 0.25f, h,
                   0.0f, h - 10.0f},
                  kBossOtherOutline);
    // The same seven corners pulled a few pixels inward, so the outline colour stays visible round
    // the edge. If a tail moves in one polygon, the other must follow.
    c.fillPolygon({15.0f, 3.0f, w - 15.0f, 3.0f, w - 4.0f, h - 12.0f, w * 0.75f, h - 4.0f, w * 0.5f, h - 18.0f,
                   w * 0.25f, h - 4.0f, 4.0f, h - 12.0f},
                  kBossOtherCoat);
    c.fillPolygon({w * 0.5f - 3.0f, 6.0f, w * 0.5f + 3.0f, 6.0f, w * 0.5f + 1.0f, h - 20.0f, w * 0.5f - 1.0f,
                   h - 20.0f},
                  kBossOtherCoatLight);
    if (torn) {
        // After the change the coat splits where the tentacles came through.
        c.fillPolygon({w * 0.3f, h * 0.3f, w * 0.42f, h * 0.32f, w * 0.35f, h * 0.6f}, kBossOtherTentacle);
        c.fillPolygon({w * 0.6f, h * 0.25f, w * 0.72f, h * 0.3f, w * 0.64f, h * 0.55f}, kBossOtherTentacle);
    }
    return c;
}

/// The head: a hood-like skull with two swept-back horns and burning white eyes.
Canvas bossOtherHead()
{
    const float s = 48.0f * kBossOtherPixels;
    Canvas c(static_cast<int>(s), static_cast<int>(s));
    const float cx = s * 0.5f, cy = s * 0.6f;
    // The horns go down before the skull, so its disc covers their roots and only the swept part
    // shows.
    c.fillPolygon({cx - 18.0f, cy - 22.0f, cx - 40.0f, 2.0f, cx - 8.0f, cy - 30.0f}, kBossOtherOutline);
    c.fillPolygon({cx + 10.0f, cy - 26.0f, cx - 10.0f, 0.0f, cx + 22.0f, cy - 24.0f}, kBossOtherOutline);
    c.fillPolygon({cx - 18.0f, cy - 24.0f, cx - 36.0f, 6.0f, cx - 10.0f, cy - 30.0f}, kBossOtherHorn);
    c.fillPolygon({cx + 8.0f, cy - 27.0f, cx - 6.0f, 4.0f, cx + 19.0f, cy - 25.0f}, kBossOtherHorn);
    c.fillCircle(cx, cy, 30.0f, kBossOtherOutline);
    c.fillCircle(cx, cy, 27.0f, kBossOtherCoat);
    // The face sits 7 pixels right of the skull's centre and the outer eye is the smaller one, so
    // the picture looks to the right.
    c.fillCircle(cx + 7.0f, cy + 4.0f, 17.0f, kBossOtherOutline);
    c.fillCircle(cx + 7.0f, cy + 4.0f, 14.5f, kBossOtherSkin);
    c.fillRect(cx + 5.0f, cy - 2.0f, 16.0f, 5.0f, kBossOtherOutline);
    c.fillCircle(cx + 11.0f, cy, 3.0f, kBossOtherEyes);
    c.fillCircle(cx + 19.0f, cy, 2.5f, kBossOtherEyes);
    return c;
}

/// The blade: long, curved toward its point, black with a violet edge.
Canvas bossOtherBlade()
{
    const float w = 22.0f * kBossOtherPixels, h = 100.0f * kBossOtherPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    const float cx = w * 0.4f;
    c.fillRect(cx - 3.0f, 0.0f, 6.0f, h * 0.18f, kBossOtherOutline);
    c.fillRect(cx - 12.0f, h * 0.18f, 24.0f, 5.0f, kBossOtherOutline);
    // The right side bulges out at 80 percent of the height and the point comes back toward cx;
    // this uneven outline is what makes the blade look curved.
    c.fillPolygon({cx - 7.0f, h * 0.2f, cx + 7.0f, h * 0.2f, w - 2.0f, h * 0.8f, cx + 4.0f, h - 1.0f},
                  kBossOtherOutline);
    c.fillPolygon({cx - 4.0f, h * 0.22f, cx + 4.0f, h * 0.22f, w - 6.0f, h * 0.78f, cx + 4.0f, h - 8.0f},
                  kBossOtherBlade);
    return c;
}

// Five spikes stand side by side with their bases on the lower edge. Odd ones lean 6 pixels less,
// so the tips fall at x 24, 38, 64, 78 and 104 and the row looks uneven. The last tip still fits
// the 112 pixel canvas; a sixth spike would not.
Canvas bossOtherTentacles()
{
    const float w = 56.0f * kBossOtherPixels, h = 56.0f * kBossOtherPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    for (int i = 0; i < 5; ++i) {
        const float x = 6.0f + 20.0f * static_cast<float>(i);
        c.fillPolygon({x, h, x + 12.0f, h, x + 18.0f - 6.0f * static_cast<float>(i % 2), 2.0f}, kBossOtherOutline);
        c.fillPolygon({x + 2.0f, h - 2.0f, x + 10.0f, h - 2.0f, x + 16.0f - 6.0f * static_cast<float>(i % 2), 7.0f},
                      kBossOtherTentacle);
    }
    return c;
}

// A flat disc with a one pixel margin. The region that uses it sets the final shape: the portal
// stretches a 64 pixel disc to 100 by 170 units, which gives a tall oval.
Canvas bossOtherGlow(int size, uint32_t colour)
{
    Canvas c(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    c.fillCircle(r, r, r - 1.0f, colour);
    return c;
}

// The hero's bones must come first, because the bones and slots added here name them as parents.
void bossOtherRig(SkeletonFile& f)
{
    addHeroBones(f);
    // The sword body follows this bone on the weapon hand.
    f.addBone("shovel", "weapon", 0.0f, 0.0f);
    // The dark wave's edge runs out from the root; its reach is the distance between the two.
    f.addBone("wave", "root", 0.0f, 0.0f);
    // Where the sphere gathers, above the back hand.
    f.addBone("sphere", "root", -30.0f, 120.0f);

    // Slots run from back to front: tentacles and back limbs lie behind the coat, and the front
    // arm covers the blade's grip. Reordering these lines changes what hides what.
    f.addSlot("tentacles", "body_up", "");
    f.addSlot("arm_back", "arm_back", "arm_back");
    f.addSlot("leg_back", "thigh_back", "leg_back");
    f.addSlot("boot_back", "shin_back", "boot_back");
    f.addSlot("coat", "body_up", "coat");
    f.addSlot("head", "head", "head");
    f.addSlot("leg_front", "thigh_front", "leg_front");
    f.addSlot("boot_front", "shin_front", "boot_front");
    f.addSlot("blade", "shovel", "blade");
    f.addSlot("arm_front", "arm_front", "arm_front");
    f.addSlot("portal", "root", "");
    f.addSlot("sphere", "sphere", "");
    f.addSlot("wave", "wave", "");

    // The width and height appear twice in each limb call, once for the painting and once for the
    // region. Keep the pairs equal, or the picture is stretched.
    f.addRegion("arm_back", "arm_back", bossOtherLimb(9.0f, 34.0f, kBossOtherCoat, kBossOtherSkin), 0.0f, -15.0f,
                9.0f, 34.0f);
    f.addRegion("arm_front", "arm_front", bossOtherLimb(9.0f, 34.0f, kBossOtherCoat, kBossOtherSkin), 0.0f, -15.0f,
                9.0f, 34.0f);
    f.addRegion("leg_back", "leg_back", bossOtherLimb(10.0f, 34.0f, kBossOtherCoat, kBossOtherCoat), 0.0f, -15.0f,
                10.0f, 34.0f);
    f.addRegion("leg_front", "leg_front", bossOtherLimb(10.0f, 34.0f, kBossOtherCoat, kBossOtherCoat), 0.0f,
                -15.0f, 10.0f, 34.0f);
    f.addRegion("boot_back", "boot_back", bossOtherLimb(11.0f, 32.0f, kBossOtherCoat, kBossOtherOutline), 0.0f,
                -14.0f, 11.0f, 32.0f);
    f.addRegion("boot_front", "boot_front", bossOtherLimb(11.0f, 32.0f, kBossOtherCoat, kBossOtherOutline), 0.0f,
                -14.0f, 11.0f, 32.0f);
    f.addRegion("head", "head", bossOtherHead(), 0.0f, 14.0f, 48.0f, 48.0f);
    f.addRegion("blade", "blade", bossOtherBlade(), 0.0f, -34.0f, 22.0f, 100.0f, 180.0f);
    f.addRegion("portal", "portal", bossOtherGlow(64, kBossOtherDark), 0.0f, 0.0f, 100.0f, 170.0f);
    f.addRegion("sphere", "sphere", bossOtherGlow(32, kBossOtherDark), 0.0f, 0.0f, 26.0f, 26.0f);
    f.addRegion("wave", "wave", bossOtherGlow(32, kBossOtherDark), 0.0f, 0.0f, 40.0f, 40.0f);
    // "Simple" until the change, "Tentacles" after it.
    f.addSkinRegion("Simple", "coat", "coat", "coat_simple", bossOtherCoat(false), 0.0f, 20.0f, 40.0f, 70.0f);
    // Both skins fill the slot "coat" under the same attachment name, with different pictures
    // behind it, so changing the skin swaps the coat without touching any animation. The tentacles
    // exist in this skin alone.
    f.addSkinRegion("Tentacles", "coat", "coat", "coat_tentacles", bossOtherCoat(true), 0.0f, 20.0f, 40.0f, 70.0f);
    f.addSkinRegion("Tentacles", "tentacles", "tentacles", "tentacles_grown", bossOtherTentacles(), -10.0f, 30.0f,
                    56.0f, 56.0f);

    // Every event keyed by the animations below is declared here; a new one needs its name added
    // to this list as well.
    for (const char* name : {"leftFootstep", "rightFootstep", "damage_start", "damage_stop", "dash_start",
                             "dash_stop", "wave_start", "wave_stop", "create_bomb", "bomb_start_fly",
                             "change_skin"}) {
        f.addEvent(name);
    }
}

// Holds one pose for d seconds by keying the same values at both ends. The back arm and thigh get
// the negated angles of the front ones, and y shifts the whole figure. It leaves the figure's
// rotation unkeyed, so a caller can add that itself.
void bossOtherHold(SkeletonFile& f, const std::string& name, float d, float lean, float arms, float legs,
                   float y = 0.0f)
{
    f.rotate(name, "body_up", {{0.0f, lean}, {d, lean}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {d, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {d, -arms}});
    f.rotate(name, "thigh_front", {{0.0f, legs}, {d, legs}});
    f.rotate(name, "thigh_back", {{0.0f, -legs}, {d, -legs}});
    f.translate(name, "figure", {{0.0f, 0.0f, y}, {d, 0.0f, y}});
}

// Sways from the pose and back, ending on the first key's values so the animation loops without a
// jump. Stand, with arms at 20, takes the front arm 20, 25, 20 and the back arm -20, -25, -20,
// while the figure sinks 2 units at half time.
void bossOtherBreathe(SkeletonFile& f, const std::string& name, float d, float lean, float arms)
{
    f.rotate(name, "body_up", {{0.0f, lean}, {d * 0.5f, lean + 3.0f}, {d, lean}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {d * 0.5f, arms + 5.0f}, {d, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {d * 0.5f, -arms - 5.0f}, {d, -arms}});
    f.translate(name, "figure", {{0.0f, 0.0f, 0.0f}, {d * 0.5f, 0.0f, -2.0f}, {d, 0.0f, 0.0f}});
}

// One full cycle of two steps, with the thighs in opposite phase and the first pose repeated at
// the end for looping. The back arm swings at 0.7 of the stride, 11.2 degrees for WalkSlow, and
// the weapon arm stays at -20.
void bossOtherWalk(SkeletonFile& f, const std::string& name, float period, float stride, float lean)
{
    const float h = period * 0.5f;
    f.rotate(name, "thigh_front", {{0.0f, stride}, {h, -stride}, {period, stride}});
    f.rotate(name, "thigh_back", {{0.0f, -stride}, {h, stride}, {period, -stride}});
    f.rotate(name, "arm_back", {{0.0f, stride * 0.7f}, {h, -stride * 0.7f}, {period, stride * 0.7f}});
    f.rotate(name, "arm_front", {{0.0f, -20.0f}, {period, -20.0f}});
    f.rotate(name, "body_up", {{0.0f, lean}, {period, lean}});
    // The footsteps fall where the legs are spread widest: just after the start and at half the
    // period, 0.25 seconds for Run.
    f.event(name, "leftFootstep", 0.02f);
    f.event(name, "rightFootstep", h);
}

/// A sword stroke; the blow is open in its middle; a lunge carries him forward meanwhile.
void bossOtherStrike(SkeletonFile& f, const std::string& name, float d, float from, float to, bool lunge)
{
    // Wind up until 30 percent of d, cut until 55 percent, then return to rest. Attack3 lasts 0.8
    // seconds, so the arm is back at -170 by 0.24 and through to 80 by 0.44.
    f.rotate(name, "arm_front", {{0.0f, 0.0f}, {d * 0.3f, from}, {d * 0.55f, to}, {d, 0.0f}});
    f.rotate(name, "body_up", {{0.0f, 0.0f}, {d * 0.3f, 12.0f}, {d * 0.55f, -14.0f}, {d, 0.0f}});
    if (lunge) {
        f.event(name, "dash_start", d * 0.25f);
        f.event(name, "dash_stop", d * 0.5f);
    }
    // The blow opens just after the wind-up ends and closes shortly after the cut does: 0.28 to
    // 0.48 seconds in Attack3. All times are fractions of d, so changing the length keeps them in
    // step.
    f.event(name, "damage_start", d * 0.35f);
    f.event(name, "damage_stop", d * 0.6f);
}

// With "in" set, the portal fades in while the figure shrinks to a hundredth; otherwise both run
// backwards. The portal's slot hangs on the root, so shrinking the figure leaves it full size. The
// end of one direction matches the start of the other, which lets them follow each other without a
// jump.
void bossOtherVanish(SkeletonFile& f, const std::string& name, float d, bool in)
{
    f.color(name, "portal", {{0.0f, in ? "ffffff00" : "ffffffff"}, {d, in ? "ffffffff" : "ffffff00"}});
    f.scale(name, "figure", {{0.0f, in ? 1.0f : 0.01f}, {d, in ? 0.01f : 1.0f}});
}

// The body reaches its final angle at 70 percent of d and then lies still, while the arm is flung
// to 70 degrees and settles at 25.
void bossOtherFall(SkeletonFile& f, const std::string& name, float d, float to)
{
    f.rotate(name, "figure", {{0.0f, 0.0f}, {d * 0.7f, to}, {d, to}});
    f.rotate(name, "arm_front", {{0.0f, 0.0f}, {d * 0.5f, 70.0f}, {d, 25.0f}});
}

void bossOtherAnimations(SkeletonFile& f)
{
    bossOtherBreathe(f, "Stand", 2.0f, 0.0f, 20.0f);
    bossOtherBreathe(f, "StandEmpty", 2.0f, 0.0f, 6.0f);
    // A short rest after the heavy blows: the player's chance to hit back.
    bossOtherBreathe(f, "Rest", 1.6f, 22.0f, 45.0f);
    bossOtherHold(f, "SmallStep", 0.4f, 4.0f, 10.0f, 15.0f);
    bossOtherWalk(f, "WalkSlow", 1.2f, 16.0f, 2.0f);
    bossOtherWalk(f, "WalkNormal", 0.8f, 26.0f, 5.0f);
    bossOtherWalk(f, "Run", 0.5f, 42.0f, 14.0f);

    bossOtherStrike(f, "Attack1", 0.7f, -120.0f, 60.0f, false);
    bossOtherStrike(f, "Attack2", 0.7f, 140.0f, -40.0f, false);
    bossOtherStrike(f, "Attack3", 0.8f, -170.0f, 80.0f, true);
    bossOtherStrike(f, "Attack4", 1.0f, 170.0f, -60.0f, true);

    // The dash: one long lunge with the blade out.
    bossOtherHold(f, "Dash", 1.0f, 28.0f, 85.0f, 30.0f);
    // Movement and damage open together, but damage outlasts the movement by 0.05 seconds. The
    // pose itself is held to the full second.
    f.event("Dash", "dash_start", 0.05f);
    f.event("Dash", "damage_start", 0.05f);
    f.event("Dash", "dash_stop", 0.45f);
    f.event("Dash", "damage_stop", 0.5f);
    bossOtherHold(f, "DashRoot", 0.6f, 28.0f, 85.0f, 30.0f);

    // The dark wave: darkness gathers for half a second, then its edge runs out to seven and a
    // half metres and fades.
    bossOtherHold(f, "DarkWave", 1.6f, -10.0f, 150.0f, 10.0f);
    // The edge covers 750 units between 0.5 and 1.2 seconds, so it is 375 units out at 0.85. It is
    // back at the root at 1.3, the moment the colour key reaches full transparency.
    f.translate("DarkWave", "wave", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {1.2f, 750.0f, 0.0f},
                                     {1.3f, 0.0f, 0.0f}, {1.6f, 0.0f, 0.0f}});
    f.color("DarkWave", "wave", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.3f, "ffffff00"}});
    f.event("DarkWave", "wave_start", 0.5f);
    f.event("DarkWave", "wave_stop", 1.25f);

    // The sphere: a bomb is made above his hand and thrown.
    bossOtherHold(f, "Sphere", 1.2f, -5.0f, 125.0f, 5.0f);
    // The sphere is fully visible from 0.4 and starts to fade at 0.9, on the same instant as
    // bomb_start_fly, so the picture gives way as the bomb leaves.
    f.color("Sphere", "sphere", {{0.0f, "ffffff00"}, {0.4f, "ffffffff"}, {0.9f, "ffffffff"}, {1.0f, "ffffff00"}});
    f.event("Sphere", "create_bomb", 0.2f);
    f.event("Sphere", "bomb_start_fly", 0.9f);

    bossOtherHold(f, "TakeDamage", 0.5f, -22.0f, -30.0f, 10.0f);
    bossOtherFall(f, "Death", 1.2f, 90.0f);
    bossOtherHold(f, "Transform", 1.6f, 0.0f, 150.0f, 20.0f);
    // The body swells to 1.25 at 0.7 seconds, and change_skin fires on that same key, so the new
    // coat appears at the peak of the swelling. Move both times together.
    f.scale("Transform", "body_up", {{0.0f, 1.0f}, {0.7f, 1.25f}, {1.6f, 1.0f}});
    f.event("Transform", "change_skin", 0.7f);

    bossOtherVanish(f, "TeleportIn", 0.8f, true);
    bossOtherVanish(f, "TeleportInDeath", 0.8f, true);
    bossOtherVanish(f, "TeleportOut", 0.6f, false);

    bossOtherHold(f, "TakeKnife", 1.0f, 30.0f, 60.0f, 20.0f, -10.0f);
    bossOtherFall(f, "FinalDeath", 1.5f, -90.0f);
    bossOtherHold(f, "Dead", 2.0f, 0.0f, 20.0f, 10.0f);
    // Keeps the -90 degrees on which FinalDeath ends, so he stays down when this animation follows
    // it.
    f.rotate("Dead", "figure", {{0.0f, -90.0f}, {2.0f, -90.0f}});
}

// The rig must be filled before the animations, which refer to its bones, slots and events by
// name. The result of the file write is passed back to the caller.
bool writeBossOther(const std::string& root)
{
    SkeletonFile file;
    bossOtherRig(file);
    bossOtherAnimations(file);
    return file.write(root + "/world/animations/BossOther");
}

// A namespace-scope object, so its constructor runs at program start; it is given the generator's
// name and the function, which is not called here.
SkeletonGeneratorRegistration bossOther("bossother", &writeBossOther);

} // namespace
