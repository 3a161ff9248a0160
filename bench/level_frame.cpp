// Every level of the level table that has a scene, its whole frame through the director (level
// logic and its handlers, the fixed steps with physics and contacts, display sync, the scene-graph
// visit) against a bare b2World::Step of the same level's world; and, with a window (run under
// xvfb-run: Mesa's software rasteriser), the frame drawn at 1280x720 with the shader effects on and
// off. Ends with one table row per level.
#include "app/startup/GameHooks.h"
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/GLViewImpl.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "support/FrameStepper.h"
#include "level/world/shaders/ShaderContent.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"
#include "content/format/PhysicsWorld.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr float kDt = 1.0f / 60.0f;

/// What the runs found for one level; -1 where a run did not happen.
struct LevelFigures
{
	double frameUs = -1.0;
	double bareStepUs = -1.0;
	double drawnEffectsMs = -1.0;
	double drawnPlainMs = -1.0;
	std::string problem;
};
std::vector<LevelSceneInfo*> s_levels;
std::map<LevelSceneInfo*, LevelFigures> s_figures;

std::string nameOf(LevelSceneInfo* row)
{
	return row->getLevelInfo() ? row->getLevelInfo()->getName() : std::string("?");
}

/// A fresh save folder, so each level starts as on a new game.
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

WorldContent* loadLevel(LevelSceneInfo* row)
{
	LevelInfo* info = row->getLevelInfo();
	WorldLoader loader(info->getDialogXml(), info->getWorldPath());
	if (!loader.load(0))
		return nullptr;
	WorldContent* content = loader.getContent();
	if (content)
		content->loadItemResources();
	return content;
}

/// A level built by the level table's builder and run past its opening (for level 1 the black
/// opening and its dialog, until the hero walks).
class RunningLevel final
{
public:
	explicit RunningLevel(LevelSceneInfo* row)
	{
		useScratchHome();
		EntityManager::destroyInstance();
		ControllersManager::init();
		SoundManager::init(new RecordingSoundEngine());
		WorldContent* content = loadLevel(row);
		engine::Scene* scene = content ? row->getSceneFactory()->build(content, row->getLevelInfo()) : nullptr;
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		if (!game || !game->getWorld() || !game->getWorld()->getLevelLogic())
			return;
		_logic = game->getWorld()->getLevelLogic();
		_frames.runScene(scene);
		_frames.stepSeconds(11.5f);
		_logic->closeDialog();
		_frames.stepSeconds(3.0f);
		_logic->closeDialog();
		_ready = true;
	}
	~RunningLevel()
	{
		_frames.runScene();
		_frames.step(2);
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
	}
	RunningLevel(const RunningLevel&) = delete;
	RunningLevel& operator=(const RunningLevel&) = delete;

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

void frameAgainstBareStep(benchmark::State& state, LevelSceneInfo* row)
{
	RunningLevel level(row);
	std::unique_ptr<WorldContent> bare(loadLevel(row));
	if (!level.ready() || !bare || !bare->getPhysicsWorld())
	{
		s_figures[row].problem = "did not build";
		state.SkipWithError("the level did not build");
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
	s_figures[row].frameUs = secondsOf(frames) / n * 1e6;
	s_figures[row].bareStepUs = secondsOf(steps) / n * 1e6;
}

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
void frameDrawn(benchmark::State& state, LevelSceneInfo* row)
{
	if (!openView())
	{
		state.SkipWithError("no GL window (run under xvfb-run)");
		return;
	}
	const int preset = static_cast<int>(state.range(0));
	GameSettings::getInstance()->setGraphicsPreset(preset);
	RunningLevel level(row);
	if (!level.ready())
	{
		state.SkipWithError("the level did not build");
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
	(preset == 0 ? s_figures[row].drawnPlainMs : s_figures[row].drawnEffectsMs) = perFrame * 1e3;
}

/// The rows of the level table whose scene file is there (in resources/ or generated by the build).
std::vector<LevelSceneInfo*> levelsWithScene()
{
	std::vector<LevelSceneInfo*> found;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
		if (row && row->getLevelInfo() && engine::FileUtils::getInstance()->isFileExist(row->getLevelInfo()->getWorldPath()))
			found.push_back(row);
	return found;
}

void printTable()
{
	auto cell = [](double value, const char* format) {
		char text[32];
		if (value < 0.0)
			std::snprintf(text, sizeof(text), "%10s", "-");
		else
			std::snprintf(text, sizeof(text), format, value);
		return std::string(text);
	};
	std::printf("\n%-14s %10s %10s %7s %10s %10s %8s\n", "level", "frame us", "bare us", "ratio", "drawn ms",
	            "plain ms", "budget");
	for (LevelSceneInfo* row : s_levels)
	{
		const LevelFigures& f = s_figures[row];
		const double ratio = f.frameUs >= 0.0 && f.bareStepUs > 0.0 ? f.frameUs / f.bareStepUs : -1.0;
		// The drawn frame with the effects on against the 16.7 ms of a 60 Hz frame.
		const double budget = f.drawnEffectsMs >= 0.0 ? f.drawnEffectsMs / (1000.0 / 60.0) : -1.0;
		std::printf("%-14s %s %s %s %s %s %s %s\n", nameOf(row).c_str(), cell(f.frameUs, "%10.0f").c_str(),
		            cell(f.bareStepUs, "%10.0f").c_str(), cell(ratio, "%7.2f").c_str(),
		            cell(f.drawnEffectsMs, "%10.2f").c_str(), cell(f.drawnPlainMs, "%10.2f").c_str(),
		            cell(budget, "%8.2f").c_str(), f.problem.c_str());
	}
	if (s_levels.empty())
		std::printf("no level of the table has a scene\n");
}
} // namespace

int main(int argc, char** argv)
{
	installGameHooks();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	s_levels = levelsWithScene();
	// Every headless run first: the window, once open, stays for the drawn runs.
	for (LevelSceneInfo* row : s_levels)
		benchmark::RegisterBenchmark(("FrameAgainstBareStep/" + nameOf(row)).c_str(), frameAgainstBareStep, row)
			->Unit(benchmark::kMicrosecond)
			->Iterations(600);
	for (LevelSceneInfo* row : s_levels)
		benchmark::RegisterBenchmark(("FrameDrawn/" + nameOf(row)).c_str(), frameDrawn, row)
			->Arg(2)
			->Arg(0)
			->Unit(benchmark::kMillisecond)
			->Iterations(300);
	benchmark::RunSpecifiedBenchmarks();
	printTable();
	benchmark::Shutdown();
	return 0;
}
