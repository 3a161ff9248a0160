#pragma once

#include <string>

/// Whether a picture or skeleton path taken from a dialog file stays inside the resource root:
/// not absolute, no drive letter, no ".." step. Logs one line naming the path when it does not.
bool isResourceRootPath(const std::string& path);
