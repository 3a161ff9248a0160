#pragma once

#include <string>

/// Writes level 15's scene file.
bool writeLevel15Scene(const std::string& path);
