#pragma once

#include <string>

/// Writes level 13's scene file.
bool writeLevel13Scene(const std::string& path);
