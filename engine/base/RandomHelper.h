#pragma once

#include <random>

namespace engine {

/// The one random engine the game shares (effects, creature choices).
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

    /// The shared engine (main thread only).
    static std::mt19937& getEngine();
};

/// Shorthands in the engine's style.
inline int random(int min, int max) { return RandomHelper::random_int<int>(min, max); }
inline float random(float min, float max) { return RandomHelper::random_real<float>(min, max); }
inline float rand_0_1() { return RandomHelper::random_real<float>(0.0f, 1.0f); }
inline float rand_minus1_1() { return RandomHelper::random_real<float>(-1.0f, 1.0f); }

} // namespace engine
