#pragma once

#include <string>

/// Writes level 24's scene file ("lvl24.json"); false when it cannot be written.
bool writeLevel24Scene(const std::string& path);
