#pragma once

#include <string>

/// Writes level 23's scene file ("lvl23.json"); false when it cannot be written.
bool writeLevel23Scene(const std::string& path);
