#pragma once

#include <string>

/// Writes level 3's scene file ("lvl3.json"); false when it cannot be written.
bool writeLevel3Scene(const std::string& path);
