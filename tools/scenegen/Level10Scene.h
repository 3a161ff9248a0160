#pragma once

#include <string>

/// Writes level 10 ("lvl10.json"): the first church planet of the second chapter.
bool writeLevel10Scene(const std::string& path);
