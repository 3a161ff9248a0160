/*
 * Turns engine mouse events into a queue of game key events with a position. The listener's
 * callbacks unpack each event and pass it to the onMouse methods, which queue it at once. Presses
 * are also remembered in _pressedButtons, and update repeats those as held events at the last
 * position filed under the same key. takeEvents hands the queue over and leaves it empty.
 */
#include "input/CocosMouseHelper.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventMouse.h"

namespace
{
void readEvent(engine::EventMouse* event, int& button, float& x, float& y)
{
    button = static_cast<int>(event->getMouseButton());
    // The engine already gives points with y up, the way nodes are placed.
    x = event->getCursorX();
    y = event->getCursorY();
}
} // namespace

CocosMouseHelper::CocosMouseHelper()
{
    _events.reserve(16);
}

CocosMouseHelper::~CocosMouseHelper()
{
    stop();
}

// Buttons missing from the table all become GK_MOUSE_OTHER, so two such buttons share one pressed
// entry and one last position.
int CocosMouseHelper::gameKeyOfButton(int button)
{
    auto it = mouseButtonToGameKey.find(button);
    return it != mouseButtonToGameKey.end() ? it->second : GK_MOUSE_OTHER;
}

void CocosMouseHelper::start()
{
    if (_listener)
        return;
    _listener = engine::EventListenerMouse::create();
    _listener->onMouseDown = [this](engine::EventMouse* event) {
        int button = 0;
        float x = 0.0f, y = 0.0f;
        readEvent(event, button, x, y);
        onMouseDown(button, x, y);
    };
    _listener->onMouseUp = [this](engine::EventMouse* event) {
        int button = 0;
        float x = 0.0f, y = 0.0f;
        readEvent(event, button, x, y);
        onMouseUp(button, x, y);
    };
    _listener->onMouseMove = [this](engine::EventMouse* event) {
        int button = 0;
        float x = 0.0f, y = 0.0f;
        readEvent(event, button, x, y);
        onMouseMove(button, x, y);
    };
    _listener->onMouseScroll = [this](engine::EventMouse* event) {
        onMouseScroll(event->getScrollX(), event->getScrollY());
    };
    _listener->retain();
    // Kept so the listener comes off the same dispatcher even when the director is gone at shut-down.
    _dispatcher = engine::Director::getInstance()->getEventDispatcher();
    _dispatcher->retain();
    _dispatcher->addEventListenerWithFixedPriority(_listener, 1);
}

void CocosMouseHelper::stop()
{
    if (!_listener)
        return;
    // The listener leaves the dispatcher before either reference is given up. Clearing _listener
    // makes a later stop, such as the destructor's, do nothing and lets start register afresh.
    _dispatcher->removeEventListener(_listener);
    _dispatcher->release();
    _dispatcher = nullptr;
    _listener->release();
    _listener = nullptr;
}

void CocosMouseHelper::onMouseDown(int button, float x, float y)
{
    const int key = gameKeyOfButton(button);
    _events.emplace_back(key, KEY_STATE_PRESSED, 1.0f, x, y);
    _pressedButtons.insert(key);
    // Stored at the press so that update has a position to repeat even if the mouse does not move
    // afterwards.
    _lastPositions[key] = Position{x, y};
}

void CocosMouseHelper::onMouseUp(int button, float x, float y)
{
    const int key = gameKeyOfButton(button);
    // Once erased here, the button is not repeated by update: a click that starts and ends between
    // two updates gives a press and a release with no repeat from update.
    _pressedButtons.erase(key);
    _events.emplace_back(key, KEY_STATE_RELEASED, 1.0f, x, y);
}

void CocosMouseHelper::onMouseMove(int button, float x, float y)
{
    const int key = gameKeyOfButton(button);
    _events.emplace_back(key, KEY_STATE_HELD, 1.0f, x, y);
    // Filed under the key of the button the move event reports, so a held button's repeats follow
    // the moves that carry that same button.
    _lastPositions[key] = Position{x, y};
}

void CocosMouseHelper::onMouseScroll(float scrollX, float scrollY)
{
    // For the wheel the two position fields carry the scroll amounts, not a place on the screen.
    // Nothing is remembered, so a scroll is reported once.
    _events.emplace_back(GK_MOUSE_WHEEL, KEY_STATE_HELD, 1.0f, scrollX, scrollY);
}

void CocosMouseHelper::update(float)
{
    for (int key : _pressedButtons)
    {
        // onMouseDown stores a position along with each pressed key, so this lookup finds an
        // existing entry.
        const Position& position = _lastPositions[key];
        _events.emplace_back(key, KEY_STATE_HELD, 1.0f, position.x, position.y);
    }
}

void CocosMouseHelper::takeEvents(std::vector<MouseKeyEvent>& out)
{
    // Swapping with the cleared vector reuses its storage for the next events.
    out.clear();
    out.swap(_events);
}
