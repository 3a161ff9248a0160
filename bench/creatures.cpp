// One level step on a small planet with twenty headless chasing the player (their handlers,
// fixed updates, movement probes and skeletons) against the same step with the player alone:
// the ratio of the two is what a crowd of the dead costs.
#include "creatures/headless/HeadlessTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
using namespace creaturetest;

constexpr int kCrowd = 20;

struct Crowd
{
	explicit Crowd(int count) : level(scene(count))
	{
		Player* player = level.find<Player>("Player");
		for (int i = 0; i < count; ++i)
		{
			auto* headless = level.find<Headless>("Headless" + std::to_string(i));
			if (!headless)
				continue;
			crowd.push_back(headless);
			handlers.push_back(std::make_unique<HeadlessHandler>(headless, player));
			handlers.back()->start();
		}
	}

	static SceneBuilder scene(int count)
	{
		SceneBuilder builder;
		addPlanetAndPlayer(builder);
		for (int i = 0; i < count; ++i)
		{
			// Both sides of the player, from 3 m to about 16 m round the planet.
			const float around = (i % 2 ? 1.0f : -1.0f) * (0.3f + 0.07f * static_cast<float>(i));
			const auto place = onPlanet(around, 0.9f);
			addHeadless(builder, place.first, place.second, 100 + i, "Headless" + std::to_string(i),
			            "{\"InitialState\":\"STAND\",\"MinDistanceToFollowPlayer\":40.0,"
			            "\"MinDistanceToStand\":40.0,\"MinDistanceToAttack\":0.3}",
			            false); // unarmed: the player lives through the whole run
		}
		return builder;
	}

	void step()
	{
		for (auto& handler : handlers)
			handler->update(kStep);
		level.steps(1);
		for (Headless* headless : crowd)
			animate(headless);
	}

	Level level;
	std::vector<Headless*> crowd;
	std::vector<std::unique_ptr<HeadlessHandler>> handlers;
};

void runSteps(benchmark::State& state, int count)
{
	Crowd crowd(count);
	for (int i = 0; i < 30; ++i)
		crowd.step();
	for (auto _ : state)
		crowd.step();
	state.counters["walking"] = static_cast<double>(count);
}

void BM_LevelStepWithTwentyHeadless(benchmark::State& state)
{
	runSteps(state, kCrowd);
}
BENCHMARK(BM_LevelStepWithTwentyHeadless);

void BM_LevelStepWithoutHeadless(benchmark::State& state)
{
	runSteps(state, 0);
}
BENCHMARK(BM_LevelStepWithoutHeadless);
} // namespace
