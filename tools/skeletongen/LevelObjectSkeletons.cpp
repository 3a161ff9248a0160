// The checkpoint post, the pick-up items and the pictures of the boxes, carts, piles and the
// pusher that the player moves.

#include "Canvas.h"
#include "ItemPictures.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

// Colours (RGBA).
constexpr uint32_t kWood = 0x9a6a3cffu;
constexpr uint32_t kWoodDark = 0x6b4425ffu;
constexpr uint32_t kWoodLight = 0xc08a52ffu;
constexpr uint32_t kIron = 0x4a4f57ffu;
constexpr uint32_t kIronLight = 0x8a929cffu;
constexpr uint32_t kBrass = 0xd4a93cffu;
constexpr uint32_t kBrassDark = 0x8c6a1effu;

/// A wooden crate: planks in a frame with a cross brace and nail heads.
Canvas drawCrate(int size)
{
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    // The frame's width, from which the planks, brace and nails are all placed. For size 64 it is
    // 7.68, leaving an inner square of 48.64.
    const float rim = s * 0.12f;
    c.fillRect(0.0f, 0.0f, s, s, kWoodDark);
    for (int plank = 0; plank < 4; ++plank) {
        const float y = rim + plank * (s - 2.0f * rim) / 4.0f;
        // Each plank gives up 1 pixel above and below, so the dark ground shows as a 2-pixel seam
        // between neighbours. At size 64 the planks are 12.16 apart and 10.16 thick.
        c.fillRect(rim, y + 1.0f, s - 2.0f * rim, (s - 2.0f * rim) / 4.0f - 2.0f, plank % 2 ? kWood : kWoodLight);
    }
    // The brace runs from the lower left to the upper right inner corner. At size 64 its corners
    // are about (7.7, 50.2), (50.2, 7.7), (56.3, 13.8) and (13.8, 56.3).
    c.fillPolygon({rim, s - rim - rim * 0.8f, s - rim - rim * 0.8f, rim, s - rim, rim + rim * 0.8f,
                   rim + rim * 0.8f, s - rim},
                  kWoodDark);
    for (float x : {rim * 0.5f, s - rim * 0.5f})
        for (float y : {rim * 0.5f, s - rim * 0.5f})
            c.fillCircle(x, y, s * 0.03f, kIronLight);
    return c;
}

/// A bronze hand bell with its handle and clapper.
Canvas drawBell()
{
    Canvas c(48, 48);
    c.fillRect(21.0f, 2.0f, 6.0f, 10.0f, kWoodDark);
    c.fillPolygon({14.0f, 14.0f, 34.0f, 14.0f, 38.0f, 36.0f, 44.0f, 40.0f, 4.0f, 40.0f, 10.0f, 36.0f}, kBrass);
    c.fillPolygon({16.0f, 16.0f, 22.0f, 16.0f, 16.0f, 36.0f, 12.0f, 36.0f}, 0xf2d27aa0u);
    c.fillRect(4.0f, 39.0f, 40.0f, 3.0f, kBrassDark);
    c.fillCircle(24.0f, 44.0f, 3.5f, kIron);
    return c;
}

/// The cart's wooden bed with iron corners, seen from the side.
Canvas drawCartBed()
{
    Canvas c(96, 32);
    c.fillPolygon({0.0f, 4.0f, 96.0f, 4.0f, 90.0f, 30.0f, 6.0f, 30.0f}, kWoodDark);
    // Planks start at 7, 14.5 and 22 and are 6 high, which leaves dark gaps of 1.5. Their span
    // from 6 to 90 is the bed's narrowest width, at its bottom, so they do not stick out of the
    // slanted sides.
    for (int plank = 0; plank < 3; ++plank)
        c.fillRect(6.0f, 7.0f + plank * 7.5f, 84.0f, 6.0f, plank == 1 ? kWood : kWoodLight);
    c.fillRect(0.0f, 2.0f, 96.0f, 4.0f, kIron);
    for (float x : {3.0f, 93.0f})
        c.fillCircle(x, 4.0f, 3.0f, kIronLight);
    return c;
}

/// A spoked wheel with an iron tyre.
Canvas drawWheel(int size)
{
    Canvas c(size, size);
    // Every measure below is a share of the radius, because the same drawing serves the 32-pixel
    // cart wheel and the 128-pixel pusher wheel. The discs go from largest to smallest, each
    // leaving a ring of the one before.
    const float r = size * 0.5f;
    c.fillCircle(r, r, r, kIron);
    c.fillCircle(r, r, r * 0.82f, kWood);
    c.fillCircle(r, r, r * 0.66f, kWoodDark);
    for (int spoke = 0; spoke < 6; ++spoke) {
        const float a = spoke * kPi / 3.0f;
        const float dx = std::cos(a);
        const float dy = std::sin(a);
        const float w = r * 0.08f;
        // A spoke is a rectangle from 0.2 to 0.8 of the radius, widened by w to both sides along
        // the perpendicular (-dy, dx). For size 128 and spoke 0, r is 64 and w is 5.12, so it
        // spans x 76.8 to 115.2 and y 58.88 to 69.12.
        c.fillPolygon({r + dx * r * 0.2f - dy * w, r + dy * r * 0.2f + dx * w, r + dx * r * 0.8f - dy * w,
                       r + dy * r * 0.8f + dx * w, r + dx * r * 0.8f + dy * w, r + dy * r * 0.8f - dx * w,
                       r + dx * r * 0.2f + dy * w, r + dy * r * 0.2f - dx * w},
                      kWoodLight);
    }
    // Drawn last to cover the inner ends of the spokes, whose corners lie about 0.215 of the
    // radius from the centre.
    c.fillCircle(r, r, r * 0.22f, kIronLight);
    return c;
}

/// The tall pile the dog guards: logs and boards stacked on end, leaning a little.
Canvas drawDogPile()
{
    Canvas c(40, 160);
    c.fillPolygon({6.0f, 160.0f, 34.0f, 160.0f, 30.0f, 6.0f, 12.0f, 0.0f}, kWoodDark);
    for (int log = 0; log < 8; ++log) {
        // Counted from the bottom up: log 0 fills y 136 to 150, log 7 fills 3 to 17. The growing
        // inset narrows them from 22 to 17.8, following the taper of the dark backing.
        const float y = 150.0f - log * 19.0f;
        const float inset = 2.0f + log * 0.6f;
        c.fillRect(8.0f + inset * 0.5f, y - 14.0f, 24.0f - inset, 14.0f, log % 2 ? kWood : kWoodLight);
        c.fillCircle(10.0f + inset * 0.5f, y - 7.0f, 5.0f, 0xd9b07cffu);
        c.fillRing(10.0f + inset * 0.5f, y - 7.0f, 2.0f, 3.0f, kWoodDark);
    }
    c.fillRect(4.0f, 60.0f, 32.0f, 3.0f, kIron);
    c.fillRect(4.0f, 120.0f, 32.0f, 3.0f, kIron);
    return c;
}

/// The pusher's iron body with its cylinder.
Canvas drawPusherBody()
{
    Canvas c(96, 40);
    c.fillRect(0.0f, 8.0f, 96.0f, 28.0f, kIron);
    c.fillRect(4.0f, 12.0f, 60.0f, 20.0f, kIronLight);
    c.fillRect(64.0f, 14.0f, 32.0f, 16.0f, 0x5d646dffu);
    for (float x : {10.0f, 30.0f, 50.0f})
        c.fillCircle(x, 22.0f, 2.5f, kIron);
    c.fillRect(2.0f, 2.0f, 10.0f, 8.0f, kWoodDark);
    return c;
}

/// The piston's head: a steel ram with a flat striking plate.
Canvas drawPiston()
{
    Canvas c(48, 24);
    // The rod runs 2 pixels under the plate, which is drawn over it, so no gap can open at the
    // joint.
    c.fillRect(0.0f, 8.0f, 36.0f, 8.0f, 0xc9ced6ffu);
    c.fillRect(34.0f, 0.0f, 14.0f, 24.0f, kIron);
    c.fillRect(36.0f, 2.0f, 4.0f, 20.0f, kIronLight);
    return c;
}

bool writePictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/";
    std::error_code error;
    // The error_code overload does not throw on a filesystem failure, and a folder that already
    // exists is no error. The returned result comes from the picture writes alone; the chain stops
    // at the first one that fails, so the pictures after it are not written.
    std::filesystem::create_directories(folder, error);
    return drawCrate(64).writePng(folder + "draggable_box.png") && drawBell().writePng(folder + "bell.png") &&
           drawCartBed().writePng(folder + "cart_bed.png") && drawWheel(32).writePng(folder + "cart_wheel.png") &&
           drawDogPile().writePng(folder + "dog_pile.png") && drawPusherBody().writePng(folder + "pusher_body.png") &&
           drawPiston().writePng(folder + "pusher_piston.png") && drawWheel(128).writePng(folder + "pusher_wheel.png");
}

Canvas drawPole()
{
    Canvas c(12, 96);
    c.fillRect(3.0f, 0.0f, 6.0f, 96.0f, kWoodDark);
    c.fillRect(4.0f, 0.0f, 2.0f, 96.0f, kWood);
    c.fillRect(0.0f, 90.0f, 12.0f, 6.0f, kIron);
    return c;
}

Canvas drawLantern()
{
    Canvas c(28, 36);
    c.fillRect(4.0f, 6.0f, 20.0f, 26.0f, kIron);
    c.fillRect(7.0f, 9.0f, 14.0f, 20.0f, 0x3a3020ffu);
    c.fillPolygon({2.0f, 7.0f, 26.0f, 7.0f, 14.0f, 0.0f}, kIron);
    c.fillRect(2.0f, 31.0f, 24.0f, 4.0f, kIron);
    return c;
}

Canvas drawFlame()
{
    Canvas c(16, 24);
    c.fillCircle(8.0f, 16.0f, 6.0f, 0xffb340ffu);
    c.fillPolygon({3.0f, 15.0f, 13.0f, 15.0f, 8.0f, 1.0f}, 0xffb340ffu);
    c.fillCircle(8.0f, 17.0f, 3.0f, 0xfff2b0ffu);
    return c;
}

Canvas drawGlow()
{
    Canvas c(64, 64);
    // Eight discs with radii 32 down to 4, each with the low alpha 18 (hex). The centre is covered
    // eight times and the outer edge once, so the soft falloff relies on fillCircle blending with
    // what is already there.
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(32.0f, 32.0f, 32.0f - ring * 4.0f, 0xffd27018u);
    return c;
}

/// The checkpoint: a lantern on a pole. It waits dark, lights up when reached and then burns.
bool writeCheckPoint(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Turned by 90 degrees, the bone's own x axis points up along the pole. The lantern therefore
    // sits at x = 96, the top, and its -90 cancels the turn so that flame and glow are placed in
    // upright axes.
    file.addBone("pole", "root", 0.0f, 0.0f, 90.0f, 96.0f);
    file.addBone("lantern", "pole", 96.0f, 0.0f, -90.0f);
    file.addBone("flame", "lantern", 0.0f, 2.0f);
    file.addBone("glow", "lantern", 0.0f, 2.0f);
    file.addSlot("pole", "pole", "pole");
    // Glow and flame start with zero alpha, so the post is dark until an animation lights them.
    file.addSlot("glow", "glow", "glow", "additive", "ffffff00");
    file.addSlot("lantern", "lantern", "lantern");
    file.addSlot("flame", "flame", "flame", "additive", "ffffff00");
    // Centred halfway along the 96-long bone and turned back by -90, so that the upright picture
    // stays upright.
    file.addRegion("pole", "pole", drawPole(), 48.0f, 0.0f, 12.0f, 96.0f, -90.0f);
    file.addRegion("lantern", "lantern", drawLantern(), 0.0f, 0.0f, 28.0f, 36.0f);
    file.addRegion("flame", "flame", drawFlame(), 0.0f, 0.0f, 14.0f, 20.0f);
    file.addRegion("glow", "glow", drawGlow(), 0.0f, 0.0f, 96.0f, 96.0f);
    file.addEvent("Lit");

    // "Wait": dark, the lantern swinging a little on its hook.
    file.rotate("Wait", "lantern", {{0.0f, -3.0f}, {1.0f, 3.0f}, {2.0f, -3.0f}});
    file.color("Wait", "flame", {{0.0f, "ffffff00"}});
    file.color("Wait", "glow", {{0.0f, "ffffff00"}});

    // "Activate": the flame catches and the glow swells, once.
    file.rotate("Activate", "lantern", {{0.0f, 0.0f}, {1.2f, 0.0f}});
    file.scale("Activate", "flame", {{0.0f, 0.2f}, {0.4f, 1.3f}, {1.2f, 1.0f}});
    file.scale("Activate", "glow", {{0.0f, 0.3f}, {0.6f, 1.4f}, {1.2f, 1.0f}});
    file.color("Activate", "flame", {{0.0f, "ffffff00"}, {0.3f, "ffffffff"}});
    // The last keys of Activate, alpha cc and scale 1 for the glow, full alpha and scale 1 for the
    // flame, are the first keys of Active, so the change between them does not jump.
    file.color("Activate", "glow", {{0.0f, "ffffff00"}, {0.6f, "ffffffff"}, {1.2f, "ffffffcc"}});
    // Fires at the moment the flame reaches full alpha.
    file.event("Activate", "Lit", 0.3f);

    // "Active": it burns, flickering.
    file.scale("Active", "flame", {{0.0f, 1.0f}, {0.25f, 1.12f}, {0.5f, 0.95f}, {0.75f, 1.08f}, {1.0f, 1.0f}});
    file.scale("Active", "glow", {{0.0f, 1.0f}, {0.5f, 1.06f}, {1.0f, 1.0f}});
    file.color("Active", "flame", {{0.0f, "ffffffff"}});
    file.color("Active", "glow", {{0.0f, "ffffffcc"}, {0.5f, "ffffffff"}, {1.0f, "ffffffcc"}});
    return file.write(root + "/world/animations/CheckPoint");
}

/// An item that lies glinting in the world ("Lie") and shrinks into the ring ("Inventory").
bool writeItem(const std::string& root, const std::string& name, const Canvas& picture, float width, float height)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Half the height puts the item's lower edge on the root: a key 15 high gets its bone at 7.5.
    file.addBone("item", "root", 0.0f, height * 0.5f);
    // As a child of the item bone, the shine bobs and shrinks with it.
    file.addBone("shine", "item", 0.0f, 0.0f);
    file.addSlot("shine", "shine", "shine", "additive", "ffffff00");
    file.addSlot("item", "item", "item");
    file.addRegion("item", "item", picture, 0.0f, 0.0f, width, height);
    // A square based on the width alone: 57.6 for the key, 24 for the lighter.
    file.addRegion("shine", "shine", drawGlow(), 0.0f, 0.0f, width * 1.6f, width * 1.6f);
    file.translate("Lie", "item", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f}});
    file.color("Lie", "shine", {{0.0f, "ffffff00"}, {1.0f, "ffffff88"}, {2.0f, "ffffff00"}});
    // A constant key that states the full size, so the 0.6 reached in Inventory does not carry
    // over into Lie.
    file.scale("Lie", "item", {{0.0f, 1.0f}});
    file.scale("Inventory", "item", {{0.0f, 1.0f}, {0.3f, 0.6f}});
    file.color("Inventory", "shine", {{0.0f, "ffffff00"}});
    // Folded into its bone: the ring sizes the item by what is drawn of it.
    file.scale("Inventory", "shine", {{0.0f, 0.0f}});
    return file.write(root + "/world/animations/items/" + name);
}

bool writeItems(const std::string& root)
{
    // These sizes keep the proportions of the canvases, as in 48 x 20 to 36 x 15 for the key;
    // other ratios would stretch the picture. The first failed write ends the chain.
    return writeItem(root, "Key", drawKeyItem(), 36.0f, 15.0f) && writeItem(root, "Battery", drawBatteryItem(), 18.0f, 30.0f) &&
           writeItem(root, "DarkCore", drawDarkCoreItem(), 24.0f, 24.0f) &&
           writeItem(root, "Wheel", drawValveWheelItem(), 28.0f, 28.0f) && writeItem(root, "Lighter", drawLighterItem(), 15.0f, 27.0f) &&
           writeItem(root, "Dynamite", drawDynamiteItem(), 14.0f, 36.0f);
}

/// The catcher key lies in the world as a plain flickering picture.
bool writeCatcherKeyPicture(const std::string& root)
{
    const std::string folder = root + "/textures/objects/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The same drawing as the Key item, so a change to drawKeyItem shows in both.
    return drawKeyItem().writePng(folder + "catcher_key.png");
}

// Constructing these objects hands over each name with its writer during static initialisation;
// nothing else in this file calls the four writers.
SkeletonGeneratorRegistration checkPoint("checkpoint", &writeCheckPoint);
SkeletonGeneratorRegistration items("pick-up items", &writeItems);
SkeletonGeneratorRegistration objectPictures("draggable object pictures", &writePictures);
SkeletonGeneratorRegistration catcherKeyPicture("catcher key picture", &writeCatcherKeyPicture);

} // namespace
