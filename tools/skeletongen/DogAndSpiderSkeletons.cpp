// The guard dog (lean, grey, its lower jaw on a bone of its own so it snaps open) and the
// long-legged spider of the dark levels, with every animation and event their code asks for.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

using Keys = SkeletonFile::Keys;

constexpr uint32_t kFur = 0x6d6259ffu;
constexpr uint32_t kFurDark = 0x3c342fffu;
constexpr uint32_t kFurLight = 0x8f847affu;
constexpr uint32_t kMouth = 0x7a1f24ffu;
constexpr uint32_t kTooth = 0xf0ead8ffu;
constexpr uint32_t kEye = 0xe8c040ffu;
constexpr uint32_t kChitin = 0x1e1a22ffu;
constexpr uint32_t kChitinSheen = 0x3e3450ffu;
constexpr uint32_t kSpiderEye = 0xc83028ffu;

// ---- The dog: art faces left (-x); the code mirrors it for the right. ----

Canvas drawDogBody()
{
    Canvas c(120, 44);
    // A lean barrel of a body with a tucked belly.
    c.fillPolygon({8.0f, 14.0f, 40.0f, 4.0f, 96.0f, 6.0f, 116.0f, 16.0f, 110.0f, 34.0f, 70.0f, 30.0f, 40.0f, 38.0f,
                   10.0f, 32.0f},
                  kFurDark);
    c.fillPolygon({12.0f, 16.0f, 40.0f, 8.0f, 94.0f, 10.0f, 111.0f, 18.0f, 106.0f, 30.0f, 70.0f, 26.0f, 40.0f, 34.0f,
                   14.0f, 29.0f},
                  kFur);
    c.fillPolygon({30.0f, 10.0f, 90.0f, 11.0f, 70.0f, 16.0f, 36.0f, 15.0f}, kFurLight);
    // Ribs showing through.
    for (int i = 0; i < 4; ++i)
        c.fillRect(34.0f + 8.0f * i, 18.0f, 2.0f, 10.0f, kFurDark);
    return c;
}

Canvas drawDogHead()
{
    Canvas c(56, 36);
    // Skull and long upper muzzle pointing left, an ear laid back.
    c.fillPolygon({0.0f, 14.0f, 18.0f, 6.0f, 40.0f, 2.0f, 54.0f, 12.0f, 50.0f, 26.0f, 30.0f, 24.0f, 2.0f, 22.0f},
                  kFurDark);
    c.fillPolygon({3.0f, 15.0f, 18.0f, 9.0f, 40.0f, 5.0f, 51.0f, 13.0f, 47.0f, 23.0f, 30.0f, 21.0f, 4.0f, 20.0f}, kFur);
    c.fillPolygon({40.0f, 4.0f, 52.0f, 0.0f, 54.0f, 14.0f}, kFurDark);
    c.fillCircle(2.5f, 15.0f, 3.0f, kChitin);
    c.fillCircle(30.0f, 11.0f, 3.0f, kEye);
    c.fillCircle(29.0f, 11.0f, 1.2f, kChitin);
    // Upper teeth along the muzzle's lower edge.
    for (int i = 0; i < 4; ++i)
        c.fillPolygon({6.0f + 5.0f * i, 21.0f, 9.0f + 5.0f * i, 21.0f, 7.5f + 5.0f * i, 25.0f}, kTooth);
    return c;
}

Canvas drawDogJaw()
{
    Canvas c(36, 12);
    c.fillPolygon({0.0f, 2.0f, 34.0f, 0.0f, 36.0f, 8.0f, 4.0f, 10.0f}, kFurDark);
    c.fillPolygon({2.0f, 3.0f, 32.0f, 2.0f, 33.0f, 6.0f, 4.0f, 8.0f}, kMouth);
    for (int i = 0; i < 4; ++i)
        c.fillPolygon({4.0f + 5.0f * i, 3.0f, 7.0f + 5.0f * i, 3.0f, 5.5f + 5.0f * i, 0.0f}, kTooth);
    return c;
}

Canvas drawDogLeg()
{
    Canvas c(12, 40);
    c.fillRect(2.0f, 0.0f, 8.0f, 34.0f, kFurDark);
    c.fillRect(4.0f, 0.0f, 4.0f, 32.0f, kFur);
    c.fillPolygon({0.0f, 34.0f, 12.0f, 34.0f, 12.0f, 40.0f, 0.0f, 40.0f}, kFurDark);
    return c;
}

Canvas drawDogTail()
{
    Canvas c(34, 10);
    c.fillPolygon({0.0f, 4.0f, 30.0f, 0.0f, 34.0f, 3.0f, 30.0f, 7.0f, 0.0f, 8.0f}, kFurDark);
    c.fillPolygon({2.0f, 5.0f, 29.0f, 2.0f, 31.0f, 4.0f, 2.0f, 6.0f}, kFur);
    return c;
}

bool writeDog(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 42.0f);
    file.addBone("head1", "body", -56.0f, 14.0f);
    file.addBone("jaw", "head1", -6.0f, -8.0f);
    file.addBone("legFront", "body", -36.0f, -6.0f);
    file.addBone("legFront2", "body", -26.0f, -6.0f);
    file.addBone("legBack", "body", 34.0f, -6.0f);
    file.addBone("legBack2", "body", 44.0f, -6.0f);
    file.addBone("tail", "body", 58.0f, 8.0f);
    for (const char* leg : {"legFront2", "legBack2"})
        file.addSlot(leg, leg, "leg");
    file.addSlot("tail", "tail", "tail");
    file.addSlot("body", "body", "body");
    for (const char* leg : {"legFront", "legBack"})
        file.addSlot(leg, leg, "leg");
    file.addSlot("jaw", "jaw", "jaw");
    file.addSlot("head", "head1", "head");
    const Canvas leg = drawDogLeg();
    for (const char* slot : {"legFront", "legFront2", "legBack", "legBack2"})
        file.addRegion(slot, "leg", leg, 0.0f, -18.0f, 12.0f, 40.0f);
    file.addRegion("tail", "tail", drawDogTail(), 16.0f, 0.0f, 34.0f, 10.0f, 20.0f);
    file.addRegion("body", "body", drawDogBody(), 2.0f, 0.0f, 120.0f, 44.0f);
    file.addRegion("jaw", "jaw", drawDogJaw(), -14.0f, 0.0f, 36.0f, 12.0f);
    file.addRegion("head", "head", drawDogHead(), -14.0f, 0.0f, 56.0f, 36.0f);
    for (const char* event : {"bark", "growl", "bite", "attack_start", "attack_end", "move_start", "move_end"})
        file.addEvent(event);

    // Sitting at the post: hind legs folded, tail sweeping now and then.
    file.translate("Sit", "body", {{0.0f, 0.0f, -12.0f}});
    file.rotate("Sit", "body", {{0.0f, -18.0f}});
    file.rotate("Sit", "legBack", {{0.0f, 80.0f}});
    file.rotate("Sit", "legBack2", {{0.0f, 80.0f}});
    file.rotate("Sit", "legFront", {{0.0f, 18.0f}});
    file.rotate("Sit", "legFront2", {{0.0f, 18.0f}});
    file.rotate("Sit", "tail", {{0.0f, -30.0f}, {0.8f, -10.0f}, {1.6f, -30.0f}});
    file.rotate("Sit", "head1", {{0.0f, 18.0f}});
    // Getting up onto all fours.
    file.translate("GetUp", "body", {{0.0f, 0.0f, -12.0f}, {0.5f, 0.0f, 0.0f}});
    file.rotate("GetUp", "body", {{0.0f, -18.0f}, {0.5f, 0.0f}});
    file.rotate("GetUp", "legBack", {{0.0f, 80.0f}, {0.5f, 0.0f}});
    file.rotate("GetUp", "legBack2", {{0.0f, 80.0f}, {0.5f, 0.0f}});
    file.rotate("GetUp", "legFront", {{0.0f, 18.0f}, {0.5f, 0.0f}});
    file.rotate("GetUp", "legFront2", {{0.0f, 18.0f}, {0.5f, 0.0f}});
    file.rotate("GetUp", "head1", {{0.0f, 18.0f}, {0.5f, 0.0f}});
    // Standing watch: breathing, the tail stiff.
    file.translate("Stay", "body", {{0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 1.5f}, {1.0f, 0.0f, 0.0f}});
    file.rotate("Stay", "tail", {{0.0f, 10.0f}, {1.0f, 10.0f}});
    // Walking and running: legs in pairs, the run with a bounding back.
    auto gait = [&file](const char* name, float period, float swing, float bounce) {
        const float h = period * 0.5f;
        file.rotate(name, "legFront", {{0.0f, swing}, {h, -swing}, {period, swing}});
        file.rotate(name, "legBack2", {{0.0f, swing}, {h, -swing}, {period, swing}});
        file.rotate(name, "legFront2", {{0.0f, -swing}, {h, swing}, {period, -swing}});
        file.rotate(name, "legBack", {{0.0f, -swing}, {h, swing}, {period, -swing}});
        file.translate(name, "body", {{0.0f, 0.0f, 0.0f}, {h * 0.5f, 0.0f, bounce}, {h, 0.0f, 0.0f},
                                      {h * 1.5f, 0.0f, bounce}, {period, 0.0f, 0.0f}});
        file.rotate(name, "tail", {{0.0f, -10.0f}, {h, 10.0f}, {period, -10.0f}});
    };
    gait("Walk", 0.8f, 22.0f, 2.0f);
    gait("Run", 0.45f, 40.0f, 6.0f);
    // Barking: the head jerks up, the jaw drops.
    file.rotate("Bark", "head1", {{0.0f, 0.0f}, {0.12f, -14.0f}, {0.3f, 0.0f}, {0.6f, 0.0f}});
    file.rotate("Bark", "jaw", {{0.0f, 0.0f}, {0.12f, 35.0f}, {0.3f, 0.0f}, {0.6f, 0.0f}});
    file.event("Bark", "bark", 0.12f);
    // Growling: head low, lips drawn, a shudder.
    file.rotate("Growl", "head1", {{0.0f, 12.0f}, {0.4f, 14.0f}, {0.8f, 12.0f}});
    file.rotate("Growl", "jaw", {{0.0f, 10.0f}, {0.2f, 16.0f}, {0.4f, 10.0f}, {0.6f, 16.0f}, {0.8f, 10.0f}});
    file.translate("Growl", "body", {{0.0f, 0.0f, -3.0f}, {0.8f, 0.0f, -3.0f}});
    file.event("Growl", "growl", 0.2f);
    // Biting: lunging neck, the jaw opens wide and snaps shut.
    file.rotate("Bite", "head1", {{0.0f, 0.0f}, {0.15f, 10.0f}, {0.3f, -6.0f}, {0.6f, 0.0f}});
    file.translate("Bite", "head1", {{0.0f, 0.0f, 0.0f}, {0.2f, -10.0f, 0.0f}, {0.6f, 0.0f, 0.0f}});
    file.rotate("Bite", "jaw", {{0.0f, 0.0f}, {0.15f, 45.0f}, {0.25f, 0.0f}, {0.6f, 0.0f}});
    file.event("Bite", "attack_start", 0.12f);
    file.event("Bite", "bite", 0.22f);
    file.event("Bite", "attack_end", 0.35f);
    // The lunge: the body springs forward, jaws open through the flight.
    file.translate("BiteDash", "body", {{0.0f, 0.0f, 0.0f}, {0.2f, -10.0f, 10.0f}, {0.5f, -14.0f, 4.0f},
                                        {0.8f, 0.0f, 0.0f}});
    file.rotate("BiteDash", "legFront", {{0.0f, 0.0f}, {0.2f, 50.0f}, {0.6f, 0.0f}});
    file.rotate("BiteDash", "legBack", {{0.0f, 0.0f}, {0.2f, -50.0f}, {0.6f, 0.0f}});
    file.rotate("BiteDash", "jaw", {{0.0f, 0.0f}, {0.15f, 45.0f}, {0.55f, 45.0f}, {0.65f, 0.0f}});
    file.event("BiteDash", "move_start", 0.05f);
    file.event("BiteDash", "attack_start", 0.15f);
    file.event("BiteDash", "attack_end", 0.55f);
    file.event("BiteDash", "move_end", 0.6f);
    // Turning round: the body narrows as it swings past the viewer.
    file.scale("Flip", "body", {{0.0f, 1.0f}, {0.2f, 0.7f}, {0.4f, 1.0f}});
    file.rotate("Flip", "head1", {{0.0f, 0.0f}, {0.2f, 20.0f}, {0.4f, 0.0f}});
    // A blow: the dog recoils and yelps.
    file.rotate("TakeDamage", "body", {{0.0f, 0.0f}, {0.1f, 12.0f}, {0.4f, 0.0f}});
    file.rotate("TakeDamage", "head1", {{0.0f, 0.0f}, {0.1f, -25.0f}, {0.4f, 0.0f}});
    file.rotate("TakeDamage", "jaw", {{0.0f, 0.0f}, {0.1f, 20.0f}, {0.4f, 0.0f}});
    file.color("TakeDamage", "body", {{0.0f, "ffffffff"}, {0.1f, "ff8080ff"}, {0.4f, "ffffffff"}});
    // Dying: it rolls onto its side; lying dead it stays there.
    file.rotate("Die", "body", {{0.0f, 0.0f}, {0.6f, -80.0f}});
    file.translate("Die", "body", {{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, -26.0f}});
    file.rotate("Die", "head1", {{0.0f, 0.0f}, {0.6f, 20.0f}});
    file.rotate("Die", "jaw", {{0.0f, 0.0f}, {0.6f, 12.0f}});
    file.rotate("Dead", "body", {{0.0f, -80.0f}});
    file.translate("Dead", "body", {{0.0f, 0.0f, -26.0f}});
    file.rotate("Dead", "head1", {{0.0f, 20.0f}});
    file.rotate("Dead", "jaw", {{0.0f, 12.0f}});
    return file.write(root + "/world/animations/creatures/Dog");
}

// ---- The spider: art faces right (+x); the code mirrors it for the left. ----

Canvas drawSpiderBody()
{
    Canvas c(84, 52);
    c.fillCircle(28.0f, 26.0f, 24.0f, kChitin);
    c.fillCircle(26.0f, 22.0f, 16.0f, kChitinSheen);
    c.fillCircle(26.0f, 24.0f, 14.0f, kChitin);
    c.fillCircle(64.0f, 28.0f, 16.0f, kChitin);
    for (int i = 0; i < 3; ++i)
        c.fillCircle(70.0f + 3.0f * i, 22.0f + 2.0f * (i % 2), 2.2f, kSpiderEye);
    // Fangs under the head.
    c.fillPolygon({72.0f, 38.0f, 76.0f, 38.0f, 75.0f, 50.0f}, 0xd8d0c0ffu);
    c.fillPolygon({64.0f, 40.0f, 68.0f, 40.0f, 67.0f, 50.0f}, 0xd8d0c0ffu);
    return c;
}

Canvas drawSpiderLeg(float length)
{
    const int w = static_cast<int>(length);
    Canvas c(w, 8);
    c.fillRect(0.0f, 2.0f, length - 4.0f, 4.0f, kChitin);
    c.fillCircle(length - 4.0f, 4.0f, 3.5f, kChitinSheen);
    return c;
}

bool writeSpider(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 70.0f);
    file.addBone("head", "body", 36.0f, -2.0f);
    const Canvas upper = drawSpiderLeg(60.0f);
    const Canvas lower = drawSpiderLeg(76.0f);
    // Four legs a side: the upper joints rise high, the lower ones reach down to the ground.
    const float hips[] = {26.0f, 12.0f, -4.0f, -18.0f};
    const float spread[] = {50.0f, 70.0f, 110.0f, 130.0f};
    for (int i = 0; i < 4; ++i) {
        for (const char* side : {"Near", "Far"}) {
            const std::string n = std::to_string(i + 1);
            const std::string upperBone = std::string("leg") + side + n;
            const std::string lowerBone = upperBone + "Low";
            file.addBone(upperBone, "body", hips[i], 0.0f, spread[i], 60.0f);
            file.addBone(lowerBone, upperBone, 60.0f, 0.0f, -spread[i] - 75.0f, 76.0f);
            file.addSlot(upperBone, upperBone, "upper");
            file.addSlot(lowerBone, lowerBone, "lower");
            file.addRegion(upperBone, "upper", upper, 30.0f, 0.0f, 60.0f, 8.0f);
            file.addRegion(lowerBone, "lower", lower, 38.0f, 0.0f, 76.0f, 8.0f);
        }
    }
    file.addSlot("body", "body", "body");
    file.addRegion("body", "body", drawSpiderBody(), 10.0f, 0.0f, 84.0f, 52.0f);
    for (const char* event : {"Step", "GroundImpact", "Turn", "Attack", "AttackEnd"})
        file.addEvent(event);

    auto stride = [&file](const char* name, float period, float swing) {
        const float h = period * 0.5f;
        for (int i = 0; i < 4; ++i) {
            const float s = (i % 2 == 0) ? swing : -swing;
            file.rotate(name, "legNear" + std::to_string(i + 1), {{0.0f, s}, {h, -s}, {period, s}});
            file.rotate(name, "legFar" + std::to_string(i + 1), {{0.0f, -s}, {h, s}, {period, -s}});
        }
        file.translate(name, "body", {{0.0f, 0.0f, 0.0f}, {h * 0.5f, 0.0f, 3.0f}, {h, 0.0f, 0.0f},
                                      {h * 1.5f, 0.0f, 3.0f}, {period, 0.0f, 0.0f}});
        file.event(name, "Step", 0.0f);
        file.event(name, "Step", h);
    };
    stride("Move", 0.7f, 14.0f);
    stride("MoveFast", 0.4f, 22.0f);
    // Waiting: the body sways on its legs.
    file.translate("Wait", "body", {{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, -4.0f}, {1.2f, 0.0f, 0.0f}});
    // Asleep high in the web, legs folded over the body.
    file.translate("SleepUp", "body", {{0.0f, 0.0f, 90.0f}, {1.5f, 0.0f, 86.0f}, {3.0f, 0.0f, 90.0f}});
    for (int i = 0; i < 4; ++i) {
        file.rotate("SleepUp", "legNear" + std::to_string(i + 1) + "Low", {{0.0f, -60.0f}});
        file.rotate("SleepUp", "legFar" + std::to_string(i + 1) + "Low", {{0.0f, -60.0f}});
    }
    // Waking: it drops from the web and lands on its legs.
    file.translate("AwakeUp", "body", {{0.0f, 0.0f, 90.0f}, {0.4f, 0.0f, 90.0f}, {0.7f, 0.0f, -10.0f},
                                       {1.0f, 0.0f, 0.0f}});
    file.event("AwakeUp", "GroundImpact", 0.7f);
    // Turning: the body flattens as it swings round; the facing flips halfway.
    file.scale("Turn", "body", {{0.0f, 1.0f}, {0.25f, 0.6f}, {0.5f, 1.0f}});
    file.event("Turn", "Turn", 0.25f);
    // The bite: rearing up, fangs striking down.
    file.rotate("Attack", "body", {{0.0f, 0.0f}, {0.25f, 25.0f}, {0.4f, -15.0f}, {0.7f, 0.0f}});
    file.rotate("Attack", "legNear1", {{0.0f, 0.0f}, {0.25f, 40.0f}, {0.4f, -20.0f}, {0.7f, 0.0f}});
    file.rotate("Attack", "legFar1", {{0.0f, 0.0f}, {0.25f, 40.0f}, {0.4f, -20.0f}, {0.7f, 0.0f}});
    file.event("Attack", "Attack", 0.3f);
    file.event("Attack", "AttackEnd", 0.5f);
    // Falling with its legs spread, then the landing.
    for (int i = 0; i < 4; ++i) {
        file.rotate("Fall", "legNear" + std::to_string(i + 1), {{0.0f, 20.0f}, {0.3f, 30.0f}, {0.6f, 20.0f}});
        file.rotate("Fall", "legFar" + std::to_string(i + 1), {{0.0f, 20.0f}, {0.3f, 30.0f}, {0.6f, 20.0f}});
    }
    file.translate("Landing", "body", {{0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, -14.0f}, {0.4f, 0.0f, 0.0f}});
    file.event("Landing", "GroundImpact", 0.1f);
    return file.write(root + "/world/animations/creatures/Spider");
}

SkeletonGeneratorRegistration dog("dog", &writeDog);
SkeletonGeneratorRegistration spider("spider", &writeSpider);

} // namespace
