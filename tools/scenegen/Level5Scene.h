#pragma once

#include <string>

/// Writes level 5's scene file ("lvl5.json"); false when it cannot be written.
bool writeLevel5Scene(const std::string& path);
