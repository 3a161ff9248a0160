// The options screens: a board with one tab per section (language, volume, keyboard, screen)
// beside a large back panel the section's entries sit on, and the small arrows of a value.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kInk = 0x2b2118ffu;
constexpr uint32_t kPaper = 0xd9c08affu;

Canvas drawBackBig()
{
    Canvas canvas(256, 192);
    canvas.fillRect(0.0f, 0.0f, 256.0f, 192.0f, 0x3b2c1fffu);
    canvas.fillRect(5.0f, 5.0f, 246.0f, 182.0f, 0x1d1710e0u);
    canvas.fillRect(10.0f, 10.0f, 236.0f, 2.0f, 0x8a6d4a90u);
    canvas.fillRect(10.0f, 180.0f, 236.0f, 2.0f, 0x8a6d4a90u);
    return canvas;
}

Canvas drawTab(void (*symbol)(Canvas&))
{
    Canvas canvas(96, 96);
    canvas.fillCircle(48.0f, 48.0f, 46.0f, 0x3b2c1fffu);
    canvas.fillCircle(48.0f, 48.0f, 41.0f, kPaper);
    symbol(canvas);
    return canvas;
}

void drawLanguage(Canvas& canvas)
{
    // A speech bubble.
    canvas.fillCircle(48.0f, 44.0f, 24.0f, kInk);
    canvas.fillPolygon({34.0f, 60.0f, 28.0f, 78.0f, 48.0f, 64.0f}, kInk);
    for (float x : {38.0f, 48.0f, 58.0f})
        canvas.fillCircle(x, 44.0f, 3.5f, kPaper);
}

void drawVolume(Canvas& canvas)
{
    // A speaker with two sound waves.
    canvas.fillRect(22.0f, 38.0f, 12.0f, 20.0f, kInk);
    canvas.fillPolygon({34.0f, 38.0f, 50.0f, 24.0f, 50.0f, 72.0f, 34.0f, 58.0f}, kInk);
    canvas.fillRing(50.0f, 48.0f, 10.0f, 14.0f, kInk, -50.0f, 100.0f);
    canvas.fillRing(50.0f, 48.0f, 20.0f, 24.0f, kInk, -50.0f, 100.0f);
}

void drawKeyboard(Canvas& canvas)
{
    canvas.fillRect(18.0f, 32.0f, 60.0f, 34.0f, kInk);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            canvas.fillRect(22.0f + column * 11.0f, 36.0f + row * 9.0f, 8.0f, 6.0f, kPaper);
}

void drawScreen(Canvas& canvas)
{
    canvas.fillRect(20.0f, 26.0f, 56.0f, 38.0f, kInk);
    canvas.fillRect(25.0f, 31.0f, 46.0f, 28.0f, 0x7fa7c9ffu);
    canvas.fillRect(44.0f, 64.0f, 8.0f, 8.0f, kInk);
    canvas.fillRect(34.0f, 72.0f, 28.0f, 4.0f, kInk);
}

struct Section {
    const char* name;
    void (*symbol)(Canvas&);
};

/// The board at the view's centre: tabs in a column on the left, the back panel on the right.
bool writeBoard(const std::string& folder, const std::vector<Section>& sections)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("back", "root", 90.0f, 0.0f);
    file.addSlot("back_big", "back", "back_big");
    file.addRegion("back_big", "back_big", drawBackBig(), 0.0f, 0.0f, 620.0f, 440.0f);
    const float step = 120.0f;
    const float top = (sections.size() - 1) * step * 0.5f;
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string bone = std::string("tab_") + sections[i].name;
        file.addBone(bone, "root", -330.0f, top - i * step);
        file.addSlot(bone, bone, bone);
        file.addRegion(bone, bone, drawTab(sections[i].symbol), 0.0f, 0.0f, 96.0f, 96.0f);
    }
    // "<Section>": that tab is raised; "<Section>Focus": it glows and the panel brightens.
    for (const Section& shown : sections) {
        for (bool entered : {false, true}) {
            const std::string animation = std::string(shown.name) + (entered ? "Focus" : "");
            for (const Section& section : sections) {
                const std::string bone = std::string("tab_") + section.name;
                const bool lit = section.name == shown.name;
                file.scale(animation, bone, {{0.0f, lit ? 1.15f : 1.0f}, {1.0f, lit ? (entered ? 1.25f : 1.15f) : 1.0f}});
                file.color(animation, bone, {{0.0f, lit ? "ffffffff" : "8c8c8cff"}});
            }
            file.color(animation, "back_big", {{0.0f, entered ? "ffffffff" : "c8c8c8ff"}});
        }
    }
    return file.write(folder);
}

/// A value arrow pointing left (the right one is the same turned round).
Canvas drawArrow()
{
    Canvas canvas(32, 32);
    canvas.fillPolygon({4.0f, 16.0f, 26.0f, 3.0f, 21.0f, 16.0f, 26.0f, 29.0f}, 0xe9dcb8ffu);
    return canvas;
}

bool writeArrow(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("arrow", "root", 0.0f, 0.0f);
    file.addSlot("arrow", "arrow", "arrow");
    file.addRegion("arrow", "arrow", drawArrow(), 0.0f, 0.0f, 28.0f, 28.0f);
    // "Push": a quick nudge when the value steps.
    file.scale("Push", "arrow", {{0.0f, 1.0f}, {0.08f, 1.35f}, {0.2f, 1.0f}});
    return file.write(root + "/world/animations/MenuArrow");
}

bool writeOptions(const std::string& root)
{
    const Section language{"Language", &drawLanguage};
    const Section volume{"Volume", &drawVolume};
    const Section keyboard{"Keyboard", &drawKeyboard};
    const Section screen{"Screen", &drawScreen};
    return writeBoard(root + "/world/animations/MenuOptions", {language, volume, keyboard, screen}) &&
           writeBoard(root + "/world/animations/GameOptions", {volume, keyboard, screen}) && writeArrow(root);
}

SkeletonGeneratorRegistration options("options", &writeOptions);

} // namespace
