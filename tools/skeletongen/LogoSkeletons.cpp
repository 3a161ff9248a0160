// The logo and the lighthouse loading animation of the start-up screens.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

/// The maker's emblem: a fern frond on a dark disc with a pale rim.
Canvas drawEmblem()
{
    const int size = 96;
    Canvas canvas(size, size);
    const float c = size * 0.5f;
    canvas.fillCircle(c, c, 46.0f, 0xe8e2c8ffu);
    canvas.fillCircle(c, c, 42.0f, 0x1f3a2bffu);
    // The stem curves up from the bottom; leaflets shrink towards the tip.
    const int leaflets = 9;
    for (int i = 0; i < leaflets; ++i) {
        const float t = static_cast<float>(i) / leaflets;
        const float y = 78.0f - t * 58.0f;
        const float x = c + std::sin(t * 1.6f) * 6.0f;
        const float length = 26.0f * (1.0f - t * 0.75f);
        const float width = 6.0f * (1.0f - t * 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            const float tipX = x + side * length;
            const float tipY = y - length * 0.45f;
            canvas.fillPolygon({x, y - width * 0.5f, (x + tipX) * 0.5f, (y + tipY) * 0.5f - width, tipX, tipY,
                                (x + tipX) * 0.5f, (y + tipY) * 0.5f + width * 0.4f, x, y + width * 0.5f},
                               0x7fbf5affu);
        }
    }
    std::vector<float> stem;
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.0f;
        stem.push_back(c + std::sin(t * 1.6f) * 6.0f - 1.5f);
        stem.push_back(84.0f - t * 70.0f);
    }
    for (int i = 10; i >= 0; --i) {
        const float t = i / 10.0f;
        stem.push_back(c + std::sin(t * 1.6f) * 6.0f + 1.5f);
        stem.push_back(84.0f - t * 70.0f);
    }
    canvas.fillPolygon(stem, 0xa8d98affu);
    return canvas;
}

/// The spinner shown while the game loads: three quarters of a ring.
Canvas drawLoadCircle()
{
    Canvas canvas(32, 32);
    canvas.fillRing(16.0f, 16.0f, 11.0f, 15.0f, 0xe8e2c8ffu, 0.0f, 270.0f);
    canvas.fillCircle(16.0f + 13.0f, 16.0f, 2.5f, 0xffffffffu);
    return canvas;
}

bool writeLogo(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("emblem", "root", 0.0f, 40.0f, 0.0f, 90.0f);
    file.addBone("loadcircle", "root", 0.0f, -110.0f, 0.0f, 20.0f);
    file.addSlot("images/emblem", "emblem", "images/emblem");
    file.addSlot("images/loadcircle", "loadcircle", "images/loadcircle");
    file.addRegion("images/emblem", "images/emblem", drawEmblem(), 0.0f, 0.0f, 192.0f, 192.0f);
    file.addRegion("images/loadcircle", "images/loadcircle", drawLoadCircle(), 0.0f, 0.0f, 48.0f, 48.0f);

    // "Start": the emblem grows and turns into place while it fades in; the spinner is hidden.
    file.scale("Start", "emblem", {{0.0f, 0.3f}, {0.9f, 1.1f}, {1.3f, 1.0f}, {2.0f, 1.0f}});
    file.rotate("Start", "emblem", {{0.0f, -40.0f}, {0.9f, 5.0f}, {1.3f, 0.0f}});
    file.color("Start", "images/emblem", {{0.0f, "ffffff00"}, {0.8f, "ffffffff"}});
    file.color("Start", "images/loadcircle", {{0.0f, "ffffff00"}});

    // "Loading": the spinner turns once a second.
    file.rotate("Loading", "loadcircle", {{0.0f, 0.0f}, {0.25f, -90.0f}, {0.5f, -180.0f}, {0.75f, -270.0f}, {1.0f, -360.0f}});
    file.scale("Loading", "emblem", {{0.0f, 1.0f}});
    file.color("Loading", "images/emblem", {{0.0f, "ffffffff"}});
    file.color("Loading", "images/loadcircle", {{0.0f, "ffffffff"}, {1.0f, "ffffffff"}});

    // "Finish": the spinner has gone (the continue text takes its place); the emblem breathes.
    file.scale("Finish", "emblem", {{0.0f, 1.0f}, {0.5f, 1.04f}, {1.0f, 1.0f}});
    file.color("Finish", "images/emblem", {{0.0f, "ffffffff"}});
    file.color("Finish", "images/loadcircle", {{0.0f, "ffffff00"}});

    return file.write(root + "/menu/brackfen_logo");
}

Canvas drawTower()
{
    Canvas canvas(24, 64);
    canvas.fillPolygon({5.0f, 63.0f, 19.0f, 63.0f, 16.0f, 8.0f, 8.0f, 8.0f}, 0xe8e2d8ffu);
    for (int band = 0; band < 3; ++band) {
        const float y = 16.0f + band * 16.0f;
        const float inset = 8.0f - (y - 8.0f) / 55.0f * 3.0f;
        canvas.fillPolygon({inset, y, 24.0f - inset, y, 24.0f - inset + 0.6f, y + 6.0f, inset - 0.6f, y + 6.0f},
                           0xb3403affu);
    }
    canvas.fillRect(6.0f, 4.0f, 12.0f, 5.0f, 0x3a3a44ffu);
    canvas.fillPolygon({7.0f, 4.0f, 17.0f, 4.0f, 12.0f, 0.0f}, 0x3a3a44ffu);
    return canvas;
}

Canvas drawBeam()
{
    Canvas canvas(96, 24);
    for (int step = 0; step < 6; ++step) {
        const float t = step / 6.0f;
        const uint32_t alpha = static_cast<uint32_t>(150 * (1.0f - t * 0.8f));
        const float half = 3.0f + 9.0f * t;
        const float x = 96.0f * t;
        canvas.fillPolygon({x, 12.0f - half, x + 17.0f, 12.0f - half - 1.5f, x + 17.0f, 12.0f + half + 1.5f, x, 12.0f + half},
                           0xfff2a000u | alpha);
    }
    return canvas;
}

Canvas drawLamp()
{
    Canvas canvas(12, 12);
    canvas.fillCircle(6.0f, 6.0f, 5.5f, 0xfff6c0ffu);
    canvas.fillCircle(6.0f, 6.0f, 3.0f, 0xffffffffu);
    return canvas;
}

bool writeLighthouseLoading(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("tower", "root", 0.0f, 0.0f, 90.0f, 64.0f);
    file.addBone("lamp", "root", 0.0f, 57.0f);
    file.addBone("beam", "lamp", 0.0f, 0.0f, 0.0f, 96.0f);
    file.addSlot("tower", "tower", "tower");
    file.addSlot("beam", "beam", "beam", "additive");
    file.addSlot("lamp", "lamp", "lamp");
    // The tower bone points up: the picture is turned back to stand upright.
    file.addRegion("tower", "tower", drawTower(), 32.0f, 0.0f, 24.0f, 64.0f, -90.0f);
    file.addRegion("beam", "beam", drawBeam(), 48.0f, 0.0f, 96.0f, 24.0f);
    file.addRegion("lamp", "lamp", drawLamp(), 0.0f, 0.0f, 12.0f, 12.0f);

    // "Loading": the beam sweeps round every two seconds; it narrows when it points at the
    // viewer or away, as a turning light does; the lamp flickers with it.
    std::vector<std::pair<float, float>> turn;
    for (int i = 0; i <= 8; ++i) {
        turn.push_back({i * 0.25f, i * 45.0f});
    }
    file.rotate("Loading", "beam", turn);
    std::vector<std::pair<float, float>> sweep;
    for (int i = 0; i <= 8; ++i) {
        sweep.push_back({i * 0.25f, 0.35f + 0.65f * std::fabs(std::cos(i * 45.0f * kPi / 180.0f))});
    }
    file.scale("Loading", "beam", sweep);
    file.color("Loading", "lamp", {{0.0f, "ffffffff"}, {1.0f, "ffffffb0"}, {2.0f, "ffffffff"}});
    return file.write(root + "/world/animations/LighthouseLoading");
}

SkeletonGeneratorRegistration logo("logo", &writeLogo);
SkeletonGeneratorRegistration lighthouseLoading("lighthouse loading", &writeLighthouseLoading);

} // namespace
