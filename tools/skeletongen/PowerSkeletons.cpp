// The power devices: the house's wall switch and the power cage that holds a battery.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Draws the parts of two power devices in code and writes each out as a skeleton with its
// animations. The drawing functions return canvases; the two writers hang them on bones through
// slots, add the animation keys and return the result of the final write. Each writer fills its
// own local skeleton, so neither needs the other to have run. The registration objects at the end
// pass on the writers' addresses during static initialisation.
constexpr uint32_t kPanel = 0x5a5f66ffu;
constexpr uint32_t kPanelLight = 0x9aa2acffu;
constexpr uint32_t kLeverRed = 0xc0392bffu;
constexpr uint32_t kCage = 0x3d434bffu;
constexpr uint32_t kCopper = 0xc27a3affu;
constexpr uint32_t kSpark = 0x9fd8ffffu;
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawSwitchBox()
{
    Canvas c(40, 56);
    c.fillRect(0.0f, 0.0f, 40.0f, 56.0f, kPanel);
    c.fillRect(3.0f, 3.0f, 34.0f, 50.0f, kPanelLight);
    c.fillRect(16.0f, 10.0f, 8.0f, 36.0f, kPanel);
    // A lightning mark on the lid says what the box is.
    c.fillPolygon({26.0f, 4.0f, 31.0f, 4.0f, 29.0f, 8.0f, 33.0f, 8.0f, 27.0f, 15.0f, 28.0f, 10.0f, 25.0f, 10.0f},
                  0xf2c12effu);
    return c;
}

Canvas drawSwitchHandle()
{
    Canvas c(12, 28);
    c.fillRect(4.0f, 6.0f, 4.0f, 22.0f, kPanel);
    c.fillRect(0.0f, 0.0f, 12.0f, 8.0f, kLeverRed);
    return c;
}

Canvas drawLamp(uint32_t colour)
{
    Canvas c(10, 10);
    c.fillCircle(5.0f, 5.0f, 5.0f, colour);
    return c;
}

/// A wall box whose handle points down when off and up when on; the lamp lights when on.
bool writePowerSwitcher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 28.0f);
    file.addBone("handle", "box", 0.0f, 0.0f, -90.0f, 20.0f);
    file.addBone("lamp", "box", 12.0f, 18.0f);
    file.addSlot("box", "box", "box");
    file.addSlot("handle", "handle", "handle");
    file.addSlot("lampOff", "lamp", "lampOff");
    // No animation touches the dark lamp. It stays in place, and the lit one, hidden at first, is
    // faded in over it.
    file.addSlot("lampOn", "lamp", "lampOn", "additive", kHidden);
    file.addRegion("box", "box", drawSwitchBox(), 0.0f, 0.0f, 40.0f, 56.0f);
    // The shift of 10 puts the 28-high picture from -4 to 24 along the bone, so the handle turns
    // near one end and not about its middle.
    file.addRegion("handle", "handle", drawSwitchHandle(), 0.0f, 10.0f, 12.0f, 28.0f);
    file.addRegion("lampOff", "lampOff", drawLamp(0x402020ffu), 0.0f, 0.0f, 8.0f, 8.0f);
    file.addRegion("lampOn", "lampOn", drawLamp(0x80ff80ffu), 0.0f, 0.0f, 10.0f, 10.0f);
    file.rotate("Off", "handle", {{0.0f, -40.0f}});
    file.color("Off", "lampOn", {{0.0f, kHidden}});
    file.rotate("On", "handle", {{0.0f, 40.0f}});
    file.color("On", "lampOn", {{0.0f, kShown}});
    // The handle swings 10 degrees past its rest angle at 0.3 s, just as the lamp reaches full,
    // and settles by 0.4 s. The first and last keys equal the Off and On poses, so passing from
    // one animation to the next makes no jump; TurnOff mirrors this.
    file.rotate("TurnOn", "handle", {{0.0f, -40.0f}, {0.3f, 50.0f}, {0.4f, 40.0f}});
    file.color("TurnOn", "lampOn", {{0.0f, kHidden}, {0.3f, kShown}});
    file.rotate("TurnOff", "handle", {{0.0f, 40.0f}, {0.3f, -50.0f}, {0.4f, -40.0f}});
    file.color("TurnOff", "lampOn", {{0.0f, kShown}, {0.3f, kHidden}});
    return file.write(root + "/world/animations/PowerSwitcher");
}

Canvas drawCageFrame()
{
    Canvas c(56, 72);
    c.fillRect(0.0f, 0.0f, 56.0f, 8.0f, kCage);
    c.fillRect(0.0f, 64.0f, 56.0f, 8.0f, kCage);
    for (float x : {2.0f, 14.0f, 26.0f, 38.0f, 50.0f})
        c.fillRect(x, 8.0f, 4.0f, 56.0f, kCage);
    c.fillRect(22.0f, 0.0f, 12.0f, 4.0f, kCopper);
    c.fillRect(22.0f, 68.0f, 12.0f, 4.0f, kCopper);
    return c;
}

Canvas drawArc()
{
    Canvas c(16, 56);
    const float xs[] = {8.0f, 3.0f, 12.0f, 4.0f, 11.0f, 8.0f};
    // Six x values give five slanted strips, 11 high and 3 wide, each starting where the last one
    // ended: for i = 1 it runs from (3, 11) to (12, 22). A sixth pass would read past the array.
    for (int i = 0; i < 5; ++i)
        c.fillPolygon({xs[i] - 1.5f, i * 11.0f, xs[i] + 1.5f, i * 11.0f, xs[i + 1] + 1.5f, (i + 1) * 11.0f,
                       xs[i + 1] - 1.5f, (i + 1) * 11.0f},
                      kSpark);
    return c;
}

/// A barred cage; with power an electric arc flickers between its plates.
bool writePowerCage(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("cage", "root", 0.0f, 36.0f);
    file.addBone("arc", "cage", 0.0f, 0.0f);
    file.addSlot("arc", "arc", "arc", "additive", kHidden);
    file.addSlot("cage", "cage", "cage");
    file.addRegion("cage", "cage", drawCageFrame(), 0.0f, 0.0f, 56.0f, 72.0f);
    // At 56 high and centred on the cage, the arc spans exactly the gap between the plates, y 8 to
    // 64 of the frame.
    file.addRegion("arc", "arc", drawArc(), 0.0f, 0.0f, 16.0f, 56.0f);
    file.color("OffPower", "arc", {{0.0f, kHidden}});
    // Opacity dips twice at uneven times to make the flicker. Colour and scale both end on their
    // starting values, so the half second can repeat without a seam.
    file.color("OnPower", "arc", {{0.0f, kShown}, {0.1f, "ffffff60"}, {0.2f, kShown}, {0.35f, "ffffff90"}, {0.5f, kShown}});
    file.scale("OnPower", "arc", {{0.0f, 1.0f}, {0.25f, 1.1f}, {0.5f, 1.0f}});
    return file.write(root + "/world/animations/PowerCage");
}

SkeletonGeneratorRegistration powerSwitcher("power switcher", &writePowerSwitcher);
SkeletonGeneratorRegistration powerCage("power cage", &writePowerCage);

} // namespace
