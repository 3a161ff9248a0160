#pragma once

#include <vector>

class BaseLevelLogic;
class Spider;
class ThirdChapterPlanetLevelLogic;

// How a level brings its spiders to life: a handler for each, and the player's light flash
// raising the alarm at the player's feet.

/// Every "Spider" of the level, in content order; the level's light-flash hook then raises
/// every one's alarm at the player's position (read once per flash).
std::vector<Spider*> collectSpiders(ThirdChapterPlanetLevelLogic& logic);
/// A started `SpiderHandler` for every "Spider", registered with the level's state file when
/// it has one.
void setupSpiderHandlers(BaseLevelLogic& logic);
