// The larva boss's brood (a segmented grub that crawls and bites, its winged flying form) and the
// princess of the last level (her companion form, her human form, the fog of her transformation),
// with every bone, animation and event their code asks for.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

constexpr uint32_t kGrub = 0xc9b98cffu;
constexpr uint32_t kGrubDark = 0x8a7a52ffu;
constexpr uint32_t kMaw = 0x5a1a1effu;
constexpr uint32_t kFang = 0xf2ecd8ffu;
constexpr uint32_t kWing = 0xb8d8e8a0u;
constexpr uint32_t kDress = 0xe8e0f0ffu;
constexpr uint32_t kDressShade = 0xb0a8c8ffu;
constexpr uint32_t kSkin = 0xf0d4c0ffu;
constexpr uint32_t kHair = 0x3a2a40ffu;
constexpr uint32_t kFog = 0xd0d8e0a0u;

Canvas drawSegment(float size)
{
    const int s = static_cast<int>(size);
    Canvas c(s, s);
    c.fillCircle(size * 0.5f, size * 0.5f, size * 0.5f, kGrubDark);
    c.fillCircle(size * 0.5f, size * 0.45f, size * 0.4f, kGrub);
    return c;
}

Canvas drawJaw(bool top)
{
    Canvas c(24, 10);
    c.fillPolygon({0.0f, 5.0f, 24.0f, top ? 0.0f : 10.0f, 24.0f, 5.0f}, kMaw);
    for (int i = 0; i < 3; ++i)
        c.fillPolygon({4.0f + 6.0f * i, 5.0f, 7.0f + 6.0f * i, 5.0f, 5.5f + 6.0f * i, top ? 9.0f : 1.0f}, kFang);
    return c;
}

// ---- The small larva: art faces left; head at -x, tail at +x. ----
bool writeLarvaSmall(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The chain from the tail to the head, each segment on its own bone.
    file.addBone("bone", "root", 34.0f, 10.0f);
    file.addBone("bone2", "root", 22.0f, 12.0f);
    file.addBone("bone3", "root", 8.0f, 14.0f);
    file.addBone("bone4", "root", -6.0f, 14.0f);
    file.addBone("bone5", "root", -20.0f, 14.0f);
    file.addBone("bone6", "root", -34.0f, 16.0f);
    file.addBone("head2", "bone6", -10.0f, 3.0f);
    file.addBone("head1", "bone6", -10.0f, -3.0f);
    const char* segments[] = {"bone", "bone2", "bone3", "bone4", "bone5", "bone6"};
    const float sizes[] = {12.0f, 16.0f, 20.0f, 22.0f, 22.0f, 20.0f};
    for (int i = 0; i < 6; ++i) {
        file.addSlot(segments[i], segments[i], "segment");
        file.addRegion(segments[i], "segment", drawSegment(sizes[i]), 0.0f, 0.0f, sizes[i], sizes[i]);
    }
    file.addSlot("head2", "head2", "jaw");
    file.addRegion("head2", "jaw", drawJaw(true), -8.0f, 0.0f, 24.0f, 10.0f);
    file.addSlot("head1", "head1", "jaw");
    file.addRegion("head1", "jaw", drawJaw(false), -8.0f, 0.0f, 24.0f, 10.0f);
    for (const char* event : {"birth_scream", "move_start", "move_stop", "turn", "attack_start", "attack_end"})
        file.addEvent(event);

    // Hatching: curled up, it uncurls and screams.
    file.scale("Birth", "root", {{0.0f, 0.3f}, {0.6f, 0.8f}, {1.0f, 1.0f}});
    file.rotate("Birth", "bone6", {{0.0f, -60.0f}, {0.8f, 10.0f}, {1.0f, 0.0f}});
    file.event("Birth", "birth_scream", 0.7f);
    file.translate("Lie", "bone3", {{0.0f, 0.0f, 0.0f}, {0.7f, 0.0f, 2.0f}, {1.4f, 0.0f, 0.0f}});
    // Crawling: a wave runs from the tail to the head; it pushes while the head reaches.
    for (int i = 0; i < 6; ++i) {
        const float t = 0.08f * i;
        file.translate("Crawl", segments[i], {{0.0f, 0.0f, 0.0f}, {0.3f + t * 0.2f, 0.0f, 4.0f}, {0.8f, 0.0f, 0.0f}});
    }
    file.event("Crawl", "move_start", 0.1f);
    file.event("Crawl", "move_stop", 0.55f);
    // Turning round: it folds over itself; the facing flips at the fold.
    file.scale("Turning", "root", {{0.0f, 1.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}});
    file.event("Turning", "turn", 0.4f);
    // The bite: head rears up and draws back, the jaws gape, then it lunges its own length ahead
    // (the front segments stretch after the head) and snaps, its jaws open from start to end.
    file.rotate("AttackBite", "bone6", {{0.0f, 0.0f}, {0.2f, -30.0f}, {0.35f, 10.0f}, {0.6f, 0.0f}});
    const char* lunging[] = {"bone6", "bone5", "bone4"};
    const float lunge[] = {-44.0f, -28.0f, -14.0f};
    for (int i = 0; i < 3; ++i)
        file.translate("AttackBite", lunging[i],
                       {{0.0f, 0.0f, 0.0f}, {0.2f, 0.15f * -lunge[i], 0.0f}, {0.3f, lunge[i], 0.0f},
                        {0.45f, lunge[i], 0.0f}, {0.6f, 0.0f, 0.0f}});
    file.rotate("AttackBite", "head2", {{0.0f, 0.0f}, {0.2f, -25.0f}, {0.35f, 0.0f}});
    file.rotate("AttackBite", "head1", {{0.0f, 0.0f}, {0.2f, 25.0f}, {0.35f, 0.0f}});
    file.event("AttackBite", "attack_start", 0.25f);
    file.event("AttackBite", "attack_end", 0.45f);
    file.color("Damage", "bone4", {{0.0f, "ffffffff"}, {0.1f, "ff7070ff"}, {0.4f, "ffffffff"}});
    file.rotate("Damage", "bone6", {{0.0f, 0.0f}, {0.1f, 20.0f}, {0.4f, 0.0f}});
    file.scale("Death", "root", {{0.0f, 1.0f}, {0.6f, 0.8f}});
    file.color("Death", "bone4", {{0.0f, "ffffffff"}, {0.6f, "604830ff"}});
    file.scale("Dead", "root", {{0.0f, 0.8f}, {1.0f, 0.8f}});
    file.color("Dead", "bone4", {{0.0f, "604830ff"}});
    return file.write(root + "/world/animations/creatures/LarvaSmall");
}

Canvas drawWing()
{
    Canvas c(40, 18);
    c.fillPolygon({0.0f, 9.0f, 14.0f, 0.0f, 40.0f, 4.0f, 30.0f, 18.0f}, kWing);
    return c;
}

// ---- The fly larva: belly toward local -y, head to the left. ----
bool writeLarvaFly(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 0.0f);
    file.addBone("head", "body", -16.0f, 0.0f);
    file.addBone("wingNear", "body", 0.0f, 8.0f);
    file.addBone("wingFar", "body", 4.0f, 10.0f);
    file.addSlot("wingFar", "wingFar", "wing");
    file.addRegion("wingFar", "wing", drawWing(), 16.0f, 6.0f, 40.0f, 18.0f);
    file.addSlot("body", "body", "body");
    file.addRegion("body", "body", drawSegment(28.0f), 0.0f, 0.0f, 36.0f, 24.0f);
    file.addSlot("head", "head", "head");
    file.addRegion("head", "head", drawJaw(false), -6.0f, 0.0f, 24.0f, 12.0f);
    file.addSlot("wingNear", "wingNear", "wing");
    file.addRegion("wingNear", "wing", drawWing(), 16.0f, 6.0f, 40.0f, 18.0f);
    file.addEvent("awake");
    auto flutter = [&file](const char* name, float period, float swing) {
        file.rotate(name, "wingNear", {{0.0f, swing}, {period * 0.5f, -swing}, {period, swing}});
        file.rotate(name, "wingFar", {{0.0f, -swing}, {period * 0.5f, swing}, {period, -swing}});
    };
    // Bursting out: wings crumpled, they unfold and start to beat.
    file.scale("Birth", "wingNear", {{0.0f, 0.2f}, {0.4f, 1.0f}});
    file.scale("Birth", "wingFar", {{0.0f, 0.2f}, {0.4f, 1.0f}});
    file.event("Birth", "awake", 0.3f);
    flutter("Birth", 0.8f, 20.0f);
    flutter("Fly", 0.12f, 35.0f);
    // Recoil before the dive: the body draws back, wings flat out.
    file.rotate("AttackStart", "body", {{0.0f, 0.0f}, {0.5f, -25.0f}});
    flutter("AttackStart", 0.5f, 10.0f);
    file.rotate("Attack", "body", {{0.0f, 0.0f}});
    flutter("Attack", 0.08f, 15.0f);
    file.rotate("Die", "body", {{0.0f, 0.0f}, {0.5f, 90.0f}});
    file.scale("Die", "wingNear", {{0.0f, 1.0f}, {0.5f, 0.3f}});
    file.rotate("Dead", "body", {{0.0f, 90.0f}, {1.0f, 90.0f}});
    file.scale("Dead", "wingNear", {{0.0f, 0.3f}});
    return file.write(root + "/world/animations/creatures/LarvaFly");
}

Canvas drawGown()
{
    Canvas c(40, 70);
    c.fillPolygon({14.0f, 0.0f, 26.0f, 0.0f, 40.0f, 70.0f, 0.0f, 70.0f}, kDressShade);
    c.fillPolygon({15.0f, 2.0f, 25.0f, 2.0f, 36.0f, 68.0f, 4.0f, 68.0f}, kDress);
    return c;
}

Canvas drawHead()
{
    Canvas c(24, 28);
    c.fillCircle(12.0f, 14.0f, 12.0f, kHair);
    c.fillCircle(11.0f, 15.0f, 9.0f, kSkin);
    c.fillPolygon({14.0f, 2.0f, 24.0f, 10.0f, 22.0f, 28.0f, 16.0f, 20.0f}, kHair);
    return c;
}

Canvas drawArm()
{
    Canvas c(8, 28);
    c.fillRect(2.0f, 0.0f, 4.0f, 28.0f, kSkin);
    return c;
}

/// A slender girl in a pale gown: the shared figure of both princess forms.
void addPrincessFigure(SkeletonFile& file)
{
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 36.0f);
    file.addBone("head", "body", 0.0f, 46.0f);
    file.addBone("armLeft", "body", -8.0f, 30.0f, -170.0f, 28.0f);
    file.addBone("armRight", "body", 8.0f, 30.0f, -10.0f, 28.0f);
    file.addSlot("armRight", "armRight", "arm");
    file.addRegion("armRight", "arm", drawArm(), 14.0f, 0.0f, 8.0f, 28.0f, 90.0f);
    file.addSlot("body", "body", "gown");
    file.addRegion("body", "gown", drawGown(), 0.0f, 0.0f, 40.0f, 70.0f);
    file.addSlot("head", "head", "head");
    file.addRegion("head", "head", drawHead(), 0.0f, 0.0f, 24.0f, 28.0f);
    file.addSlot("armLeft", "armLeft", "arm");
    file.addRegion("armLeft", "arm", drawArm(), 14.0f, 0.0f, 8.0f, 28.0f, 90.0f);
}

void addWalk(SkeletonFile& file, const char* name, float period, float sway)
{
    file.rotate(name, "body", {{0.0f, sway}, {period * 0.5f, -sway}, {period, sway}});
    file.translate(name, "body", {{0.0f, 0.0f, 0.0f}, {period * 0.25f, 0.0f, 2.0f}, {period * 0.5f, 0.0f, 0.0f},
                                  {period * 0.75f, 0.0f, 2.0f}, {period, 0.0f, 0.0f}});
}

void addCry(SkeletonFile& file, const char* name)
{
    // Hands to her face, shoulders shaking.
    file.rotate(name, "armLeft", {{0.0f, -60.0f}});
    file.rotate(name, "armRight", {{0.0f, 60.0f}});
    file.rotate(name, "head", {{0.0f, 12.0f}, {0.3f, 16.0f}, {0.6f, 12.0f}});
    file.translate(name, "body", {{0.0f, 0.0f, 0.0f}, {0.15f, 0.0f, -1.0f}, {0.3f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}});
}

// ---- The princess who follows the player. ----
bool writePrincess(const std::string& root)
{
    SkeletonFile file;
    addPrincessFigure(file);
    file.addEvent("crack");
    file.translate("Wait", "body", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f}});
    addCry(file, "Cry");
    addWalk(file, "Walk1", 1.2f, 3.0f);
    addWalk(file, "Walk2", 0.9f, 4.0f);
    addWalk(file, "Walk3", 0.7f, 5.0f);
    file.rotate("TakeDamage", "body", {{0.0f, 0.0f}, {0.1f, 10.0f}, {0.5f, 0.0f}});
    file.color("TakeDamage", "body", {{0.0f, "ffffffff"}, {0.1f, "ffb0b0ff"}, {0.5f, "ffffffff"}});
    // Breaking apart: she shudders, the crack runs through her.
    file.scale("Transformation2", "body", {{0.0f, 1.0f}, {0.8f, 1.05f}, {1.2f, 0.95f}, {1.6f, 1.0f}});
    file.color("Transformation2", "body", {{0.0f, "ffffffff"}, {1.0f, "a0a0c0ff"}, {1.6f, "a0a0c0ff"}});
    file.event("Transformation2", "crack", 1.0f);
    return file.write(root + "/world/animations/creatures/Princess");
}

// ---- Her human form in the final scene. ----
bool writePrincessHuman(const std::string& root)
{
    SkeletonFile file;
    addPrincessFigure(file);
    for (const char* event : {"crack", "impact", "SOUND_PRINCESS_FALL", "landing", "start_transformation"})
        file.addEvent(event);
    file.rotate("Lie", "body", {{0.0f, 90.0f}, {1.5f, 90.0f}});
    file.translate("Lie", "body", {{0.0f, 0.0f, -30.0f}});
    file.translate("Falling", "body", {{0.0f, 0.0f, 400.0f}, {0.8f, 0.0f, 0.0f}, {1.0f, 0.0f, -30.0f}});
    file.rotate("Falling", "body", {{0.0f, 0.0f}, {0.8f, 40.0f}, {1.0f, 90.0f}});
    file.event("Falling", "SOUND_PRINCESS_FALL", 0.05f);
    file.event("Falling", "landing", 0.8f);
    addCry(file, "Cry");
    file.translate("Wait", "body", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f}});
    file.scale("Transformation", "body", {{0.0f, 1.0f}, {1.0f, 1.1f}, {2.0f, 0.0f}});
    file.event("Transformation", "start_transformation", 0.1f);
    file.event("Transformation", "crack", 0.9f);
    file.event("Transformation", "impact", 1.5f);
    return file.write(root + "/world/animations/creatures/PrincessHuman");
}

// ---- The fog layer with its transformation mask. ----
bool writePrincessFog(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("mask", "root", 0.0f, 40.0f);
    Canvas cloud(96, 64);
    cloud.fillCircle(30.0f, 34.0f, 26.0f, kFog);
    cloud.fillCircle(60.0f, 30.0f, 30.0f, kFog);
    file.addSlot("mask", "mask", "cloud");
    file.addRegion("mask", "cloud", cloud, 0.0f, 0.0f, 192.0f, 128.0f);
    // The spelling of the mask animation is the one the level scripts use.
    file.scale("TranformationMask", "mask", {{0.0f, 0.2f}, {1.0f, 2.0f}, {2.0f, 3.0f}});
    file.color("TranformationMask", "mask", {{0.0f, "ffffff00"}, {0.8f, "ffffffff"}, {2.0f, "ffffff00"}});
    file.color("Empty", "mask", {{0.0f, "ffffff00"}, {1.0f, "ffffff00"}});
    return file.write(root + "/world/animations/creatures/PrincessFog");
}

SkeletonGeneratorRegistration larvaSmall("larva_small", &writeLarvaSmall);
SkeletonGeneratorRegistration larvaFly("larva_fly", &writeLarvaFly);
SkeletonGeneratorRegistration princess("princess", &writePrincess);
SkeletonGeneratorRegistration princessHuman("princess_human", &writePrincessHuman);
SkeletonGeneratorRegistration princessFog("princess_fog", &writePrincessFog);

} // namespace
