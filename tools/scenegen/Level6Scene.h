#pragma once

#include <string>

/// Writes level 6's scene file ("lvl6.json"); false when it cannot be written.
bool writeLevel6Scene(const std::string& path);
