#pragma once

#include <string>

/// Writes level 11 ("lvl11.json"): the candlelit graveyard planet of the second chapter.
bool writeLevel11Scene(const std::string& path);
