#pragma once

#include <map>
#include <string>

// The GL blend factors by the names scene files and editors use ("GL_ONE", "GL_SRC_ALPHA", ...).

/// Every known name with its GL value, in name order.
const std::map<std::string, unsigned int>& blendFactorNames();
/// The GL value of a name; an unknown name gives GL_ZERO (0) and is not added.
unsigned int blendFactorValue(const std::string& name);
/// The name of a GL value, or "" for a value no name has.
std::string blendFactorName(unsigned int value);
