#pragma once

#include <string>

namespace os {

/// The folder of the running program's file, ending with '/'; "./" when it cannot be known.
std::string executableFolder();

} // namespace os
