#include "engine/base/RandomHelper.h"

namespace engine {

std::mt19937& RandomHelper::getEngine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace engine
