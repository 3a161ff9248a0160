#pragma once

#include <string>

namespace os {

/// Finds a top-level window of the X display by its exact title (_NET_WM_NAME, else WM_NAME) and
/// asks the window manager to bring it to the front (_NET_ACTIVE_WINDOW), raising it as well for
/// displays without one. False when there is no display or no such window. Xlib is loaded at run
/// time, so the program needs no X11 link and runs on displays without it.
bool activateWindowByTitle(const std::string& title);

/// Whether a window of that title exists on the display.
bool findWindowByTitle(const std::string& title);

} // namespace os
