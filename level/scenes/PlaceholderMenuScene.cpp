/*
 * Fills the window with a dark layer, centres the settings' version text on it and quits the game
 * on Escape. create() runs init(), which builds the picture and makes the key listener but does
 * not connect it. Keys are heard only between onEnter() and onExit(), which add the listener to
 * the dispatcher and take it out again. The loaded content is just held until the scene is
 * destroyed.
 */
#include "level/scenes/PlaceholderMenuScene.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "content/ResourceContent.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/math/Color4B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

PlaceholderMenuScene* PlaceholderMenuScene::create(ResourceContent* content)
{
    auto* scene = new PlaceholderMenuScene(content);
    if (!scene->init())
    {
        // The scene owns the content from its constructor on, so this frees the content too; a
        // caller that gets null must not use it or free it again.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

PlaceholderMenuScene::PlaceholderMenuScene(ResourceContent* content)
    : _content(content)
{
}

PlaceholderMenuScene::~PlaceholderMenuScene()
{
    // Gives back the reference taken in init(); the pointer is still null when init() stopped
    // early.
    if (_keyListener != nullptr)
        _keyListener->release();
}

std::string PlaceholderMenuScene::versionText()
{
    return GameSettings::getInstance()->getVersion();
}

bool PlaceholderMenuScene::init()
{
    if (!engine::Scene::init())
        return false;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(16, 20, 36, 255), size.width, size.height));
    _versionLabel = engine::Label::createWithTTF(versionText(), GameSettings::getInstance()->getLanguageFont(), 28.0f);
    // Without a label the scene still opens and Escape still works.
    if (_versionLabel != nullptr)
    {
        _versionLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _versionLabel->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        addChild(_versionLabel);
    }
    _keyListener = engine::EventListenerKeyboard::create();
    // The scene's own reference keeps the listener alive before onEnter() registers it and after
    // onExit() removes it.
    _keyListener->retain();
    _keyListener->onKeyPressed = [](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_ESCAPE)
        {
            Logger::getInstance()->log("PlaceholderMenuScene - quit");
            engine::Director::getInstance()->end();
        }
    };
    return true;
}

void PlaceholderMenuScene::onEnter()
{
    engine::Scene::onEnter();
    // A fixed-priority listener is tied to no node, so onExit() has to remove it by hand.
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithFixedPriority(_keyListener, 1);
    Logger::getInstance()->log("PlaceholderMenuScene - shown, version " + versionText());
}

void PlaceholderMenuScene::onExit()
{
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->removeEventListener(_keyListener);
    engine::Scene::onExit();
}
