#include "ui/debug/DebugLevelsMenuScene.h"

#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/files/FileUtils.h"
#include "engine/math/Color3B.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/platform/GLView.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"

namespace
{
const float kFontSize = 20.0f;
const engine::Color4B kFocusedColor(255, 214, 64, 255);
const engine::Color4B kItemColor(235, 235, 235, 255);

std::string nameOf(LevelSceneInfo* row)
{
	return row->getLevelInfo() != nullptr ? row->getLevelInfo()->getName() : std::string();
}

void setCursorVisible(bool visible)
{
	if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
		view->setCursorVisible(visible);
}
} // namespace

DebugLevelsMenuScene* DebugLevelsMenuScene::create()
{
	auto* scene = new DebugLevelsMenuScene();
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
	stopInput();
	if (_keyListener != nullptr)
		_keyListener->release();
}

bool DebugLevelsMenuScene::init()
{
	if (!engine::Scene::init())
		return false;
	const engine::Size size = getContentSize();
	addChild(engine::LayerColor::create(engine::Color4B(10, 12, 20, 255), size.width, size.height));
	_list = engine::Node::create();
	addChild(_list);

	LevelsInfo* levels = LevelsInfo::getInstance();
	if (LevelSceneInfo* menu = levels->getMenuLevel())
	{
		// The menu level keeps its checkpoint: it has none worth dropping.
		addItem(nameOf(menu), [this, menu]() { startLevel(menu); });
	}
	for (LevelSceneInfo* row : levels->getLevels())
	{
		addItem(nameOf(row), [this, row]() {
			if (row->getLevelInfo() != nullptr)
				row->getLevelInfo()->deleteSaveFile();
			startLevel(row);
		});
	}
	// The developers' playground, when the build ships its scene.
	LevelSceneInfo* playground = levels->getTestLevel();
	if (playground && playground->getLevelInfo() &&
		engine::FileUtils::getInstance()->isFileExist(playground->getLevelInfo()->getWorldPath()))
	{
		addItem(nameOf(playground), [this, playground]() {
			playground->getLevelInfo()->deleteSaveFile();
			startLevel(playground);
		});
	}
	addItem("Exit", [this]() {
		stopInput();
		Logger::getInstance()->log("DebugLevelsMenuScene - exit");
		engine::Director::getInstance()->end();
	});

	_keyListener = engine::EventListenerKeyboard::create();
	_keyListener->retain();
	_keyListener->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
		using Key = engine::EventKeyboard::KeyCode;
		if (!_active)
			return;
		if (code == Key::KEY_UP_ARROW)
			moveFocus(-1);
		else if (code == Key::KEY_DOWN_ARROW)
			moveFocus(1);
		else if (code == Key::KEY_ENTER || code == Key::KEY_KP_ENTER || code == Key::KEY_RETURN ||
				 code == Key::KEY_SPACE)
			pressFocused();
	};
	showFocus();
	return true;
}

void DebugLevelsMenuScene::addItem(std::string text, std::function<void()> onPress)
{
	Item item;
	item.text = std::move(text);
	item.onPress = std::move(onPress);
	item.label = engine::Label::createWithTTF("1", "fonts/" + GameSettings::getInstance()->getMenuFont(), kFontSize);
	if (item.label != nullptr)
	{
		item.label->setString(item.text);
		const engine::Size size = getContentSize();
		const float height = item.label->getContentSize().height > 0.0f ? item.label->getContentSize().height : kFontSize;
		const float n = static_cast<float>(_items.size());
		item.label->setPosition(engine::Vec2(size.width * 0.5f, size.height / 1.03f - n * height));
		item.label->setTextColor(kItemColor);
		_list->addChild(item.label);
	}
	_items.push_back(std::move(item));
}

void DebugLevelsMenuScene::onEnterTransitionDidFinish()
{
	engine::Scene::onEnterTransitionDidFinish();
	if (_chosen)
		return;
	if (engine::EventDispatcher* dispatcher = getEventDispatcher())
	{
		if (!_active)
			dispatcher->addEventListenerWithFixedPriority(_keyListener, 1);
	}
	_active = true;
	setCursorVisible(true);
	Logger::getInstance()->log("DebugLevelsMenuScene - shown");
}

void DebugLevelsMenuScene::onExitTransitionDidStart()
{
	engine::Scene::onExitTransitionDidStart();
	setCursorVisible(false);
}

void DebugLevelsMenuScene::onExit()
{
	stopInput();
	engine::Scene::onExit();
}

void DebugLevelsMenuScene::stopInput()
{
	if (_active && _keyListener != nullptr)
	{
		if (engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher())
			dispatcher->removeEventListener(_keyListener);
	}
	_active = false;
}

void DebugLevelsMenuScene::moveFocus(int step)
{
	if (_items.empty())
		return;
	const int count = static_cast<int>(_items.size());
	_focus = static_cast<size_t>(((static_cast<int>(_focus) + step) % count + count) % count);
	showFocus();
}

void DebugLevelsMenuScene::showFocus()
{
	for (size_t i = 0; i < _items.size(); ++i)
	{
		if (_items[i].label != nullptr)
			_items[i].label->setTextColor(i == _focus ? kFocusedColor : kItemColor);
	}
	// A long table runs off the bottom: the list slides up so the focused entry stays in view.
	if (_focus < _items.size() && _items[_focus].label != nullptr)
	{
		const float margin = kFontSize * 2.0f;
		const float y = _items[_focus].label->getPositionY();
		_list->setPositionY(y < margin ? margin - y : 0.0f);
	}
}

void DebugLevelsMenuScene::pressFocused()
{
	if (!_active || _chosen || _focus >= _items.size())
		return;
	// The press may stop input; the callback is copied so it outlives that.
	const std::function<void()> onPress = _items[_focus].onPress;
	if (onPress)
		onPress();
}

void DebugLevelsMenuScene::startLevel(LevelSceneInfo* row)
{
	if (_chosen || row == nullptr)
		return;
	_chosen = true;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget("MENU_SELECT", SoundGroup::Interface);
	stopInput();
	Logger::getInstance()->log("DebugLevelsMenuScene - start " + nameOf(row));
	runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(0.5f), engine::CallFunc::create([row]() {
		runFadeTransition(switchScene(getCurrentSceneInfo(), row, LevelChange), 0.5f, engine::Color3B::BLACK);
	})));
}
