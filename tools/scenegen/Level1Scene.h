#pragma once

#include <string>

/// Writes level 1's scene file; false when it cannot be written.
bool writeLevel1Scene(const std::string& path);
