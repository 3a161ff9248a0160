/*
 * Builds a vertical list of level names from LevelsInfo and lets the user make one choice. init
 * fills the menu but leaves it disabled until the enter transition has finished. From then on
 * GameMenu holds the entries while onKeyEvent adds the mouse to the same focus and press calls. A
 * chosen level passes through startLevel, which sets _chosen, stops the mouse, deletes the menu in
 * a later action and changes scene after a delay. _chosen is not reset, so a used list cannot be
 * used again.
 */
#include "ui/debug/DebugLevelsMenuScene.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/GLView.h"
#include "input/ControllersManager.h"
#include "input/MouseKeyEvent.h"
#include "input/MouseManager.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/scenes/SceneNavigation.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/LabelMenuItem.h"

namespace
{
const float kFontSize = 20.0f;

// The row itself must not be null; a row without a level record gives an empty name.
std::string nameOf(LevelSceneInfo* row)
{
	return row->getLevelInfo() != nullptr ? row->getLevelInfo()->getName() : std::string();
}

void setCursorVisible(bool visible)
{
	if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
		view->setCursorVisible(visible);
}

MouseManager* mouseManager()
{
	ControllersManager* controllers = ControllersManager::getInstance();
	return controllers ? controllers->getMouseManager() : nullptr;
}
} // namespace

DebugLevelsMenuScene* DebugLevelsMenuScene::create()
{
	auto* scene = new DebugLevelsMenuScene();
	// A failed scene was not yet autoreleased, so it is deleted directly. The destructor copes
	// with a half-built one: the menu may be null and the mouse flag false.
	if (!scene->init())
	{
		delete scene;
		return nullptr;
	}
	scene->autorelease();
	return scene;
}

DebugLevelsMenuScene::~DebugLevelsMenuScene()
{
	removeMouseListener();
	// Null if dropMenuLater has already run; after "Exit", or with no choice made, the menu is
	// still here to delete.
	delete _menu;
	GameSettings* settings = GameSettings::getInstance();
	// Another scene may have taken over the indicator by now, and its claim must not be cleared.
	if (settings->getIndicatorParent() == this)
		settings->clearControllerTypeIndicator();
}

bool DebugLevelsMenuScene::init()
{
	if (!engine::Scene::init())
		return false;
	const engine::Size size = getContentSize();
	addChild(engine::LayerColor::create(engine::Color4B(10, 12, 20, 255), size.width, size.height));

	_menu = new GameMenu();
	_menu->loop = true;
	LevelsInfo* levels = LevelsInfo::getInstance();
	if (LevelSceneInfo* menu = levels->getMenuLevel())
	{
		// The menu level keeps its checkpoint: it has none worth dropping.
		addItem(nameOf(menu), [this, menu]() { startLevel(menu); });
	}
	for (LevelSceneInfo* row : levels->getLevels())
	{
		// The save file goes before the level starts, so the level begins without its old
		// checkpoint.
		addItem(nameOf(row), [this, row]() {
			if (row->getLevelInfo() != nullptr)
				row->getLevelInfo()->deleteSaveFile();
			startLevel(row);
		});
	}
	// The developers' playground, when the build ships its scene.
	LevelSceneInfo* playground = levels->getTestLevel();
	// These tests also cover the lambda below, which uses the level record without checking it
	// again.
	if (playground && playground->getLevelInfo() &&
		engine::FileUtils::getInstance()->isFileExist(playground->getLevelInfo()->getWorldPath()))
	{
		addItem(nameOf(playground), [this, playground]() {
			playground->getLevelInfo()->deleteSaveFile();
			startLevel(playground);
		});
	}
	addItem("Exit", [this]() {
		// "Exit" bypasses startLevel, so it has to set the latch and drop the mouse listener
		// itself.
		_chosen = true;
		removeMouseListener();
		Logger::getInstance()->log("DebugLevelsMenuScene - exit");
		quitGame();
	});
	_menu->start(GameMenuNavigationVertical, 0);
	// The first entry is selected, but input waits for onEnterTransitionDidFinish.
	_menu->disable();
	_menu->loop = true;

	if (MouseManager* mouse = mouseManager())
	{
		mouse->addListener(this);
		_mouseListening = true;
	}
	GameSettings::getInstance()->setControllerTypeIndicator(this);
	return true;
}

void DebugLevelsMenuScene::addItem(std::string text, std::function<void()> onPress)
{
	engine::Label* label = engine::Label::createWithTTF("1", "fonts/" + GameSettings::getInstance()->getMenuFont(), kFontSize);
	auto* item = new LabelMenuItem(text);
	item->onPress = std::move(onPress);
	// Without a label the entry still joins the menu, but it has no area for the mouse to hit.
	if (label != nullptr)
	{
		label->setString(text);
		const engine::Size size = getContentSize();
		const float height = label->getContentSize().height > 0.0f ? label->getContentSize().height : kFontSize;
		// Counts the entries before this one is added, so it must be read before the push_back
		// below. With a scene height of 1030 and labels 20 high, the first entry sits at 1000 and
		// the second at 980.
		const float n = static_cast<float>(_menu->items.size());
		label->setPosition(engine::Vec2(size.width * 0.5f, size.height / 1.03f - n * height));
		item->label = label;
		addChild(label);
	}
	_menu->items.push_back(item);
	// Kept apart from the menu items, so the texts can still be read after the menu is deleted.
	// The move comes last because text is used above.
	_texts.push_back(std::move(text));
}

void DebugLevelsMenuScene::onEnterTransitionDidFinish()
{
	engine::Scene::onEnterTransitionDidFinish();
	// An entry may have been chosen, and the menu deleted, before the transition ended.
	if (_chosen || !_menu)
		return;
	_menu->enableOnCurrent();
	setCursorVisible(true);
	Logger::getInstance()->log("DebugLevelsMenuScene - shown");
}

void DebugLevelsMenuScene::onExitTransitionDidStart()
{
	engine::Scene::onExitTransitionDidStart();
	setCursorVisible(false);
}

bool DebugLevelsMenuScene::onKeyEvent(ControllerKeyEvent* event)
{
	auto* mouse = dynamic_cast<MouseKeyEvent*>(event);
	if (!mouse || !_menu || !isEnabled() || _chosen)
		return false;
	const engine::Vec2 pointer(mouse->getX(), mouse->getY());
	if (mouse->getKeyState() == KEY_STATE_HELD && mouse->getKeyCode() == GK_MOUSE_OTHER)
	{
		for (GameMenuItem* entry : _menu->getItems())
		{
			auto* item = static_cast<LabelMenuItem*>(entry);
			const bool inside = item->label && item->label->getBoundingBox().containsPoint(pointer);
			// Focus changes only when the pointer crosses an entry's edge, so moving within one
			// does not focus it again.
			if (inside && !item->focused)
				item->focus(nullptr);
			else if (!inside && item->focused)
				item->unfocus();
		}
	}
	else if (mouse->getKeyState() == KEY_STATE_PRESSED && mouse->getKeyCode() == GK_MOUSE_LEFT)
	{
		for (GameMenuItem* entry : _menu->getItems())
		{
			auto* item = static_cast<LabelMenuItem*>(entry);
			// The entry must already have focus, so a click counts only after a hover or a key has
			// focused it.
			if (item->label && item->label->getBoundingBox().containsPoint(pointer) && item->focused)
			{
				// Disabled before the press, so a further click is turned away by the isEnabled
				// test above.
				setEnabled(false);
				item->press();
				break;
			}
		}
	}
	return false;
}

void DebugLevelsMenuScene::removeMouseListener()
{
	// startLevel, "Exit" and the destructor all come here; the flag turns repeated calls into
	// no-ops.
	if (!_mouseListening)
		return;
	_mouseListening = false;
	if (MouseManager* mouse = mouseManager())
		mouse->removeListener(this);
}

void DebugLevelsMenuScene::dropMenuLater()
{
	if (_menu)
		_menu->disable();
	// The press that led here is still running inside a menu item, so deleting the menu now would
	// free that item under its own call. The action runs on a later step.
	runAction(engine::CallFunc::create([this]() {
		delete _menu;
		_menu = nullptr;
	}));
}

void DebugLevelsMenuScene::startLevel(LevelSceneInfo* row)
{
	if (_chosen || row == nullptr)
		return;
	// Set before the half-second wait, so a second press during it returns at the test above.
	_chosen = true;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget("MENU_SELECT", SoundGroup::Interface);
	removeMouseListener();
	dropMenuLater();
	Logger::getInstance()->log("DebugLevelsMenuScene - start " + nameOf(row));
	// Captures just the row, so the callback does not touch the menu, which is gone by then.
	runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.5f), engine::CallFunc::create([row]() {
		SceneNavigation::fadeToLevel(row);
	})));
}
