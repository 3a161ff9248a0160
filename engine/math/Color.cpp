// Definitions shared by the three colour types (they convert into one another).
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/math/Color4F.h"

namespace engine {

// Converts colours between byte channels (0 to 255) and float channels (0 to 1), and defines the
// named constants of the three types. Floats become bytes through one clamping, rounding helper;
// bytes become floats by dividing by 255, so a byte survives the round trip.
static GLubyte toByte(float v)
{
    // Both ends are clamped first because casting an out-of-range float to a byte is undefined.
    if (v <= 0.0f) {
        return 0;
    }
    if (v >= 1.0f) {
        return 255;
    }
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 128.
    return static_cast<GLubyte>(v * 255.0f + 0.5f);
}

// Alpha is dropped; the channels are not multiplied by it.
Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color3B& c, GLubyte alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
// alpha is already a float, stored undivided and unclamped.
Color4F::Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::YELLOW(1, 1, 0, 1);
const Color4F Color4F::BLUE(0, 0, 1, 1);
const Color4F Color4F::GREEN(0, 1, 0, 1);
const Color4F Color4F::RED(1, 0, 0, 1);
const Color4F Color4F::MAGENTA(1, 0, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
// Converts to green 128, not the 127 of the byte constants.
const Color4F Color4F::ORANGE(1, 0.5f, 0, 1);
// 0.65 converts to 166, matching the byte constants.
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1);

} // namespace engine
