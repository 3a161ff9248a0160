/*
 * Gathers stateless float helpers: angle conversion, limiting, blending, smoothing and tolerant
 * comparison.
 */
#pragma once

#include <cmath>

namespace engine {

constexpr float MATH_PI = 3.14159265358979323846f;
constexpr float MATH_EPSILON = 0.000001f;
constexpr float MATH_FLOAT_SMALL = 1.0e-37f;
constexpr float MATH_TOLERANCE = 2e-37f;

/// Degrees to radians and back.
constexpr float degreesToRadians(float degrees) { return degrees * 0.01745329252f; }
constexpr float radiansToDegrees(float radians) { return radians * 57.29577951f; }

// The argument is parenthesised, so an expression such as a + b is converted as a whole.
#define MATH_DEG_TO_RAD(x) ((x) * 0.0174532925f)
#define MATH_RAD_TO_DEG(x) ((x) * 57.29577951f)
#define CC_DEGREES_TO_RADIANS(x) ((x) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(x) ((x) * 57.29577951f)

/// Small helpers the engine and game share.
class MathUtil final {
public:
    MathUtil() = delete;

    static float clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }
    // t is not limited: going from 0 to 10 with t = 1.5 gives 15.
    static float lerp(float from, float to, float t) { return from + (to - from) * t; }
    /// Moves value towards target with exponential smoothing over elapsed time.
    static void smooth(float* x, float target, float elapsedTime, float responseTime)
    {
        // Without elapsed time nothing moves, which also avoids 0 / 0 when both times are zero.
        // From 0 towards 8 with elapsed 1 and response 3, x becomes 2.
        if (elapsedTime > 0.0f) {
            *x += (target - *x) * elapsedTime / (elapsedTime + responseTime);
        }
    }
    // The variance is absolute and inclusive, so pass a larger one for large values.
    static bool fuzzyEquals(float a, float b, float variance = MATH_EPSILON) { return std::fabs(a - b) <= variance; }
};

} // namespace engine
