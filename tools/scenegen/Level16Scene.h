#pragma once

#include <string>

/// Writes level 16 ("lvl16.json"): the larva boss's chamber, the last planet of the second chapter.
bool writeLevel16Scene(const std::string& path);
