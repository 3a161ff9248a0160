// The pause screen: a round parchment panel for the title and the quote, and the five choices
// (exit, restart, continue, options, controls) as round buttons under it.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
constexpr uint32_t kInk = 0x2b2118ffu;

/// The big panel: a dark disc (the light title and quote read on it) in a parchment rim.
Canvas drawCircleBig()
{
    Canvas canvas(256, 256);
    canvas.fillCircle(128.0f, 128.0f, 126.0f, 0xd9c08affu);
    canvas.fillCircle(128.0f, 128.0f, 119.0f, 0x1f1a15ecu);
    canvas.fillRing(128.0f, 128.0f, 104.0f, 107.0f, 0x8a6d4ac0u);
    return canvas;
}

/// A round button with a symbol drawn by the caller.
Canvas drawButton(void (*symbol)(Canvas&))
{
    Canvas canvas(96, 96);
    canvas.fillCircle(48.0f, 48.0f, 46.0f, 0x3b2c1fffu);
    canvas.fillCircle(48.0f, 48.0f, 41.0f, 0xd9c08affu);
    // The symbol goes on last, over the face, and uses this 96 by 96 canvas's coordinates with the
    // middle at 48, 48.
    symbol(canvas);
    return canvas;
}

void drawExit(Canvas& canvas)
{
    // A door ajar with an arrow leaving it.
    canvas.fillRect(24.0f, 22.0f, 30.0f, 52.0f, kInk);
    // The leaf takes the button face's colour, so it reads as an opening in the dark frame; change
    // both together.
    canvas.fillPolygon({28.0f, 26.0f, 44.0f, 32.0f, 44.0f, 74.0f, 28.0f, 70.0f}, 0xd9c08affu);
    canvas.fillRect(50.0f, 45.0f, 16.0f, 6.0f, kInk);
    canvas.fillPolygon({64.0f, 36.0f, 78.0f, 48.0f, 64.0f, 60.0f}, kInk);
}

void drawRestart(Canvas& canvas)
{
    // A circular arrow.
    canvas.fillRing(48.0f, 48.0f, 17.0f, 25.0f, kInk, 40.0f, 290.0f);
    const float a = 40.0f * kPi / 180.0f;
    // The arrowhead sits at 40 degrees on radius 21, midway between the ring's 17 and 25: about
    // (64.1, 61.5).
    const float x = 48.0f + std::cos(a) * 21.0f;
    const float y = 48.0f + std::sin(a) * 21.0f;
    canvas.fillPolygon({x - 11.0f, y + 2.0f, x + 11.0f, y + 2.0f, x, y - 12.0f}, kInk);
}

void drawContinue(Canvas& canvas)
{
    // The corners' x values average 48, so the triangle looks centred though its box is shifted
    // right.
    canvas.fillPolygon({36.0f, 26.0f, 72.0f, 48.0f, 36.0f, 70.0f}, kInk);
}

void drawOptions(Canvas& canvas)
{
    // A cog.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float a = tooth * kPi / 4.0f;
        const float c = std::cos(a);
        const float s = std::sin(a);
        // (px, py) is half the tooth's width, at right angles to its spoke: tooth 0 spans y 43 to
        // 53 and x 66 to 78.
        const float px = -s * 5.0f;
        const float py = c * 5.0f;
        canvas.fillPolygon({48.0f + c * 18.0f + px, 48.0f + s * 18.0f + py, 48.0f + c * 30.0f + px,
                            48.0f + s * 30.0f + py, 48.0f + c * 30.0f - px, 48.0f + s * 30.0f - py,
                            48.0f + c * 18.0f - px, 48.0f + s * 18.0f - py},
                           kInk);
    }
    // The hub's radius of 21 covers the teeth's inner ends at 18, so no gap shows; the hole must
    // come after it.
    canvas.fillCircle(48.0f, 48.0f, 21.0f, kInk);
    canvas.fillCircle(48.0f, 48.0f, 8.0f, 0xd9c08affu);
}

void drawControls(Canvas& canvas)
{
    // A small gamepad.
    canvas.fillCircle(32.0f, 50.0f, 13.0f, kInk);
    canvas.fillCircle(64.0f, 50.0f, 13.0f, kInk);
    canvas.fillRect(32.0f, 37.0f, 32.0f, 24.0f, kInk);
    canvas.fillRect(25.0f, 47.0f, 14.0f, 4.0f, 0xd9c08affu);
    canvas.fillRect(30.0f, 42.0f, 4.0f, 14.0f, 0xd9c08affu);
    canvas.fillCircle(62.0f, 45.0f, 3.0f, 0xd9c08affu);
    canvas.fillCircle(68.0f, 52.0f, 3.0f, 0xd9c08affu);
}

// One button: the name is also its animation's name and, after "button_", that of its bone, slot
// and picture.
struct Choice {
    const char* name;
    void (*symbol)(Canvas&);
    float x;
};

bool writePauseMenu(const std::string& root)
{
    const std::vector<Choice> choices = {{"Exit", &drawExit, -300.0f},
                                         {"Restart", &drawRestart, -150.0f},
                                         {"Continue", &drawContinue, 0.0f},
                                         {"Options", &drawOptions, 150.0f},
                                         {"Controls", &drawControls, 300.0f}};
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Y grows upward here, unlike on the canvas: the panel spans -150 to 270, and the buttons'
    // tops lie at -195.
    file.addBone("circle", "root", 0.0f, 60.0f);
    file.addSlot("CircleBig", "circle", "CircleBig");
    file.addRegion("CircleBig", "CircleBig", drawCircleBig(), 0.0f, 0.0f, 420.0f, 420.0f);
    for (const Choice& choice : choices) {
        const std::string bone = std::string("button_") + choice.name;
        file.addBone(bone, "root", choice.x, -250.0f);
        file.addSlot(bone, bone, bone);
        file.addRegion(bone, bone, drawButton(choice.symbol), 0.0f, 0.0f, 110.0f, 110.0f);
    }
    // Each choice's animation: its button swells and glows, the others rest dimmed.
    for (const Choice& focused : choices) {
        // Every animation keys all five buttons, so the four without focus get their own size and
        // tint as well.
        for (const Choice& choice : choices) {
            const std::string bone = std::string("button_") + choice.name;
            // This compares pointers, not text; it holds because both loops walk the same vector,
            // so a name's address matches only itself.
            if (choice.name == focused.name) {
                // The last key equals the first, so a repeat at 1.2 seconds shows no jump.
                file.scale(focused.name, bone, {{0.0f, 1.2f}, {0.6f, 1.3f}, {1.2f, 1.2f}});
                file.color(focused.name, bone, {{0.0f, "ffffffff"}, {1.2f, "ffffffff"}});
            } else {
                file.scale(focused.name, bone, {{0.0f, 1.0f}, {1.2f, 1.0f}});
                file.color(focused.name, bone, {{0.0f, "9a9a9aff"}, {1.2f, "9a9a9aff"}});
            }
        }
    }
    return file.write(root + "/menu/pause_menu");
}

// Constructed during static initialisation, which hands over the name and the function that builds
// the file.
SkeletonGeneratorRegistration pauseMenu("pause menu", &writePauseMenu);

} // namespace
