// Battery switches, buttons, the eye lock, the battery cabinet and station, and the explosives.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

// Paints switches, a lock, battery holders and explosives, and writes each as its own animated
// skeleton under world/animations. Every write function builds its bones, slots and regions first,
// then keys one animation for each state or change of state. Colour tracks name slots and mostly
// fade parts in or out, while rotate, translate and scale tracks name bones. Parts that appear
// later start with the kHidden colour, so they stay unseen until an animation shows them.
// Registration objects at the end offer each write function to the tool separately.
constexpr uint32_t kMetal = 0x5d646dffu;
constexpr uint32_t kMetalLight = 0x9aa3adffu;
constexpr uint32_t kMetalDark = 0x30353bffu;
constexpr uint32_t kBattery = 0x2f8f4effu;
constexpr uint32_t kBatteryCap = 0xd9d9d9ffu;
constexpr uint32_t kRed = 0xc0392bffu;
constexpr uint32_t kGreen = 0x6be06bffu;
constexpr uint32_t kGold = 0xe0b43cffu;
constexpr uint32_t kStone = 0x7d7a74ffu;
constexpr uint32_t kStoneDark = 0x4f4c47ffu;
constexpr uint32_t kEyeWhite = 0xf2efe6ffu;
constexpr uint32_t kIris = 0x3a7bd5ffu;
constexpr uint32_t kWood = 0x8b5a2bffu;
constexpr uint32_t kFlame = 0xffb53cffu;
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

// Takes any size, but the rim takes 3 pixels from each side and the corner rivets are centred 6
// pixels in, so very small panels would have overlapping rivets.
Canvas drawPanel(int width, int height)
{
    Canvas c(width, height);
    c.fillRect(0.0f, 0.0f, float(width), float(height), kMetalDark);
    c.fillRect(3.0f, 3.0f, width - 6.0f, height - 6.0f, kMetal);
    for (float x : {6.0f, width - 6.0f})
        for (float y : {6.0f, height - 6.0f})
            c.fillCircle(x, y, 2.0f, kMetalLight);
    return c;
}

Canvas drawBattery()
{
    Canvas c(16, 28);
    c.fillRect(5.0f, 0.0f, 6.0f, 3.0f, kBatteryCap);
    c.fillRect(0.0f, 3.0f, 16.0f, 25.0f, kBattery);
    c.fillRect(0.0f, 3.0f, 16.0f, 5.0f, kBatteryCap);
    c.fillPolygon({9.0f, 10.0f, 5.0f, 17.0f, 8.0f, 17.0f, 6.0f, 24.0f, 11.0f, 15.0f, 8.0f, 15.0f}, kGold);
    return c;
}

Canvas drawLamp(uint32_t colour)
{
    Canvas c(10, 10);
    c.fillCircle(5.0f, 5.0f, 5.0f, colour);
    return c;
}

Canvas drawKnob()
{
    Canvas c(12, 30);
    c.fillRect(4.0f, 8.0f, 4.0f, 22.0f, kMetalLight);
    c.fillCircle(6.0f, 6.0f, 6.0f, kRed);
    return c;
}

/// A panel with a battery socket, a toggle and a lamp: "Wait" empty, "Off" battery in, "On" lit.
bool writeSwitcher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("panel", "root", 0.0f, 30.0f);
    file.addBone("battery", "panel", -10.0f, 0.0f);
    file.addBone("toggle", "panel", 12.0f, -6.0f, 0.0f, 20.0f);
    file.addBone("lamp", "panel", 12.0f, 18.0f);
    file.addSlot("panel", "panel", "panel");
    file.addSlot("battery", "battery", "battery", "normal", kHidden);
    file.addSlot("toggle", "toggle", "toggle");
    file.addSlot("lamp", "lamp", "lamp", "additive", kHidden);
    file.addRegion("panel", "panel", drawPanel(48, 60), 0.0f, 0.0f, 48.0f, 60.0f);
    file.addRegion("battery", "battery", drawBattery(), 0.0f, 0.0f, 16.0f, 28.0f);
    // The knob picture is 30 high and its centre is set 12 above the bone, so the stick's foot
    // lies 15 - 12 = 3 below the pivot. The lever therefore tips about its lower end and the red
    // ball swings.
    file.addRegion("toggle", "toggle", drawKnob(), 0.0f, 12.0f, 12.0f, 30.0f);
    file.addRegion("lamp", "lamp", drawLamp(kGreen), 0.0f, 0.0f, 10.0f, 10.0f);
    // Keys one complete look: the battery held shown or hidden, and the toggle and the lamp going
    // from one value to another in 0.3 seconds. A resting state passes the same value twice.
    // TurningOn starts with Off's values and ends with On's, and TurningOff does the reverse, so
    // states and transitions join without a jump.
    auto look = [&](const std::string& name, const char* battery, float from, float to, const char* lampFrom,
                    const char* lampTo) {
        file.color(name, "battery", {{0.0f, battery}});
        file.rotate(name, "toggle", {{0.0f, from}, {0.3f, to}});
        file.color(name, "lamp", {{0.0f, lampFrom}, {0.3f, lampTo}});
    };
    look("Wait", kHidden, -30.0f, -30.0f, kHidden, kHidden);
    look("Off", kShown, -30.0f, -30.0f, kHidden, kHidden);
    look("On", kShown, 30.0f, 30.0f, kShown, kShown);
    look("TurningOn", kShown, -30.0f, 30.0f, kHidden, kShown);
    look("TurningOff", kShown, 30.0f, -30.0f, kShown, kHidden);
    // Keyed by hand because the battery also has to move. It starts from On's look, lifts the
    // battery by 24 while fading it, and ends with the toggle and the lamp as Wait has them.
    file.color("BatteryTaken", "battery", {{0.0f, kShown}, {0.4f, kHidden}});
    file.translate("BatteryTaken", "battery", {{0.0f, 0.0f, 0.0f}, {0.4f, 0.0f, 24.0f}});
    file.rotate("BatteryTaken", "toggle", {{0.0f, 30.0f}, {0.3f, -30.0f}});
    file.color("BatteryTaken", "lamp", {{0.0f, kShown}, {0.2f, kHidden}});
    return file.write(root + "/world/animations/Switcher");
}

Canvas drawCoinSlot()
{
    Canvas c(40, 64);
    c.fillRect(0.0f, 0.0f, 40.0f, 64.0f, kMetalDark);
    c.fillRect(3.0f, 3.0f, 34.0f, 58.0f, 0x6e4f8cffu);
    c.fillRect(14.0f, 12.0f, 12.0f, 3.0f, kMetalDark);
    c.fillCircle(20.0f, 40.0f, 8.0f, kMetalLight);
    return c;
}

Canvas drawCoin()
{
    Canvas c(12, 12);
    c.fillCircle(6.0f, 6.0f, 6.0f, kGold);
    c.fillCircle(6.0f, 6.0f, 3.5f, 0xf5d36bffu);
    return c;
}

/// A coin machine: "Wait" battery lamp red, "Off" amber, "On" a coin drops and the lamp is green.
bool writeSwitcherCoin(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 32.0f);
    file.addBone("coin", "box", 0.0f, 22.0f);
    // Eight below the box's centre is y 32 + 8 = 40 in the picture, the middle of the painted
    // round plate. Both lamp slots share this bone, and their 12 unit regions fit inside the
    // plate's width of 16.
    file.addBone("lamp", "box", 0.0f, -8.0f);
    file.addSlot("box", "box", "box");
    file.addSlot("coin", "coin", "coin", "normal", kHidden);
    file.addSlot("lampRed", "lamp", "lampRed", "additive", kHidden);
    file.addSlot("lampGreen", "lamp", "lampGreen", "additive", kHidden);
    file.addRegion("box", "box", drawCoinSlot(), 0.0f, 0.0f, 40.0f, 64.0f);
    file.addRegion("coin", "coin", drawCoin(), 0.0f, 0.0f, 12.0f, 12.0f);
    file.addRegion("lampRed", "lampRed", drawLamp(kRed), 0.0f, 0.0f, 12.0f, 12.0f);
    file.addRegion("lampGreen", "lampGreen", drawLamp(kGreen), 0.0f, 0.0f, 12.0f, 12.0f);
    // Wait pulses the red lamp over one second and ends as it began, so it can repeat. Off holds
    // the same lamp steady. Each of the three states keys both lamps, so neither stays lit from
    // the state before.
    file.color("Wait", "lampRed", {{0.0f, kShown}, {0.5f, "ffffff40"}, {1.0f, kShown}});
    file.color("Wait", "lampGreen", {{0.0f, kHidden}});
    file.color("Off", "lampRed", {{0.0f, kShown}});
    file.color("Off", "lampGreen", {{0.0f, kHidden}});
    file.color("On", "lampRed", {{0.0f, kHidden}});
    file.color("On", "lampGreen", {{0.0f, kShown}});
    // The coin's slot starts hidden and On alone shows it: the coin sinks by 14 while it fades, as
    // if swallowed by the machine.
    file.color("On", "coin", {{0.0f, kShown}, {0.4f, kHidden}});
    file.translate("On", "coin", {{0.0f, 0.0f, 10.0f}, {0.4f, 0.0f, -4.0f}});
    return file.write(root + "/world/animations/SwitcherCoin");
}

Canvas drawSpark()
{
    Canvas c(24, 24);
    c.fillPolygon({12.0f, 0.0f, 15.0f, 9.0f, 24.0f, 12.0f, 15.0f, 15.0f, 12.0f, 24.0f, 9.0f, 15.0f, 0.0f, 12.0f,
                   9.0f, 9.0f},
                  0xbfe6ffffu);
    return c;
}

/// A lever on a box: "Up" and "Down", "Broken" lying loose, "Wait" upright, "BrokenForever" gone with sparks.
bool writeUpdownSwitcher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 16.0f);
    file.addBone("handle", "box", 0.0f, 8.0f, 90.0f, 26.0f);
    file.addBone("spark", "box", 0.0f, 14.0f);
    file.addSlot("box", "box", "box");
    file.addSlot("handle", "handle", "handle");
    file.addSlot("spark", "spark", "spark", "additive", kHidden);
    file.addRegion("box", "box", drawPanel(40, 32), 0.0f, 0.0f, 40.0f, 32.0f);
    // The picture is turned by -90 to cancel the handle bone's own rotation of 90, which keeps the
    // knob upright when the handle is at rest.
    file.addRegion("handle", "handle", drawKnob(), 0.0f, 14.0f, 12.0f, 30.0f, -90.0f);
    file.addRegion("spark", "spark", drawSpark(), 0.0f, 0.0f, 24.0f, 24.0f);
    file.rotate("Up", "handle", {{0.0f, -35.0f}});
    file.rotate("Down", "handle", {{0.0f, 35.0f}});
    file.rotate("Wait", "handle", {{0.0f, 0.0f}});
    file.rotate("Broken", "handle", {{0.0f, 100.0f}});
    file.translate("Broken", "handle", {{0.0f, 14.0f, -8.0f}});
    file.color("BrokenForever", "handle", {{0.0f, kHidden}});
    // Two flashes, at 0.0 and 0.7, then darkness up to 1.5 as a pause before a repeat. The hidden
    // key at 0.6 keeps the spark dark until just before the second flash; without it the light
    // would creep up all the way from 0.15.
    file.color("BrokenForever", "spark", {{0.0f, kShown}, {0.15f, kHidden}, {0.6f, kHidden}, {0.7f, kShown},
                                          {0.8f, kHidden}, {1.5f, kHidden}});
    return file.write(root + "/world/animations/UpdownSwitcher");
}

Canvas drawEyeSocket()
{
    Canvas c(48, 48);
    c.fillCircle(24.0f, 24.0f, 24.0f, kStoneDark);
    c.fillCircle(24.0f, 24.0f, 20.0f, kStone);
    return c;
}

Canvas drawEye()
{
    Canvas c(32, 20);
    c.fillPolygon({0.0f, 10.0f, 8.0f, 2.0f, 24.0f, 2.0f, 32.0f, 10.0f, 24.0f, 18.0f, 8.0f, 18.0f}, kEyeWhite);
    c.fillCircle(16.0f, 10.0f, 7.0f, kIris);
    c.fillCircle(16.0f, 10.0f, 3.0f, 0x101010ffu);
    return c;
}

Canvas drawLid()
{
    Canvas c(36, 24);
    c.fillPolygon({0.0f, 12.0f, 6.0f, 0.0f, 30.0f, 0.0f, 36.0f, 12.0f, 30.0f, 24.0f, 6.0f, 24.0f}, kStone);
    c.fillRect(2.0f, 11.0f, 32.0f, 2.0f, kStoneDark);
    return c;
}

/// A stone eye whose lid lifts ("Opening", "Opened") and drops ("Closing", "Closed").
bool writeEyeLock(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("socket", "root", 0.0f, 24.0f);
    // The lid has a bone of its own while the eye is fixed to the socket's, so lifting the lid
    // leaves the eye in place. The lid is added last and, at 36 by 24, covers the 32 by 20 eye
    // with 2 to spare on each side.
    file.addBone("lid", "socket", 0.0f, 0.0f);
    file.addSlot("socket", "socket", "socket");
    file.addSlot("eye", "socket", "eye");
    file.addSlot("lid", "lid", "lid");
    file.addRegion("socket", "socket", drawEyeSocket(), 0.0f, 0.0f, 48.0f, 48.0f);
    file.addRegion("eye", "eye", drawEye(), 0.0f, 0.0f, 32.0f, 20.0f);
    file.addRegion("lid", "lid", drawLid(), 0.0f, 0.0f, 36.0f, 24.0f);
    file.translate("Closed", "lid", {{0.0f, 0.0f, 0.0f}});
    file.translate("Opened", "lid", {{0.0f, 0.0f, 20.0f}});
    file.scale("Opened", "lid", {{0.0f, 0.4f}});
    // Opening ends on Opened's height of 20 and scale of 0.4, and Closing runs back from those
    // values to the shut lid, a little faster at 0.4 seconds against 0.6.
    file.translate("Opening", "lid", {{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, 20.0f}});
    file.scale("Opening", "lid", {{0.0f, 1.0f}, {0.6f, 0.4f}});
    file.translate("Closing", "lid", {{0.0f, 0.0f, 20.0f}, {0.4f, 0.0f, 0.0f}});
    file.scale("Closing", "lid", {{0.0f, 0.4f}, {0.4f, 1.0f}});
    return file.write(root + "/world/animations/EyeLock");
}

Canvas drawCabinet()
{
    Canvas c(56, 72);
    c.fillRect(0.0f, 0.0f, 56.0f, 72.0f, kMetalDark);
    c.fillRect(4.0f, 4.0f, 48.0f, 64.0f, 0x22262bffu);
    return c;
}

Canvas drawCabinetDoor()
{
    Canvas c(48, 64);
    c.fillRect(0.0f, 0.0f, 48.0f, 64.0f, kMetal);
    c.fillRect(4.0f, 4.0f, 40.0f, 56.0f, kMetalLight);
    c.fillRect(38.0f, 28.0f, 4.0f, 10.0f, kMetalDark);
    c.fillPolygon({26.0f, 14.0f, 18.0f, 32.0f, 24.0f, 32.0f, 20.0f, 50.0f, 30.0f, 28.0f, 24.0f, 28.0f}, kGold);
    return c;
}

/// A cabinet whose door swings open onto a battery ("OpenedFull") or an empty shelf.
bool writeBatteryFactory(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("cabinet", "root", 0.0f, 36.0f);
    file.addBone("battery", "cabinet", 0.0f, 0.0f);
    // The bone sits on the door's left edge, half of its width of 48 from the middle, and the
    // region is shifted back by 24. Scaling the bone therefore draws the door in towards its hinge
    // instead of towards its middle.
    file.addBone("door", "cabinet", -24.0f, 0.0f);
    file.addSlot("cabinet", "cabinet", "cabinet");
    file.addSlot("battery", "battery", "battery");
    file.addSlot("door", "door", "door");
    file.addRegion("cabinet", "cabinet", drawCabinet(), 0.0f, 0.0f, 56.0f, 72.0f);
    file.addRegion("battery", "battery", drawBattery(), 0.0f, 0.0f, 16.0f, 28.0f);
    file.addRegion("door", "door", drawCabinetDoor(), 24.0f, 0.0f, 48.0f, 64.0f);
    // Clpsed is the shut state. The battery stays shown behind the door, which is added after it
    // and covers it, so Opening uncovers a battery that is already there.
    file.scale("Clpsed", "door", {{0.0f, 1.0f}});
    file.color("Clpsed", "battery", {{0.0f, kShown}});
    file.scale("Opening", "door", {{0.0f, 1.0f}, {0.5f, 0.1f}});
    file.color("Opening", "battery", {{0.0f, kShown}});
    file.scale("OpenedFull", "door", {{0.0f, 0.1f}});
    file.color("OpenedFull", "battery", {{0.0f, kShown}});
    file.scale("OpenedEmpty", "door", {{0.0f, 0.1f}});
    file.color("OpenedEmpty", "battery", {{0.0f, kHidden}});
    file.scale("Closing", "door", {{0.0f, 0.1f}, {0.5f, 1.0f}});
    // The battery is hidden from the first key, so the door closes on an empty shelf. Clpsed shows
    // it again once the door covers it.
    file.color("Closing", "battery", {{0.0f, kHidden}});
    return file.write(root + "/world/animations/BatteryFactory");
}

Canvas drawStation()
{
    Canvas c(72, 56);
    c.fillRect(0.0f, 0.0f, 72.0f, 56.0f, kMetalDark);
    c.fillRect(4.0f, 4.0f, 64.0f, 36.0f, 0x1d2126ffu);
    c.fillRect(4.0f, 44.0f, 64.0f, 8.0f, kMetal);
    return c;
}

/// A station with three battery bays and a charge bar: "Battery0" to "Battery3".
bool writeElectroStation(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("station", "root", 0.0f, 28.0f);
    file.addSlot("station", "station", "station");
    file.addRegion("station", "station", drawStation(), 0.0f, 0.0f, 72.0f, 56.0f);
    for (int i = 0; i < 3; ++i) {
        const std::string bay = "bay" + std::to_string(i + 1);
        const std::string lamp = "lamp" + std::to_string(i + 1);
        // The bays are 20 apart for batteries 16 wide, leaving gaps of 4. Height 6 is y 28 - 6 =
        // 22 in the picture, the middle of the dark window, and the lamps at -20 fall on y 48, the
        // middle of the bar below.
        file.addBone(bay, "station", -20.0f + 20.0f * i, 6.0f);
        file.addBone(lamp, "station", -20.0f + 20.0f * i, -20.0f);
        file.addSlot(bay, bay, bay, "normal", kHidden);
        file.addSlot(lamp, lamp, lamp, "additive", kHidden);
        file.addRegion(bay, bay, drawBattery(), 0.0f, 0.0f, 16.0f, 28.0f);
        file.addRegion(lamp, lamp, drawLamp(kGreen), 0.0f, 0.0f, 8.0f, 8.0f);
    }
    // Writes Battery0 to Battery3. Each one keys all three bays and lamps, the hidden ones too, so
    // going from a higher count to a lower one clears the rest. For count 2, bays 1 and 2 are
    // shown and bay 3 is hidden. Only the full station makes its lamps pulse, returning to full
    // brightness after one second.
    for (int count = 0; count <= 3; ++count) {
        const std::string name = "Battery" + std::to_string(count);
        for (int i = 0; i < 3; ++i) {
            const char* shown = i < count ? kShown : kHidden;
            file.color(name, "bay" + std::to_string(i + 1), {{0.0f, shown}});
            if (count == 3)
                file.color(name, "lamp" + std::to_string(i + 1), {{0.0f, kShown}, {0.5f, "ffffff80"}, {1.0f, kShown}});
            else
                file.color(name, "lamp" + std::to_string(i + 1), {{0.0f, shown}});
        }
    }
    return file.write(root + "/world/animations/ElectroStation");
}

Canvas drawButtonCap(uint32_t colour)
{
    Canvas c(24, 12);
    c.fillRect(0.0f, 2.0f, 24.0f, 10.0f, colour);
    c.fillRect(2.0f, 0.0f, 20.0f, 4.0f, colour);
    return c;
}

/// A wall plate with a push cap: red when off, green when on; the pushes sink the cap.
bool writeButton(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("plate", "root", 0.0f, 16.0f);
    file.addBone("cap", "plate", 0.0f, 14.0f);
    file.addSlot("plate", "plate", "plate");
    // Both caps hang on the one cap bone, so a single translate track sinks whichever is visible.
    // The colour tracks show one and hide the other in each animation.
    file.addSlot("capOff", "cap", "capOff");
    file.addSlot("capOn", "cap", "capOn", "normal", kHidden);
    file.addRegion("plate", "plate", drawPanel(36, 32), 0.0f, 0.0f, 36.0f, 32.0f);
    file.addRegion("capOff", "capOff", drawButtonCap(kRed), 0.0f, 0.0f, 24.0f, 12.0f);
    file.addRegion("capOn", "capOn", drawButtonCap(kGreen), 0.0f, 0.0f, 24.0f, 12.0f);
    for (const char* name : {"Off", "OffPush"}) {
        file.color(name, "capOff", {{0.0f, kShown}});
        file.color(name, "capOn", {{0.0f, kHidden}});
    }
    for (const char* name : {"On", "OnPush"}) {
        file.color(name, "capOff", {{0.0f, kHidden}});
        file.color(name, "capOn", {{0.0f, kShown}});
    }
    // The cap goes down 6 in 0.15 seconds and comes back more slowly by 0.4. It keeps its colour
    // during the push, so the change shows when the other state is played.
    for (const char* name : {"OffPush", "OnPush"})
        file.translate(name, "cap", {{0.0f, 0.0f, 0.0f}, {0.15f, 0.0f, -6.0f}, {0.4f, 0.0f, 0.0f}});
    file.translate("Off", "cap", {{0.0f, 0.0f, 0.0f}});
    file.translate("On", "cap", {{0.0f, 0.0f, 0.0f}});
    return file.write(root + "/world/animations/Button");
}

Canvas drawStick()
{
    Canvas c(14, 36);
    c.fillRect(0.0f, 4.0f, 14.0f, 32.0f, 0xc0392bffu);
    c.fillRect(0.0f, 14.0f, 14.0f, 4.0f, 0x7a1f17ffu);
    c.fillRect(6.0f, 0.0f, 2.0f, 5.0f, 0x3b2b1effu);
    return c;
}

Canvas drawBlast()
{
    Canvas c(96, 96);
    for (int ring = 0; ring < 6; ++ring)
        c.fillCircle(48.0f, 48.0f, 48.0f - ring * 8.0f, ring % 2 ? 0xffd24cc0u : 0xff7a2cc0u);
    return c;
}

Canvas drawFlame()
{
    Canvas c(10, 14);
    c.fillPolygon({5.0f, 0.0f, 10.0f, 10.0f, 5.0f, 14.0f, 0.0f, 10.0f}, kFlame);
    return c;
}

/// A dynamite stick: "Wait", "Fire" with a spark running down the wick, "Exploded" a flash then nothing.
bool writeDynamite(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("stick", "root", 0.0f, 18.0f);
    file.addBone("flame", "stick", 0.0f, 20.0f);
    file.addBone("blast", "stick", 0.0f, 0.0f);
    file.addSlot("stick", "stick", "stick");
    file.addSlot("flame", "flame", "flame", "additive", kHidden);
    file.addSlot("blast", "blast", "blast", "additive", kHidden);
    file.addRegion("stick", "stick", drawStick(), 0.0f, 0.0f, 14.0f, 36.0f);
    file.addRegion("flame", "flame", drawFlame(), 0.0f, 0.0f, 10.0f, 14.0f);
    file.addRegion("blast", "blast", drawBlast(), 0.0f, 0.0f, 96.0f, 96.0f);
    file.color("Wait", "flame", {{0.0f, kHidden}});
    file.color("Fire", "flame", {{0.0f, kShown}});
    // The flame sinks by 4 in 1.5 seconds, about the length of the wick, which is painted 5 pixels
    // high at the top of the stick.
    file.translate("Fire", "flame", {{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, -4.0f}});
    file.scale("Fire", "flame", {{0.0f, 1.0f}, {0.1f, 1.3f}, {0.2f, 0.9f}, {0.3f, 1.2f}, {1.5f, 1.0f}});
    file.color("Exploded", "stick", {{0.0f, kHidden}});
    // The blast fades until 0.5 but stops growing at 0.3, so its last part is a fade at full size.
    // The stick is hidden from the first key.
    file.color("Exploded", "blast", {{0.0f, kShown}, {0.5f, kHidden}});
    file.scale("Exploded", "blast", {{0.0f, 0.3f}, {0.3f, 1.2f}});
    return file.write(root + "/world/animations/Dynamite");
}

Canvas drawPlungerBox()
{
    Canvas c(40, 28);
    c.fillRect(0.0f, 0.0f, 40.0f, 28.0f, kWood);
    c.fillRect(0.0f, 0.0f, 40.0f, 4.0f, 0x5e3b1bffu);
    c.fillRect(4.0f, 10.0f, 32.0f, 4.0f, kRed);
    return c;
}

Canvas drawPlunger()
{
    Canvas c(28, 30);
    c.fillRect(0.0f, 0.0f, 28.0f, 6.0f, kMetalDark);
    c.fillRect(12.0f, 6.0f, 4.0f, 24.0f, kMetalLight);
    return c;
}

/// A plunger box: "Push" drives the handle down; its "Boom" event is the moment the charge fires.
bool writeDynamiteSwitcher(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("box", "root", 0.0f, 14.0f);
    file.addBone("plunger", "box", 0.0f, 26.0f);
    // The plunger is added before the box so that its rod slides down behind it. At rest the
    // picture spans 11 to 41 above the box's centre, 3 below the box's top at 14. Pushed down by
    // 18, the handle's underside stops at 35 - 18 = 17, just above the box.
    file.addSlot("plunger", "plunger", "plunger");
    file.addSlot("box", "box", "box");
    file.addRegion("box", "box", drawPlungerBox(), 0.0f, 0.0f, 40.0f, 28.0f);
    file.addRegion("plunger", "plunger", drawPlunger(), 0.0f, 0.0f, 28.0f, 30.0f);
    file.addEvent("Boom");
    file.translate("Wait", "plunger", {{0.0f, 0.0f, 0.0f}});
    file.translate("Push", "plunger", {{0.0f, 0.0f, 0.0f}, {0.35f, 0.0f, -18.0f}, {0.8f, 0.0f, -18.0f}, {1.1f, 0.0f, 0.0f}});
    // Set to the moment the plunger reaches the bottom. The time repeats the 0.35 of the translate
    // key above, so the two have to be changed together.
    file.event("Push", "Boom", 0.35f);
    return file.write(root + "/world/animations/DynamiteSwitcher");
}

// Each skeleton is registered by itself, so one write function's failure is returned on its own
// rather than through a shared chain. The objects register as they are constructed, during static
// initialisation.
SkeletonGeneratorRegistration switcher("battery switcher", &writeSwitcher);
SkeletonGeneratorRegistration switcherCoin("coin switcher", &writeSwitcherCoin);
SkeletonGeneratorRegistration updownSwitcher("up-down switcher", &writeUpdownSwitcher);
SkeletonGeneratorRegistration eyeLock("eye lock", &writeEyeLock);
SkeletonGeneratorRegistration batteryFactory("battery cabinet", &writeBatteryFactory);
SkeletonGeneratorRegistration electroStation("electro station", &writeElectroStation);
SkeletonGeneratorRegistration button("push button", &writeButton);
SkeletonGeneratorRegistration dynamite("dynamite", &writeDynamite);
SkeletonGeneratorRegistration dynamiteSwitcher("dynamite plunger", &writeDynamiteSwitcher);

} // namespace
