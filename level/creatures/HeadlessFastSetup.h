#pragma once

#include <vector>

class BaseLevelLogic;
class HeadlessFast;
class HeadlessFastHandler;
class WorldContent;

// The level set-up of the fast headless: companions by name, then one running handler each.
namespace HeadlessFastSetup
{
/// "<name>BloodHit", "<name>BloodDead" and "<name>Parts" (null when missing).
void bindHeadlessFastEffects(HeadlessFast* headless, WorldContent* content);
/// Every "HeadlessFast" of the level, in content order: its effects, a handler registered with
/// the level's checkpoint file and started. Answers the handlers (the level logic owns them).
std::vector<HeadlessFastHandler*> setupHeadlessFastEnemies(BaseLevelLogic* logic);
} // namespace HeadlessFastSetup
