// The street lantern: an iron post with a glass lamp that is dark, lit, or blinking.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Paints a street lantern and writes it as a skeleton with Off, On and Blink animations. The light
// is never redrawn: a lit copy of the lamp and a halo lie on the dark lamp's bone, and the tracks
// only change their opacity. Both start hidden, so the lantern is dark until On or Blink is
// played.
constexpr uint32_t kIron = 0x2f3238ffu;
constexpr uint32_t kIronLight = 0x5d626cffu;
constexpr uint32_t kGlassDark = 0x3b4450ffu;
constexpr uint32_t kGlassLit = 0xffe9a8ffu;
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawPost()
{
    Canvas c(14, 160);
    c.fillRect(4.0f, 0.0f, 6.0f, 150.0f, kIron);
    c.fillRect(0.0f, 148.0f, 14.0f, 12.0f, kIron);
    c.fillRect(2.0f, 60.0f, 10.0f, 4.0f, kIronLight);
    return c;
}

Canvas drawLamp(uint32_t glass)
{
    Canvas c(36, 48);
    c.fillPolygon({2.0f, 12.0f, 34.0f, 12.0f, 18.0f, 0.0f}, kIron);
    c.fillPolygon({6.0f, 12.0f, 30.0f, 12.0f, 26.0f, 40.0f, 10.0f, 40.0f}, kIron);
    c.fillPolygon({9.0f, 15.0f, 27.0f, 15.0f, 24.0f, 37.0f, 12.0f, 37.0f}, glass);
    c.fillRect(17.0f, 12.0f, 2.0f, 28.0f, kIron);
    c.fillRect(8.0f, 40.0f, 20.0f, 5.0f, kIronLight);
    return c;
}

Canvas drawHalo()
{
    Canvas c(64, 64);
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(32.0f, 32.0f, 32.0f - ring * 4.0f, 0xffe0901cu);
    return c;
}

bool writeLanternLight(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("post", "root", 0.0f, 80.0f);
    // The post's top is 80 above its centre and the lamp's picture reaches down to 96 - 24 = 72,
    // so the lamp's iron foot overlaps the post and leaves no gap.
    file.addBone("lamp", "post", 0.0f, 96.0f);
    file.addSlot("post", "post", "post");
    file.addSlot("halo", "lamp", "halo", "additive", kHidden);
    file.addSlot("lamp", "lamp", "lamp");
    // The glass slot holds a whole lamp painted with lit glass. It has the same size and place as
    // the dark one, so the outlines coincide while it fades in and out.
    file.addSlot("glass", "lamp", "glass", "normal", kHidden);
    file.addRegion("post", "post", drawPost(), 0.0f, 0.0f, 14.0f, 160.0f);
    file.addRegion("lamp", "lamp", drawLamp(kGlassDark), 0.0f, 0.0f, 36.0f, 48.0f);
    file.addRegion("glass", "glass", drawLamp(kGlassLit), 0.0f, 0.0f, 36.0f, 48.0f);
    file.addRegion("halo", "halo", drawHalo(), 0.0f, 0.0f, 160.0f, 160.0f);

    file.color("Off", "glass", {{0.0f, kHidden}});
    file.color("Off", "halo", {{0.0f, kHidden}});
    file.color("On", "glass", {{0.0f, kShown}});
    file.color("On", "halo", {{0.0f, "ffffffcc"}, {0.5f, kShown}, {1.0f, "ffffffcc"}});
    // Three stutters of light in half a second.
    file.color("Blink", "glass",
               {{0.0f, kHidden}, {0.08f, kShown}, {0.16f, kHidden}, {0.3f, kShown}, {0.36f, kHidden}, {0.5f, kShown}});
    // The halo keys share the glass track's times to flicker in step with it. The last one, cc, is
    // also On's first halo value, so On can follow smoothly.
    file.color("Blink", "halo",
               {{0.0f, kHidden}, {0.08f, "ffffff99"}, {0.16f, kHidden}, {0.3f, "ffffffcc"}, {0.36f, kHidden},
                {0.5f, "ffffffcc"}});
    return file.write(root + "/world/animations/LanternLight");
}

SkeletonGeneratorRegistration lanternLight("lantern light", &writeLanternLight);

} // namespace
