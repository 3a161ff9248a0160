#pragma once

#include <string>

/// Writes level 17's scene file ("lvl17.json"); false when it cannot be written.
bool writeLevel17Scene(const std::string& path);
