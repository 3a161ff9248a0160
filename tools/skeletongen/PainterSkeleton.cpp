// The sky painter at his easel: the scripts turn him through four colours, and what he paints
// on the canvas (and the sky they tint) takes the colour of his pot.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

constexpr uint32_t kWood = 0x7a5230ffu;
constexpr uint32_t kWoodDark = 0x4e331dffu;

// The painter's pictures are drawn four times finer than laid out: level 23 shows him large.
constexpr float kPainterFine = 4.0f;
constexpr uint32_t kPainterOutline = 0x221a16ffu;
constexpr uint32_t kSmock = 0xeae4d8ffu;
constexpr uint32_t kSmockShade = 0xbfb6a6ffu;
constexpr uint32_t kPainterSkin = 0xe8b48cffu;

/// The painter standing turned to his easel (right): a beret, a moustache, a red scarf, a long
/// stained smock, a palette on his far arm, breeches and shoes.
Canvas drawPainter()
{
    Canvas c = Canvas::finer(48, 80, kPainterFine);
    // Shoes and legs.
    c.fillPolygon({13.0f, 52.0f, 35.0f, 52.0f, 34.0f, 77.0f, 14.0f, 77.0f}, kPainterOutline);
    c.fillRect(15.0f, 53.0f, 8.0f, 23.0f, 0x3a3a48ffu);
    c.fillRect(25.0f, 53.0f, 8.0f, 23.0f, 0x4a4a5cffu);
    c.fillPolygon({12.0f, 75.0f, 24.0f, 75.0f, 25.0f, 80.0f, 11.0f, 80.0f}, 0x2a1c14ffu);
    c.fillPolygon({24.0f, 75.0f, 36.0f, 75.0f, 40.0f, 80.0f, 24.0f, 80.0f}, 0x3a281cffu);
    // The smock, flaring to the knees, with its stains.
    c.fillPolygon({14.0f, 24.0f, 34.0f, 24.0f, 41.0f, 62.0f, 7.0f, 62.0f}, kPainterOutline);
    c.fillPolygon({15.2f, 25.2f, 32.8f, 25.2f, 39.4f, 60.8f, 8.6f, 60.8f}, kSmock);
    c.fillPolygon({15.2f, 25.2f, 20.0f, 25.2f, 15.0f, 60.8f, 8.6f, 60.8f}, kSmockShade);
    c.fillRect(22.0f, 26.0f, 1.2f, 34.0f, kSmockShade);
    c.fillCircle(28.0f, 44.0f, 2.2f, 0x5080d0ffu);
    c.fillCircle(33.0f, 52.0f, 1.8f, 0xd05050ffu);
    c.fillCircle(18.0f, 55.0f, 1.6f, 0x50a060ffu);
    c.fillCircle(30.0f, 35.0f, 1.2f, 0xe0c040ffu);
    // The far arm holding the palette in front of his chest.
    c.fillPolygon({14.0f, 27.0f, 18.0f, 26.0f, 20.0f, 40.0f, 16.0f, 41.0f}, kSmockShade);
    c.fillCircle(12.0f, 40.0f, 7.5f, kPainterOutline);
    c.fillCircle(12.0f, 40.0f, 6.5f, 0xb8884effu);
    c.fillCircle(9.5f, 42.5f, 1.6f, kPainterOutline);
    c.fillCircle(13.0f, 36.0f, 1.6f, 0x4a78d8ffu);
    c.fillCircle(16.5f, 39.0f, 1.6f, 0xe04848ffu);
    c.fillCircle(15.5f, 43.5f, 1.6f, 0x48b058ffu);
    c.fillCircle(10.0f, 36.5f, 1.6f, 0xffffffffu);
    c.fillCircle(17.0f, 41.0f, 2.0f, kPainterSkin);
    // A red scarf at the neck.
    c.fillPolygon({16.0f, 21.0f, 32.0f, 21.0f, 31.0f, 26.0f, 17.0f, 26.0f}, 0xb8302cffu);
    c.fillPolygon({18.0f, 25.0f, 22.0f, 25.0f, 20.0f, 34.0f, 17.0f, 33.0f}, 0x9a2420ffu);
    // The head in profile, looking right: nose, eye, moustache and an ear.
    c.fillCircle(24.0f, 14.0f, 9.6f, kPainterOutline);
    c.fillCircle(24.0f, 14.0f, 8.6f, kPainterSkin);
    c.fillPolygon({31.0f, 12.0f, 35.5f, 16.5f, 31.5f, 17.5f}, kPainterSkin);
    c.fillCircle(20.0f, 15.0f, 2.0f, 0xd09a74ffu);
    c.fillCircle(28.5f, 12.5f, 1.3f, 0x202020ffu);
    c.fillPolygon({26.0f, 18.0f, 33.5f, 17.5f, 32.0f, 20.0f, 27.0f, 20.0f}, 0x4a3020ffu);
    c.fillPolygon({16.0f, 10.0f, 18.0f, 16.0f, 16.5f, 20.0f, 15.0f, 14.0f}, 0x4a3020ffu);
    // A beret tilted over one side, with its stalk.
    c.fillPolygon({13.0f, 9.0f, 33.0f, 6.0f, 34.0f, 9.0f, 14.0f, 11.5f}, kPainterOutline);
    c.fillCircle(22.0f, 6.0f, 7.0f, kPainterOutline);
    c.fillCircle(22.0f, 6.2f, 6.0f, 0x8a1e2effu);
    c.fillPolygon({14.0f, 9.0f, 32.5f, 6.8f, 33.0f, 8.4f, 15.0f, 10.5f}, 0x8a1e2effu);
    c.fillRect(21.4f, 0.0f, 1.4f, 2.0f, kPainterOutline);
    return c;
}

/// His near arm, from the shoulder along the bone: the smock's sleeve and the hand.
Canvas drawPainterArm()
{
    Canvas c = Canvas::finer(56, 8, kPainterFine);
    c.fillPolygon({2.0f, 0.5f, 18.0f, 1.0f, 18.0f, 7.0f, 2.0f, 7.5f}, kPainterOutline);
    c.fillPolygon({3.0f, 1.5f, 17.0f, 2.0f, 17.0f, 6.0f, 3.0f, 6.5f}, kSmock);
    c.fillRect(3.0f, 5.0f, 14.0f, 1.2f, kSmockShade);
    c.fillCircle(20.0f, 4.0f, 3.4f, kPainterOutline);
    c.fillCircle(20.0f, 4.0f, 2.6f, kPainterSkin);
    return c;
}

/// The brush in his hand: a long handle, the ferrule and the loaded bristles.
Canvas drawBrush()
{
    Canvas c = Canvas::finer(56, 8, kPainterFine);
    c.fillRect(18.0f, 2.6f, 25.0f, 2.8f, kPainterOutline);
    c.fillRect(18.5f, 3.1f, 24.0f, 1.8f, kWood);
    c.fillRect(42.0f, 1.8f, 4.0f, 4.4f, 0x8a8a92ffu);
    c.fillPolygon({46.0f, 1.0f, 55.5f, 2.6f, 55.5f, 5.4f, 46.0f, 7.0f}, kPainterOutline);
    c.fillPolygon({46.5f, 1.8f, 54.5f, 3.0f, 54.5f, 5.0f, 46.5f, 6.2f}, 0xffffffffu);
    return c;
}

Canvas drawPot()
{
    Canvas c = Canvas::finer(24, 24, kPainterFine);
    c.fillRect(1.0f, 5.0f, 22.0f, 19.0f, kPainterOutline);
    c.fillRect(2.2f, 6.2f, 19.6f, 16.6f, 0xc0c4ccffu);
    c.fillRect(2.2f, 4.0f, 19.6f, 5.0f, 0xffffffffu);
    c.fillRect(2.2f, 14.0f, 19.6f, 3.0f, 0x8a8e96ffu);
    c.fillRect(4.0f, 8.0f, 2.0f, 14.0f, 0xe4e8eeffu);
    c.fillPolygon({6.0f, 9.0f, 9.0f, 9.0f, 8.0f, 13.0f, 6.5f, 12.0f}, 0xffffffffu);
    return c;
}

/// The easel: an A-frame of three legs with a ledge the canvas stands on.
Canvas drawEasel()
{
    Canvas c = Canvas::finer(40, 80, kPainterFine);
    c.fillPolygon({18.0f, 0.0f, 22.0f, 0.0f, 36.0f, 80.0f, 32.0f, 80.0f}, kWoodDark);
    c.fillPolygon({18.0f, 0.0f, 22.0f, 0.0f, 8.0f, 80.0f, 4.0f, 80.0f}, kWood);
    c.fillPolygon({19.0f, 4.0f, 21.0f, 4.0f, 23.0f, 80.0f, 19.0f, 80.0f}, kWood);
    c.fillRect(6.0f, 47.0f, 28.0f, 3.0f, kWoodDark);
    c.fillRect(6.0f, 47.0f, 28.0f, 1.0f, 0xa8784cffu);
    c.fillRect(16.0f, 5.0f, 8.0f, 3.0f, kWoodDark);
    return c;
}

/// The canvas on the easel, in white and greys: the slot's colour is what he paints on it.
Canvas drawPaintedCanvas()
{
    Canvas c = Canvas::finer(34, 30, kPainterFine);
    c.fillRect(0.0f, 0.0f, 34.0f, 30.0f, kPainterOutline);
    c.fillRect(1.2f, 1.2f, 31.6f, 27.6f, 0xffffffffu);
    c.fillPolygon({1.2f, 22.0f, 10.0f, 15.0f, 18.0f, 20.0f, 26.0f, 13.0f, 32.8f, 18.0f, 32.8f, 28.8f, 1.2f, 28.8f},
                  0xb8b8b8ffu);
    c.fillCircle(25.0f, 7.0f, 3.2f, 0xe0e0e0ffu);
    c.fillRect(1.2f, 26.0f, 31.6f, 2.8f, 0x909090ffu);
    return c;
}

bool writePainter(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 40.0f);
    file.addBone("arm", "body", 14.0f, 8.0f);
    file.addBone("pot", "root", -30.0f, 12.0f);
    // The easel stands on the ground before him, as tall as he is.
    file.addBone("easel", "root", 46.0f, 40.0f);
    file.addSlot("easel", "easel", "easel");
    file.addSlot("canvas", "easel", "canvas");
    file.addSlot("pot", "pot", "pot");
    file.addSlot("body", "body", "body");
    file.addSlot("hand", "arm", "hand");
    file.addSlot("brush", "arm", "brush");
    file.addRegion("easel", "easel", drawEasel(), 0.0f, 0.0f, 40.0f, 80.0f);
    file.addRegion("canvas", "canvas", drawPaintedCanvas(), 0.0f, 6.0f, 34.0f, 30.0f);
    file.addRegion("pot", "pot", drawPot(), 0.0f, 0.0f, 24.0f, 24.0f);
    file.addRegion("body", "body", drawPainter(), 0.0f, 0.0f, 48.0f, 80.0f);
    file.addRegion("hand", "hand", drawPainterArm(), 24.0f, 0.0f, 56.0f, 8.0f, 40.0f);
    file.addRegion("brush", "brush", drawBrush(), 24.0f, 0.0f, 56.0f, 8.0f, 40.0f);
    file.addEvent("change");

    const struct {
        const char* name;
        const char* tint;
    } colours[] = {{"Blue", "cdd1ffff"}, {"Green", "daffd3ff"}, {"Red", "ffaeb0ff"}, {"White", "ffffffff"}};
    for (const auto& colour : colours) {
        // Resting: the brush bobs while he waits with his pot of that colour by his painted canvas.
        file.color(colour.name, "pot", {{0.0f, colour.tint}});
        file.color(colour.name, "brush", {{0.0f, colour.tint}});
        file.color(colour.name, "canvas", {{0.0f, colour.tint}});
        file.rotate(colour.name, "arm", {{0.0f, 0.0f}, {1.0f, 8.0f}, {2.0f, 0.0f}});
    }
    const struct {
        const char* name;
        const char* from;
        const char* to;
    } changes[] = {{"BlueToWhite", "cdd1ffff", "ffffffff"}, {"GreenToBlue", "daffd3ff", "cdd1ffff"},
                   {"RedToGreen", "ffaeb0ff", "daffd3ff"}, {"WhiteToRed", "ffffffff", "ffaeb0ff"}};
    for (const auto& change : changes) {
        // He dips the brush, then sweeps it over the canvas: the colour changes mid-sweep.
        file.rotate(change.name, "arm", {{0.0f, 0.0f}, {0.4f, -60.0f}, {0.8f, 70.0f}, {1.4f, 0.0f}});
        file.rotate(change.name, "body", {{0.0f, 0.0f}, {0.4f, -6.0f}, {0.8f, 6.0f}, {1.4f, 0.0f}});
        file.color(change.name, "brush", {{0.0f, change.from}, {0.4f, change.to}});
        file.color(change.name, "pot", {{0.0f, change.from}, {0.4f, change.to}});
        file.color(change.name, "canvas", {{0.0f, change.from}, {0.8f, change.from}, {1.0f, change.to}});
        file.event(change.name, "change", 0.8f);
    }
    return file.write(root + "/world/animations/setpieces/Painter");
}

SkeletonGeneratorRegistration painter("painter", &writePainter);

} // namespace
