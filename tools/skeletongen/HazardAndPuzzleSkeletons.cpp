// Gas pipes, the lightning bolt, the corpse wall, the pipe gate, the number puzzle and the bone heap.

#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>
#include <vector>

namespace {

// Colours are packed as red, green, blue and alpha, with alpha in the lowest byte: the gas ends in
// a0 and is translucent, the others here end in ff and are opaque.
constexpr uint32_t kPipe = 0x6f7f5cffu;
constexpr uint32_t kPipeDark = 0x44503affu;
constexpr uint32_t kRust = 0xa0522dffu;
constexpr uint32_t kGas = 0xc8e6a0a0u;
constexpr uint32_t kFire = 0xff9a2effu;
constexpr uint32_t kBolt = 0xf4f7ffffu;
constexpr uint32_t kFlesh = 0x8d6e63ffu;
constexpr uint32_t kBone = 0xe8e0c8ffu;
constexpr uint32_t kDark = 0x2b2623ffu;
constexpr uint32_t kBrass = 0xc9a23affu;
constexpr uint32_t kPanel = 0x3b3f46ffu;
constexpr uint32_t kDigit = 0x7cf07cffu;
// Slot and key colours are text in the same byte order. Both are white and differ only in alpha,
// so a key between them fades a picture without tinting it.
constexpr const char* kHidden = "ffffff00";
constexpr const char* kShown = "ffffffff";

Canvas drawPipe(int width)
{
    Canvas c(width, 20);
    c.fillRect(0.0f, 0.0f, float(width), 20.0f, kPipeDark);
    c.fillRect(0.0f, 3.0f, float(width), 12.0f, kPipe);
    // Bands are 4 wide and start every 24 units from 8, so a pipe of 96 gets four (8, 32, 56, 80)
    // and one of 200 gets eight, the last at 176.
    for (float x = 8.0f; x < width; x += 24.0f)
        c.fillRect(x, 0.0f, 4.0f, 20.0f, kRust);
    return c;
}

Canvas drawWheel()
{
    Canvas c(24, 24);
    c.fillRing(12.0f, 12.0f, 8.0f, 12.0f, kRust);
    c.fillRect(11.0f, 0.0f, 2.0f, 24.0f, kRust);
    c.fillRect(0.0f, 11.0f, 24.0f, 2.0f, kRust);
    // The hub is filled last so that it covers the crossing of the two spokes.
    c.fillCircle(12.0f, 12.0f, 3.0f, kPipeDark);
    return c;
}

// Gas and fire share this outline and differ only in colour, so the flame takes the place of the
// cloud exactly.
Canvas drawCloud(uint32_t colour)
{
    Canvas c(40, 32);
    c.fillCircle(12.0f, 18.0f, 10.0f, colour);
    c.fillCircle(24.0f, 12.0f, 11.0f, colour);
    c.fillCircle(30.0f, 20.0f, 9.0f, colour);
    return c;
}

/// A pipe with a valve wheel; gas puffs while it vapes, the wheel spins off when used, fire at the end.
void addGasPipe(SkeletonFile& file, int length)
{
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("pipe", "root", 0.0f, 10.0f);
    // Wheel and gas hang from the pipe bone, so tilting the pipe carries both along. Their places
    // follow the length: for 96 the wheel sits at -32 and the gas at 60, which is 12 beyond the
    // pipe's right end.
    file.addBone("wheel", "pipe", -length / 2.0f + 16.0f, 18.0f);
    file.addBone("gas", "pipe", length / 2.0f + 12.0f, 4.0f);
    file.addSlot("pipe", "pipe", "pipe");
    file.addSlot("wheel", "wheel", "wheel");
    // Gas and fire share one bone and both start hidden, so an animation has to key their colour
    // to make them visible.
    file.addSlot("gas", "gas", "gas", "normal", kHidden);
    file.addSlot("fire", "gas", "fire", "additive", kHidden);
    file.addRegion("pipe", "pipe", drawPipe(length), 0.0f, 0.0f, float(length), 20.0f);
    file.addRegion("wheel", "wheel", drawWheel(), 0.0f, 0.0f, 24.0f, 24.0f);
    file.addRegion("gas", "gas", drawCloud(kGas), 0.0f, 0.0f, 40.0f, 32.0f);
    file.addRegion("fire", "fire", drawCloud(kFire), 0.0f, 0.0f, 40.0f, 32.0f);
}

// The wheel is keyed in either case, so its visibility is stated by the animation itself. The
// cloud thins as it swells at 0.5 s, and the keys at 0 and 1 s are equal so that a repeat joins
// without a jump.
void vaping(SkeletonFile& file, const std::string& name, bool wheel, bool low)
{
    file.color(name, "wheel", {{0.0f, wheel ? kShown : kHidden}});
    file.color(name, "gas", {{0.0f, low ? "ffffff40" : kShown}, {0.5f, "ffffff60"}, {1.0f, low ? "ffffff40" : kShown}});
    file.scale(name, "gas", {{0.0f, 0.8f}, {0.5f, 1.2f}, {1.0f, 0.8f}});
}

// Turns the wheel for 0.8 s while the gas fades the opposite way to its start: down to alpha 30
// when the valve closes, or up from 30 to full when gasAtEnd is set.
void turning(SkeletonFile& file, const std::string& name, float from, float to, bool gasAtEnd)
{
    file.color(name, "wheel", {{0.0f, kShown}});
    file.rotate(name, "wheel", {{0.0f, from}, {0.8f, to}});
    file.color(name, "gas", {{0.0f, gasAtEnd ? "ffffff30" : kShown}, {0.8f, gasAtEnd ? kShown : "ffffff30"}});
}

// Gas is off from the first key and the pipe tips by 8 degrees within 0.2 s. Only the fire depends
// on once: it either burns out over 0.6 s or stays hidden throughout.
void exploded(SkeletonFile& file, const std::string& name, bool wheel, bool once)
{
    file.color(name, "wheel", {{0.0f, wheel ? kShown : kHidden}});
    file.color(name, "gas", {{0.0f, kHidden}});
    if (once)
        file.color(name, "fire", {{0.0f, kShown}, {0.6f, kHidden}});
    else
        file.color(name, "fire", {{0.0f, kHidden}});
    file.rotate(name, "pipe", {{0.0f, 0.0f}, {0.2f, -8.0f}});
}

bool writeGasTube(const std::string& root)
{
    SkeletonFile file;
    addGasPipe(file, 96);
    vaping(file, "Vaping", false, false);
    turning(file, "Using", 0.0f, 360.0f, false);
    // These keys hold the wheel visible until 0.7 s and fade it out by 0.8 s, just as its turn
    // ends; "Used" then keeps it hidden.
    file.color("Using", "wheel", {{0.0f, kShown}, {0.7f, kShown}, {0.8f, kHidden}});
    file.color("Used", "wheel", {{0.0f, kHidden}});
    file.color("Used", "gas", {{0.0f, kHidden}});
    exploded(file, "Exploded", false, false);
    return file.write(root + "/world/animations/GasTube");
}

// Here the wheel stays on the pipe. "Using" ends with the gas at alpha 30, "Used" holds that
// value, and "UsingAgain" starts from it while turning the wheel back from 360 to 0, so the three
// join smoothly.
bool writeLongGasTube(const std::string& root)
{
    SkeletonFile file;
    addGasPipe(file, 200);
    vaping(file, "VapingEmpty", false, false);
    vaping(file, "VapingWithWheel", true, false);
    turning(file, "Using", 0.0f, 360.0f, false);
    turning(file, "UsingAgain", 360.0f, 0.0f, true);
    file.color("Used", "wheel", {{0.0f, kShown}});
    file.color("Used", "gas", {{0.0f, "ffffff30"}});
    exploded(file, "ExplodedEmpty", false, false);
    exploded(file, "ExplodingWithWheel", true, true);
    return file.write(root + "/world/animations/LongGasTube");
}

Canvas drawBolt()
{
    Canvas c(40, 160);
    // The numbers are x, y pairs: seven corners running down the left side to the tip at (10,
    // 160), then back up the right. Canvas y grows downward, so the tip points at the ground.
    c.fillPolygon({22.0f, 0.0f, 8.0f, 70.0f, 20.0f, 70.0f, 10.0f, 160.0f, 34.0f, 60.0f, 22.0f, 60.0f, 32.0f, 0.0f}, kBolt);
    return c;
}

/// A bolt that flashes down through "Lighting" and is gone in "Wait".
bool writeLightning(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    // Regions are centred on their bone, so lifting the bone by half the picture's height of 160
    // puts the bolt's foot on the root. The wall, gate, panel and figure below are placed the same
    // way.
    file.addBone("bolt", "root", 0.0f, 80.0f);
    file.addSlot("bolt", "bolt", "bolt", "additive", kHidden);
    file.addRegion("bolt", "bolt", drawBolt(), 0.0f, 0.0f, 40.0f, 160.0f);
    file.color("Wait", "bolt", {{0.0f, kHidden}});
    // The flash dips to a quarter at 0.1 s and returns to full at 0.2 s, which reads as a flicker,
    // before it fades out by 0.5 s.
    file.color("Lighting", "bolt", {{0.0f, kShown}, {0.1f, "ffffff40"}, {0.2f, kShown}, {0.5f, kHidden}});
    return file.write(root + "/world/animations/Lightning");
}

Canvas drawCorpses()
{
    Canvas c(96, 160);
    c.fillRect(0.0f, 0.0f, 96.0f, 160.0f, kDark);
    for (int i = 0; i < 10; ++i) {
        // Stepping by 37 modulo 76 scatters the bodies without a random source, so each run draws
        // the same wall: x goes 10, 47, 84, 45, 82 and so on, while y descends by 15.
        const float x = 10.0f + (i * 37) % 76;
        const float y = 10.0f + i * 15.0f;
        c.fillCircle(x, y, 8.0f, kFlesh);
        c.fillRect(x - 12.0f, y + 4.0f, 24.0f, 4.0f, kBone);
    }
    return c;
}

Canvas drawMaw()
{
    Canvas c(48, 32);
    c.fillPolygon({0.0f, 0.0f, 48.0f, 0.0f, 40.0f, 32.0f, 8.0f, 32.0f}, 0x5a1010ffu);
    // Five teeth start at 4, 12, 20, 28 and 36, each 6 wide with a gap of 2, and point down into
    // the mouth.
    for (float x = 4.0f; x < 44.0f; x += 8.0f)
        c.fillPolygon({x, 0.0f, x + 6.0f, 0.0f, x + 3.0f, 10.0f}, kBone);
    return c;
}

/// A wall of corpses whose maw opens to attack and eat; it slumps when killed.
bool writeCorpseWall(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("wall", "root", 0.0f, 80.0f);
    file.addBone("maw", "wall", 0.0f, 0.0f);
    // This bone has no slot or picture here; "EatingPlayer" moves it as a point to follow.
    file.addBone("player", "wall", 0.0f, -10.0f);
    file.addSlot("wall", "wall", "wall");
    file.addSlot("maw", "maw", "maw", "normal", kHidden);
    file.addRegion("wall", "wall", drawCorpses(), 0.0f, 0.0f, 96.0f, 160.0f);
    file.addRegion("maw", "maw", drawMaw(), 0.0f, 0.0f, 48.0f, 32.0f);
    for (const char* event : {"Dead", "Grab", "StartEat"})
        file.addEvent(event);
    file.color("WaitPassive", "maw", {{0.0f, kHidden}});
    file.scale("WaitPassive", "wall", {{0.0f, 1.0f}, {1.5f, 1.02f}, {3.0f, 1.0f}});
    file.color("WaitActive", "maw", {{0.0f, "ffffff80"}});
    file.color("Attack", "maw", {{0.0f, kShown}});
    // The maw snaps open and returns to its starting size of 0.8, so repeated attacks join up.
    file.scale("Attack", "maw", {{0.0f, 0.8f}, {0.3f, 1.3f}, {0.6f, 0.8f}});
    file.color("EatingPlayer", "maw", {{0.0f, kShown}});
    file.scale("EatingPlayer", "maw", {{0.0f, 1.3f}, {0.5f, 0.6f}, {1.0f, 1.3f}, {1.5f, 0.6f}});
    // Translate keys are offsets from the bone's own position of -10, so the point rises from -20
    // to -10 and arrives at 0.5 s, when the maw first closes and "StartEat" fires.
    file.translate("EatingPlayer", "player", {{0.0f, 0.0f, -10.0f}, {0.5f, 0.0f, 0.0f}});
    file.event("EatingPlayer", "Grab", 0.2f);
    file.event("EatingPlayer", "StartEat", 0.5f);
    // The last event comes at 1.4 s, just inside the final key at 1.5 s, so it falls within the
    // animation.
    file.event("EatingPlayer", "Dead", 1.4f);
    file.color("WaitAfterEating", "maw", {{0.0f, kHidden}});
    file.color("DeathPriest", "maw", {{0.0f, kShown}, {0.8f, kHidden}});
    // The wall ends at 0.6 of its size, and "Dead" holds that same scale; change both together or
    // the wall will jump between them.
    file.scale("DeathPriest", "wall", {{0.0f, 1.0f}, {1.0f, 0.6f}});
    file.color("Dead", "maw", {{0.0f, kHidden}});
    file.scale("Dead", "wall", {{0.0f, 0.6f}});
    return file.write(root + "/world/animations/CorpseWall");
}

Canvas drawOrganPipe(int height)
{
    Canvas c(16, height);
    c.fillRect(0.0f, 0.0f, 16.0f, float(height), kBrass);
    c.fillRect(4.0f, 4.0f, 8.0f, 6.0f, kDark);
    return c;
}

/// Three organ pipes over a gate: each pipe bobs at its note; "Open" slides the bars up.
bool writeMusicGates(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("bars", "root", 0.0f, 60.0f);
    file.addSlot("bars", "bars", "bars");
    Canvas bars(64, 120);
    for (float x = 2.0f; x < 64.0f; x += 12.0f)
        bars.fillRect(x, 0.0f, 6.0f, 120.0f, kPipeDark);
    file.addRegion("bars", "bars", bars, 0.0f, 0.0f, 64.0f, 120.0f);
    const int heights[] = {48, 40, 32};
    for (int i = 0; i < 3; ++i) {
        const std::string pipe = "pipe" + std::to_string(i + 1);
        // Adding half the height lines up the feet: the centres are 154, 150 and 146, yet each
        // pipe stands at 130, which is 10 above the top of the closed bars.
        file.addBone(pipe, "root", -20.0f + 20.0f * i, 130.0f + heights[i] / 2.0f);
        file.addSlot(pipe, pipe, pipe);
        file.addRegion(pipe, pipe, drawOrganPipe(heights[i]), 0.0f, 0.0f, 16.0f, float(heights[i]));
    }
    for (const char* event : {"Tube1", "Tube2", "Tube3"})
        file.addEvent(event);
    file.translate("Closed", "bars", {{0.0f, 0.0f, 0.0f}});
    // "Opened" holds the offset that "Open" reaches after 1.2 s, so the two values must stay
    // equal.
    file.translate("Opened", "bars", {{0.0f, 0.0f, 110.0f}});
    file.translate("Open", "bars", {{0.0f, 0.0f, 0.0f}, {1.2f, 0.0f, 110.0f}});
    for (int i = 0; i < 3; ++i) {
        // The notes start at 0.2, 0.8 and 1.4 s. Each swell lasts 0.4 s, so a pipe is at rest
        // again 0.2 s before the next one sounds.
        const float at = 0.2f + 0.6f * i;
        // The second key repeats the resting scale at the note's start; without it the pipe would
        // swell slowly from time zero instead of at its event.
        file.scale("Play", "pipe" + std::to_string(i + 1), {{0.0f, 1.0f}, {at, 1.0f}, {at + 0.15f, 1.2f}, {at + 0.4f, 1.0f}});
        file.event("Play", "Tube" + std::to_string(i + 1), at);
    }
    // Keeps the gate shut through the tune and runs "Play" on to 2.0 s, a little past the third
    // pipe's last key at 1.8 s.
    file.translate("Play", "bars", {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    return file.write(root + "/world/animations/MusicGates");
}

// Any negative digit draws the middle bar alone as a dash. Other values index the table directly
// and so must be 0 to 9; 4 gives "bcfg", the two right strokes, the upper left and the middle.
Canvas drawDigit(int digit)
{
    // Seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
    static const char* const kSegments[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    Canvas c(20, 32);
    const std::string on = digit >= 0 ? kSegments[digit] : "g";
    auto has = [&](char s) { return on.find(s) != std::string::npos; };
    if (has('a')) c.fillRect(4.0f, 0.0f, 12.0f, 3.0f, kDigit);
    if (has('g')) c.fillRect(4.0f, 14.5f, 12.0f, 3.0f, kDigit);
    if (has('d')) c.fillRect(4.0f, 29.0f, 12.0f, 3.0f, kDigit);
    // The upright strokes span 3 to 14.5 and 17.5 to 29, exactly the gaps between the three
    // horizontal bars.
    if (has('f')) c.fillRect(1.0f, 3.0f, 3.0f, 11.5f, kDigit);
    if (has('b')) c.fillRect(16.0f, 3.0f, 3.0f, 11.5f, kDigit);
    if (has('e')) c.fillRect(1.0f, 17.5f, 3.0f, 11.5f, kDigit);
    if (has('c')) c.fillRect(16.0f, 17.5f, 3.0f, 11.5f, kDigit);
    return c;
}

/// A panel with one slot per face; each look shows only its own digit, "Wait" a blinking dash.
bool writeNumberPannel(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("panel", "root", 0.0f, 24.0f);
    file.addSlot("panel", "panel", "panel");
    Canvas panel(36, 48);
    panel.fillRect(0.0f, 0.0f, 36.0f, 48.0f, kPanel);
    file.addRegion("panel", "panel", panel, 0.0f, 0.0f, 36.0f, 48.0f);
    // Index 0 is the dash and index i stands for digit i - 1, so "n0" is at 1 and "n9" at 10. Both
    // loops below rely on this order.
    std::vector<std::string> faces = {"wait"};
    for (int digit = 0; digit < 10; ++digit)
        faces.push_back("n" + std::to_string(digit));
    for (size_t i = 0; i < faces.size(); ++i) {
        file.addSlot(faces[i], "panel", faces[i], "normal", kHidden);
        file.addRegion(faces[i], faces[i], drawDigit(int(i) - 1), 0.0f, 0.0f, 20.0f, 32.0f);
    }
    for (size_t shown = 0; shown < faces.size(); ++shown) {
        // The zero case is taken first, so the unsigned subtraction cannot wrap around.
        const std::string name = shown == 0 ? std::string("Wait") : "Number" + std::to_string(shown - 1);
        for (size_t i = 0; i < faces.size(); ++i) {
            // Each of the eleven animations keys all eleven faces, not just its own, so that no
            // digit from the animation before stays lit.
            if (i != shown)
                file.color(name, faces[i], {{0.0f, kHidden}});
            else if (shown == 0)
                file.color(name, faces[i], {{0.0f, kShown}, {0.5f, "ffffff40"}, {1.0f, kShown}});
            else
                file.color(name, faces[i], {{0.0f, kShown}});
        }
    }
    return file.write(root + "/world/animations/NumberPannel");
}

Canvas drawGuy(bool broken)
{
    Canvas c(32, 56);
    c.fillCircle(16.0f, 10.0f, 9.0f, kBrass);
    c.fillCircle(12.0f, 9.0f, 2.0f, kDark);
    c.fillCircle(20.0f, 9.0f, 2.0f, kDark);
    c.fillRect(8.0f, 20.0f, 16.0f, 22.0f, kBrass);
    c.fillRect(9.0f, 42.0f, 5.0f, 14.0f, kPipeDark);
    c.fillRect(18.0f, 42.0f, 5.0f, 14.0f, kPipeDark);
    // The gash is the only difference between the two pictures, so they line up while one fades
    // into the other.
    if (broken)
        c.fillPolygon({8.0f, 24.0f, 24.0f, 30.0f, 8.0f, 34.0f}, kDark);
    return c;
}

/// A little brass figure: slumped while it stands broken, straightens up once repaired.
bool writeNumberGuy(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("body", "root", 0.0f, 28.0f);
    file.addSlot("broken", "body", "broken");
    file.addSlot("fixed", "body", "fixed", "normal", kHidden);
    file.addRegion("broken", "broken", drawGuy(true), 0.0f, 0.0f, 32.0f, 56.0f);
    file.addRegion("fixed", "fixed", drawGuy(false), 0.0f, 0.0f, 32.0f, 56.0f);
    // "Stand" keys only the tilt and leaves visibility to the slots' starting colours, which show
    // the broken picture.
    file.rotate("Stand", "body", {{0.0f, -15.0f}});
    // The body swings past upright to 5, back to -5 and settles at 0 while the pictures
    // cross-fade. At 1 s tilt and colours match the first keys of "Repaired".
    file.rotate("Repairing", "body", {{0.0f, -15.0f}, {0.3f, 5.0f}, {0.6f, -5.0f}, {1.0f, 0.0f}});
    file.color("Repairing", "fixed", {{0.0f, kHidden}, {1.0f, kShown}});
    file.color("Repairing", "broken", {{0.0f, kShown}, {1.0f, kHidden}});
    file.color("Repaired", "fixed", {{0.0f, kShown}});
    file.color("Repaired", "broken", {{0.0f, kHidden}});
    file.rotate("Repaired", "body", {{0.0f, 0.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}});
    return file.write(root + "/world/animations/NumberGuy");
}

/// A heap of bones that shakes apart and lies scattered.
bool writeAct2Bones(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const std::string bone = "bone" + std::to_string(i + 1);
        // The four bones lie at x -18, -6, 6 and 18, alternately 6 and 12 high, turned by -30,
        // -10, 10 and 30 degrees.
        file.addBone(bone, "root", -18.0f + 12.0f * i, 6.0f + (i % 2) * 6.0f, 20.0f * i - 30.0f);
        file.addSlot(bone, bone, bone);
        Canvas piece(28, 8);
        piece.fillRect(4.0f, 2.0f, 20.0f, 4.0f, kBone);
        piece.fillCircle(4.0f, 4.0f, 4.0f, kBone);
        piece.fillCircle(24.0f, 4.0f, 4.0f, kBone);
        file.addRegion(bone, bone, piece, 0.0f, 0.0f, 28.0f, 8.0f);
        file.rotate("Wait", bone, {{0.0f, 0.0f}});
        file.rotate("Breaking", bone, {{0.0f, 0.0f}, {0.1f, 8.0f}, {0.2f, -8.0f}, {0.3f, 6.0f}, {0.6f, 0.0f}});
        // Even indices turn by -60 and odd ones by 60, so neighbours fall in opposite directions.
        file.rotate("Broken", bone, {{0.0f, 0.0f}, {0.4f, 60.0f * (i % 2 ? 1.0f : -1.0f)}});
        // Measuring from 1.5, the middle of indices 0 to 3, spreads the heap evenly: the offsets
        // are -21, -7, 7 and 21, with a drop of 6.
        file.translate("Broken", bone, {{0.0f, 0.0f, 0.0f}, {0.4f, (i - 1.5f) * 14.0f, -6.0f}});
    }
    return file.write(root + "/world/animations/Act2Bones");
}

// These objects exist for their constructors, which run at static initialisation and hand over a
// label and a writer. Nothing else here refers to the writers, so a new one needs its own entry.
SkeletonGeneratorRegistration gasTube("gas tube", &writeGasTube);
SkeletonGeneratorRegistration longGasTube("long gas tube", &writeLongGasTube);
SkeletonGeneratorRegistration lightning("lightning", &writeLightning);
SkeletonGeneratorRegistration corpseWall("corpse wall", &writeCorpseWall);
SkeletonGeneratorRegistration musicGates("music gates", &writeMusicGates);
SkeletonGeneratorRegistration numberPannel("number panel", &writeNumberPannel);
SkeletonGeneratorRegistration numberGuy("number guy", &writeNumberGuy);
SkeletonGeneratorRegistration act2Bones("bone heap", &writeAct2Bones);

} // namespace
