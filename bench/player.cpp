// The player's own work in one fixed step (its state, the movement probes, the skeleton's pose)
// plus the world's step, against one bare library step of the same small planet world: the
// difference is what the player costs.
#include "player/PlayerTestSupport.h"

#include "content/format/PhysicsWorld.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace playertest;

PlayerLevel& runningLevel()
{
	static PlanetScene planet;
	static PlayerLevel level(planet, "bench_planet.json");
	static bool warm = false;
	if (!warm)
	{
		level.frames(30);
		warm = true;
	}
	return level;
}

void BM_PlayerStep(benchmark::State& state)
{
	PlayerLevel& level = runningLevel();
	Player* player = level.player;
	SkeletonAnimationBody* skeleton = player->getSkeleton();
	for (auto _ : state)
	{
		player->moveRight(1.0f);
		player->fixedUpdate(kStep);
		skeleton->update(kStep);
		level.content->getPhysicsWorld()->Step(kStep, 8, 3);
	}
}
BENCHMARK(BM_PlayerStep);

void BM_BareWorldStep(benchmark::State& state)
{
	PlayerLevel& level = runningLevel();
	PhysicsWorld* world = level.content->getPhysicsWorld();
	for (auto _ : state)
		world->b2World::Step(kStep, 8, 3);
}
BENCHMARK(BM_BareWorldStep);
} // namespace
