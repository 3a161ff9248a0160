// The player: a small hooded character with a shovel in hand and a knife at the belt, with every
// animation, event, skin and bone the player's code asks for.

#include "Canvas.h"
#include "HeroFigure.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Keys = SkeletonFile::Keys;

// Colours (RGBA).
constexpr uint32_t kOutline = 0x2b2230ffu;
constexpr uint32_t kSkin = 0xf2d2b0ffu;
constexpr uint32_t kHood = 0xb5482cffu; // rust red: he stands out on grass, stone and snow alike
constexpr uint32_t kHoodLight = 0xd8693fffu;
constexpr uint32_t kTunic = 0xc2923affu;
constexpr uint32_t kBelt = 0x5a3a22ffu;
constexpr uint32_t kTrousers = 0x6b5038ffu;
constexpr uint32_t kBoot = 0x2f2623ffu;
constexpr uint32_t kPyjama = 0xb9d3e6ffu;
constexpr uint32_t kWood = 0x9a6a3cffu;
constexpr uint32_t kSteel = 0xb8c0c8ffu;
constexpr uint32_t kSteelDark = 0x7d8791ffu;

// Pictures are drawn at twice the skeleton's units for smooth edges.
constexpr float kPixels = 2.0f;

/// A limb: a rounded bar, w x h units, with a darker rim.
Canvas drawLimb(float w, float h, uint32_t colour, uint32_t end)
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

Canvas drawTorso(uint32_t cloth, bool belt)
{
    const float w = 30.0f * kPixels, h = 52.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    // A tunic wider at the hem.
    c.fillPolygon({8.0f, 0.0f, w - 8.0f, 0.0f, w, h, 0.0f, h}, kOutline);
    c.fillPolygon({11.0f, 3.0f, w - 11.0f, 3.0f, w - 3.0f, h - 3.0f, 3.0f, h - 3.0f}, cloth);
    if (belt) {
        c.fillRect(3.0f, h * 0.72f, w - 6.0f, 8.0f, kBelt);
        c.fillRect(w * 0.5f - 5.0f, h * 0.72f - 1.0f, 10.0f, 10.0f, 0xd8b24cffu);
    }
    return c;
}

Canvas drawHead(bool hood)
{
    const float s = 40.0f * kPixels;
    Canvas c(static_cast<int>(s), static_cast<int>(s));
    const float cx = s * 0.5f, cy = s * 0.55f;
    if (hood) {
        // A pointed hood falling back behind the head.
        c.fillPolygon({cx - 34.0f, cy + 10.0f, cx - 10.0f, 4.0f, cx + 30.0f, cy - 10.0f, cx + 20.0f, cy + 30.0f},
                      kOutline);
        c.fillCircle(cx - 2.0f, cy, 33.0f, kOutline);
        c.fillCircle(cx - 2.0f, cy, 30.0f, kHood);
        c.fillPolygon({cx - 30.0f, cy + 6.0f, cx - 10.0f, 8.0f, cx + 6.0f, cy - 20.0f}, kHoodLight);
    }
    // The face looks to the right (+x).
    c.fillCircle(cx + 8.0f, cy + 4.0f, 20.0f, kOutline);
    c.fillCircle(cx + 8.0f, cy + 4.0f, 17.5f, kSkin);
    c.fillCircle(cx + 17.0f, cy, 3.5f, kOutline);
    c.fillCircle(cx + 18.0f, cy - 1.0f, 1.2f, 0xffffffffu);
    c.fillRect(cx + 12.0f, cy + 13.0f, 9.0f, 2.5f, 0xb0604fffu);
    if (!hood) {
        // Tousled hair when the hood is down (the hospital).
        c.fillCircle(cx + 2.0f, cy - 12.0f, 16.0f, 0x5a3a2affu);
    }
    return c;
}

Canvas drawShovel()
{
    const float w = 14.0f * kPixels, h = 64.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    const float cx = w * 0.5f;
    // Grip at the top, long handle, blade at the bottom.
    c.fillRect(cx - 7.0f, 0.0f, 14.0f, 6.0f, kOutline);
    c.fillRect(cx - 3.0f, 0.0f, 6.0f, h * 0.7f, kOutline);
    c.fillRect(cx - 1.5f, 2.0f, 3.0f, h * 0.7f - 2.0f, kWood);
    c.fillPolygon({2.0f, h * 0.66f, w - 2.0f, h * 0.66f, w - 2.0f, h * 0.9f, cx, h - 1.0f, 2.0f, h * 0.9f}, kOutline);
    c.fillPolygon({5.0f, h * 0.68f, w - 5.0f, h * 0.68f, w - 5.0f, h * 0.89f, cx, h - 5.0f, 5.0f, h * 0.89f}, kSteel);
    return c;
}

Canvas drawKnife()
{
    const float w = 8.0f * kPixels, h = 26.0f * kPixels;
    Canvas c(static_cast<int>(w), static_cast<int>(h));
    const float cx = w * 0.5f;
    c.fillRect(cx - 4.0f, 0.0f, 8.0f, h * 0.35f, kOutline);
    c.fillRect(cx - 2.5f, 1.5f, 5.0f, h * 0.35f - 3.0f, kBelt);
    c.fillRect(cx - 6.0f, h * 0.33f, 12.0f, 4.0f, kSteelDark);
    c.fillPolygon({cx - 5.0f, h * 0.36f, cx + 5.0f, h * 0.36f, cx + 1.0f, h - 1.0f, cx - 5.0f, h * 0.8f}, kOutline);
    c.fillPolygon({cx - 3.5f, h * 0.38f, cx + 3.5f, h * 0.38f, cx + 0.5f, h - 4.0f, cx - 3.5f, h * 0.8f}, kSteel);
    return c;
}

/// A soft glow the light aura leaves round the hand.
Canvas drawGlow()
{
    Canvas c(24, 24);
    c.fillCircle(12.0f, 12.0f, 11.0f, 0xfff4c020u);
    c.fillCircle(12.0f, 12.0f, 6.0f, 0xfff4c060u);
    return c;
}

void buildRig(SkeletonFile& f)
{
    // The skeleton's origin is the body's centre; the feet are 80 units below.
    addHeroBones(f);

    // Back to front.
    f.addSlot("arm_back", "arm_back", "arm_back");
    f.addSlot("glow", "light_bone", "");
    f.addSlot("leg_back", "thigh_back", "leg_back");
    f.addSlot("boot_back", "shin_back", "boot_back");
    f.addSlot("torso", "body_up", "torso");
    f.addSlot("knife_belt", "body_down", "knife_belt");
    f.addSlot("head", "head", "head");
    f.addSlot("leg_front", "thigh_front", "leg_front");
    f.addSlot("boot_front", "shin_front", "boot_front");
    f.addSlot("weapon", "weapon", "weapon");
    f.addSlot("arm_front", "arm_front", "arm_front");

    const Canvas arm = drawLimb(9.0f, 32.0f, kTunic, kSkin);
    const Canvas leg = drawLimb(11.0f, 34.0f, kTrousers, kTrousers);
    const Canvas boot = drawLimb(12.0f, 32.0f, kTrousers, kBoot);
    f.addRegion("arm_back", "arm_back", arm, 0.0f, -14.0f, 9.0f, 32.0f);
    f.addRegion("arm_front", "arm_front", drawLimb(9.0f, 32.0f, kTunic, kSkin), 0.0f, -14.0f, 9.0f, 32.0f);
    f.addRegion("leg_back", "leg_back", leg, 0.0f, -15.0f, 11.0f, 34.0f);
    f.addRegion("leg_front", "leg_front", drawLimb(11.0f, 34.0f, kTrousers, kTrousers), 0.0f, -15.0f, 11.0f, 34.0f);
    f.addRegion("boot_back", "boot_back", boot, 0.0f, -14.0f, 12.0f, 32.0f);
    f.addRegion("boot_front", "boot_front", drawLimb(12.0f, 32.0f, kTrousers, kBoot), 0.0f, -14.0f, 12.0f, 32.0f);
    f.addRegion("torso", "torso", drawTorso(kTunic, true), 0.0f, 24.0f, 30.0f, 52.0f);
    f.addRegion("head", "head", drawHead(true), 0.0f, 12.0f, 40.0f, 40.0f);
    // The knife rides on the belt, hilt up.
    f.addRegion("knife_belt", "knife_belt", drawKnife(), -10.0f, 6.0f, 8.0f, 26.0f, 15.0f);
    f.addRegion("glow", "glow", drawGlow(), 0.0f, 0.0f, 12.0f, 12.0f);

    // Skins: the weapon in hand, or the hospital's pyjamas with the hood down.
    f.addSkinRegion("Dream", "torso", "torso", "torso_dream", drawTorso(kTunic, true), 0.0f, 24.0f, 30.0f, 52.0f);
    f.addSkinRegion("Dream_shovel", "weapon", "weapon", "weapon_shovel", drawShovel(), 0.0f, -16.0f, 14.0f, 64.0f);
    f.addSkinRegion("Dream_knife", "weapon", "weapon", "weapon_knife", drawKnife(), 0.0f, -8.0f, 8.0f, 26.0f,
                    180.0f);
    f.addSkinRegion("Real", "torso", "torso", "torso_real", drawTorso(kPyjama, false), 0.0f, 24.0f, 30.0f, 52.0f);
    f.addSkinRegion("Real", "head", "head", "head_real", drawHead(false), 0.0f, 12.0f, 40.0f, 40.0f);
    f.addSkinRegion("Real", "arm_front", "arm_front", "arm_real", drawLimb(9.0f, 32.0f, kPyjama, kSkin), 0.0f,
                    -14.0f, 9.0f, 32.0f);
    f.addSkinRegion("Real", "arm_back", "arm_back", "arm_back_real", drawLimb(9.0f, 32.0f, kPyjama, kSkin), 0.0f,
                    -14.0f, 9.0f, 32.0f);

    // The head turns toward what the player looks at.
    f.addIk("constraint_head", {"head"}, "head_target");

    for (const char* name : {"footstep_left", "footstep_right", "action", "climb_start", "climb_stop", "down",
                             "combo_start", "combo_stop", "damage_start", "damage_stop", "attack_end", "light_flash",
                             "dash_start", "dash_stop", "landing", "hit_ground", "can_move", "shovel"}) {
        f.addEvent(name);
    }
}

/// A still pose held for the duration: every bone keyed so the animation has its length.
void pose(SkeletonFile& f, const std::string& name, float duration, float lean, float arms, float legs,
          float figureY = 0.0f)
{
    f.rotate(name, "body_up", {{0.0f, lean}, {duration, lean}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {duration, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {duration, -arms}});
    f.rotate(name, "thigh_front", {{0.0f, legs}, {duration, legs}});
    f.rotate(name, "thigh_back", {{0.0f, -legs}, {duration, -legs}});
    f.translate(name, "figure", {{0.0f, 0.0f, figureY}, {duration, 0.0f, figureY}});
}

/// Standing and breathing.
void idle(SkeletonFile& f, const std::string& name, float lean = 0.0f, float arms = 4.0f, float head = 0.0f)
{
    const float d = 2.0f;
    f.rotate(name, "body_up", {{0.0f, lean}, {d * 0.5f, lean + 2.0f}, {d, lean}});
    f.rotate(name, "arm_front", {{0.0f, arms}, {d * 0.5f, arms + 4.0f}, {d, arms}});
    f.rotate(name, "arm_back", {{0.0f, -arms}, {d * 0.5f, -arms - 4.0f}, {d, -arms}});
    f.rotate(name, "head", {{0.0f, head}, {d * 0.5f, head - 2.0f}, {d, head}});
    f.translate(name, "figure", {{0.0f, 0.0f, 0.0f}, {d * 0.5f, 0.0f, -1.5f}, {d, 0.0f, 0.0f}});
}

/// A walking or running cycle with a footstep as each foot lands.
void cycle(SkeletonFile& f, const std::string& name, float period, float stride, float lean, float bounce,
           bool footsteps = true)
{
    const float h = period * 0.5f, q = period * 0.25f;
    f.rotate(name, "thigh_front", {{0.0f, stride}, {h, -stride}, {period, stride}});
    f.rotate(name, "thigh_back", {{0.0f, -stride}, {h, stride}, {period, -stride}});
    f.rotate(name, "shin_front", {{0.0f, 0.0f}, {q, -stride}, {h, 0.0f}, {period, 0.0f}});
    f.rotate(name, "shin_back", {{0.0f, 0.0f}, {h, 0.0f}, {h + q, -stride}, {period, 0.0f}});
    f.rotate(name, "arm_front", {{0.0f, -stride * 0.8f}, {h, stride * 0.8f}, {period, -stride * 0.8f}});
    f.rotate(name, "arm_back", {{0.0f, stride * 0.8f}, {h, -stride * 0.8f}, {period, stride * 0.8f}});
    f.rotate(name, "body_up", {{0.0f, lean}, {period, lean}});
    f.translate(name, "figure", {{0.0f, 0.0f, 0.0f}, {q, 0.0f, bounce}, {h, 0.0f, 0.0f}, {h + q, 0.0f, bounce},
                                 {period, 0.0f, 0.0f}});
    if (footsteps) {
        f.event(name, "footstep_left", 0.02f);
        f.event(name, "footstep_right", h);
    }
}

/// Falling over to lie flat: forward (-90) or backward (+90), with a final pose held.
void fallOver(SkeletonFile& f, const std::string& name, float duration, float to, float from = 0.0f)
{
    f.rotate(name, "figure", {{0.0f, from}, {duration * 0.7f, to}, {duration, to}});
    f.rotate(name, "arm_front", {{0.0f, 0.0f}, {duration * 0.5f, 60.0f}, {duration, 20.0f}});
    f.rotate(name, "arm_back", {{0.0f, 0.0f}, {duration * 0.5f, -50.0f}, {duration, -20.0f}});
    f.rotate(name, "thigh_front", {{0.0f, 0.0f}, {duration, 10.0f}});
}

/// A swing of the weapon arm from behind the hero (from, below zero) to the front (to, above zero),
/// the short way round: under the shoulder or over it. Damage opens only once the arm has passed
/// straight down (or up), so the blade strikes what the hero faces, never what stands behind him.
void swing(SkeletonFile& f, const std::string& name, float duration, float from, float to, bool groundHit)
{
    constexpr float kWound = 0.3f, kThrough = 0.55f;
    f.rotate(name, "arm_front",
             {{0.0f, 0.0f}, {duration * kWound, from}, {duration * kThrough, to}, {duration, 0.0f}});
    f.rotate(name, "body_up",
             {{0.0f, 0.0f}, {duration * kWound, 10.0f}, {duration * kThrough, -12.0f}, {duration, 0.0f}});
    f.rotate(name, "thigh_front", {{0.0f, 0.0f}, {duration * kThrough, 20.0f}, {duration, 0.0f}});
    // The skeleton turns a bone the short way between two keys.
    const float turn = to - from > 180.0f ? to - from - 360.0f : to - from;
    const bool overhead = turn < 0.0f;
    const float passes = kWound + (kThrough - kWound) * ((overhead ? -180.0f : 0.0f) - from) / turn;
    // Under the shoulder the blade is already forward as the arm hangs straight down; over it the
    // body still leans back as the arm stands straight up, so the blade clears his head a moment later.
    const float opens = std::max(0.35f, passes + (overhead ? 0.03f : 0.0f));
    f.event(name, "combo_start", duration * 0.2f);
    f.event(name, "damage_start", duration * opens);
    if (groundHit) {
        f.event(name, "hit_ground", duration * kThrough);
    }
    f.event(name, "damage_stop", duration * 0.6f);
    f.event(name, "combo_stop", duration * 0.8f);
    f.event(name, "can_move", duration * 0.85f);
    f.event(name, "attack_end", duration * 0.95f);
}

void buildAnimations(SkeletonFile& f)
{
    idle(f, "Stand1");
    idle(f, "StandKnife", 4.0f, 20.0f);
    idle(f, "Stand1Real", -2.0f, 2.0f);
    // At a ledge: arms out for balance, leaning over or away from the drop.
    idle(f, "StandOnEdgeForward", 12.0f, 60.0f);
    idle(f, "StandOnEdgeBack", -10.0f, -50.0f);
    idle(f, "LookUp", -6.0f, 4.0f, 30.0f);
    idle(f, "LookDown", 6.0f, 4.0f, -30.0f);
    pose(f, "Hide", 1.0f, 25.0f, 30.0f, 40.0f, -14.0f);

    cycle(f, "WalkNormal", 0.8f, 25.0f, 3.0f, 2.0f);
    cycle(f, "WalkSlow", 1.2f, 16.0f, 1.0f, 1.0f);
    cycle(f, "Run", 0.5f, 40.0f, 10.0f, 4.0f);
    cycle(f, "RunKnife", 0.5f, 40.0f, 12.0f, 4.0f);
    cycle(f, "WalkSlowReal", 1.4f, 12.0f, -2.0f, 1.0f);

    pose(f, "JumpStart", 0.15f, 10.0f, -20.0f, 30.0f, -8.0f);
    pose(f, "JumpStartForward", 0.12f, 15.0f, -30.0f, 35.0f, -8.0f);
    pose(f, "JumpAirUp", 0.4f, -5.0f, 120.0f, 10.0f);
    pose(f, "JumpAirForward", 0.4f, 12.0f, 80.0f, 35.0f);
    pose(f, "JumpLanding", 0.2f, 12.0f, 20.0f, 30.0f, -10.0f);
    f.event("JumpLanding", "landing", 0.0f);
    pose(f, "JumpLandingForward", 0.18f, 18.0f, 30.0f, 35.0f, -10.0f);
    f.event("JumpLandingForward", "landing", 0.0f);
    pose(f, "JumpDown", 0.4f, 10.0f, 40.0f, 30.0f, -10.0f);
    f.event("JumpDown", "down", 0.25f);
    pose(f, "TossingUp", 0.6f, -10.0f, 150.0f, 20.0f);

    pose(f, "BarrierSmall", 1.0f, 15.0f, 70.0f, 20.0f);
    pose(f, "BarrierTall", 1.0f, 8.0f, 100.0f, 15.0f);
    pose(f, "GrabSmall", 1.0f, 25.0f, 80.0f, 25.0f, -6.0f);
    pose(f, "GrabTall", 1.0f, 10.0f, 110.0f, 20.0f);
    cycle(f, "PushForwardSmall", 1.0f, 20.0f, 30.0f, 1.0f);
    cycle(f, "PushForwardTall", 1.0f, 20.0f, 20.0f, 1.0f);
    cycle(f, "PullSmall", 1.2f, 18.0f, -20.0f, 1.0f);
    cycle(f, "PullTall", 1.2f, 18.0f, -15.0f, 1.0f);
    // The climb carries the whole figure: the root rises a little over a metre and steps most of
    // a metre forward, onto the top of a box, between the start and stop events.
    cycle(f, "ClimbMove", 0.8f, 45.0f, 20.0f, 20.0f, false);
    f.translate("ClimbMove", "root", {{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, {0.4f, 10.0f, 115.0f},
                                      {0.6f, 80.0f, 115.0f}, {0.8f, 80.0f, 115.0f}});
    f.event("ClimbMove", "climb_start", 0.1f);
    f.event("ClimbMove", "climb_stop", 0.6f);
    cycle(f, "Crawl", 1.0f, 20.0f, 0.0f, 0.0f, false);
    f.rotate("Crawl", "figure", {{0.0f, -90.0f}, {1.0f, -90.0f}});

    pose(f, "Action", 0.5f, 8.0f, 70.0f, 5.0f);
    f.rotate("Action", "arm_front", {{0.0f, 0.0f}, {0.25f, 80.0f}, {0.5f, 0.0f}});
    f.event("Action", "action", 0.25f);
    pose(f, "ActionReal", 0.6f, 5.0f, 50.0f, 0.0f);
    f.event("ActionReal", "action", 0.3f);
    pose(f, "ActionPickUp", 0.6f, 40.0f, 60.0f, 30.0f, -12.0f);
    f.event("ActionPickUp", "action", 0.3f);

    pose(f, "DodgeJumpBack", 0.5f, -20.0f, -40.0f, 30.0f);
    f.translate("DodgeJumpBack", "figure", {{0.0f, 0.0f, 0.0f}, {0.25f, 0.0f, 12.0f}, {0.5f, 0.0f, 0.0f}});
    f.event("DodgeJumpBack", "dash_start", 0.05f);
    f.event("DodgeJumpBack", "dash_stop", 0.35f);
    f.event("DodgeJumpBack", "landing", 0.45f);
    pose(f, "DodgeJumpForward", 0.5f, 20.0f, 40.0f, 30.0f);
    f.event("DodgeJumpForward", "dash_start", 0.05f);
    f.event("DodgeJumpForward", "dash_stop", 0.35f);
    f.event("DodgeJumpForward", "landing", 0.45f);

    fallOver(f, "Fall", 0.6f, -90.0f);
    fallOver(f, "FallBack", 0.6f, 90.0f);
    pose(f, "Lie", 1.0f, 0.0f, 20.0f, 10.0f);
    f.rotate("Lie", "figure", {{0.0f, -90.0f}, {1.0f, -90.0f}});
    pose(f, "LieBack", 1.0f, 0.0f, 20.0f, 10.0f);
    f.rotate("LieBack", "figure", {{0.0f, 90.0f}, {1.0f, 90.0f}});
    fallOver(f, "GetUp", 0.7f, 0.0f, -90.0f);
    fallOver(f, "GetUpBack", 0.7f, 0.0f, 90.0f);
    pose(f, "FallingDown", 0.5f, -10.0f, 150.0f, 30.0f);
    f.rotate("FallingDown", "arm_front", {{0.0f, 150.0f}, {0.25f, 110.0f}, {0.5f, 150.0f}});
    fallOver(f, "LandingHard", 0.4f, -90.0f);
    f.event("LandingHard", "landing", 0.0f);
    pose(f, "LieHard", 1.0f, 0.0f, 30.0f, 15.0f);
    f.rotate("LieHard", "figure", {{0.0f, -90.0f}, {1.0f, -90.0f}});
    fallOver(f, "GetUpHard", 0.9f, 0.0f, -90.0f);
    pose(f, "LieBackHard", 1.0f, 0.0f, 30.0f, 15.0f);
    f.rotate("LieBackHard", "figure", {{0.0f, 90.0f}, {1.0f, 90.0f}});
    fallOver(f, "GetUpBackHard", 0.9f, 0.0f, 90.0f);

    pose(f, "Shake", 0.2f, 0.0f, 10.0f, 0.0f);
    f.rotate("Shake", "body_up", {{0.0f, -6.0f}, {0.05f, 6.0f}, {0.1f, -6.0f}, {0.15f, 6.0f}, {0.2f, -6.0f}});
    pose(f, "Grabbed", 1.0f, 0.0f, 140.0f, -10.0f);
    f.rotate("Grabbed", "thigh_front", {{0.0f, -10.0f}, {0.5f, 10.0f}, {1.0f, -10.0f}});

    swing(f, "Attack1", 0.5f, -120.0f, 60.0f, false);
    swing(f, "Attack2", 0.5f, -150.0f, 70.0f, false);
    swing(f, "Attack3", 0.7f, -170.0f, 80.0f, true);
    swing(f, "Attack4", 0.7f, -160.0f, 90.0f, true);
    swing(f, "Attack5", 0.4f, -90.0f, 70.0f, true);
    swing(f, "Attack6", 0.4f, -120.0f, 60.0f, true);
    swing(f, "Attack7", 0.8f, -160.0f, 90.0f, true);

    fallOver(f, "DeathNormal", 1.0f, -90.0f);
    fallOver(f, "DeathNormalBack", 1.0f, 90.0f);
    fallOver(f, "DeathSpike", 0.8f, 0.0f);
    f.translate("DeathSpike", "figure", {{0.0f, 0.0f, 0.0f}, {0.3f, 0.0f, -12.0f}, {0.8f, 0.0f, -14.0f}});
    fallOver(f, "DeathLie", 1.0f, -90.0f, -90.0f);
    fallOver(f, "DeathLieBack", 1.0f, 90.0f, 90.0f);

    pose(f, "Light", 1.0f, -5.0f, 0.0f, 5.0f);
    f.rotate("Light", "arm_back", {{0.0f, 0.0f}, {0.4f, 160.0f}, {0.7f, 160.0f}, {1.0f, 0.0f}});
    f.color("Light", "glow", {{0.0f, "ffffff00"}, {0.5f, "ffffffff"}, {1.0f, "ffffff00"}});
    f.event("Light", "light_flash", 0.5f);
    pose(f, "LightTaking", 1.2f, 10.0f, 90.0f, 5.0f);
    pose(f, "LightGiving", 1.2f, -10.0f, 120.0f, 5.0f);
    pose(f, "ToPrincess", 2.0f, -15.0f, 160.0f, 0.0f);
    pose(f, "ToPrincess2", 2.0f, 15.0f, 90.0f, 0.0f);
    fallOver(f, "HospitalWakeUp", 2.0f, 0.0f, 90.0f);
    fallOver(f, "HospitalFall", 1.5f, 90.0f);
    pose(f, "Shovel", 1.0f, 30.0f, 50.0f, 20.0f);
    f.rotate("Shovel", "arm_front", {{0.0f, 20.0f}, {0.5f, 70.0f}, {1.0f, 20.0f}});
    // The blade goes into the ground at the bottom of the swing.
    f.event("Shovel", "shovel", 0.5f);
}

bool writePlayer(const std::string& root)
{
    SkeletonFile file;
    buildRig(file);
    buildAnimations(file);
    return file.write(root + "/world/animations/Player");
}

SkeletonGeneratorRegistration player("player", &writePlayer);

} // namespace
