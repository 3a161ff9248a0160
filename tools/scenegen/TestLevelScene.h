#pragma once

#include <string>

/// Writes the developers' playground "lvlTest.json": the planet, the boxes, the player and one
/// creature of each walking kind to fight; false when it cannot be written.
bool writeTestLevelScene(const std::string& path);
