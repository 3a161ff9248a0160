#pragma once

#include <string>

namespace skeleton {

/// A named animation event with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

} // namespace skeleton
