#pragma once

#include <string>

/// Writes level 14's scene file.
bool writeLevel14Scene(const std::string& path);
