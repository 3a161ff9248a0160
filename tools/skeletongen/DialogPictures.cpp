// The dialog box's letterbox bar and speaker badges, the key caps of the controls page, its
// keyboard-and-mouse and game-pad pictures, and the key hints that dialogs show.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kInk = 0x12151cffu;
constexpr uint32_t kGold = 0xd9b45affu;
constexpr uint32_t kPaper = 0xece4d0ffu;

bool writePicture(const Canvas& canvas, const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return canvas.writePng(path);
}

/// The top letterbox bar: a dark band whose lower edge carries a gold rule and small diamonds.
/// The bottom bar is the same picture mirrored.
Canvas drawFrame()
{
    const int width = 2048;
    const int height = 150;
    Canvas canvas(width, height);
    canvas.fillRect(0.0f, 0.0f, width, height - 14.0f, 0x101318f0u);
    canvas.fillRect(0.0f, height - 14.0f, width, 6.0f, 0x101318c0u);
    canvas.fillRect(0.0f, height - 12.0f, width, 2.5f, kGold);
    for (float x = 32.0f; x < width; x += 96.0f) {
        const float y = height - 11.0f;
        canvas.fillPolygon({x, y - 7.0f, x + 7.0f, y, x, y + 7.0f, x - 7.0f, y}, kGold);
        canvas.fillPolygon({x, y - 3.0f, x + 3.0f, y, x, y + 3.0f, x - 3.0f, y}, 0x101318ffu);
    }
    return canvas;
}

/// A round portrait in a gold ring, drawn at (cx, cy) of a wide transparent badge, so that the
/// badge centred on a line of text shows the face beside it.
void drawRing(Canvas& canvas, float cx, float cy)
{
    canvas.fillCircle(cx, cy, 56.0f, kGold);
    canvas.fillCircle(cx, cy, 51.0f, 0x2a3140ffu);
}

/// The player: a small round-faced character with dark hair and a scarf.
Canvas drawPlayerBadge()
{
    Canvas canvas(1200, 140);
    const float cx = 70.0f;
    const float cy = 70.0f;
    drawRing(canvas, cx, cy);
    canvas.fillCircle(cx, cy + 2.0f, 30.0f, 0xf1d2b4ffu);                      // face
    canvas.fillPolygon({cx - 33.0f, cy - 2.0f, cx - 28.0f, cy - 26.0f, cx, cy - 36.0f, cx + 28.0f, cy - 26.0f,
                        cx + 33.0f, cy - 2.0f, cx + 18.0f, cy - 14.0f, cx - 6.0f, cy - 18.0f, cx - 22.0f, cy - 10.0f},
                       0x3b2a22ffu);                                             // hair
    canvas.fillCircle(cx - 10.0f, cy + 4.0f, 4.0f, kInk);                       // eyes
    canvas.fillCircle(cx + 10.0f, cy + 4.0f, 4.0f, kInk);
    canvas.fillCircle(cx - 9.0f, cy + 3.0f, 1.3f, 0xffffffffu);
    canvas.fillCircle(cx + 11.0f, cy + 3.0f, 1.3f, 0xffffffffu);
    canvas.fillPolygon({cx - 7.0f, cy + 17.0f, cx + 7.0f, cy + 17.0f, cx, cy + 21.0f}, 0xa9554affu); // mouth
    canvas.fillPolygon({cx - 30.0f, cy + 30.0f, cx + 30.0f, cy + 30.0f, cx + 24.0f, cy + 44.0f, cx - 24.0f,
                        cy + 44.0f},
                       0xb8403affu);                                             // scarf
    return canvas;
}

/// The Other: a hooded figure with glowing eyes, on the right of the badge.
Canvas drawOtherBadge()
{
    Canvas canvas(1200, 140);
    const float cx = 1130.0f;
    const float cy = 70.0f;
    drawRing(canvas, cx, cy);
    canvas.fillPolygon({cx - 36.0f, cy + 46.0f, cx - 30.0f, cy - 14.0f, cx, cy - 40.0f, cx + 30.0f, cy - 14.0f,
                        cx + 36.0f, cy + 46.0f},
                       0x4a3d63ffu);                                             // hood
    canvas.fillCircle(cx, cy + 6.0f, 22.0f, 0x14121cffu);                       // shadowed face
    canvas.fillCircle(cx - 8.0f, cy + 4.0f, 4.5f, 0x9fe8ffffu);                 // glowing eyes
    canvas.fillCircle(cx + 8.0f, cy + 4.0f, 4.5f, 0x9fe8ffffu);
    canvas.fillCircle(cx - 8.0f, cy + 4.0f, 8.0f, 0x9fe8ff40u);
    canvas.fillCircle(cx + 8.0f, cy + 4.0f, 8.0f, 0x9fe8ff40u);
    return canvas;
}

/// A keyboard key seen from above: a light cap on a darker skirt, rounded corners.
Canvas drawKey(int width, int height)
{
    Canvas canvas(width, height);
    const float r = 8.0f;
    auto rounded = [&](float x, float y, float w, float h, uint32_t colour) {
        canvas.fillRect(x + r, y, w - 2.0f * r, h, colour);
        canvas.fillRect(x, y + r, w, h - 2.0f * r, colour);
        for (float cx : {x + r, x + w - r})
            for (float cy : {y + r, y + h - r})
                canvas.fillCircle(cx, cy, r, colour);
    };
    rounded(1.0f, 1.0f, width - 2.0f, height - 2.0f, 0x8a93a6ffu);
    rounded(4.0f, 3.0f, width - 8.0f, height - 11.0f, 0x3a4150ffu);
    rounded(7.0f, 5.0f, width - 14.0f, height - 17.0f, 0x474f60ffu);
    return canvas;
}

Canvas drawMouse()
{
    Canvas canvas(70, 110);
    canvas.fillCircle(35.0f, 40.0f, 32.0f, 0x8a8478ffu);
    canvas.fillRect(3.0f, 40.0f, 64.0f, 40.0f, 0x8a8478ffu);
    canvas.fillCircle(35.0f, 78.0f, 32.0f, 0x8a8478ffu);
    canvas.fillCircle(35.0f, 40.0f, 28.0f, kPaper);
    canvas.fillRect(7.0f, 40.0f, 56.0f, 38.0f, kPaper);
    canvas.fillCircle(35.0f, 77.0f, 28.0f, kPaper);
    canvas.fillRect(34.0f, 10.0f, 2.0f, 34.0f, 0x8a8478ffu);
    canvas.fillRect(7.0f, 43.0f, 56.0f, 2.0f, 0x8a8478ffu);
    canvas.fillRect(31.0f, 18.0f, 8.0f, 16.0f, 0x5c574fffu);                  // wheel
    return canvas;
}

/// A game pad: body, two grips, a cross, four face buttons, two sticks and shoulder buttons.
Canvas drawGamepad()
{
    Canvas canvas(420, 260);
    const uint32_t body = 0x2f3440ffu;
    canvas.fillRect(60.0f, 40.0f, 100.0f, 24.0f, 0x4b5160ffu);                // shoulders
    canvas.fillRect(260.0f, 40.0f, 100.0f, 24.0f, 0x4b5160ffu);
    canvas.fillCircle(110.0f, 130.0f, 90.0f, body);
    canvas.fillCircle(310.0f, 130.0f, 90.0f, body);
    canvas.fillRect(110.0f, 50.0f, 200.0f, 150.0f, body);
    canvas.fillPolygon({40.0f, 150.0f, 130.0f, 170.0f, 100.0f, 255.0f, 40.0f, 240.0f}, body);
    canvas.fillPolygon({380.0f, 150.0f, 290.0f, 170.0f, 320.0f, 255.0f, 380.0f, 240.0f}, body);
    canvas.fillRect(95.0f, 95.0f, 30.0f, 80.0f, 0x8a93a6ffu);                 // cross
    canvas.fillRect(70.0f, 120.0f, 80.0f, 30.0f, 0x8a93a6ffu);
    const std::pair<float, float> buttons[] = {{310.0f, 100.0f}, {280.0f, 130.0f}, {340.0f, 130.0f}, {310.0f, 160.0f}};
    const uint32_t colours[] = {0xe6c84cffu, 0x4c8ee6ffu, 0xe65a4cffu, 0x5cc26bffu};
    for (int i = 0; i < 4; ++i)
        canvas.fillCircle(buttons[i].first, buttons[i].second, 14.0f, colours[i]);
    for (float x : {170.0f, 250.0f}) {
        canvas.fillCircle(x, 190.0f, 24.0f, 0x1a1d24ffu);
        canvas.fillCircle(x, 190.0f, 16.0f, 0x5a6070ffu);
    }
    canvas.fillRect(190.0f, 110.0f, 14.0f, 8.0f, 0x8a93a6ffu);                // back and start
    canvas.fillRect(216.0f, 110.0f, 14.0f, 8.0f, 0x8a93a6ffu);
    return canvas;
}

/// A small pointer that marks where a hint text belongs.
Canvas drawDot()
{
    Canvas canvas(12, 12);
    canvas.fillCircle(6.0f, 6.0f, 5.0f, kGold);
    return canvas;
}

using BonePlace = std::pair<const char*, std::pair<float, float>>;

void addBones(SkeletonFile& file, const std::vector<BonePlace>& bones)
{
    for (const BonePlace& bone : bones)
        file.addBone(bone.first, "root", bone.second.first, bone.second.second);
}

/// Both controls pictures breathe a little; the three acts differ only in pace, so each chapter's
/// page has its own animation name.
void addActs(SkeletonFile& file, const std::string& bone)
{
    const float paces[] = {2.0f, 1.6f, 1.2f};
    for (int act = 0; act < 3; ++act) {
        const float t = paces[act];
        file.scale("Act" + std::to_string(act + 1), bone, {{0.0f, 1.0f}, {t * 0.5f, 1.015f}, {t, 1.0f}});
    }
}

/// A key cap under a key-letter bone: the cap's bone sits at the key's centre, the letter's bone
/// near its left edge, where a middle-left label starts.
void addKey(SkeletonFile& file, const std::string& letter, float x, float y, float width, float height = 90.0f)
{
    const std::string cap = "cap_" + letter;
    file.addBone(cap, "root", x, y);
    file.addBone(letter, "root", x - width * 0.5f + 14.0f, y + 4.0f);
    file.addSlot(cap, cap, cap);
    file.addRegion(cap, cap, drawKey(static_cast<int>(width), static_cast<int>(height)), 0.0f, 0.0f, width, height);
}

bool writeAdviceCustom(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // The keys the game uses, each where its letter goes: movement on the left, the inventory
    // choices in the middle, Tab, Shift, Space and Enter around them.
    addKey(file, "k_up", -420.0f, 60.0f, 90.0f);
    addKey(file, "k_left", -520.0f, -40.0f, 90.0f);
    addKey(file, "k_down", -420.0f, -40.0f, 90.0f);
    addKey(file, "k_right", -320.0f, -40.0f, 90.0f);
    addKey(file, "k_walk", -680.0f, -140.0f, 170.0f);
    addKey(file, "k_inventory", -680.0f, 160.0f, 150.0f);
    addKey(file, "k_up1", -60.0f, 60.0f, 90.0f);
    addKey(file, "k_left1", -160.0f, -40.0f, 90.0f);
    addKey(file, "k_right1", 40.0f, -40.0f, 90.0f);
    addKey(file, "k_action_1", 220.0f, 60.0f, 170.0f);
    addKey(file, "k_jump", -250.0f, -160.0f, 380.0f);
    file.addBone("mouse", "root", 760.0f, 0.0f);
    file.addSlot("mouse", "mouse", "mouse");
    file.addRegion("mouse", "mouse", drawMouse(), 0.0f, 0.0f, 140.0f, 220.0f);

    addBones(file, {
        {"run", {-590.0f, 20.0f}}, {"walk", {-785.0f, -160.0f}}, {"inventory_mouse", {680.0f, 70.0f}},
        {"action_mouse", {680.0f, 20.0f}}, {"jump", {-40.0f, -175.0f}}, {"attack_fast", {-200.0f, -330.0f}},
        {"attack_slow", {-460.0f, -330.0f}}, {"attack_slow_mouse", {760.0f, -130.0f}},
        {"attack_fast_mouse", {760.0f, -185.0f}}, {"dash", {60.0f, -330.0f}}, {"light", {300.0f, -330.0f}},
        {"inventory", {-680.0f, 215.0f}}, {"action", {220.0f, 115.0f}},
        {"bone_attack_strong", {-460.0f, -320.0f}}, {"bone_attack_weak", {-200.0f, -320.0f}},
        {"bone_dash", {60.0f, -320.0f}}, {"bone_light", {300.0f, -320.0f}}, {"bone_action_2", {540.0f, -320.0f}},
    });
    // The letter of each cap drawn by the page starts near the cap's left edge, half way up (the
    // caps are drawn at 0.6 of their size, the bones count before the picture's own 0.6).
    const std::pair<const char*, const char*> small[] = {
        {"k_dash_small", "bone_dash"}, {"k_light_small", "bone_light"},
        {"k_attack_strong_small", "bone_attack_strong"}, {"k_attack_weak_small", "bone_attack_weak"},
        {"k_action_2_small", "bone_action_2"}};
    const std::pair<const char*, const char*> big[] = {
        {"k_attack_strong_big", "bone_attack_strong"}, {"k_attack_weak_big", "bone_attack_weak"},
        {"k_action_2_big", "bone_action_2"}};
    for (const auto& letter : small)
        file.addBone(letter.first, letter.second, -22.0f, 32.0f);
    for (const auto& letter : big)
        file.addBone(letter.first, letter.second, -50.0f, 32.0f);
    addActs(file, "root");
    return file.write(root + "/world/animations/AdviceCustom");
}

bool writeAdviceGamepad(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("pad", "root", 0.0f, 0.0f);
    file.addSlot("pad", "pad", "pad");
    file.addRegion("pad", "pad", drawGamepad(), 0.0f, 0.0f, 630.0f, 390.0f);
    addBones(file, {
        {"inventory", {-330.0f, 170.0f}}, {"run", {-340.0f, 20.0f}}, {"walk", {-330.0f, 130.0f}},
        {"action", {330.0f, 80.0f}}, {"attack_fast", {330.0f, 170.0f}}, {"attack_slow", {330.0f, 130.0f}},
        {"dash", {330.0f, 30.0f}}, {"jump", {330.0f, -40.0f}}, {"pause", {40.0f, 120.0f}},
        {"light", {330.0f, -90.0f}},
    });
    for (const char* dot : {"inventory", "run", "walk", "action", "jump"}) {
        const std::string slot = std::string("dot_") + dot;
        file.addSlot(slot, dot, slot);
        file.addRegion(slot, slot, drawDot(), 0.0f, 0.0f, 12.0f, 12.0f);
    }
    addActs(file, "pad");
    return file.write(root + "/world/animations/AdviceGamepad");
}

/// The key hints shown inside dialogs: one skeleton with a key cap under every key-label bone;
/// each animation lights the caps of its action and hides the others.
bool writeHints(const std::string& root)
{
    struct Cap {
        const char* bone;
        float x;
        float y;
        bool wide;
    };
    const Cap caps[] = {
        {"k_left", -70.0f, 0.0f, false}, {"k_up", 0.0f, 70.0f, false}, {"k_down", 0.0f, 0.0f, false},
        {"k_right", 70.0f, 0.0f, false}, {"k_walk", -190.0f, 0.0f, true}, {"k_jump", 0.0f, -80.0f, true},
        {"k_jump_down", 120.0f, -80.0f, true}, {"k_action_1", 160.0f, 40.0f, false},
        {"k_action_2", 230.0f, 40.0f, true}, {"k_attack_strong", -120.0f, -80.0f, true},
        {"k_attack_weak", 120.0f, 80.0f, true}, {"k_inventory", -190.0f, 70.0f, true},
        {"k_light", 160.0f, -10.0f, false}, {"k_dash", -160.0f, -80.0f, false}, {"k_push", 190.0f, 0.0f, true},
    };
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    for (const Cap& cap : caps)
        addKey(file, cap.bone, cap.x, cap.y, cap.wide ? 112.0f : 56.0f, 56.0f);
    const std::vector<std::pair<std::string, std::vector<std::string>>> hints = {
        {"Action", {"k_action_1", "k_action_2"}},
        {"Attack", {"k_attack_strong", "k_attack_weak"}},
        {"Dash", {"k_dash"}},
        {"Inventory", {"k_inventory", "k_left", "k_up", "k_right"}},
        {"Jump", {"k_jump"}},
        {"JumpDown", {"k_down", "k_jump_down"}},
        {"Light", {"k_light"}},
        {"Movement", {"k_left", "k_up", "k_down", "k_right", "k_walk"}},
        {"Push", {"k_left", "k_right", "k_push"}},
    };
    for (const auto& hint : hints) {
        for (const Cap& cap : caps) {
            bool shown = false;
            for (const std::string& bone : hint.second)
                shown = shown || bone == cap.bone;
            const std::string slot = std::string("cap_") + cap.bone;
            // Shown caps pulse gently, as if pressed; the others are hidden.
            if (shown)
                file.color(hint.first, slot, {{0.0f, "ffffffff"}, {0.5f, "d8d8d8ff"}, {1.0f, "ffffffff"}});
            else
                file.color(hint.first, slot, {{0.0f, "ffffff00"}});
        }
    }
    return file.write(root + "/world/animations/Hints");
}

bool writeDialogPictures(const std::string& root)
{
    bool ok = writePicture(drawFrame(), root + "/textures/dialog/frame.png");
    ok = writePicture(drawPlayerBadge(), root + "/textures/dialog/dialog_player.png") && ok;
    ok = writePicture(drawOtherBadge(), root + "/textures/dialog/dialog_other.png") && ok;
    ok = writePicture(drawKey(64, 64), root + "/textures/keyboardAdvice/smallKey.png") && ok;
    ok = writePicture(drawKey(128, 64), root + "/textures/keyboardAdvice/bigKey.png") && ok;
    return ok;
}

SkeletonGeneratorRegistration dialogPictures("dialog pictures", &writeDialogPictures);
SkeletonGeneratorRegistration adviceCustom("controls keyboard", &writeAdviceCustom);
SkeletonGeneratorRegistration adviceGamepad("controls pad", &writeAdviceGamepad);
SkeletonGeneratorRegistration hints("key hints", &writeHints);

} // namespace
