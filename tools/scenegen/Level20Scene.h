#pragma once

#include <string>

/// Writes level 20 ("lvl20.json"): the arena, the code and the boat, the power cages, the spider
/// gate, the cave and the way home.
bool writeLevel20Scene(const std::string& path);
