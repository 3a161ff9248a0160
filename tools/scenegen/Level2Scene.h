#pragma once

#include <string>

/// Writes level 2's scene file ("lvl2.json").
bool writeLevel2Scene(const std::string& path);
