/*
 * Runs the menu screen. setupLevel loads the saved data, builds the main list, the level select,
 * the question box and the other views, and ends by calling showMainMenu. A main entry opens a
 * view or a question, or starts a level; closing a view leads back to showMainMenu, which puts the
 * other views away and enables the main list again. Level starts go through startLevel, whose
 * _leaving mark blocks a second start and a return to the list. The chosen indices live in three
 * fields that save and load carry between visits.
 */
#include "ui/menu/GameMenuLogic.h"

#include "objects/setpieces/Lighthouse.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/math/Color4B.h"
#include "engine/math/Rect.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "input/ControllersManager.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/scenes/SceneNavigation.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "ui/credits/AuthorsView.h"
#include "ui/menu/ConfirmMessage.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/LevelsMenuItem.h"
#include "ui/menu/LevelsMenuLayer.h"
#include "ui/menu/MainMenuControlListener.h"
#include "ui/menu/MainMenuItem.h"
#include "ui/options/OptionsView.h"
#include "content/statistics/GameStatistics.h"
#include "ui/statistics/StatisticsView.h"
#include "text/DialogResource.h"
#include "text/items/ResourceItemStyledText.h"
#include "view/camera/BaseCameraPoint.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/DefaultWorldObject.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <algorithm>

namespace
{
// Replacements shared by all instances; while one is empty, the built-in behaviour runs.
GameMenuLogic::LevelStarter s_levelStarter;
GameMenuLogic::Quitter s_quitter;

// Once this level is completed there is nothing left to continue, and mainEntryKeys drops
// CONTINUES.
const int kLastLevelId = 24;
// Used for captions whose dialog item gives no position of its own, which means it stands at (0,
// 0).
const float kCaptionX = 100.0f;
const float kCaptionTop = 300.0f;
const float kCaptionGap = 17.0f;
const float kDeveloperFontSize = 24.0f;
// A share of the screen width: 57.6 on a screen 1920 wide.
const float kAuthorsMargin = 0.03f;

// Indexed by the chapter number, which counts from 0: chapter 0 uses Chapter1CameraPoint.
const char* const kChapterPoints[] = {"Chapter1CameraPoint", "Chapter2CameraPoint", "Chapter3CameraPoint",
	"Chapter4CameraPoint"};

LevelInfo* continueRecord()
{
	LevelSceneInfo* row = LevelsInfo::getInstance()->getContinueLevel();
	return row ? row->getLevelInfo() : nullptr;
}

void deactivate(GameMenu* menu)
{
	if (menu)
		menu->disable();
}

void activate(GameMenu* menu)
{
	if (menu)
		menu->enableOnCurrent();
}

/// A saved index taken as far as the list reaches (an empty list keeps 0).
int clampIndex(int index, GameMenu* menu)
{
	// With five items, 9 becomes 4 and -2 becomes 0. For an empty list last is -1, and the outer
	// max lifts the result to 0.
	const int last = menu ? static_cast<int>(menu->items.size()) - 1 : -1;
	return std::max(0, std::min(index, last));
}
} // namespace

void quitGame()
{
	// An installed quitter replaces the whole exit, including the stop of the vibration.
	if (s_quitter)
	{
		s_quitter();
		return;
	}
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->stopVibration();
	engine::Director::getInstance()->end();
}

void GameMenuLogic::setLevelStarter(LevelStarter starter)
{
	s_levelStarter = std::move(starter);
}

void GameMenuLogic::setQuitter(Quitter quitter)
{
	s_quitter = std::move(quitter);
}

GameMenuLogic::GameMenuLogic(BaseLevelWorld* world)
	: PlanetMenuLogic(world)
{
}

GameMenuLogic::~GameMenuLogic()
{
	// The listener is detached before it is destroyed, so that no pointer to a dead object stays
	// registered.
	setControllerListener(nullptr);
	_menuListener.reset();
	// Each menu removes its own key callback and deletes its items; a menu that was never built is
	// null, which delete accepts.
	delete _mainMenu;
	delete _levelsMenu;
	delete _developerMenu;
	delete _confirmMessage;
	_mainMenu = _levelsMenu = _developerMenu = nullptr;
	_confirmMessage = nullptr;
	_lockedLevelItems.clear();
	_statisticsView.reset();
	_optionsView.reset();
	SoundManager* sounds = SoundManager::getInstance();
	for (BaseSound* sound : {_menuMusic, _menuSfx})
	{
		if (!sound)
			continue;
		sound->stop();
		// Taken out of the manager before the delete, so that the manager keeps no pointer to a
		// dead sound.
		if (sounds)
			sounds->removeSound(sound);
		delete sound;
	}
	// setupLevel gave the settings the HUD node of this scene; the settings outlive the scene and
	// must let go of it.
	GameSettings::getInstance()->clearControllerTypeIndicator();
}

bool GameMenuLogic::hasProgress()
{
	const LevelInfo* record = continueRecord();
	// A continue level with id 0 counts as no progress, just like having no continue level at all.
	return record && record->getId() != 0;
}

std::vector<std::string> GameMenuLogic::mainEntryKeys()
{
	std::vector<std::string> keys;
	const LevelInfo* record = continueRecord();
	// hasProgress comes first because it proves that record is not null. The order of the keys is
	// the order of the entries on screen: at least six keys, and nine when there is a level to
	// continue, the game has been completed and debug mode is on.
	if (hasProgress() && !(record->getId() == kLastLevelId && record->isCompleted()))
		keys.push_back("CONTINUES");
	GameSettings* settings = GameSettings::getInstance();
	if (settings->isGameComplite())
		keys.push_back("NEW_GAME_HARDCORE");
	for (const char* key : {"NEW_GAME", "CHOISE_CHAPTER", "OPTIONS", "AUTORS", "STATISTIC", "EXIT"})
		keys.push_back(key);
	if (settings->isDebugMode())
		keys.push_back("DEVELOPER");
	return keys;
}

engine::Node* GameMenuLogic::hudLayer() const
{
	return _world ? _world->getLayer(LayerNames::kHud) : nullptr;
}

DialogResource* GameMenuLogic::menuDialog(const std::string& name)
{
	// Null without a world or its content, so callers must be ready for a missing dialog.
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	return content ? content->findDialog(name, getMissOwner()) : nullptr;
}

BaseCameraPoint* GameMenuLogic::getChapterPoint(int chapter) const
{
	// Null for a chapter outside 0 to 3 and for a point the scene does not provide.
	return chapter >= 0 && chapter < 4 ? _chapterPoints[static_cast<size_t>(chapter)] : nullptr;
}

void GameMenuLogic::setupLevel()
{
	setupPlanetMenu();
	// The level table comes first: the main entries, the opened levels and the continue chapter
	// are all read from it.
	if (StateFileStorage* table = LevelsInfo::getInstance()->getStorage())
		table->load();
	// Saved indices have to be back before the menus are built, because the build methods choose
	// their first focus from them.
	if (hasCheckpointSave() && _stateStorage)
		_stateStorage->load();
	setupLighthouse();
	for (int i = 0; i < 4; ++i)
	{
		WorldObject* object = findNamedObject(kChapterPoints[i]);
		// An object of another class ends up as null, like a missing one, but only the wrong class
		// is logged here.
		_chapterPoints[static_cast<size_t>(i)] = dynamic_cast<BaseCameraPoint*>(object);
		if (object && !_chapterPoints[static_cast<size_t>(i)])
			Logger::getInstance()->log(std::string("GameMenuLogic - ") + kChapterPoints[i] +
				" is no camera point; that chapter keeps the camera where it is");
	}
	placeCamera();
	createCameraPointMenu(std::vector<BaseCameraPoint*>(_chapterPoints.begin(), _chapterPoints.end()));
	// Only the first chapter's point starts active; the continue chapter is chosen further down.
	for (size_t i = 0; i < _chapterPoints.size(); ++i)
		if (_chapterPoints[i])
			_chapterPoints[i]->setActive(i == 0);

	_menuListener = std::make_unique<MainMenuControlListener>(this);
	setControllerListener(_menuListener.get());

	setupDarkness();
	setupLogo();
	buildMainMenu();
	buildLevelsMenu();
	engine::Node* hud = hudLayer();
	_optionsView.reset(OptionsView::createForMainMenu(hud));
	if (_optionsView)
	{
		_optionsView->onClose = [this]() {
			_optionsView->hide();
			showMainMenu();
		};
		// The views capture this object, which owns them, so their callbacks and their target
		// belong to the same lifetime.
		_optionsView->onLanguageChanged = [this]() { refreshTexts(); };
	}
	setupVersionLabel();
	if (hud)
	{
		_authorsView = AuthorsView::create(hud, true);
		if (_authorsView)
			_authorsView->onFinished = [this]() { showMainMenu(); };
	}
	_confirmMessage = new ConfirmMessage(hud);
	_statisticsView.reset(StatisticsView::create(hud));
	if (_statisticsView)
		_statisticsView->onClose = [this]() { showMainMenu(); };

	// This comes after buildLevelsMenu because focusing its first item already moved the camera
	// menu to that level's chapter; the continue chapter must win.
	LevelInfo* record = continueRecord();
	if (record && _cameraPointMenu)
	{
		const int chapter = record->getChapter();
		if (chapter >= 0 && chapter < 4)
			_cameraPointMenu->setFocus(chapter);
		if (BaseCameraPoint* point = getChapterPoint(chapter))
		{
			if (engine::Node* node = point->getMainNode(); node && _cameraNode)
			{
				// The camera node is put straight on the chapter's point and the world's camera is
				// seeded from it, so the menu opens there instead of travelling from another
				// place. The seed takes the node's rotation with the opposite sign.
				_cameraNode->setPosition(node->getPosition());
				_cameraNode->setRotation(node->getRotation());
				if (_world)
				{
					_world->seedCamera(_cameraNode->getPosition(), -_cameraNode->getRotation(), _cameraNode->getScale());
					_world->updateCamera(1.0f);
				}
			}
		}
	}
	// Has to precede showMainMenu, which also puts the developer list away.
	if (GameSettings::getInstance()->isDebugMode())
		buildDeveloperMenu();
	// The level select is still enabled after its start; this call switches it off and leaves the
	// main list as the one taking keys.
	showMainMenu();

	if (SoundManager* sounds = SoundManager::getInstance())
	{
		// Both sounds are kept in fields because the destructor has to stop and delete them.
		_menuMusic = sounds->createSound("MENU_MUSIC", SoundGroup::Interface);
		_menuSfx = sounds->createSound("MENU_SFX", SoundGroup::Interface);
		for (BaseSound* sound : {_menuMusic, _menuSfx})
			if (sound)
				sound->start();
	}
	if (hud)
		GameSettings::getInstance()->setControllerTypeIndicator(hud);
	if (_versionLabel)
		_versionLabel->runAction(engine::FadeIn::create(0.2f));
	std::string entries;
	for (const std::string& key : _mainEntryKeys)
		entries += " " + key;
	Logger::getInstance()->log("GameMenuLogic - the main menu is up with " + std::to_string(_mainEntryKeys.size()) +
	                           " entries:" + entries);
}

void GameMenuLogic::setupLighthouse()
{
	_lighthouse = findNamedObject("Lighthouse");
	// The menu's lighthouse stands finished: working, its lamp turning.
	if (auto* lighthouse = dynamic_cast<Lighthouse*>(_lighthouse); lighthouse && lighthouse->getSkeleton())
	{
		lighthouse->setWorking();
		return;
	}
	// Also reached by a Lighthouse that has no skeleton of its own.
	auto* object = dynamic_cast<DefaultWorldObject*>(_lighthouse);
	std::vector<SkeletonAnimationBody*> skeletons;
	if (object)
		skeletons = object->getSkeletonAnimations();
	if (skeletons.empty())
	{
		Logger::getInstance()->log("GameMenuLogic - no lighthouse skeleton in the menu scene; it stays dark");
		return;
	}
	// The lamp turns whatever class the lighthouse has: its skeleton plays the working loop.
	skeletons.front()->setAnimation(0, "Working", true);
}

void GameMenuLogic::setupDarkness()
{
	engine::Node* hud = hudLayer();
	if (!hud)
		return;
	_darkness = skeleton::SkeletonAnimation::createWithJsonFile("world/animations/MenuDarkness/skeleton.json",
		"world/animations/MenuDarkness/skeleton.atlas", 1.0f);
	if (!_darkness)
	{
		Logger::getInstance()->log("GameMenuLogic - no MenuDarkness skeleton; the menu shows without it");
		return;
	}
	_darkness->setAnimation(0, "Pulse", true);
	_darkness->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	const engine::Size size = hud->getContentSize();
	_darkness->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
	// Added before the lists are built, so with equal z-order it is drawn beneath them.
	hud->addChild(_darkness);
}

void GameMenuLogic::setupLogo()
{
	engine::Node* hud = hudLayer();
	DialogResource* logo = menuDialog("LOGO");
	if (!hud || !logo)
		return;
	for (ResourceItem* item : logo->getItems())
	{
		engine::Node* node = item ? item->getNode() : nullptr;
		if (!node)
			continue;
		_logoNode = node;
		node->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		if (auto* styled = dynamic_cast<ResourceItemStyledTextBase*>(item))
		{
			// The dialog gives the top edge while the node is anchored at its bottom left corner:
			// y 700 with a height of 200 places it at 500. A position of (0, 0) counts as not
			// given, and the node stays where it is.
			const engine::Vec2 position = styled->getPosition();
			if (position.x != 0.0f || position.y != 0.0f)
				node->setPosition(engine::Vec2(position.x, position.y - node->getContentSize().height));
		}
		if (!node->getParent())
			hud->addChild(node);
	}
}

void GameMenuLogic::setupVersionLabel()
{
	engine::Node* hud = hudLayer();
	if (!hud)
		return;
	_versionLabel = engine::Label::createWithTTF(GameSettings::getInstance()->getVersion(), GameSettings::getDefaultFont(), 18.0f);
	if (!_versionLabel)
		return;
	// Starts invisible; setupLevel fades it in once everything is built.
	_versionLabel->setOpacity(0);
	_versionLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
	const engine::Size label = _versionLabel->getContentSize();
	// Leaves one label height free at the right and puts the middle one height above the bottom:
	// on a HUD 1920 wide, a 100 by 20 label gets x 1800 and y 20.
	_versionLabel->setPosition(engine::Vec2(hud->getContentSize().width - label.height - label.width, label.height));
	hud->addChild(_versionLabel);
}

// --- main entries ---

void GameMenuLogic::buildMainMenu()
{
	// Built again after a change of the saved positions: the old list goes first.
	delete _mainMenu;
	// The old layer still carries the old captions and would otherwise stay on screen behind the
	// new list.
	if (_mainLayer)
		_mainLayer->removeFromParent();
	_mainMenu = new GameMenu();
	_mainMenu->loop = true;
	_mainLayer = engine::Layer::create();
	_mainEntryKeys.clear();
	for (const std::string& key : mainEntryKeys())
	{
		// The last branch takes whatever key is left, so a new key in mainEntryKeys needs its own
		// branch here or it opens the developer list.
		std::function<void()> action;
		if (key == "CONTINUES")
			action = [this]() { continueGame(); };
		else if (key == "NEW_GAME_HARDCORE")
			action = [this]() { confirmHardcoreNewGame(); };
		else if (key == "NEW_GAME")
			action = [this]() { confirmNewGame(); };
		else if (key == "CHOISE_CHAPTER")
			action = [this]() { openChapterSelect(); };
		else if (key == "OPTIONS")
			action = [this]() { openOptions(); };
		else if (key == "AUTORS")
			action = [this]() { openAuthors(); };
		else if (key == "STATISTIC")
			action = [this]() { openStatistics(); };
		else if (key == "EXIT")
			action = [this]() { confirmExit(); };
		else
			action = [this]() { openDeveloperMenu(); };
		std::function<DialogResource*()> source;
		// The dialog is looked up anew at each refresh instead of being kept, since a language
		// change reloads the content. The key is captured by value because the loop's string is
		// gone by then.
		if (key != "DEVELOPER")
			source = [this, key]() { return menuDialog(key); };
		// A missing dialog adds no entry; comparing the sizes keeps _mainEntryKeys to the keys
		// that really got one.
		const size_t before = _mainMenu->items.size();
		addMainMenuItem(menuDialog(key), action, source);
		if (_mainMenu->items.size() > before)
			_mainEntryKeys.push_back(key);
	}
	// start focuses the first entry, then setFocus moves to the saved one without a sound.
	_mainMenu->start(GameMenuNavigationVertical, 0);
	// An empty menu has nothing to focus.
	if (!_mainMenu->items.empty())
		_mainMenu->setFocus(clampIndex(_lastMenuItem, _mainMenu));
	_mainLayer->setCascadeOpacityEnabled(true);
	if (engine::Node* hud = hudLayer())
		hud->addChild(_mainLayer);
}

void GameMenuLogic::addMainMenuItem(DialogResource* caption, std::function<void()> onPress,
	std::function<DialogResource*()> captionSource)
{
	if (!caption)
		return;
	// Each styled label in the dialog becomes an entry of its own, all with the same action.
	for (ResourceItem* item : caption->getItems())
	{
		auto* styled = dynamic_cast<ResourceItemStyledText*>(item);
		auto* label = styled ? dynamic_cast<engine::Label*>(styled->getNode()) : nullptr;
		if (!label)
			continue;
		label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		const float n = static_cast<float>(_mainMenu->items.size());
		const float h = label->getContentSize().height;
		const engine::Vec2 position = styled->getPosition();
		const bool placed = position.x != 0.0f || position.y != 0.0f;
		const float x = placed ? position.x : kCaptionX;
		const float y = placed ? position.y : kCaptionTop;
		// Entries go downwards by their number: without a given position and with labels 40 high,
		// the first sits at 300 - 17 = 283 and the third at 300 - (80 + 17) = 203.
		label->setPosition(engine::Vec2(x, y - (n * h + kCaptionGap)));
		auto* entry = new MainMenuItem(styled->getCaption());
		entry->label = label;
		label->setString(entry->text);
		entry->onPress = onPress;
		entry->captionSource = captionSource;
		_mainMenu->items.push_back(entry);
		// The label belongs to the dialog and may still hang on a layer from an earlier build; a
		// node can have only one parent.
		if (label->getParent())
			label->removeFromParent();
		_mainLayer->addChild(label);
	}
}

void GameMenuLogic::dimMainMenu()
{
	deactivate(_mainMenu);
	// 70 of 255 keeps the list faintly visible behind the view that opens.
	if (_mainLayer)
		_mainLayer->runAction(engine::FadeTo::create(0.2f, 70));
}

void GameMenuLogic::continueGame()
{
	// Noted before startLevel, which saves the state this index is part of.
	_lastMenuItem = _mainMenu->current;
	LevelSceneInfo* row = LevelsInfo::getInstance()->getContinueLevel();
	if (!row)
		return;
	// The checkpoint file stays: the level comes back as it was at its last checkpoint. Choosing
	// the level in the level select is what starts it afresh.
	startLevel(row);
}

void GameMenuLogic::confirmNewGame()
{
	_lastMenuItem = _mainMenu->current;
	dimMainMenu();
	_menuState = MenuState::NewGameQuestion;
	// Only existing progress is worth a question; without it the new game starts at once.
	if (hasProgress())
		openQuestion("NEW_GAME_MESSAGE", [this]() { startNormalNewGame(); }, [this]() { showMainMenu(); });
	else
		startNormalNewGame();
}

void GameMenuLogic::confirmHardcoreNewGame()
{
	_lastMenuItem = _mainMenu->current;
	dimMainMenu();
	_menuState = MenuState::NewGameQuestion;
	// With progress there are two questions in a row in the same box: Yes to the first reopens it
	// with the second, which works because the box does not hide itself after Yes.
	if (hasProgress())
		openQuestion("NEW_GAME_MESSAGE", [this]() { askHardcoreMode(); }, [this]() { showMainMenu(); });
	else
		askHardcoreMode();
}

void GameMenuLogic::askHardcoreMode()
{
	// No means back to the menu here, whereas in askHardcoreOrNormal it starts a normal game.
	openQuestion("HARDCORE_MOD", [this]() { startHardcoreNewGame(); }, [this]() { showMainMenu(); });
}

void GameMenuLogic::askHardcoreOrNormal()
{
	// Used from the level select, where the player has already decided to play and only the mode
	// is open.
	openQuestion("HARDCORE_MOD", [this]() { startHardcoreNewGame(); }, [this]() { startNormalNewGame(); });
}

void GameMenuLogic::openQuestion(const std::string& dialog, std::function<void()> onYes, std::function<void()> onNo)
{
	DialogResource* question = menuDialog(dialog);
	if (!_confirmMessage || !question)
	{
		// Without the box there is nothing to answer: the menu comes back rather than waiting.
		showMainMenu();
		return;
	}
	// Index 1 puts the focus on No, so a careless repeated press declines.
	_confirmMessage->open(question, 1, std::move(onYes), std::move(onNo));
}

void GameMenuLogic::closeQuestion()
{
	if (!_confirmMessage)
		return;
	// Also runs when no question is open, because showMainMenu calls it each time; it then only
	// repeats the switch-off and the fade.
	deactivate(_confirmMessage->getMenu());
	_confirmMessage->hide();
}

void GameMenuLogic::startNormalNewGame()
{
	closeQuestion();
	GameSettings* settings = GameSettings::getInstance();
	settings->setHardcore(false);
	// The count is reset in the normal mode too, so no value from an earlier hardcore game is left
	// over.
	settings->setHardcoreLiveCount(3);
	if (settings->getStorage())
		settings->saveSettings();
	startNewGame();
}

void GameMenuLogic::startHardcoreNewGame()
{
	closeQuestion();
	GameSettings* settings = GameSettings::getInstance();
	settings->setHardcore(true);
	settings->setHardcoreLiveCount(3);
	// Saving is skipped when the settings have no storage; the new values still hold in memory.
	if (settings->getStorage())
		settings->saveSettings();
	startNewGame();
}

void GameMenuLogic::startNewGame()
{
	LevelsInfo* levels = LevelsInfo::getInstance();
	// Progress and statistics are wiped before the first level is asked for and started.
	levels->resetProgress();
	GameStatistics::getInstance()->reset();
	startLevel(levels->getFirstLevel());
}

void GameMenuLogic::openChapterSelect()
{
	_lastMenuItem = _mainMenu->current;
	dimMainMenu();
	_menuState = MenuState::Chapters;
	// All the menus keep their key callbacks, and only the enabled flag decides which one reacts,
	// so the main list must be off before this one goes on. Enabling also starts the 0.2 s wait,
	// which keeps the same press from choosing a level.
	activate(_levelsMenu);
	if (_levelsLayer)
		_levelsLayer->runAction(engine::FadeIn::create(0.2f));
}

void GameMenuLogic::openOptions()
{
	// Without its board the options cannot open: the entry stays where it is.
	if (!_optionsView)
		return;
	_lastMenuItem = _mainMenu->current;
	dimMainMenu();
	_menuState = MenuState::Options;
	_optionsView->show();
}

void GameMenuLogic::openAuthors()
{
	if (!_authorsView)
		return;
	_menuState = MenuState::Authors;
	placeAuthors();
	deactivate(_mainMenu);
	// Faded out completely, not to 70 as in dimMainMenu, because the credits may run over the
	// place of the list.
	if (_mainLayer)
		_mainLayer->runAction(engine::FadeTo::create(0.5f, 0));
	if (_logoNode)
		_logoNode->runAction(engine::FadeTo::create(0.5f, 0));
	_authorsView->start();
}

void GameMenuLogic::placeAuthors()
{
	// White lines over the white and red tower do not read: the credits take the side of the
	// screen the lighthouse leaves free (the menu's list has faded out of it by then).
	engine::Node* hud = hudLayer();
	auto* lighthouse = dynamic_cast<DefaultWorldObject*>(_lighthouse);
	engine::Node* tower = lighthouse ? lighthouse->getMainNode() : nullptr;
	// Without a tower on the scene the credits keep the reading area they already have.
	if (!hud || !tower || !tower->getParent())
		return;
	const engine::Size screen = hud->getContentSize();
	const engine::Rect box = tower->getBoundingBox();
	// Both start at the opposite edge, so the corners pull left down and right up to the tower's
	// extent.
	float left = screen.width;
	float right = 0.0f;
	// All four corners are converted because the parent may be rotated against the HUD, and then
	// any of them can be the outermost.
	for (const engine::Vec2& corner : {box.origin, engine::Vec2(box.getMaxX(), box.origin.y),
			 engine::Vec2(box.origin.x, box.getMaxY()), engine::Vec2(box.getMaxX(), box.getMaxY())})
	{
		const engine::Vec2 point = hud->convertToNodeSpace(tower->getParent()->convertToWorldSpace(corner));
		left = std::min(left, point.x);
		right = std::max(right, point.x);
	}
	const float margin = screen.width * kAuthorsMargin;
	// On a screen 1920 wide with the tower from 1200 to 1500, the margin is 57.6, the left room
	// 1200 - 115.2 = 1084.8 and the right room 304.8, so the text goes left, starting at 57.6. If
	// neither side has room, the area is not changed.
	const float leftRoom = left - 2.0f * margin;
	const float rightRoom = screen.width - right - 2.0f * margin;
	if (leftRoom >= rightRoom && leftRoom > 0.0f)
		_authorsView->setReadingArea(engine::Rect(margin, 0.0f, leftRoom, screen.height));
	else if (rightRoom > 0.0f)
		_authorsView->setReadingArea(engine::Rect(right + margin, 0.0f, rightRoom, screen.height));
}

void GameMenuLogic::openStatistics()
{
	if (!_statisticsView)
		return;
	dimMainMenu();
	_menuState = MenuState::Statistics;
	_statisticsView->getPanel()->runAction(engine::FadeIn::create(0.3f));
	// showMainMenu clears this mark again when it fades the panel out.
	_statisticsView->shown = true;
}

void GameMenuLogic::confirmExit()
{
	dimMainMenu();
	_menuState = MenuState::ExitQuestion;
	openQuestion("EXIT_MESSAGE", []() { quitGame(); }, [this]() { showMainMenu(); });
}

void GameMenuLogic::openDeveloperMenu()
{
	// The list exists only when debug mode was on during setupLevel.
	if (!_developerMenu)
		return;
	_lastMenuItem = _mainMenu->current;
	dimMainMenu();
	_menuState = MenuState::Developer;
	activate(_developerMenu);
	if (_developerLayer)
		_developerLayer->runAction(engine::FadeIn::create(0.2f));
}

void GameMenuLogic::showMainMenu()
{
	// Once a level start is under way, a late close or finish callback must not bring the list
	// back.
	if (_leaving)
		return;
	if (_levelsLayer)
		_levelsLayer->runAction(engine::FadeOut::create(0.2f));
	deactivate(_levelsMenu);
	// _menuState still names the view being left, so it has to be read before it is set to Main
	// below.
	if (_optionsView && _menuState != MenuState::Main)
		_optionsView->hide();
	if (_developerMenu)
	{
		if (_developerLayer)
			_developerLayer->runAction(engine::FadeOut::create(0.2f));
		deactivate(_developerMenu);
	}
	if (_authorsView)
		_authorsView->finish(0.2f);
	if (_statisticsView)
	{
		_statisticsView->getPanel()->runAction(engine::FadeOut::create(0.3f));
		_statisticsView->shown = false;
	}
	closeQuestion();
	_menuState = MenuState::Main;
	// Comes after the other menus are switched off, so that two lists do not answer the same key.
	activate(_mainMenu);
	if (_mainLayer)
		_mainLayer->runAction(engine::FadeTo::create(0.5f, 255));
	if (_logoNode)
		_logoNode->runAction(engine::FadeTo::create(0.5f, 255));
	// Browsing the level select may have taken the camera to another chapter; this brings it back
	// shortly after the list returns.
	runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.2f),
		engine::CallFunc::create([this]() { flyToContinueChapter(); })));
}

void GameMenuLogic::flyToContinueChapter()
{
	LevelInfo* record = continueRecord();
	if (record && _cameraPointMenu && record->getChapter() >= 0 && record->getChapter() < 4)
		_cameraPointMenu->setFocus(record->getChapter());
}

void GameMenuLogic::startLevel(LevelSceneInfo* level)
{
	if (!level || _leaving)
		return;
	// Set before anything else happens, so a second press during the short delay below is turned
	// away.
	_leaving = true;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->stopGameSounds();
	// Writes the state while this logic still exists; the indices noted by the callers go with it.
	if (_stateStorage)
		_stateStorage->save();
	Logger::getInstance()->log("GameMenuLogic - start " + (level->getLevelInfo() ? level->getLevelInfo()->getName() : std::string("?")));
	// The delay moves the scene change out of the menu item's press, which is still running at
	// this point. The callback captures only the level and does not rely on this object.
	runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.1f), engine::CallFunc::create([level]() {
		if (s_levelStarter)
		{
			s_levelStarter(level);
			return;
		}
		SceneNavigation::fadeToLevel(level);
	})));
}

void GameMenuLogic::refreshTexts()
{
	// The content is reloaded first, because the menus fetch their new captions from its dialogs.
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		content->reloadForLanguage();
	if (_mainMenu)
		_mainMenu->refreshTexts();
	if (_levelsMenu)
		_levelsMenu->refreshTexts();
	if (_statisticsView)
		_statisticsView->refreshTexts();
	if (_authorsView)
		_authorsView->reloadPages();
}

// --- level select ---

void GameMenuLogic::buildLevelsMenu()
{
	_levelsMenu = new GameMenu();
	_levelsMenu->loop = true;
	_levelsMenu->onBack = [this]() { showMainMenu(); };
	_levelsLayer = LevelsMenuLayer::create();
	const bool debug = GameSettings::getInstance()->isDebugMode();
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* record = row->getLevelInfo();
		if (!record || record->isHidden())
			continue;
		// Held by a unique pointer until it is clear which list will own it.
		auto item = std::make_unique<LevelsMenuItem>(record);
		const int chapter = record->getChapter();
		// Moving through the levels takes the camera to the chapter of the focused one.
		item->onFocus = [this, chapter]() {
			if (_cameraPointMenu && chapter >= 0 && chapter < 4)
				_cameraPointMenu->setFocus(chapter);
		};
		item->onPress = [this, row]() { onLevelChosen(row); };
		// The layer gets every item, locked ones included, while the menu gets only those that can
		// be chosen.
		if (_levelsLayer)
			_levelsLayer->addItem(item.get());
		// Released items are deleted by the GameMenu, and locked ones stay owned by
		// _lockedLevelItems. Debug mode makes all the listed levels selectable.
		if (debug || record->isOpened())
			_levelsMenu->items.push_back(item.release());
		else
			_lockedLevelItems.push_back(std::move(item));
	}
	if (engine::Node* hud = hudLayer(); hud && _levelsLayer)
	{
		_levelsLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		_levelsLayer->setOpacity(0);
		const engine::Size size = hud->getContentSize();
		_levelsLayer->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
		hud->addChild(_levelsLayer);
	}
	_levelsMenu->start(GameMenuNavigationVertical, 0);
	// The saved index may come from a time with another number of opened levels, hence the clamp.
	if (!_levelsMenu->items.empty())
		_levelsMenu->setFocus(clampIndex(_lastSelectedLevel, _levelsMenu));
}

void GameMenuLogic::onLevelChosen(LevelSceneInfo* row)
{
	// Without progress the chosen row is not used: a new game begins, and it starts at the first
	// level.
	if (!hasProgress())
	{
		if (GameSettings::getInstance()->isGameComplite())
			askHardcoreOrNormal();
		else
			startNormalNewGame();
		return;
	}
	deactivate(_levelsMenu);
	// Noted before startLevel writes the saved state.
	_lastSelectedLevel = _levelsMenu->current;
	if (row && row->getLevelInfo())
		row->getLevelInfo()->deleteSaveFile();
	startLevel(row);
}

// --- developer list ---

void GameMenuLogic::buildDeveloperMenu()
{
	_developerMenu = new GameMenu();
	_developerMenu->loop = true;
	_developerMenu->onBack = [this]() { showMainMenu(); };
	_developerLayer = engine::Layer::create();
	_developerLayer->setOpacity(0);
	_developerLayer->setCascadeOpacityEnabled(true);
	engine::Node* hud = hudLayer();
	const engine::Size size = hud ? hud->getContentSize() : engine::Size(0.0f, 0.0f);
	const std::string font = "fonts/" + GameSettings::getInstance()->getMenuFont();
	// Hidden and locked levels are listed here too; only a row without a level record is left out.
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		engine::Label* label = engine::Label::createWithTTF("1", font, kDeveloperFontSize);
		if (!label || !row->getLevelInfo())
			continue;
		label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
		label->setTextColor(engine::Color4B::MAGENTA);
		const float n = static_cast<float>(_developerMenu->items.size());
		const float h = label->getContentSize().height;
		// On a HUD 1080 high with labels 30 high, the third entry sits at 1030 - (60 + 10) = 960.
		label->setPosition(engine::Vec2(size.width * 0.5f, (size.height - 50.0f) - (n * h + 10.0f)));
		auto* entry = new MainMenuItem(row->getLevelInfo()->getName());
		entry->label = label;
		label->setString(entry->text);
		// The developer starts the level where its checkpoint left it.
		entry->onPress = [this, row]() {
			_developMenuItem = _developerMenu->current;
			startLevel(row);
		};
		_developerMenu->items.push_back(entry);
		_developerLayer->addChild(label);
	}
	_developerMenu->start(GameMenuNavigationVertical, 0);
	if (!_developerMenu->items.empty())
		_developerMenu->setFocus(clampIndex(_developMenuItem, _developerMenu));
	if (hud)
		hud->addChild(_developerLayer);
	// start leaves a menu enabled, so it is switched off until openDeveloperMenu turns it on.
	deactivate(_developerMenu);
}

// --- saved positions ---

ObjectState* GameMenuLogic::save()
{
	// load reads the same three key names; a name changed in one place only would lose the saved
	// index.
	Json::Value state(Json::objectValue);
	state["LastSelectedLevel"] = _lastSelectedLevel;
	state["LastMenuItem"] = _lastMenuItem;
	state["DevelopMenuItem"] = _developMenuItem;
	return new ObjectState(state, &getStateKey());
}

bool GameMenuLogic::load(ObjectState* state)
{
	if (!state)
		return false;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return false;
	// A missing key or a value that is not an integer leaves the field as it was. The range is not
	// checked here, since clampIndex does that when a menu is built.
	auto read = [&value](const char* key, int& field) {
		if (value[key].isInt())
			field = value[key].asInt();
	};
	read("LastSelectedLevel", _lastSelectedLevel);
	read("LastMenuItem", _lastMenuItem);
	read("DevelopMenuItem", _developMenuItem);
	return true;
}
