#pragma once

#include <string>

/// Writes level 4's scene file ("lvl4.json"); false when it cannot be written.
bool writeLevel4Scene(const std::string& path);
