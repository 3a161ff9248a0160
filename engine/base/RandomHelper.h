#pragma once

#include <random>

namespace engine {

/// The game's random engines. Play (creatures, bosses, scripts) draws from one, the pictures' effects
/// (particles, shakes, flickers) from another, so that what is drawn on screen never changes what a
/// creature decides: a level plays the same with or without an emitter in its scene.
class RandomHelper final {
public:
    RandomHelper() = delete;

    /// Uniform integer in [min, max].
    template <typename T>
    static T random_int(T min, T max)
    {
        std::uniform_int_distribution<T> dist(min, max);
        return dist(getEngine());
    }

    /// Uniform real in [min, max).
    template <typename T>
    static T random_real(T min, T max)
    {
        std::uniform_real_distribution<T> dist(min, max);
        return dist(getEngine());
    }

    /// Uniform integer in [min, max] from the effects engine.
    template <typename T>
    static T effects_int(T min, T max)
    {
        std::uniform_int_distribution<T> dist(min, max);
        return dist(getEffectsEngine());
    }

    /// The play engine (main thread only).
    static std::mt19937& getEngine();

    /// The effects engine (main thread only); starts from a fixed seed.
    static std::mt19937& getEffectsEngine();

    /// Seeds both engines from one number, for a run that must replay.
    static void seed(unsigned int value);

    /// A uniform real in [0, 1) from the effects engine.
    static float effects_0_1();
};

/// Shorthands in the engine's style.
inline int random(int min, int max) { return RandomHelper::random_int<int>(min, max); }
inline float random(float min, float max) { return RandomHelper::random_real<float>(min, max); }
inline float rand_0_1() { return RandomHelper::random_real<float>(0.0f, 1.0f); }
inline float rand_minus1_1() { return RandomHelper::random_real<float>(-1.0f, 1.0f); }
/// The same, from the effects engine.
inline float effects_rand_0_1() { return RandomHelper::effects_0_1(); }
inline float effects_rand_minus1_1() { return RandomHelper::effects_0_1() * 2.0f - 1.0f; }

} // namespace engine
