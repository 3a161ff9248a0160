// Pictures of the plain props and landscape pieces that level designers place as sprites: the
// hero's house and bed, chairs, fences, lanterns, piles, music notes, ground, hills, blurred
// trees, roses, mushrooms and spider nests.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// Colours are RGBA with coverage in the low byte; kWeb's c0 is the one here that is not fully
// opaque.
constexpr uint32_t kWood = 0x9a6a3effu;
constexpr uint32_t kWoodDark = 0x6a4424ffu;
constexpr uint32_t kWoodLight = 0xc08a56ffu;
constexpr uint32_t kWall = 0xe6d8b8ffu;
constexpr uint32_t kWallShade = 0xc4b494ffu;
constexpr uint32_t kRoof = 0xa23c2cffu;
constexpr uint32_t kRoofDark = 0x74281cffu;
constexpr uint32_t kWindowLit = 0xffd86affu;
constexpr uint32_t kIron = 0x33363cffu;
constexpr uint32_t kIronLight = 0x5c616affu;
constexpr uint32_t kGlass = 0x2a3440ffu;
constexpr uint32_t kSoil = 0x6b4a2effu;
constexpr uint32_t kSoilDark = 0x4a321effu;
constexpr uint32_t kGrass = 0x4f8a3affu;
constexpr uint32_t kGrassLight = 0x74b04effu;
constexpr uint32_t kLeaf = 0x3f7a34ffu;
constexpr uint32_t kRose = 0xc8203cffu;
constexpr uint32_t kRoseDark = 0x8a1026ffu;
constexpr uint32_t kCap = 0xc83a2cffu;
constexpr uint32_t kStem = 0xefe6d2ffu;
constexpr uint32_t kWeb = 0xe8e8f0c0u;
constexpr uint32_t kSilk = 0xf2f0e6ffu;
constexpr uint32_t kInk = 0x1e1e26ffu;
constexpr uint32_t kLinen = 0xf4f1eaffu;
constexpr uint32_t kBlanket = 0x4a6aa8ffu;
constexpr uint32_t kSpark = 0xff8a2affu;

/// A straight stroke as a thin quad between two points.
void stroke(Canvas& c, float x0, float y0, float x1, float y1, float width, uint32_t rgba)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A stroke with no length has no direction, and dividing by zero below would spoil the
    // corners.
    if (length <= 0.0f)
        return;
    // (nx, ny) points across the stroke and is half its width long: from (0, 0) to (10, 0) at
    // width 2 it is (0, 1). The corners then run round the quad in order, so its edges do not
    // cross.
    const float nx = -dy / length * width * 0.5f;
    const float ny = dx / length * width * 0.5f;
    c.fillPolygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, rgba);
}

// Works back to front: the chimney comes first so that the roof hides its foot, and the door and
// windows go on last.
Canvas drawPlayerHouse()
{
    Canvas c(128, 120);
    c.fillRect(84.0f, 10.0f, 12.0f, 30.0f, kWoodDark);
    // This wall's corner at (16, 52) and its 96 by 68 size are what drawPlayerHouseWall repeats;
    // move the wall, door or windows here and that picture must follow.
    c.fillRect(16.0f, 52.0f, 96.0f, 68.0f, kWall);
    c.fillRect(16.0f, 52.0f, 10.0f, 68.0f, kWallShade);
    c.fillPolygon({4.0f, 56.0f, 64.0f, 8.0f, 124.0f, 56.0f}, kRoof);
    c.fillPolygon({4.0f, 56.0f, 64.0f, 8.0f, 64.0f, 18.0f, 16.0f, 56.0f}, kRoofDark);
    c.fillRect(54.0f, 82.0f, 22.0f, 38.0f, kWoodDark);
    c.fillCircle(71.0f, 102.0f, 2.0f, kWindowLit);
    for (float x : {28.0f, 88.0f})
    {
        c.fillRect(x, 68.0f, 18.0f, 18.0f, kWindowLit);
        c.fillRect(x + 8.0f, 68.0f, 2.0f, 18.0f, kWoodDark);
        c.fillRect(x, 76.0f, 18.0f, 2.0f, kWoodDark);
    }
    c.fillCircle(64.0f, 38.0f, 7.0f, kWindowLit);
    return c;
}

/// The house's front wall alone, drawn to lie exactly over the wall of the house's picture: it
/// hides the room until it fades.
Canvas drawPlayerHouseWall()
{
    // The canvas is just the wall, so each position is the house's less (16, 52): the door at (54,
    // 82) becomes (38, 30), the window at x 28 becomes 12.
    Canvas c(96, 68);
    c.fillRect(0.0f, 0.0f, 96.0f, 68.0f, kWall);
    c.fillRect(0.0f, 0.0f, 10.0f, 68.0f, kWallShade);
    c.fillRect(38.0f, 30.0f, 22.0f, 38.0f, kWoodDark);
    c.fillCircle(55.0f, 50.0f, 2.0f, kWindowLit);
    for (float x : {12.0f, 72.0f})
    {
        c.fillRect(x, 16.0f, 18.0f, 18.0f, kWindowLit);
        c.fillRect(x + 8.0f, 16.0f, 2.0f, 18.0f, kWoodDark);
        c.fillRect(x, 24.0f, 18.0f, 2.0f, kWoodDark);
    }
    return c;
}

/// Sparks spitting out of a smouldering firework crate.
Canvas drawFireworkSparks()
{
    Canvas c(48, 48);
    const float cx = 24.0f;
    const float cy = 44.0f;
    for (int i = 0; i < 7; ++i)
    {
        // Seven directions fan from 20 to about 160 degrees, so the fourth points almost straight
        // up.
        const float angle = (20.0f + 23.3f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const float length = i % 2 == 0 ? 36.0f : 24.0f;
        const float x = cx + length * std::cos(angle);
        // Y grows downward on the canvas, so the sine is subtracted: the fourth spark, 24 long,
        // ends near y 20.
        const float y = cy - length * std::sin(angle);
        stroke(c, cx, cy, x, y, 2.0f, kSpark);
        c.fillCircle(x, y, 2.5f, kWindowLit);
    }
    c.fillCircle(cx, cy, 4.0f, kSpark);
    return c;
}

Canvas drawPlayerBed()
{
    Canvas c(112, 56);
    c.fillRect(4.0f, 8.0f, 8.0f, 48.0f, kWoodDark);
    c.fillRect(100.0f, 22.0f, 8.0f, 34.0f, kWoodDark);
    c.fillRect(8.0f, 34.0f, 96.0f, 12.0f, kWood);
    c.fillRect(12.0f, 26.0f, 90.0f, 10.0f, kLinen);
    c.fillCircle(24.0f, 24.0f, 9.0f, kLinen);
    c.fillRect(38.0f, 22.0f, 64.0f, 14.0f, kBlanket);
    // Repainting the blanket's first 4 pixels in linen makes a turned-down sheet, so it has to
    // follow the blanket.
    c.fillRect(38.0f, 22.0f, 4.0f, 14.0f, kLinen);
    return c;
}

Canvas drawChair()
{
    Canvas c(48, 72);
    // The rear post runs the full 72 pixels, serving as both back and leg; the seat and the
    // lighter strips are laid over it.
    c.fillRect(30.0f, 0.0f, 8.0f, 72.0f, kWoodDark);
    c.fillRect(30.0f, 8.0f, 8.0f, 28.0f, kWood);
    c.fillRect(6.0f, 36.0f, 34.0f, 7.0f, kWoodLight);
    c.fillRect(8.0f, 43.0f, 5.0f, 29.0f, kWoodDark);
    c.fillRect(34.0f, 43.0f, 4.0f, 29.0f, kWood);
    c.fillRect(10.0f, 58.0f, 26.0f, 3.0f, kWoodDark);
    return c;
}

Canvas drawFence()
{
    Canvas c(128, 56);
    c.fillRect(0.0f, 18.0f, 128.0f, 6.0f, kWoodDark);
    c.fillRect(0.0f, 40.0f, 128.0f, 6.0f, kWoodDark);
    for (int i = 0; i < 8; ++i)
    {
        // Eight pickets every 16 pixels fill the 128 width. The 3 pixels left free at either edge
        // add up to the usual 6 pixel gap when two pieces stand side by side, and the rails meet.
        const float x = 3.0f + i * 16.0f;
        c.fillPolygon({x, 56.0f, x, 8.0f, x + 5.0f, 0.0f, x + 10.0f, 8.0f, x + 10.0f, 56.0f}, kWood);
        c.fillRect(x, 8.0f, 2.0f, 48.0f, kWoodLight);
    }
    return c;
}

Canvas drawLantern()
{
    Canvas c(32, 112);
    c.fillRect(13.0f, 34.0f, 6.0f, 72.0f, kIron);
    c.fillRect(8.0f, 104.0f, 16.0f, 8.0f, kIron);
    c.fillPolygon({4.0f, 10.0f, 16.0f, 0.0f, 28.0f, 10.0f}, kIron);
    c.fillRect(6.0f, 10.0f, 20.0f, 22.0f, kIron);
    c.fillRect(9.0f, 13.0f, 14.0f, 16.0f, kGlass);
    c.fillRect(15.0f, 13.0f, 2.0f, 16.0f, kIronLight);
    c.fillRect(4.0f, 30.0f, 24.0f, 4.0f, kIronLight);
    return c;
}

Canvas drawPile()
{
    Canvas c(28, 112);
    c.fillPolygon({4.0f, 8.0f, 24.0f, 8.0f, 24.0f, 100.0f, 14.0f, 112.0f, 4.0f, 100.0f}, kWood);
    c.fillRect(4.0f, 8.0f, 5.0f, 92.0f, kWoodDark);
    c.fillCircle(14.0f, 8.0f, 10.0f, kWoodLight);
    c.fillRing(14.0f, 8.0f, 5.0f, 6.5f, kWoodDark);
    c.fillRect(2.0f, 30.0f, 24.0f, 4.0f, kIron);
    c.fillRect(2.0f, 70.0f, 24.0f, 4.0f, kIron);
    return c;
}

Canvas drawNote()
{
    Canvas c(40, 56);
    c.fillCircle(12.0f, 46.0f, 9.0f, kInk);
    // The stem starts 3 pixels inside the head, whose edge is at x 21, so the two join.
    c.fillRect(18.0f, 4.0f, 4.0f, 42.0f, kInk);
    c.fillPolygon({22.0f, 4.0f, 36.0f, 16.0f, 34.0f, 28.0f, 30.0f, 20.0f, 22.0f, 14.0f}, kInk);
    c.fillCircle(9.0f, 43.0f, 2.5f, 0x6a6a80ffu);
    return c;
}

Canvas drawGround()
{
    Canvas c(128, 40);
    c.fillRect(0.0f, 8.0f, 128.0f, 32.0f, kSoil);
    for (int i = 0; i < 10; ++i)
        c.fillCircle(6.0f + i * 13.0f, 24.0f + (i % 3) * 5.0f, 3.0f, kSoilDark);
    c.fillRect(0.0f, 6.0f, 128.0f, 6.0f, kGrass);
    for (int i = 0; i < 32; ++i)
    {
        // Blade i covers x 4i to 4i + 4, so 32 of them span the ground without gaps. Tips cycle
        // through y 0, 2 and 4 and colours through two, so the pattern repeats after six blades.
        const float x = 2.0f + i * 4.0f;
        c.fillPolygon({x - 2.0f, 8.0f, x, static_cast<float>(i % 3) * 2.0f, x + 2.0f, 8.0f},
                      i % 2 ? kGrass : kGrassLight);
    }
    return c;
}

Canvas drawHill()
{
    Canvas c(192, 96);
    // The centres lie below the 96 pixel canvas, so just the caps show, with their tops at y 10,
    // 20 and 40.
    c.fillCircle(96.0f, 150.0f, 140.0f, kGrass);
    c.fillCircle(70.0f, 130.0f, 110.0f, kGrassLight);
    c.fillCircle(120.0f, 140.0f, 100.0f, kGrass);
    c.fillCircle(150.0f, 70.0f, 4.0f, kRose);
    c.fillCircle(60.0f, 60.0f, 3.0f, 0xf6e05affu);
    return c;
}

Canvas drawTreeBlur()
{
    // Soft by drawing each shape as rings of low coverage that build up toward the centre.
    Canvas c(112, 176);
    for (int layer = 0; layer < 5; ++layer)
    {
        // Grow falls 12, 9, 6, 3, 0, so the outer fringe is painted once and the core five times;
        // 0x33 is a fifth of full coverage.
        const float grow = (4 - layer) * 3.0f;
        // Shifting left by half the growth keeps the trunk centred on x 56.
        c.fillRect(48.0f - grow * 0.5f, 90.0f, 16.0f + grow, 86.0f, 0x4a3a2e33u);
        c.fillCircle(56.0f, 60.0f, 40.0f + grow, 0x3e6a4433u);
        c.fillCircle(32.0f, 84.0f, 26.0f + grow, 0x3e6a4433u);
        c.fillCircle(80.0f, 84.0f, 26.0f + grow, 0x3e6a4433u);
    }
    return c;
}

Canvas drawRose()
{
    Canvas c(40, 80);
    c.fillRect(18.0f, 24.0f, 4.0f, 56.0f, kLeaf);
    c.fillPolygon({20.0f, 50.0f, 6.0f, 42.0f, 4.0f, 50.0f, 12.0f, 54.0f}, kLeaf);
    c.fillPolygon({20.0f, 60.0f, 34.0f, 52.0f, 36.0f, 60.0f, 28.0f, 64.0f}, kLeaf);
    c.fillCircle(20.0f, 16.0f, 12.0f, kRose);
    c.fillCircle(16.0f, 12.0f, 6.0f, kRoseDark);
    c.fillRing(20.0f, 16.0f, 5.0f, 7.0f, kRoseDark, 20.0f, 200.0f);
    // The sepals go over the bloom's lower edge, hiding where it meets the stem.
    c.fillPolygon({10.0f, 24.0f, 20.0f, 30.0f, 30.0f, 24.0f, 20.0f, 26.0f}, kLeaf);
    return c;
}

Canvas drawMushroom()
{
    Canvas c(56, 56);
    c.fillPolygon({20.0f, 56.0f, 22.0f, 26.0f, 34.0f, 26.0f, 36.0f, 56.0f}, kStem);
    c.fillPolygon({2.0f, 28.0f, 6.0f, 14.0f, 16.0f, 5.0f, 28.0f, 2.0f, 40.0f, 5.0f, 50.0f, 14.0f, 54.0f, 28.0f}, kCap);
    // This band covers the seam between the cap's flat base at y 28 and the stem's top at 26.
    c.fillRect(4.0f, 26.0f, 48.0f, 4.0f, 0xe8d8c0ffu);
    const float dots[][3] = {{18.0f, 14.0f, 4.0f}, {34.0f, 10.0f, 3.0f}, {44.0f, 20.0f, 3.0f}, {10.0f, 22.0f, 2.5f}};
    for (const auto& dot : dots)
        c.fillCircle(dot[0], dot[1], dot[2], 0xffffffffu);
    return c;
}

Canvas drawSpiderNest()
{
    Canvas c(96, 96);
    const float cx = 48.0f;
    const float cy = 44.0f;
    for (int i = 0; i < 10; ++i)
    {
        // 0.6283 radians is a tenth of a turn, so ten spokes close the circle.
        const float a = static_cast<float>(i) * 0.6283f;
        stroke(c, cx, cy, cx + 46.0f * std::cos(a), cy + 42.0f * std::sin(a), 1.2f, kWeb);
    }
    for (float r : {10.0f, 20.0f, 30.0f, 40.0f})
        c.fillRing(cx, cy, r - 0.6f, r + 0.6f, kWeb);
    // The silk sack hanging below the web, with a dark opening.
    c.fillCircle(cx, 70.0f, 16.0f, kSilk);
    // The smaller circle overlaps the sack's top, giving it a narrower neck.
    c.fillCircle(cx, 60.0f, 11.0f, kSilk);
    c.fillCircle(cx + 4.0f, 74.0f, 4.0f, 0x2a2a2affu);
    return c;
}

bool writePlainSceneryPictures(const std::string& root)
{
    const std::string folder = root + "/textures/objects/scenery/";
    std::error_code error;
    // With an error code this call reports failure instead of throwing, and a folder already there
    // is no failure.
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    // The && chain stops at the first picture that cannot be written: the later ones are not
    // drawn, the earlier files stay, and false is returned.
    return drawPlayerHouse().writePng(folder + "player_house.png") &&
           drawPlayerBed().writePng(folder + "player_bed.png") &&
           drawPlayerHouseWall().writePng(folder + "player_house_wall.png") &&
           drawFireworkSparks().writePng(folder + "firework_sparks.png") && drawChair().writePng(folder + "chair.png") &&
           drawFence().writePng(folder + "fence.png") && drawLantern().writePng(folder + "lantern.png") &&
           drawPile().writePng(folder + "pile.png") && drawNote().writePng(folder + "note.png") &&
           drawGround().writePng(folder + "ground.png") && drawHill().writePng(folder + "hill.png") &&
           drawTreeBlur().writePng(folder + "tree_blur.png") && drawRose().writePng(folder + "rose.png") &&
           drawMushroom().writePng(folder + "mushroom.png") &&
           drawSpiderNest().writePng(folder + "spider_nest.png");
}

// Registers the function under this name while static objects are being initialised.
SkeletonGeneratorRegistration plainScenery("plain scenery pictures", &writePlainSceneryPictures);

} // namespace
