// The other brother: the hero's figure in dark cloth with a long sword, and his bomb. Every
// animation and event his states and handlers ask for, on the hero's own bones.

#include "Canvas.h"
#include "HeroFigure.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws simple shapes in memory, hangs them on a bone rig and writes two skeletons with their
// timed animations, a sword fighter and a bomb. For the fighter, rig() declares the bones, slots,
// pictures, skins and events, and animations() then refers to them by name through small pose
// helpers such as hold() and slash(). The bomb is built in one function and borrows only the
// colours and glow(). The two registrations at the end hand both writers to the generator program.
constexpr uint32_t kOutline = 0x0d0a12ffu;
constexpr uint32_t kSkin = 0x8f8a9affu;
constexpr uint32_t kHood = 0x231d2effu;
constexpr uint32_t kHoodLight = 0x3a3148ffu;
constexpr uint32_t kCloth = 0x2b2438ffu;
constexpr uint32_t kTrousers = 0x1e1a26ffu;
constexpr uint32_t kBoot = 0x120f16ffu;
constexpr uint32_t kBlade = 0x5c5170ffu;
constexpr uint32_t kEyes = 0xd23c5affu;
constexpr uint32_t kTentacle = 0x4a1f3effu;
// Colours are written as red, green, blue, alpha; this one has alpha c0, so the portal, sphere and
// waves stay partly see-through even when their slot is tinted ffffffff.
constexpr uint32_t kDark = 0x6a3fa0c0u;
// Picture pixels per skeleton unit. The region sizes in rig() are given in units, so a 30 by 52
// torso is a 60 by 104 pixel canvas; changing a drawing's size means changing its region too.
constexpr float kPixels = 2.0f;

// Builds a capsule, a rectangle between two discs, first in the outline colour and then 2 pixels
// smaller in the fill. The lower disc is painted last in `end`, which makes the hand or the boot.
// The width must stay well above 2 units, or the inset fill has no width left.
Canvas limb(float w, float h, uint32_t colour, uint32_t end)
{
    Canvas c(static_cast<int>(w * kPixels), static_cast<int>(h * kPixels));
    const float W = w * kPixels, H = h * kPixels, r = W * 0.5f;
    c.fillRect(0.0f, r, W, H - 2.0f * r, kOutline);
    c.fillCircle(r, r, r, kOutline);
    c.fillCircle(r, H - r, r, kOutline);
    c.fillRect(2.0f, r, W - 4.0f, H - 2.0f * r, colour);
    c.fillCircle(r, r, r - 2.0f, colour);
    c.fillCircle(r, H - r, r - 2.0f, end);
    return c;
}

// Narrow at the shoulders and full width at the hem; the cloth is the same shape drawn about 3
// pixels inside the outline.
Canvas torso()
{
    const float w = 30.0f * kPixels, h = 52.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    c.fillPolygon({8.0f, 0.0f, w - 8.0f, 0.0f, w, h, 0.0f, h}, kOutline);
    c.fillPolygon({11.0f, 3.0f, w - 11.0f, 3.0f, w - 3.0f, h - 3.0f, 3.0f, h - 3.0f}, kCloth);
    return c;
}

// The face disc sits 10 pixels right of the hood's centre, so the head looks right and the hood
// shows behind it. Each outline has to be painted before its fill.
Canvas head()
{
    const float s = 40.0f * kPixels;
    Canvas c(static_cast<int>(s), static_cast<int>(s));
    const float cx = s * 0.5f, cy = s * 0.55f;
    c.fillPolygon({cx - 34.0f, cy + 10.0f, cx - 10.0f, 4.0f, cx + 30.0f, cy - 10.0f, cx + 20.0f, cy + 30.0f}, kOutline);
    c.fillCircle(cx - 2.0f, cy, 33.0f, kOutline);
    c.fillCircle(cx - 2.0f, cy, 30.0f, kHood);
    c.fillPolygon({cx - 30.0f, cy + 6.0f, cx - 10.0f, 8.0f, cx + 6.0f, cy - 20.0f}, kHoodLight);
    c.fillCircle(cx + 8.0f, cy + 4.0f, 20.0f, kOutline);
    c.fillCircle(cx + 8.0f, cy + 4.0f, 17.5f, kSkin);
    // Glowing eyes instead of the hero's.
    c.fillCircle(cx + 17.0f, cy, 3.5f, kEyes);
    return c;
}

// Drawn hilt up and point down: the grip takes the top fifth, the guard crosses below it, and the
// blade narrows to the bottom edge. Its region in rig() is turned by 180 degrees, so flipping the
// drawing means changing that angle as well.
Canvas sword()
{
    const float w = 12.0f * kPixels, h = 90.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    const float cx = w * 0.5f;
    c.fillRect(cx - 3.0f, 0.0f, 6.0f, h * 0.2f, kOutline);
    c.fillRect(cx - 10.0f, h * 0.2f, 20.0f, 5.0f, kOutline);
    c.fillPolygon({cx - 6.0f, h * 0.22f, cx + 6.0f, h * 0.22f, cx, h - 1.0f}, kOutline);
    c.fillPolygon({cx - 4.0f, h * 0.23f, cx + 4.0f, h * 0.23f, cx, h - 6.0f}, kBlade);
    return c;
}

// 16 by 52 pixels is the 8 by 26 units of its region at kPixels, written out by hand, so it does
// not follow a change of kPixels.
Canvas knife()
{
    Canvas c(16, 52);
    c.fillPolygon({4.0f, 18.0f, 12.0f, 18.0f, 9.0f, 51.0f, 4.0f, 40.0f}, kBlade);
    c.fillRect(5.0f, 0.0f, 6.0f, 18.0f, kOutline);
    return c;
}

Canvas tentacles()
{
    const float w = 40.0f * kPixels, h = 40.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    for (int i = 0; i < 4; ++i) {
        // Bases start at 10, 28, 46 and 64 pixels and the tips lean 14 further right, so the last
        // tip lands at 78, just inside the 80 pixel canvas.
        const float x = 10.0f + 18.0f * static_cast<float>(i);
        c.fillPolygon({x, h, x + 10.0f, h, x + 14.0f, 4.0f}, kOutline);
        c.fillPolygon({x + 2.0f, h - 2.0f, x + 8.0f, h - 2.0f, x + 12.0f, 8.0f}, kTentacle);
    }
    return c;
}

// A flat disc with no soft edge; any fading comes from the slot colour keys in the animations. The
// radius is one pixel short so the edge is not cut by the canvas.
Canvas glow(int size, uint32_t colour)
{
    Canvas c(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    c.fillCircle(r, r, r - 1.0f, colour);
    return c;
}

void rig(SkeletonFile& f)
{
    // The hero's bones come first because the ones added below hang from his "weapon" and "root".
    addHeroBones(f);
    // The sword rides on the weapon hand; the sword body follows this bone.
    f.addBone("shovel", "weapon", 0.0f, 0.0f);
    // The dark wave's edge moves out from the root; its reach is the distance between them.
    f.addBone("wave", "root", 0.0f, 0.0f);
    // Where a conjured bomb is held: above the back hand.
    f.addBone("sphere", "root", -30.0f, 110.0f);

    // Slots run from back to front: far limbs, tentacles, torso, head, near leg, sword, near arm.
    // Reordering them changes what covers what; the near arm, for instance, has to follow the
    // sword to lie over its grip.
    f.addSlot("arm_back", "arm_back", "arm_back");
    f.addSlot("leg_back", "thigh_back", "leg_back");
    f.addSlot("boot_back", "shin_back", "boot_back");
    f.addSlot("tentacles", "body_up", "");
    f.addSlot("torso", "body_up", "torso");
    f.addSlot("head", "head", "head");
    f.addSlot("leg_front", "thigh_front", "leg_front");
    f.addSlot("boot_front", "shin_front", "boot_front");
    f.addSlot("sword", "shovel", "sword");
    f.addSlot("knife", "weapon", "");
    f.addSlot("arm_front", "arm_front", "arm_front");
    f.addSlot("portal", "root", "");
    f.addSlot("sphere", "sphere", "");
    f.addSlot("wave", "wave", "");

    // Limb pictures are offset down from their joint. An arm 32 units long centred at -14 reaches
    // from 2 above the shoulder to 30 below it, so the rounded end overlaps the joint when it
    // turns.
    f.addRegion("arm_back", "arm_back", limb(9.0f, 32.0f, kCloth, kSkin), 0.0f, -14.0f, 9.0f, 32.0f);
    f.addRegion("arm_front", "arm_front", limb(9.0f, 32.0f, kCloth, kSkin), 0.0f, -14.0f, 9.0f, 32.0f);
    f.addRegion("leg_back", "leg_back", limb(11.0f, 34.0f, kTrousers, kTrousers), 0.0f, -15.0f, 11.0f, 34.0f);
    f.addRegion("leg_front", "leg_front", limb(11.0f, 34.0f, kTrousers, kTrousers), 0.0f, -15.0f, 11.0f, 34.0f);
    f.addRegion("boot_back", "boot_back", limb(12.0f, 32.0f, kTrousers, kBoot), 0.0f, -14.0f, 12.0f, 32.0f);
    f.addRegion("boot_front", "boot_front", limb(12.0f, 32.0f, kTrousers, kBoot), 0.0f, -14.0f, 12.0f, 32.0f);
    f.addRegion("torso", "torso", torso(), 0.0f, 24.0f, 30.0f, 52.0f);
    f.addRegion("head", "head", head(), 0.0f, 12.0f, 40.0f, 40.0f);
    f.addRegion("sword", "sword", sword(), 0.0f, -30.0f, 12.0f, 90.0f, 180.0f);
    f.addRegion("knife", "knife", knife(), 0.0f, -8.0f, 8.0f, 26.0f, 180.0f);
    // The round 64 pixel disc is stretched to 90 by 160 units, which makes the portal a tall oval.
    f.addRegion("portal", "portal", glow(64, kDark), 0.0f, 0.0f, 90.0f, 160.0f);
    f.addRegion("sphere", "sphere", glow(32, kDark), 0.0f, 0.0f, 24.0f, 24.0f);
    f.addRegion("wave", "wave", glow(32, kDark), 0.0f, 0.0f, 30.0f, 30.0f);
    // Two skins: plain, and grown tentacles after his change.
    f.addSkinRegion("Simple", "torso", "torso", "torso_simple", torso(), 0.0f, 24.0f, 30.0f, 52.0f);
    // Both skins use the same torso drawing under separate picture names; the tentacles slot is
    // what sets them apart, as "Simple" gives it no picture.
    f.addSkinRegion("Tentacles", "torso", "torso", "torso_tentacles", torso(), 0.0f, 24.0f, 30.0f, 52.0f);
    f.addSkinRegion("Tentacles", "tentacles", "tentacles", "tentacles", tentacles(), 0.0f, 10.0f, 40.0f, 40.0f);

    for (const char* name : {"leftFootstep", "rightFootstep", "damage_start", "damage_stop", "dash_start",
                             "dash_stop", "wave_start", "wave_stop", "create_bomb", "sphere_birth",
                             "bomb_start_fly", "change_skin", "portal_jump"}) {
        // These names must match the strings passed to event() below; an event fired by a new
        // animation needs its name in this list.
        f.addEvent(name);
    }
}

// Freezes one pose for `d` seconds: each timeline has two equal keys, and the second one gives the
// animation its length. Far arm and leg mirror the near ones, so arms = 80 puts them at 80 and
// -80. `y` raises or lowers the whole figure.
void hold(SkeletonFile& f, const std::string& name, float d, float lean, float arms, float legs, float y = 0.0f)
{
    f.rotate(name, "body_up", {{0.0f, lean}, {d, lean}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {d, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {d, -arms}});
    f.rotate(name, "thigh_front", {{0.0f, legs}, {d, legs}});
    f.rotate(name, "thigh_back", {{0.0f, -legs}, {d, -legs}});
    f.translate(name, "figure", {{0.0f, 0.0f, y}, {d, 0.0f, y}});
}

// A two second cycle whose last keys equal its first, so it repeats without a jump. At one second
// the body leans 2 degrees, the arms open 4 degrees further and the figure sinks 1.5 units.
void breathe(SkeletonFile& f, const std::string& name, float arms)
{
    f.rotate(name, "body_up", {{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {1.0f, arms + 4.0f}, {2.0f, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {1.0f, -arms - 4.0f}, {2.0f, -arms}});
    f.translate(name, "figure", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.5f}, {2.0f, 0.0f, 0.0f}});
}

// The legs swing in opposition and return to their first angle at `period`, so the cycle closes.
// The far arm moves against the far leg at 0.8 of the stride: Run's 40 degrees gives 32. The sword
// arm gets no keys here.
void walk(SkeletonFile& f, const std::string& name, float period, float stride, float lean)
{
    const float h = period * 0.5f;
    f.rotate(name, "thigh_front", {{0.0f, stride}, {h, -stride}, {period, stride}});
    f.rotate(name, "thigh_back", {{0.0f, -stride}, {h, stride}, {period, -stride}});
    f.rotate(name, "arm_back", {{0.0f, stride * 0.8f}, {h, -stride * 0.8f}, {period, stride * 0.8f}});
    f.rotate(name, "body_up", {{0.0f, lean}, {period, lean}});
    f.event(name, "leftFootstep", 0.02f);
    f.event(name, "rightFootstep", h);
}

// Winds up until 0.3 of `d`, cuts until 0.55 and recovers by the end. Damage is open from 0.35 to
// 0.6, around the cut and not the wind-up. All times scale with `d`: Attack3, at 0.8 s, winds up
// to 0.24, can hurt from 0.28 to 0.48 and lunges from 0.2 to 0.4.
void slash(SkeletonFile& f, const std::string& name, float d, float from, float to, bool lunge)
{
    f.rotate(name, "arm_front", {{0.0f, 0.0f}, {d * 0.3f, from}, {d * 0.55f, to}, {d, 0.0f}});
    f.rotate(name, "body_up", {{0.0f, 0.0f}, {d * 0.3f, 10.0f}, {d * 0.55f, -12.0f}, {d, 0.0f}});
    if (lunge) {
        f.event(name, "dash_start", d * 0.25f);
        f.event(name, "dash_stop", d * 0.5f);
    }
    f.event(name, "damage_start", d * 0.35f);
    f.event(name, "damage_stop", d * 0.6f);
}

// With `in` the portal fades up while the figure shrinks into it; without it the same keys run
// backwards. The portal slot hangs on "root", so scaling "figure" does not shrink the portal too.
void vanish(SkeletonFile& f, const std::string& name, float d, bool in)
{
    f.color(name, "portal", {{0.0f, in ? "ffffff00" : "ffffffff"}, {d, in ? "ffffffff" : "ffffff00"}});
    f.scale(name, "figure", {{0.0f, in ? 1.0f : 0.01f}, {d, in ? 0.01f : 1.0f}});
}

// The figure reaches its final angle at 0.7 of `d` and lies still for the rest: Death, at 1.2 s,
// is down by 0.84 s.
void fall(SkeletonFile& f, const std::string& name, float d, float to)
{
    f.rotate(name, "figure", {{0.0f, 0.0f}, {d * 0.7f, to}, {d, to}});
    f.rotate(name, "arm_front", {{0.0f, 0.0f}, {d * 0.5f, 60.0f}, {d, 20.0f}});
}

void animations(SkeletonFile& f)
{
    breathe(f, "Stand", 20.0f);
    breathe(f, "StandEmpty", 4.0f);
    breathe(f, "StandEmptyNormal", 8.0f);
    breathe(f, "Rest", 40.0f);
    // The same key times as breathe(), with the lean raised by 20 degrees so he breathes bent
    // over.
    f.rotate("Rest", "body_up", {{0.0f, 20.0f}, {1.0f, 24.0f}, {2.0f, 20.0f}});
    hold(f, "SmallStep", 0.4f, 4.0f, 10.0f, 15.0f);
    walk(f, "WalkSlow", 1.2f, 16.0f, 1.0f);
    walk(f, "WalkNormal", 0.8f, 25.0f, 4.0f);
    walk(f, "Run", 0.5f, 40.0f, 12.0f);

    slash(f, "Attack1", 0.7f, -120.0f, 60.0f, false);
    slash(f, "Attack2", 0.7f, 140.0f, -40.0f, false);
    slash(f, "Attack3", 0.8f, -170.0f, 80.0f, true);
    slash(f, "Attack4", 1.0f, 170.0f, -60.0f, true);

    // The dash: a fast lunge, then a short step; the second start slows him.
    hold(f, "Dash", 1.0f, 25.0f, 80.0f, 30.0f);
    f.event("Dash", "dash_start", 0.05f);
    // One damage window, 0.05 to 0.75, covers both dash windows and the pause between them.
    f.event("Dash", "damage_start", 0.05f);
    f.event("Dash", "dash_stop", 0.4f);
    f.event("Dash", "dash_start", 0.5f);
    f.event("Dash", "dash_stop", 0.7f);
    f.event("Dash", "damage_stop", 0.75f);
    hold(f, "DashRoot", 0.6f, 25.0f, 80.0f, 30.0f);

    // The dark wave: darkness gathers, then its edge runs out to six and a half metres.
    for (const char* name : {"DarkWave", "DarkWaveEmpty"}) {
        hold(f, name, 1.6f, -10.0f, 150.0f, 10.0f);
        // The edge waits at the root until 0.5, covers 650 units in 0.7 s and is back by 1.3, the
        // moment the colour keys below have faded it out. Keep those times together, or the return
        // trip becomes visible.
        f.translate(name, "wave", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {1.2f, 650.0f, 0.0f}, {1.3f, 0.0f, 0.0f},
                                   {1.6f, 0.0f, 0.0f}});
        f.color(name, "wave", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.3f, "ffffff00"}});
        f.event(name, "wave_start", 0.5f);
        f.event(name, "wave_stop", 1.25f);
    }
    // Only the version with the sword opens a damage window of its own; DarkWaveEmpty has just the
    // wave events.
    f.event("DarkWave", "damage_start", 0.45f);
    f.event("DarkWave", "damage_stop", 0.7f);

    // The sphere: the bomb is made, born above his hand and thrown.
    hold(f, "Sphere", 1.2f, -5.0f, 120.0f, 5.0f);
    // The sphere is fully visible at 0.4, when sphere_birth fires, and starts to fade at 0.9, when
    // bomb_start_fly does. Moving an event means moving its key.
    f.color("Sphere", "sphere", {{0.0f, "ffffff00"}, {0.4f, "ffffffff"}, {0.9f, "ffffffff"}, {1.0f, "ffffff00"}});
    f.event("Sphere", "create_bomb", 0.2f);
    f.event("Sphere", "sphere_birth", 0.4f);
    f.event("Sphere", "bomb_start_fly", 0.9f);

    hold(f, "TakeDamage", 0.5f, -20.0f, -30.0f, 10.0f);
    fall(f, "Death", 1.2f, 90.0f);
    hold(f, "Transform", 1.6f, 0.0f, 150.0f, 20.0f);
    f.scale("Transform", "body_up", {{0.0f, 1.0f}, {0.7f, 1.2f}, {1.6f, 1.0f}});
    // The skin changes at the peak of the swelling, 1.2 times normal size at 0.7 s.
    f.event("Transform", "change_skin", 0.7f);

    vanish(f, "TeleportIn", 0.8f, true);
    vanish(f, "TeleportInEmpty", 0.8f, true);
    vanish(f, "TeleportInDeath", 0.8f, true);
    vanish(f, "TeleportOut", 0.6f, false);
    vanish(f, "TeleportOutEmpty", 0.6f, false);

    hold(f, "TakeKnife", 1.0f, 30.0f, 60.0f, 20.0f, -10.0f);
    hold(f, "Jump", 1.0f, 10.0f, 120.0f, 30.0f);
    f.translate("Jump", "figure", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 60.0f}, {1.0f, 0.0f, 0.0f}});
    // Fires at the top of the leap, 60 units up.
    f.event("Jump", "portal_jump", 0.5f);

    fall(f, "DeathEmpty", 1.2f, -90.0f);
    hold(f, "DeadEmpty", 1.0f, 0.0f, 20.0f, 10.0f);
    // Holds the angle at which DeathEmpty ends, so the body does not turn between the two; Dead
    // does the same after FinalDeath.
    f.rotate("DeadEmpty", "figure", {{0.0f, -90.0f}, {1.0f, -90.0f}});
    fall(f, "FinalDeath", 1.5f, -90.0f);
    hold(f, "Dead", 2.0f, 0.0f, 20.0f, 10.0f);
    f.rotate("Dead", "figure", {{0.0f, -90.0f}, {2.0f, -90.0f}});
}

bool writeOtherBro(const std::string& root)
{
    SkeletonFile file;
    // The rig goes first, since the animations name its bones, slots and events.
    rig(file);
    animations(file);
    return file.write(root + "/world/animations/OtherBro");
}

/// The bomb: a dark ball with a fuse of sparks; its blast edge runs out on "wave".
bool writeBossOtherBomb(const std::string& root)
{
    SkeletonFile f;
    f.addBone("root", "", 0.0f, 0.0f);
    f.addBone("ball", "root", 0.0f, 0.0f);
    f.addBone("wave", "root", 0.0f, 0.0f);
    // The blast is listed before the ball so it lies behind it.
    f.addSlot("blast", "wave", "");
    f.addSlot("ball", "ball", "ball");
    Canvas ball(48, 48);
    ball.fillCircle(24.0f, 24.0f, 23.0f, kOutline);
    ball.fillCircle(24.0f, 24.0f, 20.0f, kHood);
    ball.fillCircle(18.0f, 18.0f, 6.0f, kHoodLight);
    f.addRegion("ball", "ball", ball, 0.0f, 0.0f, 40.0f, 40.0f);
    f.addRegion("blast", "blast", glow(64, kDark), 0.0f, 0.0f, 60.0f, 60.0f);

    f.scale("Birth", "ball", {{0.0f, 0.05f}, {0.6f, 1.0f}});
    f.scale("Fly", "ball", {{0.0f, 1.0f}, {0.3f, 1.1f}, {0.6f, 1.0f}});
    f.scale("Stand", "ball", {{0.0f, 1.0f}, {0.15f, 1.15f}, {0.3f, 1.0f}});
    // The blast's reach is the distance from "root" to "wave". The level draws the bomb 0.8 m high over
    // these 60 units, so 480 units run it out to 6.4 m: past the 6 m within which a falling bomb goes
    // off, so a bomb that goes off over a standing hero always reaches him.
    f.translate("Explode", "wave", {{0.0f, 0.0f, 0.0f}, {0.4f, 480.0f, 0.0f}, {0.8f, 480.0f, 0.0f}});
    // The ball is gone by 0.2 s, while the blast is still running out; the blast then stays at
    // full reach until 0.8 and fades over the whole time.
    f.scale("Explode", "ball", {{0.0f, 1.0f}, {0.2f, 0.0f}, {0.8f, 0.0f}});
    f.color("Explode", "blast", {{0.0f, "ffffffff"}, {0.8f, "ffffff00"}});
    f.scale("Death", "ball", {{0.0f, 1.0f}, {0.6f, 0.0f}});
    return f.write(root + "/world/animations/BossOtherBomb");
}

// Constructed during static initialisation; nothing else here calls the two writers.
SkeletonGeneratorRegistration otherBro("otherbro", &writeOtherBro);
SkeletonGeneratorRegistration bossOtherBomb("bossotherbomb", &writeBossOtherBomb);

} // namespace
