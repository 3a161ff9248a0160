#pragma once

#include <string>

/// Writes level 21 ("lvl21.json"): the ring where the hero meets the Other and fights him.
bool writeLevel21Scene(const std::string& path);
