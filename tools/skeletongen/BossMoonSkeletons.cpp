// The moon boss of the first chapter: a great moon with a grumpy face and two long arms ending in
// clawed fingers; its comets, their trail and the blast where they land.

#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds the moon's skeleton and, in a second generator, the pictures and particle effects of its
// comets. Both arms come from the same helpers, told apart by a side name that becomes part of the
// bone and slot names, so those names must agree between the helpers. Facial looks are pairs of
// slots on one bone, switched by colour, while blows are produced by one function with a sign that
// mirrors them. Events are placed by hand on the times passed to those helpers, so the two must be
// changed together.
constexpr uint32_t kMoonPale = 0xe6dfb8ffu;
constexpr uint32_t kMoonShade = 0xb3a97effu;
constexpr uint32_t kCrater = 0x958b62ffu;
constexpr uint32_t kInk = 0x3a3224ffu;
constexpr uint32_t kEyeGlow = 0xffd25affu;
constexpr uint32_t kMouth = 0x5a1e1effu;
constexpr uint32_t kTooth = 0xf4efdcffu;
constexpr uint32_t kArm = 0xa89c70ffu;
constexpr uint32_t kArmDark = 0x7e734fffu;
constexpr uint32_t kClaw = 0x4d4434ffu;
constexpr uint32_t kCometCore = 0xfff3c0ffu;
constexpr uint32_t kCometRim = 0xff9a3cffu;

// The pale disc is smaller and shifted 8 up and to the left of the shade disc, which leaves a dark
// crescent at the lower right.
Canvas drawMoonBody()
{
    Canvas c(192, 192);
    c.fillCircle(96.0f, 96.0f, 94.0f, kMoonShade);
    c.fillCircle(88.0f, 88.0f, 84.0f, kMoonPale);
    c.fillCircle(52.0f, 56.0f, 14.0f, kCrater);
    c.fillCircle(140.0f, 132.0f, 18.0f, kCrater);
    c.fillCircle(146.0f, 58.0f, 9.0f, kCrater);
    c.fillCircle(60.0f, 150.0f, 8.0f, kCrater);
    return c;
}

// Both looks use the same canvas size, since they are laid on the same bone with the same region
// size.
Canvas drawEye(bool open)
{
    Canvas c(40, 24);
    if (open) {
        c.fillCircle(20.0f, 12.0f, 11.0f, kInk);
        c.fillCircle(20.0f, 12.0f, 6.0f, kEyeGlow);
        // A heavy brow: the moon is angry.
        c.fillPolygon({0.0f, 0.0f, 40.0f, 6.0f, 40.0f, 9.0f, 0.0f, 4.0f}, kInk);
    } else {
        c.fillRect(2.0f, 10.0f, 36.0f, 4.0f, kInk);
    }
    return c;
}

Canvas drawMouth(bool open)
{
    Canvas c(72, 40);
    if (open) {
        c.fillCircle(36.0f, 20.0f, 19.0f, kMouth);
        for (float x : {20.0f, 32.0f, 44.0f, 56.0f})
            c.fillPolygon({x - 5.0f, 4.0f, x + 5.0f, 4.0f, x, 13.0f}, kTooth);
    } else {
        c.fillRect(12.0f, 18.0f, 48.0f, 5.0f, kInk);
    }
    return c;
}

// Serves as upper arm and forearm alike. Its 96 pixels equal the bone length, and the dark discs
// near the ends cover the joints.
Canvas drawArm()
{
    Canvas c(96, 28);
    c.fillRect(0.0f, 6.0f, 96.0f, 16.0f, kArm);
    c.fillCircle(6.0f, 14.0f, 12.0f, kArmDark);
    c.fillCircle(90.0f, 14.0f, 10.0f, kArmDark);
    return c;
}

Canvas drawHand()
{
    Canvas c(48, 40);
    c.fillCircle(20.0f, 20.0f, 18.0f, kArm);
    c.fillCircle(16.0f, 16.0f, 8.0f, kMoonPale);
    return c;
}

Canvas drawFinger()
{
    Canvas c(36, 12);
    c.fillRect(0.0f, 2.0f, 26.0f, 8.0f, kArmDark);
    c.fillPolygon({24.0f, 0.0f, 36.0f, 6.0f, 24.0f, 12.0f}, kClaw);
    return c;
}

void addArm(SkeletonFile& file, const std::string& side, float x, float rotation,
            const std::vector<std::string>& fingers)
{
    // The names built here are built again in addArmSlots and swing, and must stay the same in all
    // three.
    const std::string shoulder = "Arm" + side;
    const std::string forearm = "Forearm" + side;
    const std::string hand = "Hand" + side;
    file.addBone(shoulder, "moon", x, -10.0f, rotation, 96.0f);
    file.addBone(forearm, shoulder, 96.0f, 0.0f, -30.0f, 96.0f);
    file.addBone(hand, forearm, 96.0f, 0.0f);
    // Fingers fan out at 30 degrees apart from -30, so three of them land at -30, 0 and 30,
    // centred on the hand. Another number of fingers would need a new starting angle to stay
    // centred.
    float spread = -30.0f;
    for (const std::string& finger : fingers) {
        file.addBone(finger, hand, 14.0f, 0.0f, spread, 36.0f);
        spread += 30.0f;
    }
}

void addArmSlots(SkeletonFile& file, const std::string& side, const std::vector<std::string>& fingers)
{
    for (const std::string& bone : {"Arm" + side, "Forearm" + side}) {
        file.addSlot(bone, bone, bone);
        file.addRegion(bone, bone, drawArm(), 48.0f, 0.0f, 96.0f, 28.0f);
    }
    // Fingers go in before the hand, so that the palm hides their roots: they start 14 along the
    // hand bone, under a disc that covers about -8 to 28.
    for (const std::string& finger : fingers) {
        file.addSlot(finger, finger, finger);
        // Centred at 18, the 36-long picture runs from the finger's joint to the claw tip at the
        // end of the bone.
        file.addRegion(finger, finger, drawFinger(), 18.0f, 0.0f, 36.0f, 12.0f);
    }
    const std::string hand = "Hand" + side;
    file.addSlot(hand, hand, hand);
    file.addRegion(hand, hand, drawHand(), 14.0f, 0.0f, 48.0f, 40.0f);
}

/// An arm's blow: up, down on the ground at hit, back.
void swing(SkeletonFile& file, const std::string& animation, const std::string& side, float start, float hit,
           float back, float sign)
{
    // The sign mirrors the blow. The right arm rests at -20, and with a sign of 1 it rises to 40
    // and strikes at -70; the left rests at 200, and with -1 it rises to 140 and strikes at 250,
    // the mirror image. Times must rise from start to hit to back. As the first key is at 0, a
    // late start means a slow lift, not a wait.
    file.rotate(animation, "Arm" + side, {{0.0f, 0.0f}, {start, sign * 60.0f}, {hit, sign * -50.0f},
                                           {back, sign * -40.0f}, {back + 0.3f, 0.0f}});
    file.rotate(animation, "Forearm" + side, {{0.0f, 0.0f}, {start, sign * 30.0f}, {hit, sign * -20.0f},
                                               {back + 0.3f, 0.0f}});
}

// White with zero alpha: the slot's picture stays in place but cannot be seen.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

/// Open or shut eyes and mouth: each look is a slot of its own, shown or hidden.
void face(SkeletonFile& file, const std::string& animation, bool eyesOpen, bool mouthOpen)
{
    // Sets the six slots outright, the hidden ones as well as the shown, so the look does not
    // depend on the animation played before. One key at 0 is enough to hold it.
    for (const char* eye : {"EyeLeft", "EyeRight"}) {
        file.color(animation, std::string(eye) + "Open", {{0.0f, eyesOpen ? kShown : kHidden}});
        file.color(animation, std::string(eye) + "Closed", {{0.0f, eyesOpen ? kHidden : kShown}});
    }
    file.color(animation, "MouthOpen", {{0.0f, mouthOpen ? kShown : kHidden}});
    file.color(animation, "MouthClosed", {{0.0f, mouthOpen ? kHidden : kShown}});
}

bool writeBossMoon(const std::string& root)
{
    // Names run on from one hand to the other instead of starting again, because bones and slots
    // are found by name in one skeleton.
    const std::vector<std::string> rightFingers = {"FingerTop1", "FingerTop2", "FingerTop3"};
    const std::vector<std::string> leftFingers = {"FingerTop4", "FingerTop5", "FingerTop6"};
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("moon", "root", 0.0f, 0.0f);
    file.addBone("face", "moon", 0.0f, 6.0f);
    file.addBone("EyeLeft", "face", -34.0f, 22.0f);
    file.addBone("EyeRight", "face", 34.0f, 22.0f);
    file.addBone("Mouth", "face", 0.0f, -36.0f);
    // The right arm reaches out on the right side, the left arm on the left.
    addArm(file, "Right", 80.0f, -20.0f, rightFingers);
    // 200 is the mirror of -20 about the vertical axis, so this arm reaches left and slightly
    // down.
    addArm(file, "Left", -80.0f, 200.0f, leftFingers);
    addArmSlots(file, "Right", rightFingers);
    addArmSlots(file, "Left", leftFingers);
    // Added after the arms, so the body covers the shoulders, which lie about 81 from the centre,
    // inside the disc of radius 94.
    file.addSlot("moon", "moon", "moon");
    file.addRegion("moon", "moon", drawMoonBody(), 0.0f, 0.0f, 192.0f, 192.0f);
    for (const char* eye : {"EyeLeft", "EyeRight"}) {
        const std::string open = std::string(eye) + "Open";
        const std::string closed = std::string(eye) + "Closed";
        // Open looks start hidden and closed ones shown, so the pose before any animation is the
        // sleeping face.
        file.addSlot(open, eye, open, "normal", kHidden);
        file.addRegion(open, open, drawEye(true), 0.0f, 0.0f, 40.0f, 24.0f);
        file.addSlot(closed, eye, closed);
        file.addRegion(closed, closed, drawEye(false), 0.0f, 0.0f, 40.0f, 24.0f);
    }
    file.addSlot("MouthOpen", "Mouth", "MouthOpen", "normal", kHidden);
    file.addRegion("MouthOpen", "MouthOpen", drawMouth(true), 0.0f, 0.0f, 72.0f, 40.0f);
    file.addSlot("MouthClosed", "Mouth", "MouthClosed");
    file.addRegion("MouthClosed", "MouthClosed", drawMouth(false), 0.0f, 0.0f, 72.0f, 40.0f);
    // Growl and Hit are also names of animations; here they are events, fired from inside clips.
    for (const char* event : {"Growl", "SwingLeft", "SwingRight", "SwingBackLeft", "SwingBackRight",
                              "HitGroundLeft", "HitGroundRight", "Hit", "Grab", "Eat", "Shoot", "Release", "Fall"})
        file.addEvent(event);

    // Asleep: a slow breath while it drifts round the planet.
    face(file, "Sleep", false, false);
    file.scale("Sleep", "moon", {{0.0f, 1.0f}, {1.5f, 1.03f}, {3.0f, 1.0f}});
        // The eyes are keyed by hand here instead of through face(), as they must fade. The open
        // and closed slots run opposite ways, and the left eye is done at 1.0, the right at 1.2.
        file.color("Awakening", "EyeLeftOpen", {{0.0f, kHidden}, {1.0f, kShown}});
    file.color("Awakening", "EyeLeftClosed", {{0.0f, kShown}, {1.0f, kHidden}});
    file.color("Awakening", "EyeRightOpen", {{0.0f, kHidden}, {1.2f, kShown}});
    file.color("Awakening", "EyeRightClosed", {{0.0f, kShown}, {1.2f, kHidden}});
    file.rotate("Awakening", "moon", {{0.0f, 0.0f}, {0.6f, 8.0f}, {1.2f, -8.0f}, {2.0f, 0.0f}});
    face(file, "Growl", true, true);
    // Scaling the face bone enlarges the eyes and mouth, which hang from it, and leaves the moon's
    // disc as it is.
    file.scale("Growl", "face", {{0.0f, 1.0f}, {0.6f, 1.2f}, {1.6f, 1.2f}, {2.0f, 1.0f}});
    file.event("Growl", "Growl", 0.6f);
    for (const char* fly : {"FlyLeft", "FlyRight"}) {
        face(file, fly, true, false);
        // The loop variable is a character pointer, so it is wrapped in a string to compare the
        // text and not the address. The sign leans the moon to opposite sides in the two clips.
        const float sign = std::string(fly) == "FlyLeft" ? 1.0f : -1.0f;
        file.rotate(fly, "moon", {{0.0f, sign * 6.0f}, {0.5f, sign * 10.0f}, {1.0f, sign * 6.0f}});
    }
    face(file, "Caught", true, true);
    // Starts and ends at -4, so the shaking can repeat without a jolt.
    file.rotate("Caught", "moon", {{0.0f, -4.0f}, {0.15f, 4.0f}, {0.3f, -4.0f}, {0.45f, 4.0f}, {0.6f, -4.0f}});
    face(file, "Hit", false, true);
    file.scale("Hit", "moon", {{0.0f, 1.0f}, {0.2f, 0.9f}, {0.8f, 1.0f}});
    // The blow that breaks the catcher: both arms come down together.
    face(file, "AttackCatcher", true, true);
    swing(file, "AttackCatcher", "Left", 0.4f, 1.0f, 1.6f, -1.0f);
    swing(file, "AttackCatcher", "Right", 0.4f, 1.1f, 1.6f, 1.0f);
    file.event("AttackCatcher", "SwingBackLeft", 0.3f);
    file.event("AttackCatcher", "SwingBackRight", 0.3f);
    file.event("AttackCatcher", "HitGroundLeft", 1.0f);
    file.event("AttackCatcher", "HitGroundRight", 1.1f);
    // Comes after both arms have landed, at 1.0 and 1.1.
    file.event("AttackCatcher", "Hit", 1.2f);
    // One arm after the other hits the ground.
    face(file, "AttackSimple", true, true);
    swing(file, "AttackSimple", "Left", 0.3f, 0.8f, 1.0f, -1.0f);
    // The right arm's start equals the left arm's back time of 1.0. It is already climbing slowly
    // from 0, reaches the top at 1.0 and lands at 1.5, 0.7 after the left.
    swing(file, "AttackSimple", "Right", 1.0f, 1.5f, 1.7f, 1.0f);
    file.event("AttackSimple", "SwingLeft", 0.4f);
    file.event("AttackSimple", "HitGroundLeft", 0.8f);
    file.event("AttackSimple", "SwingBackLeft", 1.0f);
    file.event("AttackSimple", "SwingRight", 1.1f);
    file.event("AttackSimple", "HitGroundRight", 1.5f);
    file.event("AttackSimple", "SwingBackRight", 1.7f);
    face(file, "AttackShoot", true, true);
    file.scale("AttackShoot", "Mouth", {{0.0f, 1.0f}, {0.5f, 1.5f}, {0.7f, 1.0f}, {1.2f, 1.0f}});
    // Fires between the mouth's widest point at 0.5 and its return to normal size at 0.7.
    file.event("AttackShoot", "Shoot", 0.6f);
    // A long reach of the left hand, then it brings the catch to its mouth.
    face(file, "AttackEat", true, true);
    swing(file, "AttackEat", "Left", 0.4f, 1.0f, 1.8f, -1.0f);
    file.event("AttackEat", "SwingLeft", 0.4f);
    file.event("AttackEat", "Grab", 1.0f);
    // Comes while the arm is still held low, just before it starts home at 1.8.
    file.event("AttackEat", "Eat", 1.7f);
    face(file, "Falling", false, true);
    // Drops 40 by 1.8, when the Fall event fires, then settles back up by 4.
    file.translate("Falling", "moon", {{0.0f, 0.0f, 0.0f}, {1.8f, 0.0f, -40.0f}, {2.5f, 0.0f, -36.0f}});
    file.event("Falling", "Release", 0.3f);
    file.event("Falling", "Fall", 1.8f);
    face(file, "Lie", false, false);
    file.rotate("Lie", "moon", {{0.0f, 0.0f}, {1.0f, 3.0f}, {2.0f, 0.0f}});
    face(file, "FinalGrab", true, true);
    swing(file, "FinalGrab", "Right", 0.4f, 1.0f, 1.7f, 1.0f);
    file.event("FinalGrab", "SwingRight", 0.4f);
    file.event("FinalGrab", "Grab", 1.0f);
    face(file, "LastAttack", true, true);
    swing(file, "LastAttack", "Right", 0.5f, 1.0f, 1.4f, 1.0f);
    file.event("LastAttack", "SwingRight", 0.5f);
    file.event("LastAttack", "Hit", 1.0f);
    file.event("LastAttack", "SwingBackRight", 1.4f);
    return file.write(root + "/world/animations/BossMoon");
}

Canvas drawComet()
{
    Canvas c(48, 48);
    c.fillCircle(24.0f, 24.0f, 22.0f, kCometRim);
    c.fillCircle(22.0f, 22.0f, 14.0f, kCometCore);
    return c;
}

// The same layering as a soft dot: radius falls from 16 to 2 as alpha rises from 0x10 to 0xd4,
// which still fits in the lowest byte.
Canvas drawSpark()
{
    Canvas c(32, 32);
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(16.0f, 16.0f, 16.0f - ring * 2.0f, 0xffffff00u | static_cast<uint32_t>(0x10 + ring * 0x1c));
    return c;
}

bool writeBossMoonComets(const std::string& root)
{
    const std::string particles = root + "/particles/";
    const std::string textures = root + "/textures/objects/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    std::filesystem::create_directories(textures, error);
    if (error)
        return false;
    // A fiery tail streaming behind the comet.
    ParticleFile trail;
    // Sets just what differs from the defaults of ParticleFile; the red parts of both colours, for
    // one, are left as they are. Green and blue fall towards the end, so the tail turns redder as
    // it shrinks from 30 to 6.
    trail.maxParticles = 60;
    trail.life = 0.6f;
    trail.angleVariance = 20.0f;
    trail.speed = 40.0f;
    trail.startSize = 30.0f;
    trail.endSize = 6.0f;
    trail.start[1] = 0.8f;
    trail.start[2] = 0.4f;
    trail.finish[1] = 0.3f;
    trail.finish[2] = 0.1f;
    trail.texture = "boss_moon_comet_spark.png";
    // The blast where it lands: one short burst.
    ParticleFile blast;
    blast.maxParticles = 80;
    blast.duration = 0.2f;
    blast.life = 0.7f;
    // A wide spread and a high speed throw the sparks apart, in contrast to the trail's narrow 20.
    blast.angleVariance = 90.0f;
    blast.speed = 220.0f;
    blast.speedVariance = 80.0f;
    blast.startSize = 40.0f;
    blast.endSize = 10.0f;
    blast.start[2] = 0.3f;
    blast.texture = "boss_moon_comet_spark.png";
    // The spark goes beside the effects that name it as their texture, while the comet's own
    // picture goes with the object textures. Writing stops at the first failure, and the result is
    // then false.
    return drawSpark().writePng(particles + "boss_moon_comet_spark.png") &&
           drawComet().writePng(textures + "boss_moon_comet.png") &&
           trail.write(particles + "boss_moon_comet_trail.plist") &&
           blast.write(particles + "boss_moon_comet_blast.plist");
}

// Skeleton and comets are registered separately, under names of their own; nothing else here
// refers to the two writers.
SkeletonGeneratorRegistration bossMoon("moon boss", &writeBossMoon);
SkeletonGeneratorRegistration bossMoonComets("moon boss comets", &writeBossMoonComets);

} // namespace
