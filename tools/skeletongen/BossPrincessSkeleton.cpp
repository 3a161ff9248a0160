// The final boss: the princess turned monster, a huge hunched beast with a golden crown, a wide
// fanged maw, long clawed arms, four paws and a lashing tail.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws a large beast from simple shapes and writes it as one skeleton with its animations. The
// draw functions paint the parts, limb attaches the plain ones, and armBlow and maw add movements
// that several attacks share. writeBossPrincess does the rest in a fixed order: bones, slots with
// their pictures, events, animations, then the file. Pictures are painted at one pixel per unit,
// so each region's size repeats its canvas size. Event times are written by hand to match the pose
// keys, so a changed pose needs its events moved too.
constexpr uint32_t kHide = 0x3b2a3affu;
constexpr uint32_t kHideDark = 0x261a26ffu;
constexpr uint32_t kBelly = 0x5d4458ffu;
constexpr uint32_t kGold = 0xe8c14affu;
constexpr uint32_t kGem = 0xc0304affu;
constexpr uint32_t kEye = 0xf4f0a0ffu;
constexpr uint32_t kMaw = 0x5a0f1cffu;
constexpr uint32_t kFang = 0xf2ead8ffu;
constexpr uint32_t kClaw = 0x1a1216ffu;

// Paint order does the shading: the dark disc goes first and shows only where the two lighter ones
// leave it uncovered, and the belly goes on last.
Canvas drawBody()
{
    Canvas c(320, 200);
    c.fillCircle(160.0f, 110.0f, 90.0f, kHideDark);
    c.fillCircle(110.0f, 100.0f, 80.0f, kHide);
    c.fillCircle(210.0f, 100.0f, 80.0f, kHide);
    c.fillCircle(160.0f, 140.0f, 50.0f, kBelly);
    return c;
}

// The eyes sit 24 pixels either side of the centre line at x 70. The pupils borrow the claw
// colour, so changing that colour changes them as well.
Canvas drawHead()
{
    Canvas c(140, 120);
    c.fillCircle(70.0f, 64.0f, 54.0f, kHide);
    c.fillCircle(46.0f, 50.0f, 10.0f, kEye);
    c.fillCircle(94.0f, 50.0f, 10.0f, kEye);
    c.fillCircle(46.0f, 50.0f, 4.0f, kClaw);
    c.fillCircle(94.0f, 50.0f, 4.0f, kClaw);
    return c;
}

Canvas drawCrown()
{
    Canvas c(100, 56);
    c.fillRect(6.0f, 32.0f, 88.0f, 22.0f, kGold);
    // Each point is 32 wide and they stand 28 apart, so neighbours overlap by 4 pixels and leave
    // no gap. The gems at 22, 50 and 78 are the middles of the three points.
    for (float x : {6.0f, 34.0f, 62.0f})
        c.fillPolygon({x, 34.0f, x + 32.0f, 34.0f, x + 16.0f, 2.0f}, kGold);
    for (float x : {22.0f, 50.0f, 78.0f})
        c.fillCircle(x, 42.0f, 6.0f, kGem);
    return c;
}

// The dark strip is painted last, across the wide upper edge of the mouth, as a lip 8 pixels high.
Canvas drawJaw()
{
    Canvas c(120, 50);
    c.fillPolygon({0.0f, 0.0f, 120.0f, 0.0f, 100.0f, 46.0f, 20.0f, 46.0f}, kMaw);
    c.fillRect(0.0f, 0.0f, 120.0f, 8.0f, kHideDark);
    return c;
}

Canvas drawFang()
{
    Canvas c(20, 34);
    c.fillPolygon({0.0f, 0.0f, 20.0f, 0.0f, 10.0f, 34.0f}, kFang);
    return c;
}

// Only the middle 70 percent of the height is painted: a 44 pixel arm shows a band about 31 pixels
// thick, from 6.6 to 37.4. The region still uses the full height.
Canvas drawLimb(int width, int height)
{
    Canvas c(width, height);
    c.fillRect(0.0f, height * 0.15f, static_cast<float>(width), height * 0.7f, kHide);
    return c;
}

Canvas drawClaws()
{
    Canvas c(60, 50);
    c.fillCircle(24.0f, 25.0f, 22.0f, kHideDark);
    for (float y : {6.0f, 22.0f, 38.0f})
        c.fillPolygon({40.0f, y, 60.0f, y + 4.0f, 40.0f, y + 9.0f}, kClaw);
    return c;
}

Canvas drawTail(float width)
{
    Canvas c(80, static_cast<int>(width));
    c.fillRect(0.0f, 0.0f, 80.0f, width, kHideDark);
    return c;
}

// Uses the bone's name for its slot and its picture too, so the bone must already exist. The
// picture is shifted by half its width, which puts its left end on the joint and lets it run along
// the bone.
void limb(SkeletonFile& file, const std::string& bone, int width, int height)
{
    file.addSlot(bone, bone, bone);
    file.addRegion(bone, bone, drawLimb(width, height), width * 0.5f, 0.0f, static_cast<float>(width),
                   static_cast<float>(height));
}

/// Both arms swing down (sign flips the blow) and come back by the end.
void armBlow(SkeletonFile& file, const std::string& animation, float hit, float end)
{
    // The arm lifts until 60 percent of the hit time, strikes at the hit and returns by the end.
    // For Attack1 that means 70 degrees at 0.42 seconds and -40 at 0.7, the moment of its
    // ground_hit_paw event.
    file.rotate(animation, "arm", {{0.0f, 0.0f}, {hit * 0.6f, 70.0f}, {hit, -40.0f}, {end, 0.0f}});
    file.rotate(animation, "hand3", {{0.0f, 0.0f}, {hit, -30.0f}, {end, 0.0f}});
}

void maw(SkeletonFile& file, const std::string& animation, float open, float end)
{
    file.rotate(animation, "head2", {{0.0f, 0.0f}, {open, -35.0f}, {end * 0.8f, -35.0f}, {end, 0.0f}});
}

bool writeBossPrincess(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 200.0f);
    // The neck tilts up by 20 degrees and head1 turns back by 20, so the head stays level at rest.
    file.addBone("neck", "body", 120.0f, 60.0f, 20.0f, 60.0f);
    file.addBone("head1", "neck", 60.0f, 0.0f, -20.0f);
    file.addBone("crown", "head1", 0.0f, 60.0f);
    file.addBone("head2", "head1", 10.0f, -36.0f);
    // The first two fangs hang from head1 and the last two from head2, the jaw, so the lower pair
    // moves with the maw as it opens.
    for (int i = 1; i <= 4; ++i)
        file.addBone("mouth" + std::to_string(i), i <= 2 ? "head1" : "head2", -30.0f + i * 14.0f, i <= 2 ? -30.0f : 0.0f,
                     -90.0f);
    file.addBone("arm", "body", 90.0f, 20.0f, -60.0f, 120.0f);
    file.addBone("hand3", "arm", 120.0f, 0.0f, 0.0f, 110.0f);
    file.addBone("hand7", "hand3", 110.0f, 0.0f);
    file.addBone("hand_finger4", "hand7", 40.0f, 0.0f);
    file.addBone("paw3", "body", 80.0f, -90.0f, -90.0f, 100.0f);
    file.addBone("paw7", "body", -80.0f, -90.0f, -90.0f, 100.0f);
    file.addBone("tail1_bone1", "body", -150.0f, 0.0f, 180.0f, 80.0f);
    // Each segment starts at the end of the one before, 80 units along, and bends another 10
    // degrees, so the fifth has turned 40 degrees from the first.
    for (int i = 2; i <= 5; ++i)
        file.addBone("tail1_bone" + std::to_string(i), "tail1_bone" + std::to_string(i - 1), 80.0f, 0.0f, -10.0f, 80.0f);

    for (int i = 1; i <= 5; ++i) {
        const std::string bone = "tail1_bone" + std::to_string(i);
        file.addSlot(bone, bone, bone);
        // The tail tapers from 35 units at the base to 15 at the tip. The offset of 40 is half a
        // segment's length, so each picture starts at its own bone and reaches the next.
        file.addRegion(bone, bone, drawTail(40.0f - i * 5.0f), 40.0f, 0.0f, 80.0f, 40.0f - i * 5.0f);
    }
    limb(file, "paw7", 100, 50);
    limb(file, "paw3", 100, 50);
    file.addSlot("body", "body", "body");
    file.addRegion("body", "body", drawBody(), 0.0f, 0.0f, 320.0f, 200.0f);
    limb(file, "neck", 60, 60);
    limb(file, "arm", 120, 44);
    limb(file, "hand3", 110, 36);
    file.addSlot("hand7", "hand7", "hand7");
    file.addRegion("hand7", "hand7", drawClaws(), 24.0f, 0.0f, 60.0f, 50.0f);
    file.addSlot("head2", "head2", "head2");
    file.addRegion("head2", "head2", drawJaw(), 0.0f, -20.0f, 120.0f, 50.0f);
    for (int i = 1; i <= 4; ++i) {
        const std::string bone = "mouth" + std::to_string(i);
        file.addSlot(bone, bone, "fang");
        file.addRegion(bone, "fang", drawFang(), 0.0f, 0.0f, 20.0f, 34.0f);
    }
    // The head comes after the jaw and the fangs so that it covers their upper ends, and the crown
    // goes over it.
    file.addSlot("head1", "head1", "head1");
    file.addRegion("head1", "head1", drawHead(), 0.0f, 10.0f, 140.0f, 120.0f);
    file.addSlot("crown", "crown", "crown");
    file.addRegion("crown", "crown", drawCrown(), 0.0f, 0.0f, 100.0f, 56.0f);

    for (const char* event : {"footstep", "ground_hit_paw", "swing", "ground_hit_tails", "spikes_shake", "ground_hit",
                              "cry", "start_transformation", "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE",
                              "SOUND_BOSS_PRINCESS_SCREAM_SUMMON", "SOUND_BOSS_PRINCESS_MOAN",
                              "SOUND_BOSS_PRINCESS_TAKE_DAMAGE", "grab_player", "eat_player", "prepare_to_eat",
                              "release_player"})
        file.addEvent(event);

    // Walking and running: paws in turn, a footstep at each landing.
    for (const auto& gait : {std::pair<const char*, float>{"Walk", 1.2f}, {"Run", 0.7f}}) {
        const float t = gait.second;
        file.rotate(gait.first, "paw3", {{0.0f, 20.0f}, {t * 0.5f, -20.0f}, {t, 20.0f}});
        file.rotate(gait.first, "paw7", {{0.0f, -20.0f}, {t * 0.5f, 20.0f}, {t, -20.0f}});
        file.rotate(gait.first, "tail1_bone1", {{0.0f, 5.0f}, {t * 0.5f, -5.0f}, {t, 5.0f}});
        // The footsteps fall at a quarter and three quarters of the cycle, when the two paws pass
        // each other at zero: 0.3 and 0.9 seconds for Walk. The first and last keys are equal, so
        // the gait loops.
        file.event(gait.first, "footstep", t * 0.25f);
        file.event(gait.first, "footstep", t * 0.75f);
    }
    armBlow(file, "Attack1", 0.7f, 1.2f);
    file.event("Attack1", "swing", 0.3f);
    file.event("Attack1", "ground_hit_paw", 0.7f);
    armBlow(file, "Attack2", 0.6f, 1.0f);
    file.event("Attack2", "swing", 0.3f);
    armBlow(file, "AttackPile", 0.8f, 1.4f);
    maw(file, "AttackPile", 0.6f, 1.4f);
    // The tail winds up to -60, then lashes to 80. Its middle bends furthest on the same 0.8
    // seconds, which is also when the hit event fires.
    file.rotate("AttackTails", "tail1_bone1", {{0.0f, 0.0f}, {0.5f, -60.0f}, {0.8f, 80.0f}, {1.4f, 0.0f}});
    file.rotate("AttackTails", "tail1_bone3", {{0.0f, 0.0f}, {0.8f, 30.0f}, {1.4f, 0.0f}});
    file.event("AttackTails", "ground_hit_tails", 0.8f);
    file.rotate("AttackSpikes", "body", {{0.0f, 0.0f}, {0.4f, -8.0f}, {0.8f, 8.0f}, {1.0f, 0.0f}, {1.6f, 0.0f}});
    // The body rises 40 units by 0.8 and slams to 20 below rest at 1.0, together with ground_hit.
    // These values are offsets from the rest position, so zero means standing normally.
    file.translate("AttackSpikes", "body", {{0.0f, 0.0f, 0.0f}, {0.8f, 0.0f, 40.0f}, {1.0f, 0.0f, -20.0f}, {1.6f, 0.0f, 0.0f}});
    file.event("AttackSpikes", "spikes_shake", 0.2f);
    file.event("AttackSpikes", "swing", 0.7f);
    file.event("AttackSpikes", "ground_hit", 1.0f);
    // The grab: reach, close the hand, hold, bite, fling.
    file.rotate("GrabAndEat", "arm", {{0.0f, 0.0f}, {0.4f, 40.0f}, {0.8f, -20.0f}, {1.4f, 60.0f}, {2.4f, 60.0f},
                                      {2.8f, -30.0f}, {3.2f, 0.0f}});
    // The jaw is widest from 1.6 to 1.92 seconds and shut at 2.4, so eat_player at 2.0 falls as it
    // begins to close. The arm holds its lift until then and flings afterwards, with
    // release_player on the lowest key at 2.8.
    maw(file, "GrabAndEat", 1.6f, 2.4f);
    file.event("GrabAndEat", "swing", 0.4f);
    file.event("GrabAndEat", "grab_player", 0.8f);
    file.event("GrabAndEat", "prepare_to_eat", 1.4f);
    file.event("GrabAndEat", "eat_player", 2.0f);
    file.event("GrabAndEat", "release_player", 2.8f);
    // Screams: the head thrown back, the maw wide.
    for (const auto& scream : {std::pair<const char*, const char*>{"ScreamSimple", "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE"},
                               {"ScreamSummon", "SOUND_BOSS_PRINCESS_SCREAM_SUMMON"}}) {
        file.rotate(scream.first, "neck", {{0.0f, 0.0f}, {0.5f, 25.0f}, {1.6f, 25.0f}, {2.0f, 0.0f}});
        maw(file, scream.first, 0.5f, 2.0f);
        file.event(scream.first, scream.second, 0.5f);
    }
    // Starts and ends with the neck at -30, the angle the lying animations begin and end on, so a
    // scream fits between them.
    file.rotate("ScreamStan", "neck", {{0.0f, -30.0f}, {0.5f, 10.0f}, {1.4f, 10.0f}, {1.8f, -30.0f}});
    maw(file, "ScreamStan", 0.5f, 1.8f);
    file.event("ScreamStan", "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE", 0.5f);
    file.rotate("Cry", "neck", {{0.0f, -10.0f}, {0.6f, -20.0f}, {1.2f, -10.0f}});
    file.event("Cry", "cry", 0.2f);
    file.rotate("HiddingFromLight", "arm", {{0.0f, 0.0f}, {0.4f, 110.0f}, {1.4f, 110.0f}, {1.8f, 0.0f}});
    file.rotate("HiddingFromLight", "neck", {{0.0f, 0.0f}, {0.4f, -30.0f}, {1.4f, -30.0f}, {1.8f, 0.0f}});
    file.event("HiddingFromLight", "SOUND_BOSS_PRINCESS_MOAN", 0.5f);
    // Knocked over, lying, getting up.
    file.rotate("GetStan", "body", {{0.0f, 0.0f}, {0.6f, 25.0f}, {1.0f, 20.0f}});
    file.translate("GetStan", "body", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -80.0f}});
    for (const char* lying : {"StanDarkwave", "StanLight"}) {
        file.rotate(lying, "body", {{0.0f, 20.0f}, {0.8f, 22.0f}, {1.6f, 20.0f}});
        file.translate(lying, "body", {{0.0f, 0.0f, -80.0f}, {1.6f, 0.0f, -80.0f}});
        file.rotate(lying, "neck", {{0.0f, -30.0f}, {0.8f, -25.0f}, {1.6f, -30.0f}});
    }
    file.event("StanLight", "cry", 0.4f);
    // These body keys join the neck and jaw keys given to ScreamStan earlier; without them she
    // would scream from her standing height.
    file.rotate("ScreamStan", "body", {{0.0f, 20.0f}, {1.8f, 20.0f}});
    file.translate("ScreamStan", "body", {{0.0f, 0.0f, -80.0f}, {1.8f, 0.0f, -80.0f}});
    file.rotate("GetUp", "body", {{0.0f, 20.0f}, {1.0f, 0.0f}});
    file.translate("GetUp", "body", {{0.0f, 0.0f, -80.0f}, {1.0f, 0.0f, 0.0f}});
    file.event("GetUp", "footstep", 0.9f);
    file.rotate("TakeDamage", "neck", {{0.0f, 0.0f}, {0.3f, -35.0f}, {1.2f, -35.0f}, {1.6f, 0.0f}});
    maw(file, "TakeDamage", 0.3f, 1.6f);
    file.event("TakeDamage", "SOUND_BOSS_PRINCESS_TAKE_DAMAGE", 0.3f);
    // Rising out of the ground.
    file.translate("Transformation", "body", {{0.0f, 0.0f, -400.0f}, {1.5f, 0.0f, -200.0f}, {3.0f, 0.0f, 0.0f}});
    // The second zero key keeps the neck still until the climb ends at 3.0. Without it the neck
    // would drift toward 25 degrees from the start; now it is thrown back in 0.4 seconds, with the
    // scream at the peak.
    file.rotate("Transformation", "neck", {{0.0f, 0.0f}, {3.0f, 0.0f}, {3.4f, 25.0f}, {4.0f, 0.0f}});
    file.event("Transformation", "start_transformation", 0.1f);
    file.event("Transformation", "spikes_shake", 1.5f);
    file.event("Transformation", "SOUND_BOSS_PRINCESS_SCREAM_SIMPLE", 3.4f);
    return file.write(root + "/world/animations/BossPrincess");
}

// Its constructor runs at program start and receives the name and the function, so adding a
// generator needs only an object like this one.
SkeletonGeneratorRegistration bossPrincess("princess boss", &writeBossPrincess);

} // namespace
