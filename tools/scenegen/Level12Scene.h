#pragma once

#include <string>

class SceneWriter;

/// Writes level 12 ("lvl12.json"): the cave planet of the two ways, the Other's bridge and the church.
bool writeLevel12Scene(const std::string& path);

/// Hangs a damage sensor, halfWidth wide each way, under a falling stone or box of halfHeight: the
/// hero's hit bodies sit inside his outline, below the top of his head, so a solid face alone would
/// come to rest on him before it reached them.
void chapter2FallingEdge(SceneWriter& scene, int body, float halfWidth, float halfHeight, float reach);
