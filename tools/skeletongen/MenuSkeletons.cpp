// The main menu's pictures: the darkness over the menu planet, the level-select frame, the
// yes/no board, the lighthouse of the menu planet, the planet and its props, the level
// previews, the statistics board and the controller icons.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Produces the artwork of the menu from shapes and numbers alone. Four writers assemble a
// SkeletonFile each, with pictures, bones and timed poses, and write it under world/animations;
// three others paint canvases and store them through save, stopping at the first failure. The
// drawing functions return fresh canvases and share no state, and nothing random is used, so a
// further run paints the same pictures. Pose, slot and event names are plain strings that must
// match between the calls that declare them and those that use them. The registration objects at
// the end make the writers known.
constexpr float kPi = 3.14159265f;

/// Writes a picture, making its folder first.
bool save(const Canvas& canvas, const std::string& path)
{
    // The error is collected so that nothing is thrown, and then left aside: an existing folder is
    // the normal case, and the caller learns the outcome from writePng.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return canvas.writePng(path);
}

// Swaps only the lowest byte, which holds the alpha: 0x05060cff with 18 becomes 0x05060c12. The
// mask keeps just eight bits, so 256 would come out as 0, fully clear; callers must stay within 0
// to 255.
uint32_t withAlpha(uint32_t rgb, int alpha)
{
    return (rgb & 0xffffff00u) | static_cast<uint32_t>(alpha & 0xff);
}

/// A rounded board: a dark rim, a warm face and a thin inner line.
void drawBoard(Canvas& canvas, float x, float y, float w, float h, uint32_t rim, uint32_t face)
{
    // The corner radius follows the shorter side, so wide and tall boards look alike: 260 x 130
    // gives 15.6.
    const float r = std::min(w, h) * 0.12f;
    // Two crossed bars leave four square notches at the corners, and the discs of radius r fill
    // them to make the rounding.
    canvas.fillRect(x + r, y, w - 2 * r, h, rim);
    canvas.fillRect(x, y + r, w, h - 2 * r, rim);
    for (float cx : {x + r, x + w - r}) {
        for (float cy : {y + r, y + h - r}) {
            canvas.fillCircle(cx, cy, r, rim);
        }
    }
    // The face repeats the same cross and discs, drawn 6 further in, so the rim shows as an even
    // band. It has to come after the rim.
    const float in = 6.0f;
    canvas.fillRect(x + r, y + in, w - 2 * r, h - 2 * in, face);
    canvas.fillRect(x + in, y + r, w - 2 * in, h - 2 * r, face);
    for (float cx : {x + r, x + w - r}) {
        for (float cy : {y + r, y + h - r}) {
            canvas.fillCircle(cx, cy, r - in, face);
        }
    }
}

/// The edges of the screen in the dark, the middle left clear: the menu reads as a lit stage.
bool writeMenuDarkness(const std::string& root)
{
    Canvas canvas(256, 160);
    // Twelve rings share the outer radius 400, far beyond the picture, while the inner one grows
    // from 70 to 165. A pixel at distance 80 lies in two of them and a corner, at about 151, in
    // ten, so the dark thickens outwards in steps.
    for (int ring = 0; ring < 12; ++ring) {
        const float t = ring / 11.0f;
        const int alpha = static_cast<int>(18 + 14 * t);
        const float inner = 70.0f + 95.0f * t;
        canvas.fillRing(128.0f, 80.0f, inner, 400.0f, withAlpha(0x05060cffu, alpha));
    }
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addSlot("darkness", "root", "darkness");
    // 256 x 160 is enlarged by the same factor, about 10.16, both ways, so the clear middle stays
    // round.
    file.addRegion("darkness", "darkness", canvas, 0.0f, 0.0f, 2600.0f, 1625.0f);
    // "Pulse": the dark breathes slowly.
    file.color("Pulse", "darkness", {{0.0f, "ffffffff"}, {2.0f, "ffffffc0"}, {4.0f, "ffffffff"}});
    // The dark is palest, at three quarters, when it is widest. The scale does not go below 1, so
    // the outer edge never moves inwards from its resting place.
    file.scale("Pulse", "root", {{0.0f, 1.0f}, {2.0f, 1.04f}, {4.0f, 1.0f}});
    return file.write(root + "/world/animations/MenuDarkness");
}

/// A carved picture frame; the locked frame carries a padlock over the picture.
Canvas drawFrame(uint32_t wood, uint32_t edge)
{
    // Only the four rails are painted. The opening of 252 x 142 stays clear so that the level's
    // picture can show through.
    Canvas canvas(280, 170);
    canvas.fillRect(0.0f, 0.0f, 280.0f, 14.0f, wood);
    canvas.fillRect(0.0f, 156.0f, 280.0f, 14.0f, wood);
    canvas.fillRect(0.0f, 0.0f, 14.0f, 170.0f, wood);
    canvas.fillRect(266.0f, 0.0f, 14.0f, 170.0f, wood);
    // The thin lines run from 10 to 13, inside the 14 wide rails, and leave a last strip of wood
    // along the opening.
    canvas.fillRect(10.0f, 10.0f, 260.0f, 3.0f, edge);
    canvas.fillRect(10.0f, 157.0f, 260.0f, 3.0f, edge);
    canvas.fillRect(10.0f, 10.0f, 3.0f, 150.0f, edge);
    canvas.fillRect(267.0f, 10.0f, 3.0f, 150.0f, edge);
    // The studs are centred at 7, the middle of a rail, so they cover the joints where two rails
    // meet.
    for (float cx : {7.0f, 273.0f}) {
        for (float cy : {7.0f, 163.0f}) {
            canvas.fillCircle(cx, cy, 9.0f, edge);
            canvas.fillCircle(cx, cy, 5.0f, wood);
        }
    }
    return canvas;
}

Canvas drawPadlock()
{
    Canvas canvas(64, 80);
    // The sweep from 180 to 360 degrees is the upper half of the ring, which makes the bow of the
    // lock.
    canvas.fillRing(32.0f, 30.0f, 13.0f, 20.0f, 0xb8b8c4ffu, 180.0f, 180.0f);
    // The legs carry on the ends of the bow: 32 - 20 = 12 and 32 - 13 = 19 give the same 7 of
    // thickness. They reach down to row 40, and the body painted next, from row 36, covers their
    // ends.
    canvas.fillRect(12.0f, 28.0f, 7.0f, 12.0f, 0xb8b8c4ffu);
    canvas.fillRect(45.0f, 28.0f, 7.0f, 12.0f, 0xb8b8c4ffu);
    drawBoard(canvas, 4.0f, 36.0f, 56.0f, 42.0f, 0x6b4e16ffu, 0xd9a93cffu);
    canvas.fillCircle(32.0f, 52.0f, 5.0f, 0x2b1d08ffu);
    canvas.fillRect(30.0f, 54.0f, 4.0f, 12.0f, 0x2b1d08ffu);
    return canvas;
}

Canvas drawShade()
{
    // One flat colour needs no detail, so a tiny picture can be stretched over the whole preview
    // without looking coarse.
    Canvas canvas(16, 16);
    canvas.fillRect(0.0f, 0.0f, 16.0f, 16.0f, 0x000000b0u);
    return canvas;
}

bool writeLevelsSelect(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Only the frame and its glow hang on this bone. The shade and the lock sit on the root, so
    // they keep still while the frame breathes or dips.
    file.addBone("frame", "root", 0.0f, 0.0f);
    file.addSlot("shade", "root", "shade");
    file.addSlot("frame", "frame", "frame");
    file.addSlot("glow", "frame", "glow", "additive");
    file.addSlot("lock", "root", "lock");
    // Picture 512 x 288 at scale 0.51 is about 261 x 147; the frame holds it with a rim.
    file.addRegion("shade", "shade", drawShade(), 0.0f, 0.0f, 262.0f, 148.0f);
    // The opening is a little smaller than the picture of 261 x 147 behind it, so at full scale
    // the picture's edges are tucked under the rails.
    file.addRegion("frame", "frame", drawFrame(0x5a3a1cffu, 0xc99a52ffu), 0.0f, 0.0f, 280.0f, 170.0f);
    // The glow is the same frame in half-clear colours, 12 larger each way, so it stands out by 6
    // on each side.
    file.addRegion("glow", "glow", drawFrame(0xffe08a60u, 0xfff2c080u), 0.0f, 0.0f, 292.0f, 182.0f);
    // 64 x 80 shown at 48 x 60 keeps the same proportions.
    file.addRegion("lock", "lock", drawPadlock(), 0.0f, 0.0f, 48.0f, 60.0f);
    file.addEvent("onPress");

    // Selected frames glow and breathe; unselected ones sit still and dim; locked ones keep
    // the shade and the padlock over the picture.
    file.scale("SelectedUnlocked", "frame", {{0.0f, 1.0f}, {0.5f, 1.04f}, {1.0f, 1.0f}});
    file.color("SelectedUnlocked", "glow", {{0.0f, "ffffffff"}, {0.5f, "ffffff90"}, {1.0f, "ffffffff"}});
    file.color("SelectedUnlocked", "shade", {{0.0f, "ffffff00"}});
    file.color("SelectedUnlocked", "lock", {{0.0f, "ffffff00"}});

    file.scale("SelectedLocked", "frame", {{0.0f, 1.0f}, {0.5f, 1.02f}, {1.0f, 1.0f}});
    // A locked frame that is selected glows at half strength and without a pulse, and it also
    // grows by only 2 percent instead of 4.
    file.color("SelectedLocked", "glow", {{0.0f, "ffffff80"}});
    file.color("SelectedLocked", "shade", {{0.0f, "ffffffff"}});
    file.color("SelectedLocked", "lock", {{0.0f, "ffffffff"}});

    // Two equal keys hold the smaller size and give the pose a length of one second.
    file.scale("UnselectedLocked", "frame", {{0.0f, 0.92f}, {1.0f, 0.92f}});
    file.color("UnselectedLocked", "glow", {{0.0f, "ffffff00"}});
    file.color("UnselectedLocked", "shade", {{0.0f, "ffffffff"}});
    file.color("UnselectedLocked", "lock", {{0.0f, "ffffffff"}});

    file.scale("UnselectedUnlocked", "frame", {{0.0f, 0.92f}, {1.0f, 0.92f}});
    file.color("UnselectedUnlocked", "glow", {{0.0f, "ffffff00"}});
    // The shade's own alpha of b0 is about 69 percent and this key about 38, so together they
    // darken the picture by roughly a quarter.
    file.color("UnselectedUnlocked", "shade", {{0.0f, "ffffff60"}});
    file.color("UnselectedUnlocked", "lock", {{0.0f, "ffffff00"}});

    // "Press": the frame dips and springs back; the level starts at "onPress".
    file.scale("Press", "frame", {{0.0f, 1.0f}, {0.12f, 0.9f}, {0.3f, 1.08f}, {0.45f, 1.0f}});
    // The glow is held at full up to the moment of the event. Shade and lock are hidden by this
    // pose, so played on a locked frame it would make the padlock vanish.
    file.color("Press", "glow", {{0.0f, "ffffffff"}, {0.3f, "ffffffff"}});
    file.color("Press", "shade", {{0.0f, "ffffff00"}});
    file.color("Press", "lock", {{0.0f, "ffffff00"}});
    // The event comes when the frame is at its largest, 0.15 seconds before the pose ends, so a
    // listener acts while the spring back is still running.
    file.event("Press", "onPress", 0.3f);

    // Keeps the values on which "Press" ends, scale 1, full glow, no shade and no lock, so the
    // change between the two cannot be seen.
    file.scale("Pressed", "frame", {{0.0f, 1.0f}, {1.0f, 1.0f}});
    file.color("Pressed", "glow", {{0.0f, "ffffffff"}});
    file.color("Pressed", "shade", {{0.0f, "ffffff00"}});
    file.color("Pressed", "lock", {{0.0f, "ffffff00"}});
    return file.write(root + "/world/animations/LevelsSelect");
}

/// A sign with a green tick or a red cross.
Canvas drawAnswerSign(bool yes)
{
    Canvas canvas(96, 64);
    drawBoard(canvas, 2.0f, 2.0f, 92.0f, 60.0f, 0x3d2812ffu, 0x8f6a3cffu);
    if (yes) {
        // The tick is a single outline of six points, going round its short arm and its long arm
        // in one pass.
        canvas.fillPolygon({26.0f, 32.0f, 34.0f, 26.0f, 44.0f, 38.0f, 64.0f, 14.0f, 72.0f, 20.0f, 44.0f, 52.0f},
                           0x6fd36affu);
    } else {
        // The second bar is the first one mirrored about x = 48, so the two cross on the middle
        // line of the sign.
        canvas.fillPolygon({30.0f, 16.0f, 36.0f, 10.0f, 66.0f, 46.0f, 60.0f, 52.0f}, 0xe0544cffu);
        canvas.fillPolygon({60.0f, 10.0f, 66.0f, 16.0f, 36.0f, 52.0f, 30.0f, 46.0f}, 0xe0544cffu);
    }
    return canvas;
}

Canvas drawMessageBack()
{
    Canvas canvas(260, 130);
    drawBoard(canvas, 0.0f, 0.0f, 260.0f, 130.0f, 0x2a1c10ffu, 0x1b2233f0u);
    return canvas;
}

Canvas drawGlowDisc()
{
    Canvas canvas(64, 64);
    for (int i = 0; i < 8; ++i) {
        // Eight discs with radii from 31 down to 6.5, each almost clear. The middle lies under all
        // eight and the border under one, which gives a soft falling edge.
        canvas.fillCircle(32.0f, 32.0f, 31.0f - i * 3.5f, 0xfff0a822u);
    }
    return canvas;
}

/// The yes/no board: the text is written over the slot "back"; the glow sits under the
/// answer that has the focus.
bool writeMenuMessage(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("yes", "root", -90.0f, -100.0f);
    file.addBone("no", "root", 90.0f, -100.0f);
    file.addSlot("back", "root", "back");
    file.addSlot("yesGlow", "yes", "glow", "additive");
    file.addSlot("noGlow", "no", "glow", "additive");
    file.addSlot("yesSign", "yes", "yesSign");
    file.addSlot("noSign", "no", "noSign");
    // The board is shown at twice its size. Shifted up by 30 it reaches from -100 to 160, so the
    // signs at -100 hang half over its lower edge.
    file.addRegion("back", "back", drawMessageBack(), 0.0f, 30.0f, 520.0f, 260.0f);
    // Both answers share this canvas and the picture name "glow"; only the slots differ, so that
    // each glow can fade by itself.
    const Canvas glow = drawGlowDisc();
    file.addRegion("yesGlow", "glow", glow, 0.0f, 0.0f, 190.0f, 150.0f);
    file.addRegion("noGlow", "glow", glow, 0.0f, 0.0f, 190.0f, 150.0f);
    file.addRegion("yesSign", "yesSign", drawAnswerSign(true), 0.0f, 0.0f, 120.0f, 80.0f);
    file.addRegion("noSign", "noSign", drawAnswerSign(false), 0.0f, 0.0f, 120.0f, 80.0f);

    // The two poses are mirror images, so one loop writes both: in "Yes" the yes sign swells and
    // glows while the no sign shrinks, and the other way round.
    for (const char* name : {"Yes", "No"}) {
        // The name is turned into a string first, because comparing two plain character pointers
        // would compare addresses and not the text.
        const bool yes = std::string(name) == "Yes";
        const char* on = yes ? "yes" : "no";
        const char* off = yes ? "no" : "yes";
        file.scale(name, on, {{0.0f, 1.1f}, {0.4f, 1.16f}, {0.8f, 1.1f}});
        file.scale(name, off, {{0.0f, 0.9f}});
        file.color(name, yes ? "yesGlow" : "noGlow", {{0.0f, "ffffffff"}, {0.4f, "ffffffa0"}, {0.8f, "ffffffff"}});
        file.color(name, yes ? "noGlow" : "yesGlow", {{0.0f, "ffffff00"}});
        // The answer without the focus fades to a little over half, and the next line sets the
        // chosen one back to full, as it was faded in the other pose.
        file.color(name, yes ? "noSign" : "yesSign", {{0.0f, "ffffff90"}});
        file.color(name, yes ? "yesSign" : "noSign", {{0.0f, "ffffffff"}});
    }
    return file.write(root + "/world/animations/MenuMessage");
}

/// The menu planet's lighthouse: a striped tower, a lamp and a turning beam.
bool writeMenuLighthouse(const std::string& root)
{
    Canvas tower(48, 128);
    // The tower narrows from 28 wide at the foot to 16 below the lantern, evenly about the middle
    // line x = 24.
    tower.fillPolygon({10.0f, 127.0f, 38.0f, 127.0f, 32.0f, 16.0f, 16.0f, 16.0f}, 0xece6dcffu);
    for (int band = 0; band < 3; ++band) {
        const float y = 32.0f + band * 32.0f;
        tower.fillRect(10.0f + (127.0f - y) / 111.0f * 0.0f + 6.0f * (1.0f - (y - 16.0f) / 111.0f), y,
                       28.0f + 12.0f * ((y - 16.0f) / 111.0f), 12.0f, 0xb3403affu);
    }
    tower.fillRect(12.0f, 8.0f, 24.0f, 10.0f, 0x3a3a44ffu);
    tower.fillPolygon({14.0f, 8.0f, 34.0f, 8.0f, 24.0f, 0.0f}, 0x3a3a44ffu);
    tower.fillRect(20.0f, 106.0f, 8.0f, 21.0f, 0x5a3a1cffu);

    Canvas beam(192, 48);
    // The beam is built from eight pieces that widen and fade: the half width goes from 5 to 20.75
    // and the alpha from 140 to 35.
    for (int step = 0; step < 8; ++step) {
        const float t = step / 8.0f;
        const int alpha = static_cast<int>(140 * (1.0f - t * 0.85f));
        const float half = 5.0f + 18.0f * t;
        const float x = 192.0f * t;
        // The pieces start 24 apart but are 25 long, so neighbours overlap by 1 and no clear seams
        // are left.
        beam.fillPolygon({x, 24.0f - half, x + 25.0f, 24.0f - half - 2.0f, x + 25.0f, 24.0f + half + 2.0f, x,
                          24.0f + half},
                         withAlpha(0xfff2a0ffu, alpha));
    }
    Canvas lamp(24, 24);
    lamp.fillCircle(12.0f, 12.0f, 11.0f, 0xfff6c0ffu);
    lamp.fillCircle(12.0f, 12.0f, 6.0f, 0xffffffffu);

    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The tower stands from 0 to 128 here, so height 114 is row 14 of its picture, inside the dark
    // lantern part.
    file.addBone("lamp", "root", 0.0f, 114.0f);
    file.addBone("beam", "lamp", 0.0f, 0.0f, 0.0f, 192.0f);
    file.addSlot("tower", "root", "tower");
    file.addSlot("beam", "beam", "beam", "additive");
    file.addSlot("lamp", "lamp", "lamp");
    file.addRegion("tower", "tower", tower, 0.0f, 64.0f, 48.0f, 128.0f);
    // Shifting the picture by half its length puts its narrow end on the lamp, so the beam turns
    // about the lamp and not about its own middle.
    file.addRegion("beam", "beam", beam, 96.0f, 0.0f, 192.0f, 48.0f);
    file.addRegion("lamp", "lamp", lamp, 0.0f, 0.0f, 24.0f, 24.0f);

    std::vector<std::pair<float, float>> turn;
    std::vector<std::pair<float, float>> sweep;
    for (int i = 0; i <= 8; ++i) {
        turn.push_back({i * 0.5f, i * 45.0f});
        // The size follows how far the beam lies sideways: 1 at 0 degrees, about 0.79 at 45 and
        // 0.3 at 90, when it points straight up or down. The fixed 0.3 keeps it from vanishing
        // there.
        sweep.push_back({i * 0.5f, 0.3f + 0.7f * std::fabs(std::cos(i * 45.0f * kPi / 180.0f))});
    }
    // A full turn takes four seconds. Angle and size end where they began, 360 degrees and 1, so
    // the pose repeats without a jump.
    file.rotate("Working", "beam", turn);
    file.scale("Working", "beam", sweep);
    file.color("Working", "beam", {{0.0f, "ffffffff"}});
    // The lamp is dimmest at two seconds, half way round, and is back to full when the turn
    // closes.
    file.color("Working", "lamp", {{0.0f, "ffffffff"}, {2.0f, "ffffffb0"}, {4.0f, "ffffffff"}});
    // "Off": the lamp is dark and the beam gone.
    file.color("Off", "beam", {{0.0f, "ffffff00"}});
    file.color("Off", "lamp", {{0.0f, "606060ff"}});
    // The poses every lighthouse knows: "Tree" dark, "Birth" rising out of the ground with its
    // horn, "Flash" one bright sweep of the lamp.
    file.addEvent("horn");
    // Both events are declared here before the poses below place them in time; the names have to
    // agree letter for letter.
    file.addEvent("onFinished");
    file.color("Tree", "beam", {{0.0f, "ffffff00"}});
    file.color("Tree", "lamp", {{0.0f, "606060ff"}});
    // The tower stands on the root's origin, so scaling the root makes it grow upwards from the
    // ground with lamp and beam attached. The horn sounds at 1.2, shortly before it reaches full
    // size.
    file.scale("Birth", "root", {{0.0f, 0.2f}, {1.5f, 1.0f}});
    file.color("Birth", "beam", {{0.0f, "ffffff00"}, {1.5f, "ffffff00"}});
    file.event("Birth", "horn", 1.2f);
    file.color("Flash", "lamp", {{0.0f, "ffffffff"}, {0.3f, "ffffffff"}, {0.6f, "ffffffb0"}});
    // The beam swells to 1.6 at the moment the lamp starts to fade and is back at 1 when
    // "onFinished" is sent.
    file.scale("Flash", "beam", {{0.0f, 1.0f}, {0.3f, 1.6f}, {0.6f, 1.0f}});
    file.event("Flash", "onFinished", 0.6f);
    return file.write(root + "/world/animations/MenuLighthouse");
}

/// The planet: a green disc with a darker soil core and a few craters.
bool writePlanetPictures(const std::string& root)
{
    Canvas planet(256, 256);
    // The discs go from large to small, so what stays visible of each is a ring; the green one is
    // 127 - 118 = 9 wide. The other order would bury the core.
    planet.fillCircle(128.0f, 128.0f, 127.0f, 0x4f8a3cffu);
    planet.fillCircle(128.0f, 128.0f, 118.0f, 0x6a4a2cffu);
    planet.fillCircle(128.0f, 128.0f, 80.0f, 0x553a22ffu);
    planet.fillCircle(90.0f, 100.0f, 14.0f, 0x4a321cffu);
    planet.fillCircle(160.0f, 170.0f, 10.0f, 0x4a321cffu);
    planet.fillCircle(150.0f, 80.0f, 7.0f, 0x4a321cffu);
    // A failed picture ends the function at once; the pictures saved before it remain.
    if (!save(planet, root + "/textures/menu/planet.png")) {
        return false;
    }

    Canvas tree(64, 96);
    // The trunk comes first, so the crown painted after it covers its upper end.
    tree.fillRect(28.0f, 56.0f, 8.0f, 40.0f, 0x5a3a1cffu);
    tree.fillCircle(32.0f, 40.0f, 24.0f, 0x2f6b34ffu);
    tree.fillCircle(20.0f, 50.0f, 14.0f, 0x3a7d3cffu);
    tree.fillCircle(44.0f, 50.0f, 14.0f, 0x3a7d3cffu);
    tree.fillCircle(32.0f, 22.0f, 14.0f, 0x448a44ffu);
    if (!save(tree, root + "/textures/menu/tree.png")) {
        return false;
    }

    Canvas house(80, 72);
    house.fillRect(10.0f, 30.0f, 60.0f, 42.0f, 0xc8b48cffu);
    // The roof reaches down to row 32 while the walls begin at 30; the overlap of 2 avoids a gap
    // under the eaves.
    house.fillPolygon({4.0f, 32.0f, 40.0f, 2.0f, 76.0f, 32.0f}, 0x8c3a2effu);
    house.fillRect(34.0f, 48.0f, 14.0f, 24.0f, 0x5a3a1cffu);
    house.fillRect(16.0f, 40.0f, 12.0f, 10.0f, 0xffe08affu);
    house.fillRect(54.0f, 40.0f, 10.0f, 10.0f, 0xffe08affu);
    if (!save(house, root + "/textures/menu/house.png")) {
        return false;
    }

    // The cliffs' rock is drawn with each chapter's look (ChapterLookPictures.cpp).

    // The credits sky: a pale band the painter tints.
    Canvas sky(128, 128);
    // Sixteen bands of 8 fill the 128 rows. The alpha rises from 40 at the top to 160 at the
    // bottom, and the colour stays white so that a tint comes out unchanged.
    for (int i = 0; i < 16; ++i) {
        sky.fillRect(0.0f, i * 8.0f, 128.0f, 8.0f, withAlpha(0xffffffffu, 40 + i * 8));
    }
    if (!save(sky, root + "/textures/menu/sky.png")) {
        return false;
    }

    // A night sky, opaque, deep blue darkening upwards, with a scatter of stars.
    Canvas night(128, 128);
    for (int i = 0; i < 16; ++i) {
        // Band 0 is at the bottom with blue 0x60, and each band above loses 2, down to 0x42 at the
        // top. The value is unsigned, so with many more bands it would wrap round instead of
        // stopping at 0.
        const uint32_t blue = 0x60u - static_cast<uint32_t>(i) * 2u;
        // Blue is moved into its own byte between the fixed red and green and the opaque alpha;
        // the top band becomes 0x101a42ff.
        night.fillRect(0.0f, 120.0f - i * 8.0f, 128.0f, 8.0f, 0x101a0000u | (blue << 8) | 0xffu);
    }
    // Each row holds x, y and radius. The stars lie wholly inside the picture, so none is cut off
    // at an edge.
    const float stars[][3] = {{12.0f, 18.0f, 1.2f}, {40.0f, 9.0f, 0.9f},  {71.0f, 27.0f, 1.4f}, {103.0f, 14.0f, 1.0f},
                              {22.0f, 52.0f, 0.8f}, {58.0f, 61.0f, 1.1f}, {91.0f, 47.0f, 0.9f}, {117.0f, 70.0f, 1.3f},
                              {8.0f, 88.0f, 1.0f},  {47.0f, 96.0f, 0.8f}, {80.0f, 84.0f, 1.2f}, {110.0f, 108.0f, 0.9f},
                              {30.0f, 118.0f, 1.1f}, {66.0f, 115.0f, 0.8f}};
    for (const auto& star : stars) {
        night.fillCircle(star[0], star[1], star[2], 0xe8ecffffu);
    }
    if (!save(night, root + "/textures/menu/night_sky.png")) {
        return false;
    }

    // What lies round the hospital ward: dim, dark boards, so the room never stands in a void.
    Canvas ward(128, 128);
    ward.fillRect(0.0f, 0.0f, 128.0f, 128.0f, 0x2a231cffu);
    for (int i = 0; i < 8; ++i) {
        ward.fillRect(0.0f, i * 16.0f, 128.0f, 2.0f, 0x1c1712ffu);
        // The upright joints change between 40 and 96 from row to row like laid boards. With an
        // even number of rows the pattern also goes on correctly when the picture is repeated
        // downwards.
        ward.fillRect((i % 2 == 0 ? 40.0f : 96.0f), i * 16.0f, 2.0f, 16.0f, 0x1c1712ffu);
    }
    return save(ward, root + "/textures/menu/ward_surround.png");
}

/// One level's preview: a sky of its chapter's colour, a planet slice, and something of the
/// level on it so that the pictures tell the levels apart.
Canvas drawLevelPicture(int index, int chapter, bool hospital)
{
    // Four colours per table, one for each chapter from 0 to 3. The mask with 3 used below keeps
    // the access inside them, so chapter 4 would take the colours of chapter 0.
    static const uint32_t kSky[] = {0x33507affu, 0x4a2f5cffu, 0x6a3a2effu, 0x1d2b3cffu};
    static const uint32_t kGround[] = {0x4f8a3cffu, 0x3d6b5affu, 0x8a6a3cffu, 0x4a4a5affu};
    Canvas canvas(512, 288);
    canvas.fillRect(0.0f, 0.0f, 512.0f, 288.0f, kSky[chapter & 3]);
    for (int i = 0; i < 24; ++i) {
        // Fixed multipliers scatter the stars without a random source, so a level gets the same
        // sky on each run; the index shifts the pattern. The index must not be negative, or the
        // remainder could be negative too.
        const float x = static_cast<float>((i * 97 + index * 31) % 512);
        const float y = static_cast<float>((i * 53 + index * 17) % 150);
        canvas.fillCircle(x, y, 1.5f + (i % 3), 0xfff8e0c0u);
    }
    // The ward returns early, so it gets no planet, no mark and no dots; the index changes only
    // the stars here.
    if (hospital) {
        // A flat floor, white walls and a bed.
        canvas.fillRect(0.0f, 200.0f, 512.0f, 88.0f, 0x9aa3a8ffu);
        canvas.fillRect(40.0f, 60.0f, 432.0f, 140.0f, 0xd8dde0ffu);
        canvas.fillRect(180.0f, 150.0f, 160.0f, 30.0f, 0xf4f4f4ffu);
        canvas.fillRect(180.0f, 180.0f, 8.0f, 30.0f, 0x50565affu);
        canvas.fillRect(332.0f, 180.0f, 8.0f, 30.0f, 0x50565affu);
        canvas.fillRect(240.0f, 84.0f, 40.0f, 12.0f, 0xd04040ffu);
        // The two bars, both 40 long and 12 thick, share the centre (260, 90) and form an even
        // cross.
        canvas.fillRect(254.0f, 70.0f, 12.0f, 40.0f, 0xd04040ffu);
        return canvas;
    }
    // The centre lies far below the picture: 900 - 700 = 200 is the top of the planet, and only
    // this shallow arc is seen. The soil begins at 220, which leaves 20 of ground colour.
    canvas.fillCircle(256.0f, 900.0f, 700.0f, kGround[chapter & 3]);
    canvas.fillCircle(256.0f, 900.0f, 680.0f, 0x5a3e24ffu);
    // The level's mark on the horizon: a lighthouse, trees, a house, a tower or a moon,
    // placed by the level's index.
    const float x = 80.0f + static_cast<float>((index * 71) % 340);
    // The mark changes with the index and x lies between 80 and 419. Index 8, for example, gives a
    // tower, as 8 % 5 is 3, at x = 80 + 568 % 340 = 308.
    switch (index % 5) {
    case 0:
        canvas.fillRect(x, 120.0f, 24.0f, 80.0f, 0xece6dcffu);
        canvas.fillRect(x, 140.0f, 24.0f, 12.0f, 0xb3403affu);
        canvas.fillCircle(x + 12.0f, 116.0f, 10.0f, 0xfff6c0ffu);
        break;
    case 1:
        for (int t = 0; t < 3; ++t) {
            canvas.fillRect(x + t * 40.0f + 10.0f, 160.0f, 8.0f, 40.0f, 0x5a3a1cffu);
            canvas.fillCircle(x + t * 40.0f + 14.0f, 150.0f, 22.0f, 0x2f6b34ffu);
        }
        break;
    case 2:
        canvas.fillRect(x, 150.0f, 70.0f, 50.0f, 0xc8b48cffu);
        canvas.fillPolygon({x - 6.0f, 152.0f, x + 35.0f, 118.0f, x + 76.0f, 152.0f}, 0x8c3a2effu);
        break;
    case 3:
        canvas.fillRect(x, 90.0f, 40.0f, 110.0f, 0x6a6a78ffu);
        canvas.fillRect(x + 14.0f, 110.0f, 12.0f, 18.0f, 0xffe08affu);
        break;
    default:
        canvas.fillCircle(x + 40.0f, 70.0f, 40.0f, 0xf2eed0ffu);
        // A second disc in the sky's own colour bites into the moon and leaves a crescent. It has
        // to use the same table entry as the background.
        canvas.fillCircle(x + 55.0f, 60.0f, 34.0f, kSky[chapter & 3]);
        break;
    }
    // Dots along the bottom edge count the level within its chapter.
    const int dots = index % 8 + 1;
    // There are one to eight dots, starting again after eight: index 7 gives eight and index 8
    // gives one. The eighth sits at x = 164, well inside the picture.
    for (int d = 0; d < dots; ++d) {
        canvas.fillCircle(24.0f + d * 20.0f, 266.0f, 6.0f, 0xffe08affu);
    }
    return canvas;
}

bool writeLevelPictures(const std::string& root)
{
    // One preview: the file name, the place in its chapter, the chapter counted from 0, and
    // whether it is the ward.
    struct Row {
        const char* file;
        int index;
        int chapter;
        bool hospital;
    };
    const Row rows[] = {{"1.png", 0, 0, false},   {"2.png", 1, 0, false},   {"3.png", 2, 0, false},
                        {"4.png", 3, 0, false},   {"5.png", 4, 0, false},   {"6.png", 5, 0, false},
                        {"7.png", 6, 0, false},   {"hospital1.png", 7, 0, true}, {"10.png", 0, 1, false},
                        {"11.png", 1, 1, false},  {"12.png", 2, 1, false},  {"13.png", 3, 1, false},
                        {"14.png", 4, 1, false},  {"15.png", 5, 1, false},  {"16.png", 6, 1, false},
                        {"hospital2.png", 7, 1, true}, {"17.png", 0, 2, false}, {"18.png", 1, 2, false},
                        {"19.png", 2, 2, false},  {"20.png", 3, 2, false},  {"21.png", 4, 2, false},
                        {"22.png", 0, 3, false},  {"23.png", 1, 3, false},  {"24.png", 2, 3, false},
                        {"25.png", 3, 3, false}};
    for (const Row& row : rows) {
        // Three is added per chapter so that first levels do not look alike: 1.png gets index 0
        // and a lighthouse, 10.png index 3 and a tower, 17.png index 6 and trees, 22.png index 9
        // and a moon.
        if (!save(drawLevelPicture(row.index + row.chapter * 3, row.chapter, row.hospital),
                  root + "/textures/level_pictures/" + row.file)) {
            return false;
        }
    }
    return true;
}

/// The statistics board and the controller icons.
bool writeMenuBoards(const std::string& root)
{
    Canvas board(600, 340);
    drawBoard(board, 0.0f, 0.0f, 600.0f, 340.0f, 0x2a1c10ffu, 0x16202ee8u);
    // Six faint lines, 41 apart, from row 58 to row 263, split the board into rows for the text.
    for (int i = 0; i < 6; ++i) {
        board.fillRect(30.0f, 58.0f + i * 41.0f, 540.0f, 2.0f, 0xc99a5240u);
    }
    if (!save(board, root + "/textures/statistics/statistics_back.png")) {
        return false;
    }

    Canvas keyboard(256, 128);
    drawBoard(keyboard, 0.0f, 0.0f, 256.0f, 128.0f, 0x20222affu, 0x3a3d48ffu);
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < 10; ++key) {
            // Each row of keys moves 6 to the right, as on a real keyboard. The last key of the
            // third row ends at 250.5, close to the right edge, so more keys need a narrower step.
            keyboard.fillRect(18.0f + key * 22.5f + row * 6.0f, 18.0f + row * 26.0f, 18.0f, 20.0f, 0xd8dae0ffu);
        }
    }
    keyboard.fillRect(60.0f, 96.0f, 136.0f, 18.0f, 0xd8dae0ffu);
    if (!save(keyboard, root + "/textures/controllers_item/keyboard.png")) {
        return false;
    }

    Canvas pad(256, 160);
    // Two discs and the block between them merge into one body because they share one colour.
    pad.fillCircle(64.0f, 90.0f, 58.0f, 0x2a2c34ffu);
    pad.fillCircle(192.0f, 90.0f, 58.0f, 0x2a2c34ffu);
    pad.fillRect(64.0f, 40.0f, 128.0f, 90.0f, 0x2a2c34ffu);
    // The two bars cross at (64, 90), the centre of the left disc, and make the direction pad.
    pad.fillRect(40.0f, 82.0f, 48.0f, 16.0f, 0xd8dae0ffu);
    pad.fillRect(56.0f, 66.0f, 16.0f, 48.0f, 0xd8dae0ffu);
    // The four buttons sit 22 above, below, left and right of (192, 90), the centre of the right
    // disc.
    pad.fillCircle(192.0f, 68.0f, 9.0f, 0xe8c040ffu);
    pad.fillCircle(192.0f, 112.0f, 9.0f, 0x5ac050ffu);
    pad.fillCircle(170.0f, 90.0f, 9.0f, 0x4a8ae0ffu);
    pad.fillCircle(214.0f, 90.0f, 9.0f, 0xe05048ffu);
    return save(pad, root + "/textures/controllers_item/gamepad.png");
}

// Each object ties a name to one writer when the program starts. The writers have no other link to
// the outside, so a new one needs its own line here.
SkeletonGeneratorRegistration menuDarkness("menu darkness", &writeMenuDarkness);
SkeletonGeneratorRegistration levelsSelect("level select frame", &writeLevelsSelect);
SkeletonGeneratorRegistration menuMessage("menu message", &writeMenuMessage);
SkeletonGeneratorRegistration menuLighthouse("menu lighthouse", &writeMenuLighthouse);
SkeletonGeneratorRegistration planetPictures("menu planet pictures", &writePlanetPictures);
SkeletonGeneratorRegistration levelPictures("level pictures", &writeLevelPictures);
SkeletonGeneratorRegistration menuBoards("menu boards", &writeMenuBoards);

} // namespace
