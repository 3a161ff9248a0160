#pragma once

#include <string>

/// Writes level 7's scene file ("lvl7.json"); false when it cannot be written.
bool writeLevel7Scene(const std::string& path);
