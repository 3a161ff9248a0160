#pragma once

#include <string>

/// Writes level 19's scene file ("lvl19.json"); false when it cannot be written.
bool writeLevel19Scene(const std::string& path);
