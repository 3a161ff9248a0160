/*
 * Runs the pause as a scene of its own, pushed over the level, with a menu, an options page and a
 * controls page on the frozen picture. The state goes from Idle through Opening and Open to
 * Closing, and close() works only in Open. _keysActive is a second gate, off while the menu has
 * given way to a page. Closing fades the menu out, and onClosed() then takes the pages down, tells
 * the level whether to resume or leave, and pops the scene.
 */
#include "ui/pause/GamePauseScene.h"

#include "view/effects/BlurSprite.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "input/hints/ControllsAdviceView.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "media/vibration/ControllerVibration.h"
#include "ui/menu/GameMenu.h"
#include "ui/options/OptionsView.h"
#include "view/effects/BlurSprite.h"
#include "ui/pause/PauseLayer.h"

namespace
{
constexpr float kMenuFadeSeconds = 0.35f;
constexpr float kPageFadeSeconds = 0.25f;
}

GamePauseScene::GamePauseScene(BaseLevelLogic* levelLogic, engine::Node* firstNode, engine::Node* secondNode)
	: BlurScene(firstNode, secondNode), _levelLogic(levelLogic)
{
}

// close() sets the id to 0, so this covers a pause that is destroyed while still listening to
// keys.
GamePauseScene::~GamePauseScene()
{
	if (_keyCallbackId != 0)
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->removeKeyCallback(_keyCallbackId);
}

// The result is autoreleased, so the caller should show or retain it promptly; show() puts it in a
// scene that keeps it.
GamePauseScene* GamePauseScene::create(BaseLevelLogic* levelLogic, engine::Node* firstNode, engine::Node* secondNode)
{
	auto* scene = new GamePauseScene(levelLogic, firstNode, secondNode);
	if (!scene->init())
	{
		Logger::getInstance()->log("GamePauseScene - the pause could not be built; the level goes on");
		delete scene;
		return nullptr;
	}
	scene->autorelease();
	return scene;
}

bool GamePauseScene::init()
{
	// Has to come first, because it creates the content layer that the menu and both pages are
	// added to.
	if (!BlurScene::init())
		return false;
	if (GameSettings::getInstance()->useShaderEffects())
		rampBlur(5.0f, 10.0f);
	_state = State::Idle;
	_pauseLayer = PauseLayer::create();
	if (!_pauseLayer)
		return false;
	_pauseLayer->setFadeTimes(kMenuFadeSeconds, kMenuFadeSeconds);
	_contentLayer->addChild(_pauseLayer, 1);

	_optionsView.reset(OptionsView::create(_contentLayer, OptionsViewKindPause, kPageFadeSeconds, kPageFadeSeconds, 2));
	if (!_optionsView)
		return false;
	_optionsView->getSectionList()->disable();
	_optionsView->closeSections();
	_optionsView->onClose = [this]() { closePages(); };
	_optionsView->onHidden = [this]() { onPageHidden(); };

	// Without a level or its info the chapter becomes -1, which selects advice kind 0.
	const LevelInfo* info = _levelLogic ? _levelLogic->getLevelInfo() : nullptr;
	_controlsPage.reset(ControllsAdviceView::create(_contentLayer, adviceKindForChapter(info ? info->getChapter() : -1)));
	if (!_controlsPage)
		return false;
	_controlsPage->fadeInTime = kPageFadeSeconds;
	_controlsPage->fadeOutTime = kPageFadeSeconds;
	_controlsPage->closeCallback = [this]() { closePages(); };

	installChoices();
	_pauseLayer->onShown = [this]() { _state = State::Open; };
	_pauseLayer->onHidden = [this]() { onClosed(); };
	// Registered last: nothing above can fail after the scene listens to keys.
	if (ControllersManager* controllers = ControllersManager::getInstance())
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKey(event); });
	_keysActive = true;
	return true;
}

// Chapter 1 gives kind 1, chapters 2 and 3 share kind 2, and any other number, -1 included, gives
// 0.
int GamePauseScene::adviceKindForChapter(int chapter)
{
	if (chapter == 1)
		return 1;
	return chapter == 2 || chapter == 3 ? 2 : 0;
}

void GamePauseScene::rampBlur(float seconds, float target)
{
	if (BlurSprite* sprite = getBlurEffectSprite())
		sprite->rampBlurTo(seconds, target);
}

void GamePauseScene::installChoices()
{
	_pauseLayer->onContinue = [this]() {
		if (_keysActive)
			close();
	};
	_pauseLayer->onRestart = [this]() { leaveFor(&BaseLevelLogic::restartLevel); };
	_pauseLayer->onExit = [this]() { leaveFor(&BaseLevelLogic::exitToMenu); };
	_pauseLayer->onOptions = [this]() { openOptions(); };
	_pauseLayer->onControls = [this]() { openControls(); };
}

void GamePauseScene::leaveFor(void (BaseLevelLogic::*leave)())
{
	// Set before close(), because onClosed() reads it to choose between leaving and resuming the
	// level.
	_leaving = true;
	if (_keysActive)
		close();
	// The level's scene change waits on its own node, which runs again once this scene is popped.
	if (_levelLogic)
		(_levelLogic->*leave)();
}

// A call in any state but Idle is ignored, so the scene cannot be pushed twice while it is open.
void GamePauseScene::show()
{
	if (_state != State::Idle)
		return;
	_state = State::Opening;
	engine::Scene* scene = engine::Scene::create();
	scene->addChild(this);
	engine::Director::getInstance()->pushScene(scene);
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->pauseGameSounds();
	_pauseLayer->show();
	Logger::getInstance()->log("GamePauseScene - shown");
}

// Escape or Start closes the pause only while the menu is in front; on a page _keysActive is
// false. Returning false leaves the key to other listeners.
bool GamePauseScene::onKey(ControllerKeyEvent* event)
{
	if (event && event->getKeyState() == KEY_STATE_PRESSED && _keysActive &&
	    (event->getKeyCode() == GK_ESCAPE || event->getKeyCode() == GK_PAD_START))
		close();
	return false;
}

// A repeated press finds the state at Closing and does nothing, so a second fade does not start.
// During the opening fade the call is ignored too. The rest follows in onClosed() once the menu
// has faded.
void GamePauseScene::close()
{
	if (_state != State::Open)
		return;
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->removeKeyCallback(_keyCallbackId);
	_keyCallbackId = 0;
	_state = State::Closing;
	_pauseLayer->hide();
	if (GameSettings::getInstance()->useShaderEffects())
		rampBlur(0.5f, 0.0f);
}

// Turns off keys and menu before the fade, so no second choice can be made during it, then calls
// the given member to bring up the page. reactivateMenu() is the counterpart that turns both back
// on.
void GamePauseScene::leaveMenuFor(void (GamePauseScene::*next)())
{
	_keysActive = false;
	if (GameMenu* menu = _pauseLayer->getMenu())
		menu->disable();
	_pauseLayer->stopAllActions();
	_pauseLayer->runAction(engine::Sequence::create(engine::FadeTo::create(kMenuFadeSeconds, 0),
	                                                engine::CallFunc::create([this, next]() { (this->*next)(); }),
	                                                nullptr));
}

void GamePauseScene::openOptions()
{
	leaveMenuFor(&GamePauseScene::showOptionsPage);
}

void GamePauseScene::openControls()
{
	leaveMenuFor(&GamePauseScene::showControlsPage);
}

void GamePauseScene::showOptionsPage()
{
	// Sets the music bus to the stored volume before the page opens, so a setting of 50 plays at
	// 0.5 and the preview matches the number shown.
	SoundManager* sounds = SoundManager::getInstance();
	if (GameSoundEngine* engine = sounds ? sounds->getEngine() : nullptr)
		engine->setBusVolume("MusicBus", static_cast<float>(GameSettings::getInstance()->getMusicVolume()) / 100.0f);
	_optionsView->show();
}

void GamePauseScene::showControlsPage()
{
	_controlsPage->refreshKeyHints();
}

void GamePauseScene::closePages()
{
	// Either page ends in the options view's hidden callback, which brings the menu back.
	_optionsView->hide();
	_controlsPage->hide();
}

// Fades the menu back in. Keys and menu stay off until the fade has ended, when reactivateMenu()
// runs.
void GamePauseScene::onPageHidden()
{
	_pauseLayer->stopAllActions();
	_pauseLayer->runAction(engine::Sequence::create(engine::FadeTo::create(kMenuFadeSeconds, 255),
	                                                engine::CallFunc::create([this]() { reactivateMenu(); }),
	                                                nullptr));
}

void GamePauseScene::reactivateMenu()
{
	_keysActive = true;
	if (GameMenu* menu = _pauseLayer->getMenu())
		menu->enableOnCurrent();
}

// Ends the pause for good: the pages and the menu are given up, so the next pause needs a new
// object from create(). The pages go first, while the content layer they were built in still
// exists.
void GamePauseScene::onClosed()
{
	_state = State::Idle;
	Logger::getInstance()->log(_leaving ? "GamePauseScene - closed, leaving the level" : "GamePauseScene - closed");
	_controlsPage.reset();
	_optionsView.reset();
	// Kept alive until the end of this call: popping the scene may release the last reference.
	retain();
	// This runs from the pause layer's own fade: it goes with the frame, not inside its action.
	_pauseLayer->retain();
	_pauseLayer->removeFromParent();
	_pauseLayer->autorelease();
	_pauseLayer = nullptr;
	BaseLevelLogic* level = _levelLogic;
	const bool leaving = _leaving;
	// The level is told before the scene is popped, so it already knows whether to go on or leave
	// when its own scene runs again.
	if (level && leaving)
		level->leaveFromPause();
	else if (level)
		level->resumeFromPause();
	engine::Director::getInstance()->popScene();
	// Sounds and vibration come back only when play goes on; when leaving, this scene does not
	// restart them.
	if (!leaving)
	{
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->resumeGameSounds();
		ControllerVibration::resumeAllRegistered();
	}
	// Balances the retain above, but later than this call, so the object is still valid when the
	// function returns.
	autorelease();
}
