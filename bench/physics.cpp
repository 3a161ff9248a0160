// A planet level's physics: 500 boxes falling onto a round planet under radial gravity, run
// for 600 fixed steps through the level's driver and through the library's step alone.
#include "content/WorldObjectFactories.h"
#include "world/entities/EntityManager.h"
#include "world/objects/BaseWorldObject.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "content/format/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <ctime>
#include <memory>

namespace
{
constexpr int kBoxes = 500;
// At 60 steps a second this is 10 s of simulated time.
constexpr int kSteps = 600;
constexpr float kStep = 1.0f / 60.0f;

// The least a world object needs here: it has no node to show and serves only to hold bodies for
// the driver's run.
class BenchObject final : public BaseWorldObject
{
public:
	engine::Node* getMainNode() override { return nullptr; }
	bool createView() override { return true; }
	int getType() override { return 68; }
};

// The world owns the bodies and the objects refer to them. Members are destroyed in reverse order,
// so the objects go before the world.
struct Planet
{
	std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(b2Vec2(0.0f, 0.0f), true, -10.0f);
	BenchObject objects[2];

	Planet()
	{
		b2BodyDef groundDef;
		b2Body* ground = world->CreateBody(&groundDef);
		b2CircleShape circle;
		circle.m_radius = 20.0f;
		b2FixtureDef fd;
		fd.shape = &circle;
		fd.filter.groupIndex = 1;
		ground->CreateFixture(&fd);
		objects[0].addBody(ground, nullptr);

		b2PolygonShape box;
		box.SetAsBox(0.4f, 0.4f);
		// The definition is reused, so the boxes keep group index 1 from the planet. Density and
		// friction are set only now and do not affect the ground.
		fd.shape = &box;
		fd.density = 1.0f;
		fd.friction = 0.6f;
		for (int i = 0; i < kBoxes; ++i)
		{
			// Rings of boxes around the planet.
			const int ring = i / 50;
			// Fifty boxes share a ring, and each ring is turned half a slot against the one below.
			// Box 120 is slot 20 of ring 2: angle 21 × 2π/50, about 2.64, and radius 24.4.
			const float angle = (static_cast<float>(i % 50) + 0.5f * static_cast<float>(ring)) * (6.2831853f / 50.0f);
			// The first ring starts clear of the planet's radius of 20. The 1.2 between rings
			// exceeds the box side of 0.8, so no boxes overlap at the start.
			const float radius = 22.0f + 1.2f * static_cast<float>(ring);
			b2BodyDef def;
			def.type = b2_dynamicBody;
			def.position.Set(radius * std::cos(angle), radius * std::sin(angle));
			def.angle = angle;
			b2Body* body = world->CreateBody(&def);
			body->CreateFixture(&fd);
			objects[1].addBody(body, nullptr);
		}
		objects[0].init();
		objects[1].init();
	}
};

void BM_BareStep(benchmark::State& state)
{
	std::unique_ptr<Planet> planet;
	for (auto _ : state)
	{
		// Stepping changes the world, so each iteration needs a fresh planet, built with the clock
		// stopped.
		state.PauseTiming();
		planet.reset();
		planet = std::make_unique<Planet>();
		state.ResumeTiming();
		for (int i = 0; i < kSteps; ++i)
		{
			// The world's own gravity is zero, so without this call the boxes would not fall in
			// the bare run.
			planet->world->applyRadialGravity(kStep);
			// Naming the base class goes straight to the library's step, past any Step of
			// PhysicsWorld.
			planet->world->b2World::Step(kStep, 8, 3);
		}
		benchmark::DoNotOptimize(planet->world->GetBodyList()->GetPosition());
	}
}
BENCHMARK(BM_BareStep)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Driver(benchmark::State& state)
{
	// The game's contact rules, as the game installs them.
	installWorldHooks();
	std::unique_ptr<Planet> planet;
	std::unique_ptr<FixedTimeInterpolationTest> driver;
	EntityManager entities;
	for (auto _ : state)
	{
		state.PauseTiming();
		// The driver holds a raw pointer to the planet's world, so it has to go first.
		driver.reset();
		planet.reset();
		planet = std::make_unique<Planet>();
		driver = std::make_unique<FixedTimeInterpolationTest>(&entities, planet->world.get(), 60);
		driver->init();
		state.ResumeTiming();
		for (int i = 0; i < kSteps; ++i)
			driver->update(kStep, 0);
		benchmark::DoNotOptimize(planet->world->GetBodyList()->GetPosition());
	}
	// Locals die in reverse order, which would take entities before the driver that points to it.
	// Resetting the driver here avoids that.
	driver.reset();
}
BENCHMARK(BM_Driver)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Both runs back to back on fresh planets; "ratio" is driver time over bare time (CPU time).
void BM_DriverOverBareRatio(benchmark::State& state)
{
	// The game's contact rules, as the game installs them.
	installWorldHooks();
	double bare = 0.0;
	double driven = 0.0;
	// Processor time of the whole process, so waiting does not count.
	auto cpuNow = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
	for (auto _ : state)
	{
		{
			Planet planet;
			// The clock starts after the planet is built, leaving set-up out. The block then frees
			// this planet before the driven run makes its own.
			const double start = cpuNow();
			for (int i = 0; i < kSteps; ++i)
			{
				planet.world->applyRadialGravity(kStep);
				planet.world->b2World::Step(kStep, 8, 3);
			}
			bare += cpuNow() - start;
		}
		{
			Planet planet;
			EntityManager entities;
			FixedTimeInterpolationTest driver(&entities, planet.world.get(), 60);
			driver.init();
			const double start = cpuNow();
			for (int i = 0; i < kSteps; ++i)
				driver.update(kStep, 0);
			driven += cpuNow() - start;
		}
	}
	// Divides the sums over all iterations: 2.5 s driven against 2.0 s bare gives 1.25.
	state.counters["ratio"] = bare > 0.0 ? driven / bare : 0.0;
}
BENCHMARK(BM_DriverOverBareRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
