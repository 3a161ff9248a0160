#pragma once

#include <vector>

class BaseLevelLogic;
class Headless;
class HeadlessHandler;
class WorldContent;

// The level set-up of the headless: companions by name, then one running handler each.
namespace HeadlessSetup
{
/// "<name>BloodHit", "<name>BloodDead" and "<name>Parts" (null when missing).
void bindHeadlessEffects(Headless* headless, WorldContent* content);
/// Every "Headless" of the level, in content order: its effects, a handler registered with the
/// level's checkpoint file and started. Answers the handlers (the level logic owns them).
std::vector<HeadlessHandler*> setupHeadlessEnemies(BaseLevelLogic* logic);
} // namespace HeadlessSetup
