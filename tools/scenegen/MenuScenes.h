#pragma once

#include <string>

/// The menu planet: the lighthouse, four chapter camera points and a few props.
bool writeMenuScene(const std::string& path);
/// The credits planet: sky, painter, tardis, telescope and a few props.
bool writeCreditsScene(const std::string& path);
