/*
 * Brings one level at a time up for a test: start clears the shared managers, runs the load steps,
 * has the scene built and hands it to the frame stepper, hidden. playToControls then steps frames,
 * tapping through dialogs, and draw shows the scene just long enough to render it into a texture.
 * The scene, world and logic pointers are set by start and cleared by stop, which start and the
 * destructor both call.
 */
#include "support/LevelOnScreen.h"

#include "app/scenes/SceneChanges.h"
#include "content/ResourceContent.h"
#include "content/ResourceLoadManager.h"
#include "content/statistics/GameStatistics.h"
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/renderer/Renderer.h"
#include "input/ControllersManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/dialogs/DialogLayer.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/PlaySeed.h"
#include "support/RecordingSoundEngine.h"
#include "world/entities/EntityManager.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace
{
// How long Space is held and let go when a dialog is moved on.
constexpr int kTapFrames = 40;
}

LevelOnScreen::LevelOnScreen(FrameStepper& frames) : _frames(frames) {}

LevelOnScreen::~LevelOnScreen()
{
	stop();
}

bool LevelOnScreen::start(LevelSceneInfo* row, std::string* why)
{
	stop();
	if (!row || !row->getLevelInfo())
	{
		*why = "no level";
		return false;
	}
	const std::string name = row->getLevelInfo()->getName();
	// The managers are replaced and the seed is set before loading begins, so that what an earlier
	// level left in them does not carry over into this one.
	EntityManager::destroyInstance();
	GameStatistics::destroyInstance();
	engine::RandomHelper::seed(PlaySeed::get(PlaySeed::kShipped));
	delete ControllersManager::getInstance();
	ControllersManager::init();
	SoundManager::init(new RecordingSoundEngine());
	InputRecording::letGoOfEverything();
	row->getLevelInfo()->deleteSaveFile();
	setCurrentSceneInfo(row);

	_loader.reset(row->createLoadManager());
	for (int step = 0; _loader && step < _loader->stepCount(); ++step)
		if (!_loader->load(step))
		{
			*why = name + ": load step " + std::to_string(step) + " failed";
			return false;
		}
	ResourceContent* content = _loader ? _loader->getResult() : nullptr;
	if (!content)
	{
		*why = name + " did not load";
		return false;
	}
	content->loadResources();
	_scene = row->getSceneFactory()->build(content, row->getLevelInfo());
	// A scene of another kind leaves world and logic null, and the missing logic is what makes
	// start fail below.
	auto* game = dynamic_cast<BaseGameScene*>(_scene);
	_world = game ? game->getWorld() : nullptr;
	_logic = _world ? _world->getLevelLogic() : nullptr;
	if (!_logic)
	{
		*why = name + " was not built with its logic";
		return false;
	}
	// Stepped hidden: only the pictures asked for are drawn.
	_scene->setVisible(false);
	_frames.runScene(_scene);
	return true;
}

bool LevelOnScreen::playToControls(int limitFrames, int* framesTaken)
{
	// The state is looked at before each step, so controls that are already the player's give true
	// with 0 frames taken.
	int frame = 0;
	bool back = false;
	while (_logic && frame < limitFrames)
	{
		DefaultControllerListener* controls = _logic->getDefaultControllerListener();
		DialogLayer* dialogs = _logic->getDialogLayer();
		const bool talking = dialogs && !dialogs->isIdle();
		if (controls && controls->mode == 1 && !talking)
		{
			back = true;
			break;
		}
		if (!talking)
		{
			_frames.step();
			++frame;
			continue;
		}
		// A dialog is moved on as a player does: Space, and nothing else.
		InputRecording tap;
		tap.parse("0 tap Space");
		// A tap runs to its end before the limit is looked at again: with a limit of 100, one
		// begun at frame 99 ends at 139.
		for (int step = 0; step < kTapFrames; ++step, ++frame)
		{
			tap.step();
			_frames.step();
		}
	}
	if (framesTaken)
		*framesTaken = frame;
	return back;
}

void LevelOnScreen::stop()
{
	if (!_scene)
		return;
	// The logic is stopped while its scene is still the running one; the pointers are cleared
	// after the two frames that follow the change of scene.
	if (_logic)
		_logic->stopLevel();
	_frames.runScene();
	_frames.step(2);
	InputRecording::letGoOfEverything();
	EntityManager::destroyInstance();
	SoundManager::destroyInstance();
	_scene = nullptr;
	_world = nullptr;
	_logic = nullptr;
	_loader.reset();
}

ScreenPicture LevelOnScreen::draw(int width, int height) const
{
	engine::RenderTexture* target = _scene ? engine::RenderTexture::create(width, height) : nullptr;
	if (!target)
		return ScreenPicture();
	// The level is stepped hidden, so it is shown for this one visit and then put back as it was
	// found.
	const bool wasVisible = _scene->isVisible();
	_scene->setVisible(true);
	target->retain();
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	target->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
	_scene->visit(renderer, engine::Mat4::IDENTITY, 1);
	target->end();
	// Has to come before the pixels are read, or the picture would lack what the visit queued.
	renderer->render();
	std::vector<uint8_t> rgba;
	target->readPixels(&rgba);
	target->release();
	_scene->setVisible(wasVisible);
	return ScreenPicture(width, height, std::move(rgba));
}
