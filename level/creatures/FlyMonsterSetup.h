#pragma once

#include <vector>

class BaseLevelLogic;
class FlyMonster;
class FlyMonsterHandler;
class WorldContent;

// The level set-up of the fly monsters: companions by name, then one running handler each.
namespace FlyMonsterSetup
{
/// "<name>HitParticles" and "<name>Parts" (null when missing).
void bindFlyMonsterEffects(FlyMonster* monster, WorldContent* content);
/// Every "FlyMonster" of the level, in content order: its effects, a handler registered with
/// the level's checkpoint file and started. Answers the handlers (the level logic owns them).
std::vector<FlyMonsterHandler*> setupFlyMonsters(BaseLevelLogic* logic);
} // namespace FlyMonsterSetup
