// The crows that perch about the levels and take off in a flock when startled.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws a crow as two pictures, a body and one wing, joins them on a small skeleton and keys its
// perching, take-off and flight before writing the file. The wing hangs from the body, so a track
// that moves the body carries it along. The beak points right, so positive x is forward in the
// flights.
constexpr uint32_t kFeather = 0x1c1c24ffu;
constexpr uint32_t kFeatherSheen = 0x3a3f5cffu;
constexpr uint32_t kBeak = 0x2a2a2affu;

Canvas drawCrowBody()
{
    Canvas c(48, 32);
    c.fillPolygon({4.0f, 18.0f, 20.0f, 8.0f, 36.0f, 10.0f, 40.0f, 20.0f, 24.0f, 28.0f, 8.0f, 24.0f}, kFeather);
    c.fillPolygon({0.0f, 14.0f, 8.0f, 16.0f, 8.0f, 24.0f, 0.0f, 26.0f}, kFeather);
    c.fillCircle(38.0f, 10.0f, 8.0f, kFeather);
    c.fillPolygon({44.0f, 8.0f, 48.0f, 11.0f, 44.0f, 13.0f}, kBeak);
    c.fillCircle(40.0f, 8.0f, 1.5f, 0xd0d0d0ffu);
    c.fillRect(20.0f, 12.0f, 12.0f, 3.0f, kFeatherSheen);
    c.fillRect(20.0f, 26.0f, 2.0f, 6.0f, kBeak);
    c.fillRect(26.0f, 26.0f, 2.0f, 6.0f, kBeak);
    return c;
}

Canvas drawWing()
{
    Canvas c(40, 16);
    c.fillPolygon({0.0f, 8.0f, 12.0f, 0.0f, 40.0f, 4.0f, 30.0f, 10.0f, 36.0f, 14.0f, 10.0f, 14.0f}, kFeather);
    c.fillRect(12.0f, 4.0f, 18.0f, 2.0f, kFeatherSheen);
    return c;
}

bool writeCrow(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 16.0f);
    file.addBone("wing", "body", -2.0f, 4.0f);
    file.addSlot("body", "body", "body");
    file.addSlot("wing", "wing", "wing");
    // Shown at the size it is drawn. The body bone stands at 16, half the picture's height of 32,
    // so the feet touch the level of the root.
    file.addRegion("body", "body", drawCrowBody(), 0.0f, 0.0f, 48.0f, 32.0f);
    file.addRegion("wing", "wing", drawWing(), 14.0f, 0.0f, 40.0f, 16.0f);

    // Perched: wing folded, a peck now and then.
    file.rotate("Sit", "wing", {{0.0f, -10.0f}});
    // Rests until 1.2, dips 12 degrees forward and is level again at 1.6; the last key adds a
    // pause before the next peck.
    file.rotate("Sit", "body", {{0.0f, 0.0f}, {1.2f, 0.0f}, {1.4f, -12.0f}, {1.6f, 0.0f}, {2.0f, 0.0f}});
    // Taking off: a hop and the first strokes.
    file.translate("TakeOff", "body", {{0.0f, 0.0f, 0.0f}, {0.3f, 10.0f, 30.0f}, {0.6f, 40.0f, 80.0f}});
    file.rotate("TakeOff", "wing", {{0.0f, -10.0f}, {0.15f, 60.0f}, {0.3f, -40.0f}, {0.45f, 60.0f}, {0.6f, -40.0f}});
    // Two flight loops: flapping forward, and gliding in a wide arc.
    file.translate("Fly", "body", {{0.0f, 40.0f, 80.0f}, {1.0f, 240.0f, 140.0f}});
    file.rotate("Fly", "wing", {{0.0f, -40.0f}, {0.25f, 60.0f}, {0.5f, -40.0f}, {0.75f, 60.0f}, {1.0f, -40.0f}});
    // Both flights start at (40, 80), where TakeOff ends, so either can follow it without a jump.
    // Move all three together.
    file.translate("Fly2", "body", {{0.0f, 40.0f, 80.0f}, {1.0f, 160.0f, 200.0f}, {2.0f, 300.0f, 180.0f}});
    file.rotate("Fly2", "wing", {{0.0f, -20.0f}, {1.0f, 20.0f}, {2.0f, -20.0f}});
    // Preening on the perch.
    file.rotate("All", "wing", {{0.0f, -10.0f}, {0.5f, 20.0f}, {1.0f, -10.0f}});
    return file.write(root + "/world/animations/setpieces/Crow");
}

SkeletonGeneratorRegistration crow("crow", &writeCrow);

} // namespace
