// The larva boss of the second chapter: a great pale grub of ringed segments with a jawed head
// and a heart that glows through its back; its smoke, spit, heart dust and death aura.

#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds the grub's skeleton from drawn pictures, with small helpers for the movements that recur
// in many clips, and separately writes the particle effects and their shared texture. Ten segments
// hang side by side from the root, so a ripple moves them one by one while dives move the root and
// carry the whole body. Clips are joined by common end poses, such as a depth of -320 underground,
// and their events are timed against the keys around them. The skeleton and the effects are
// registered apart, and each reports failure through its bool.
constexpr uint32_t kGrub = 0xd9c8a4ffu;
constexpr uint32_t kGrubShade = 0xa8936cffu;
constexpr uint32_t kRing = 0x8a7552ffu;
constexpr uint32_t kJaw = 0x5b4632ffu;
constexpr uint32_t kFang = 0xf2ead2ffu;
constexpr uint32_t kEye = 0x1e1a14ffu;
constexpr uint32_t kHeart = 0xc4202effu;
constexpr uint32_t kHeartGlow = 0xff6a6aa0u;

// Size may be fractional, while the canvas takes whole pixels and cuts it down. The one-pixel
// margin absorbs this: a size of 86.4 gives an 86-wide canvas and a disc reaching 85.4. The paler
// disc sits up and to the left, leaving shade at the lower right.
Canvas drawSegment(float size)
{
    const int side = static_cast<int>(size);
    Canvas c(side, side);
    const float half = size * 0.5f;
    c.fillCircle(half, half, half - 1.0f, kGrubShade);
    c.fillCircle(half - size * 0.06f, half - size * 0.08f, half * 0.82f, kGrub);
    c.fillRing(half, half, half * 0.86f, half * 0.95f, kRing);
    return c;
}

Canvas drawHead()
{
    Canvas c(110, 90);
    c.fillCircle(55.0f, 45.0f, 43.0f, kGrubShade);
    c.fillCircle(50.0f, 40.0f, 36.0f, kGrub);
    for (float x : {30.0f, 46.0f, 62.0f})
        c.fillCircle(x, 28.0f, 5.0f, kEye);
    return c;
}

// Both jaws share the same wedge; the fangs tell them apart. Those of the top jaw point down, from
// 22 to 33, and those of the lower jaw point up, from 12 to 1.
Canvas drawJaw(bool top)
{
    Canvas c(80, 34);
    c.fillPolygon({0.0f, top ? 8.0f : 26.0f, 80.0f, 17.0f, 0.0f, top ? 26.0f : 8.0f}, kJaw);
    for (float x : {14.0f, 30.0f, 46.0f, 60.0f})
        c.fillPolygon(top ? std::vector<float>{x, 22.0f, x + 8.0f, 22.0f, x + 4.0f, 33.0f}
                          : std::vector<float>{x, 12.0f, x + 8.0f, 12.0f, x + 4.0f, 1.0f},
                      kFang);
    return c;
}

Canvas drawHeart()
{
    Canvas c(64, 64);
    c.fillCircle(32.0f, 32.0f, 30.0f, kHeartGlow);
    c.fillCircle(24.0f, 26.0f, 12.0f, kHeart);
    c.fillCircle(40.0f, 26.0f, 12.0f, kHeart);
    c.fillPolygon({13.0f, 30.0f, 51.0f, 30.0f, 32.0f, 52.0f}, kHeart);
    return c;
}

/// A wave running down the body: each segment a little later than the one before.
void wave(SkeletonFile& file, const std::string& animation, float length, float lift)
{
    // A segment peaks at its delay and is back half a length later. For a length of 2, segment1
    // peaks at 0.1 and rests at 1.1, while segment10 peaks at 1.0 and rests at 2.0, exactly the
    // end. Ten is therefore the limit: an eleventh would have its return key after the closing
    // one.
    for (int i = 1; i <= 10; ++i) {
        const float delay = i * length / 20.0f;
        file.translate(animation, "segment" + std::to_string(i),
                       {{0.0f, 0.0f, 0.0f}, {delay, 0.0f, lift}, {length * 0.5f + delay, 0.0f, 0.0f},
                        {length, 0.0f, 0.0f}});
    }
}

/// The head rears up and comes down on the ground at hit.
void slam(SkeletonFile& file, const std::string& animation, float start, float hit, float end)
{
    // The rise ends 0.2 before the hit, so callers must leave more than 0.2 between start and hit,
    // or the keys fall out of order. The larva faces left, so a negative turn lifts the head. As
    // head1 hangs from segment1 the turns add up: -60 at the top and 25 at the blow.
    file.rotate(animation, "segment1", {{start, 0.0f}, {hit - 0.2f, -40.0f}, {hit, 15.0f}, {end, 0.0f}});
    file.rotate(animation, "head1", {{start, 0.0f}, {hit - 0.2f, -20.0f}, {hit, 10.0f}, {end, 0.0f}});
}

// The upper jaw turns by -25 and the lower by 25, which parts them on a left-facing head. Keys
// start at 0, so open must be above 0 and below shut.
void jaws(SkeletonFile& file, const std::string& animation, float open, float shut)
{
    file.rotate(animation, "head2", {{0.0f, 0.0f}, {open, -25.0f}, {shut, 0.0f}});
    file.rotate(animation, "head3", {{0.0f, 0.0f}, {open, 25.0f}, {shut, 0.0f}});
}

bool writeBossLarva(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Facing left: the head on the left, the tail trailing to the right.
    float x = -150.0f;
    float size = 96.0f;
    for (int i = 1; i <= 10; ++i) {
        const std::string bone = "segment" + std::to_string(i);
        // Segments are children of the root, not of one another. Lifting one in a wave does not
        // drag its neighbours, and turning segment1 moves the head but not the rest of the body.
        file.addBone(bone, "root", x, 60.0f - i * 3.0f);
        // The step is 0.62 of the size, less than a segment's width, so neighbours overlap and no
        // gap shows. The first step is 59.52, from -150 to about -90.5.
        x += size * 0.62f;
        size = i < 4 ? size : size * 0.9f;
    }
    file.addBone("head1", "segment1", -70.0f, 10.0f);
    file.addBone("head2", "head1", -40.0f, 10.0f);
    file.addBone("head3", "head1", -40.0f, -12.0f);
    // Riding on segment4, the heart rises and falls with that segment's part of the wave.
    file.addBone("heart", "segment4", 0.0f, 30.0f);
    // Runs from the tail to the head, so that segments nearer the head are drawn over those behind
    // them. The first three are 96 wide, the fourth 86.4 and the tenth about 46.
    for (int i = 10; i >= 1; --i) {
        const std::string bone = "segment" + std::to_string(i);
        const float side = i < 4 ? 96.0f : 96.0f * static_cast<float>(std::pow(0.9, i - 3));
        file.addSlot(bone, bone, bone);
        file.addRegion(bone, bone, drawSegment(side), 0.0f, 0.0f, side, side);
    }
    file.addSlot("heart", "heart", "heart", "additive");
    file.addRegion("heart", "heart", drawHeart(), 0.0f, 0.0f, 64.0f, 64.0f);
    file.addSlot("head3", "head3", "head3");
    file.addRegion("head3", "head3", drawJaw(false), -30.0f, 0.0f, 80.0f, 34.0f);
    file.addSlot("head2", "head2", "head2");
    file.addRegion("head2", "head2", drawJaw(true), -30.0f, 0.0f, 80.0f, 34.0f);
    // Comes after both jaws, so the head covers the ends where they join it.
    file.addSlot("head1", "head1", "head1");
    file.addRegion("head1", "head1", drawHead(), 0.0f, 0.0f, 110.0f, 90.0f);
    for (const char* event : {"ground_hit", "growl_start", "growl_stop", "hit_crawl", "move_start", "move_stop",
                              "bite", "smash_start", "dive_bite_roar", "fly_birth", "breath_in", "breath_out",
                              "death_cry"})
        file.addEvent(event);

    file.scale("Lie", "heart", {{0.0f, 1.0f}, {1.0f, 1.15f}, {2.0f, 1.0f}});
    wave(file, "Lie", 2.0f, 4.0f);
    // Out of the ground and back into it.
    file.translate("DiveUp", "root", {{0.0f, 0.0f, -320.0f}, {0.6f, 0.0f, -160.0f}, {2.0f, 0.0f, 0.0f}});
    file.event("DiveUp", "ground_hit", 0.6f);
    file.translate("DiveDown", "root", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -140.0f}, {2.0f, 0.0f, -320.0f}});
    slam(file, "DiveDown", 0.0f, 0.8f, 2.0f);
    file.event("DiveDown", "ground_hit", 1.0f);
    wave(file, "Crawl", 1.2f, 18.0f);
    file.event("Crawl", "move_start", 0.1f);
    file.event("Crawl", "hit_crawl", 0.5f);
    file.event("Crawl", "move_stop", 0.9f);
    jaws(file, "Growl", 0.5f, 1.8f);
    slam(file, "Growl", 1.6f, 2.0f, 2.4f);
    file.event("Growl", "growl_start", 0.5f);
    file.event("Growl", "growl_stop", 1.6f);
    file.event("Growl", "ground_hit", 2.0f);
    jaws(file, "AttackBite", 0.3f, 0.6f);
    // The head is furthest forward, 40 to the left, at 0.6, the moment the jaws shut and the bite
    // event fires.
    file.translate("AttackBite", "head1", {{0.0f, 0.0f, 0.0f}, {0.6f, -40.0f, 0.0f}, {1.4f, 0.0f, 0.0f}});
    file.event("AttackBite", "move_start", 0.2f);
    file.event("AttackBite", "bite", 0.6f);
    file.event("AttackBite", "move_stop", 0.8f);
    slam(file, "AttackSmash", 0.0f, 1.0f, 1.8f);
    file.event("AttackSmash", "smash_start", 0.6f);
    file.event("AttackSmash", "ground_hit", 1.0f);
    // Bursting out of the ground jaws first, then back down.
    file.translate("AttackBiteDive", "root",
                   {{0.0f, 0.0f, -320.0f}, {0.6f, 0.0f, -60.0f}, {1.2f, 0.0f, 40.0f}, {2.4f, 0.0f, -320.0f}});
    jaws(file, "AttackBiteDive", 0.6f, 1.2f);
    file.event("AttackBiteDive", "dive_bite_roar", 0.6f);
    file.event("AttackBiteDive", "bite", 1.2f);
    file.translate("FlyBirth", "root",
                   {{0.0f, 0.0f, -320.0f}, {0.6f, 0.0f, -40.0f}, {1.8f, 0.0f, -40.0f}, {2.6f, 0.0f, -320.0f}});
    jaws(file, "FlyBirth", 1.2f, 1.8f);
    file.event("FlyBirth", "dive_bite_roar", 0.6f);
    // Three flies a birth, one an event: the boss starts a birth only with three free.
    file.event("FlyBirth", "fly_birth", 1.4f);
    file.event("FlyBirth", "fly_birth", 1.5f);
    file.event("FlyBirth", "fly_birth", 1.6f);
    // Felled by the light: the body sags and the heart beats slowly.
    file.rotate("OnLightStanEnter", "segment1", {{0.0f, 0.0f}, {0.6f, 25.0f}, {1.0f, 20.0f}});
    // Starts and ends at the 20 degrees that OnLightStanEnter finishes on. OnLightDamage and Death
    // start from the same angle, so change it in these four together.
    file.rotate("OnLightStan", "segment1", {{0.0f, 20.0f}, {1.0f, 22.0f}, {2.0f, 20.0f}});
    file.scale("OnLightStan", "heart", {{0.0f, 1.0f}, {0.2f, 1.3f}, {1.1f, 1.0f}, {2.0f, 1.0f}});
    file.event("OnLightStan", "breath_in", 0.2f);
    file.event("OnLightStan", "breath_out", 1.1f);
    file.rotate("OnLightDamage", "segment1", {{0.0f, 20.0f}, {0.3f, 35.0f}, {1.2f, 20.0f}});
    file.scale("OnLightDamage", "heart", {{0.0f, 1.4f}, {1.2f, 1.0f}});
    slam(file, "OnLightRelease", 0.0f, 0.9f, 1.6f);
    file.event("OnLightRelease", "smash_start", 0.5f);
    file.event("OnLightRelease", "ground_hit", 0.9f);
    // Three blows 0.9 apart, each 0.8 long: 0.2 to 1.0, 1.1 to 1.9 and 2.0 to 2.8. The gap of 0.1
    // keeps the keys of one blow clear of the next on the same bones.
    for (int hit = 0; hit < 3; ++hit) {
        const float start = 0.2f + hit * 0.9f;
        slam(file, "Rage", start, start + 0.5f, start + 0.8f);
        file.event("Rage", "smash_start", start + 0.1f);
        file.event("Rage", "ground_hit", start + 0.5f);
    }
    // A lone key with no turn moves nothing; it carries the clip on to 3.2, a short rest after the
    // last blow ends at 2.8.
    file.rotate("Rage", "root", {{3.2f, 0.0f}});
    file.scale("Death", "heart", {{0.0f, 1.0f}, {0.5f, 1.6f}, {1.5f, 0.3f}, {3.0f, 0.0f}});
    file.rotate("Death", "segment1", {{0.0f, 20.0f}, {1.5f, 40.0f}, {3.0f, 45.0f}});
    file.event("Death", "breath_in", 0.3f);
    file.event("Death", "breath_out", 1.0f);
    file.event("Death", "death_cry", 1.5f);
    // Keeps the end of Death: the front segment at 45 degrees and the heart shrunk to nothing.
    file.rotate("Dead", "segment1", {{0.0f, 45.0f}, {1.0f, 45.0f}});
    file.scale("Dead", "heart", {{0.0f, 0.0f}, {1.0f, 0.0f}});
    return file.write(root + "/world/animations/Larva");
}

// White discs shrink from radius 16 to 2 while their alpha climbs from 0x10 to 0xc6, giving a soft
// edge. The alpha has to stay within 0xff, or it would spill into the blue byte.
Canvas drawMote()
{
    Canvas c(32, 32);
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(16.0f, 16.0f, 16.0f - ring * 2.0f, 0xffffff00u | static_cast<uint32_t>(0x10 + ring * 0x1a));
    return c;
}

ParticleFile effect(int count, float duration, float life, float speed, float size, float red, float green,
                    float blue, bool additive)
{
    ParticleFile file;
    file.maxParticles = count;
    file.duration = duration;
    file.life = life;
    file.speed = speed;
    file.speedVariance = speed * 0.4f;
    file.startSize = size;
    file.endSize = size * 1.6f;
    file.additive = additive;
    file.start[0] = red;
    file.start[1] = green;
    file.start[2] = blue;
    file.finish[0] = red;
    file.finish[1] = green;
    file.finish[2] = blue;
    file.texture = "boss_larva_mote.png";
    return file;
}

bool writeBossLarvaEffects(const std::string& root)
{
    const std::string particles = root + "/particles/";
    std::error_code error;
    // The overload with an error code does not throw. Its return value is false for a folder that
    // already exists, so the error is what must be checked.
    std::filesystem::create_directories(particles, error);
    if (error)
        return false;
    // Smoke off the burnt head, green spit, the heart's red dust and bursts, the pale death aura.
    ParticleFile smoke = effect(40, 1.5f, 1.4f, 30.0f, 30.0f, 0.4f, 0.4f, 0.4f, false);
    ParticleFile barf = effect(70, -1.0f, 0.8f, 160.0f, 14.0f, 0.5f, 0.8f, 0.2f, false);
    // 200 degrees points left and a little down, out of the left-facing mouth, and the negative
    // gravity bends the stream to the ground.
    barf.angle = 200.0f;
    barf.angleVariance = 15.0f;
    barf.gravityY = -300.0f;
    ParticleFile dust = effect(30, 0.3f, 0.7f, 90.0f, 12.0f, 0.8f, 0.1f, 0.1f, false);
    ParticleFile burst = effect(60, -1.0f, 0.6f, 200.0f, 18.0f, 1.0f, 0.2f, 0.2f, true);
    ParticleFile aura = effect(40, -1.0f, 2.0f, 12.0f, 60.0f, 0.9f, 0.9f, 0.8f, true);
    ParticleFile explosion = effect(120, 0.2f, 0.9f, 260.0f, 24.0f, 1.0f, 0.3f, 0.2f, true);
    // The picture's name must match the texture set in effect(), and it lies in the same folder as
    // the effects. The chain stops at the first failed write, leaving the files before it in
    // place.
    return drawMote().writePng(particles + "boss_larva_mote.png") &&
           smoke.write(particles + "boss_larva_head_smoke.plist") && barf.write(particles + "boss_larva_barf.plist") &&
           dust.write(particles + "boss_larva_heart_dust.plist") &&
           burst.write(particles + "boss_larva_heart_burst.plist") &&
           aura.write(particles + "boss_larva_dead_aura.plist") &&
           explosion.write(particles + "boss_larva_heart_explosion.plist");
}

SkeletonGeneratorRegistration bossLarva("larva boss", &writeBossLarva);
SkeletonGeneratorRegistration bossLarvaEffects("larva boss effects", &writeBossLarvaEffects);

} // namespace
