#pragma once

#include <string>

/// Writes level 22's scene file ("lvl22.json"); false when it cannot be written.
bool writeLevel22Scene(const std::string& path);
