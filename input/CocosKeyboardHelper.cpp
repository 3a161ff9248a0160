/*
 * Turns engine key events into a queue of pressed, held and released game key events. The listener
 * callbacks queue presses and releases as they arrive and note them in _pressedKeys and
 * _releasedKeys. update then walks the keys still down, queues a held event for each, or a release
 * when polling finds the key up. takeEvents empties the queue, so a frame calls update first and
 * takeEvents after it to see that frame's held events.
 */
#include "input/CocosKeyboardHelper.h"

#include <SDL2/SDL.h>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/GLView.h"

namespace
{
// One set for the whole process, shared by all helpers, and built on first use.
std::set<int>& keysHeldBySoftware()
{
    static std::set<int> keys;
    return keys;
}
} // namespace

CocosKeyboardHelper::CocosKeyboardHelper() : _poller(&CocosKeyboardHelper::isSystemKeyDown)
{
    _events.reserve(16);
    _snapshot.reserve(16);
}

CocosKeyboardHelper::~CocosKeyboardHelper()
{
    stop();
}

bool CocosKeyboardHelper::isSystemKeyDown(int sdlKey)
{
    // Every case that cannot be answered counts as down: a false here would make update release a
    // key that may still be held.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return true;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(sdlKey));
    // The scancode indexes an array of count entries, so it has to be checked against both ends
    // first.
    if (!state || scancode <= SDL_SCANCODE_UNKNOWN || scancode >= count)
        return true;
    return state[scancode] != 0;
}

void CocosKeyboardHelper::setKeyHeldBySoftware(int sdlKey, bool held)
{
    if (held)
        keysHeldBySoftware().insert(sdlKey);
    else
        keysHeldBySoftware().erase(sdlKey);
}

bool CocosKeyboardHelper::isKeyHeldBySoftware(int sdlKey)
{
    return keysHeldBySoftware().count(sdlKey) > 0;
}

void CocosKeyboardHelper::start()
{
    // A second start must not register another listener, or each key event would be queued twice.
    if (_listener)
        return;
    _listener = engine::EventListenerKeyboard::create();
    _listener->onKeyPressed = [this](engine::EventKeyboard::KeyCode key, engine::Event*) {
        onKeyPressed(static_cast<int>(key));
    };
    _listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) {
        onKeyReleased(static_cast<int>(key));
    };
    _listener->retain();
    // Text input on, so typed text reaches the text-input manager.
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setIMEKeyboardState(true);
    // Kept so the listener comes off the same dispatcher even when the director is gone at shut-down.
    _dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _dispatcher->retain();
    _dispatcher->addEventListenerWithFixedPriority(_listener, -1);

    // Turns the table round for polling. If several SDL codes share one game key, the last one
    // visited is the one polled.
    _gameKeyToVirtualKey.clear();
    for (const auto& entry : virtualKeyToGameKey)
        _gameKeyToVirtualKey[entry.second] = entry.first;
}

void CocosKeyboardHelper::stop()
{
    if (!_listener)
        return;
    _dispatcher->removeEventListener(_listener);
    _dispatcher->release();
    _dispatcher = nullptr;
    _listener->release();
    _listener = nullptr;
}

void CocosKeyboardHelper::onKeyPressed(int engineKey)
{
    _pressedKeys.insert(engineKey);
    // A new press cancels a release still waiting for update. With down, up, down between two
    // updates, all three events are queued and the key goes on being held.
    _releasedKeys.erase(engineKey);
    _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, lookupGameKey(cocosKeyToGameKey, engineKey), KEY_STATE_PRESSED,
                         1.0f);
}

void CocosKeyboardHelper::onKeyReleased(int engineKey)
{
    // A key the polling already let go of was reported released then; its late key-up is not news.
    if (_pressedKeys.count(engineKey) == 0)
        return;
    // The key stays in _pressedKeys until the next update, which sees this mark and drops it
    // without a held event.
    _releasedKeys.insert(engineKey);
    _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, lookupGameKey(cocosKeyToGameKey, engineKey), KEY_STATE_RELEASED,
                         1.0f);
}

void CocosKeyboardHelper::update(float)
{
    // The loop erases from _pressedKeys, which would invalidate an iterator walking that set, so
    // it walks a copy. The vector is a member so that its storage is reused each frame.
    _snapshot.assign(_pressedKeys.begin(), _pressedKeys.end());
    for (int engineKey : _snapshot)
    {
        if (_releasedKeys.count(engineKey) > 0)
        {
            // Its released event was queued when it arrived.
            _pressedKeys.erase(engineKey);
            continue;
        }
        const GameKeyCode gameKey = lookupGameKey(cocosKeyToGameKey, engineKey);
        auto virtualKey = _gameKeyToVirtualKey.find(gameKey);
        // The poller comes last, so it is asked only about keys that have an SDL code and are not
        // held by software.
        if (virtualKey == _gameKeyToVirtualKey.end() || !_poller || isKeyHeldBySoftware(virtualKey->second) ||
            _poller(virtualKey->second))
        {
            _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, gameKey, KEY_STATE_HELD, 1.0f);
        }
        else
        {
            _events.emplace_back(CONTROLLER_TYPE_KEYBOARD, gameKey, KEY_STATE_RELEASED, 1.0f);
            _pressedKeys.erase(engineKey);
        }
    }
}

void CocosKeyboardHelper::takeEvents(std::vector<ControllerKeyEvent>& out)
{
    // The caller's old buffer becomes the new queue, so both vectors keep their capacity from
    // frame to frame.
    out.clear();
    out.swap(_events);
}
