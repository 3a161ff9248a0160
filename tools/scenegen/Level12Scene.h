#pragma once

#include <string>

/// Writes level 12 ("lvl12.json"): the cave planet of the two ways, the Other's bridge and the church.
bool writeLevel12Scene(const std::string& path);
