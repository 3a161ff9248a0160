#pragma once

#include <string>

/// Writes level 25 ("lvl25.json"): the last planet, the Other, the princess and her battle.
bool writeLevel25Scene(const std::string& path);
