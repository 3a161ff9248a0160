// Level 1's whole frame through the director (level logic and its handlers, the fixed steps with
// physics and contacts, display sync, the scene-graph visit) against a bare b2World::Step of the
// same level's world; and, with a window (run under xvfb-run: Mesa's software rasteriser), the
// frame drawn at 1280x720 with the shader effects on and off.
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/base/Director.h"
#include "engine/platform/GLViewImpl.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "support/FrameStepper.h"
#include "view/shaders/ShaderContent.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "world/physics/PhysicsWorld.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
constexpr float kDt = 1.0f / 60.0f;

/// A fresh save folder, so the level starts as on a new game.
void useScratchHome()
{
	static std::string home;
	if (!home.empty())
		return;
	char folder[] = "/tmp/qm_bench_XXXXXX";
	if (mkdtemp(folder))
		home = std::string(folder) + "/";
	setenv("QUILLMOOR_HOME", home.c_str(), 1);
}

WorldContent* loadLevel1()
{
	WorldLoader loader("level1.xml", "level_data/lvl1.json");
	if (!loader.load(0))
		return nullptr;
	WorldContent* content = loader.getContent();
	if (content)
		content->loadItemResources();
	return content;
}

/// Level 1 built by the level table's builder and run to the moment the hero walks.
class RunningLevel1 final
{
public:
	RunningLevel1()
	{
		useScratchHome();
		EntityManager::destroyInstance();
		ControllersManager::init();
		SoundManager::init(new RecordingSoundEngine());
		LevelSceneInfo* row = LevelsInfo::getInstance()->getFirstLevel();
		WorldContent* content = row ? loadLevel1() : nullptr;
		engine::Scene* scene = content ? row->getSceneFactory()->build(content, row->getLevelInfo()) : nullptr;
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		if (!game || !game->getWorld() || !game->getWorld()->getLevelLogic())
			return;
		_logic = game->getWorld()->getLevelLogic();
		_frames.runScene(scene);
		// Past the black opening and its dialog: the planet, the hero and the lanterns show.
		_frames.stepSeconds(11.5f);
		_logic->closeDialog();
		_frames.stepSeconds(3.0f);
		_logic->closeDialog();
		_ready = true;
	}
	~RunningLevel1()
	{
		_frames.runScene();
		_frames.step(2);
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
	}
	RunningLevel1(const RunningLevel1&) = delete;
	RunningLevel1& operator=(const RunningLevel1&) = delete;

	bool ready() const { return _ready; }
	void frame() { _frames.step(1); }

private:
	FrameStepper _frames{kDt};
	BaseLevelLogic* _logic = nullptr;
	bool _ready = false;
};

double secondsOf(const std::chrono::steady_clock::duration& d)
{
	return std::chrono::duration<double>(d).count();
}

void BM_Level1FrameAgainstBareStep(benchmark::State& state)
{
	RunningLevel1 level;
	std::unique_ptr<WorldContent> bare(loadLevel1());
	if (!level.ready() || !bare || !bare->getPhysicsWorld())
	{
		state.SkipWithError("level 1 did not build");
		return;
	}
	PhysicsWorld* world = bare->getPhysicsWorld();
	std::chrono::steady_clock::duration frames{}, steps{};
	for (auto _ : state)
	{
		auto start = std::chrono::steady_clock::now();
		level.frame();
		auto middle = std::chrono::steady_clock::now();
		world->Step(kDt, 8, 3);
		auto end = std::chrono::steady_clock::now();
		frames += middle - start;
		steps += end - middle;
	}
	const double n = static_cast<double>(state.iterations());
	state.counters["frame_us"] = secondsOf(frames) / n * 1e6;
	state.counters["bare_step_us"] = secondsOf(steps) / n * 1e6;
	state.counters["ratio"] = secondsOf(steps) > 0.0 ? secondsOf(frames) / secondsOf(steps) : 0.0;
}
BENCHMARK(BM_Level1FrameAgainstBareStep)->Unit(benchmark::kMicrosecond)->Iterations(600);

bool openView()
{
	engine::Director* director = engine::Director::getInstance();
	if (director->getOpenGLView() != nullptr)
		return true;
	if (!std::getenv("DISPLAY"))
		return false;
	auto* view = engine::GLViewImpl::createWithRect("level_frame bench", engine::Rect(-1.0f, -1.0f, 1280.0f, 720.0f));
	if (!view)
		return false;
	view->setVSync(false);
	director->setOpenGLView(view);
	view->setDesignResolutionSize(1280.0f, 720.0f, engine::ResolutionPolicy::SHOW_ALL);
	// The full-screen effects draw through the game's shader programs, made at start-up.
	ShaderContent::getInstance()->preloadShaders();
	return true;
}

// Argument: the graphics preset (2 with the full-screen shader effects, 0 without).
void BM_Level1FrameDrawn(benchmark::State& state)
{
	if (!openView())
	{
		state.SkipWithError("no GL window (run under xvfb-run)");
		return;
	}
	GameSettings::getInstance()->setGraphicsPreset(static_cast<int>(state.range(0)));
	RunningLevel1 level;
	if (!level.ready())
	{
		state.SkipWithError("level 1 did not build");
		return;
	}
	std::chrono::steady_clock::duration wall{};
	for (auto _ : state)
	{
		auto start = std::chrono::steady_clock::now();
		level.frame();
		glFinish();
		wall += std::chrono::steady_clock::now() - start;
	}
	// The share of a 60 Hz frame that one drawn frame takes, by the wall clock.
	const double perFrame = secondsOf(wall) / static_cast<double>(state.iterations());
	state.counters["frame_ms"] = perFrame * 1e3;
	state.counters["budget_used_at_60Hz"] = perFrame * 60.0;
}
BENCHMARK(BM_Level1FrameDrawn)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);
} // namespace

BENCHMARK_MAIN();
