#pragma once

#include <string>

/// Writes level 18's scene file ("lvl18.json"); false when it cannot be written.
bool writeLevel18Scene(const std::string& path);
