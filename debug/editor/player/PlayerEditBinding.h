#pragma once

#include "debug/editor/player/PlayerEditValues.h"

class Player;

// The player editor's only reach into the player: where its speed and jump figures live.

/// The player's speed and jump tables as they are now (zeros without a player).
PlayerEditValues readPlayerEditValues(Player* player);
/// Writes the figures into the player and derives the jump arc from them. A time to the jump's
/// apex of zero or less would divide by zero: refused with a log line, nothing written, false.
bool applyPlayerEditValues(Player* player, const PlayerEditValues& values);
