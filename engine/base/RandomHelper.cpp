#include "engine/base/RandomHelper.h"

namespace engine {

namespace {

// Keeps the effects stream apart from the play stream even when both are seeded with one number.
constexpr unsigned int kEffectsSeedSalt = 0x9e3779b9u;

} // namespace

std::mt19937& RandomHelper::getEngine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::mt19937& RandomHelper::getEffectsEngine()
{
    static std::mt19937 engine{kEffectsSeedSalt};
    return engine;
}

void RandomHelper::seed(unsigned int value)
{
    getEngine().seed(value);
    getEffectsEngine().seed(value ^ kEffectsSeedSalt);
}

float RandomHelper::effects_0_1()
{
    // 32 bits over 2^32: never reaches 1.
    return static_cast<float>(static_cast<double>(getEffectsEngine()()) / 4294967296.0);
}

} // namespace engine
