/*
 * Builds the keyboard, mouse, custom and focus listeners on top of one shared base. Each create()
 * allocates a listener, runs its init() and hands it to autorelease() before returning it. Each
 * init() gives the base a type, a listener ID and a lambda; when the base's onEvent() runs that
 * lambda, it casts the Event to the concrete class and calls the matching callback if one is set.
 * The keyboard, mouse and focus callbacks are read at delivery, so they can be assigned or
 * replaced after create().
 */
#include "engine/events/EventListener.h"

#include "engine/events/Event.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventFocus.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerFocus.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"

namespace engine {

// The listener classes are tiny and share one translation unit.

bool EventListener::init(Type type, const ListenerID& listenerID, const std::function<void(Event*)>& callback)
{
    _onEvent = callback;
    _type = type;
    _listenerID = listenerID;
    _isRegistered = false;
    // A new listener starts paused and stays so until setPaused(false) is called. The fixed
    // priority and the node are not touched here.
    _paused = true;
    _isEnabled = true;
    return true;
}

// ---------------------------------------------------------------- keyboard

const std::string EventListenerKeyboard::LISTENER_ID = "__cc_keyboard";

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* listener = new EventListenerKeyboard();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerKeyboard::init()
{
    // The lambda holds a raw this and is stored in the same object, so it must not be copied into
    // another listener: it would call back into this one. clone() goes through create(), which
    // binds a fresh lambda to the copy.
    return EventListener::init(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
        auto* key = static_cast<EventKeyboard*>(event);
        // The else belongs to this test, so a press with no onKeyPressed set is dropped and does
        // not reach onKeyReleased.
        if (key->isPressed()) {
            if (onKeyPressed) onKeyPressed(key->getKeyCode(), event);
        } else if (onKeyReleased) {
            onKeyReleased(key->getKeyCode(), event);
        }
    });
}

bool EventListenerKeyboard::checkAvailable()
{
    return onKeyPressed || onKeyReleased;
}

EventListenerKeyboard* EventListenerKeyboard::clone()
{
    // Only the callbacks are carried over; the enabled flag, priority and node of the copy start
    // at their defaults.
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

// ---------------------------------------------------------------- mouse

const std::string EventListenerMouse::LISTENER_ID = "__cc_mouse";

EventListenerMouse* EventListenerMouse::create()
{
    auto* listener = new EventListenerMouse();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerMouse::init()
{
    return EventListener::init(Type::MOUSE, LISTENER_ID, [this](Event* event) {
        // The cast is unchecked: an event delivered to this listener must really be an EventMouse.
        auto* mouse = static_cast<EventMouse*>(event);
        switch (mouse->getMouseEventType()) {
        case EventMouse::MouseEventType::MOUSE_DOWN:
            if (onMouseDown) onMouseDown(mouse);
            break;
        case EventMouse::MouseEventType::MOUSE_UP:
            if (onMouseUp) onMouseUp(mouse);
            break;
        case EventMouse::MouseEventType::MOUSE_MOVE:
            if (onMouseMove) onMouseMove(mouse);
            break;
        case EventMouse::MouseEventType::MOUSE_SCROLL:
            if (onMouseScroll) onMouseScroll(mouse);
            break;
        // MOUSE_NONE ends here and calls nothing.
        default:
            break;
        }
    });
}

EventListenerMouse* EventListenerMouse::clone()
{
    EventListenerMouse* copy = create();
    copy->onMouseDown = onMouseDown;
    copy->onMouseUp = onMouseUp;
    copy->onMouseMove = onMouseMove;
    copy->onMouseScroll = onMouseScroll;
    return copy;
}

// ---------------------------------------------------------------- custom

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    auto* listener = new EventListenerCustom();
    listener->init(eventName, callback);
    listener->autorelease();
    return listener;
}

bool EventListenerCustom::init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback)
{
    // The lambda reads this member rather than the parameter, which is gone by the time an event
    // arrives.
    _onCustomEvent = callback;
    return EventListener::init(Type::CUSTOM, listenerId, [this](Event* event) {
        if (_onCustomEvent) _onCustomEvent(static_cast<EventCustom*>(event));
    });
}

EventListenerCustom* EventListenerCustom::clone()
{
    // The event name was stored as the listener ID, so passing the ID back recreates a listener
    // for the same event.
    return create(_listenerID, _onCustomEvent);
}

// ---------------------------------------------------------------- focus

const std::string EventListenerFocus::LISTENER_ID = "__cc_focus_event";

EventListenerFocus* EventListenerFocus::create()
{
    auto* listener = new EventListenerFocus();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerFocus::init()
{
    return EventListener::init(Type::FOCUS, LISTENER_ID, [this](Event* event) {
        auto* focus = static_cast<EventFocus*>(event);
        if (onFocusChanged) onFocusChanged(focus->getWidgetLoseFocus(), focus->getWidgetGetFocus());
    });
}

EventListenerFocus* EventListenerFocus::clone()
{
    EventListenerFocus* copy = create();
    copy->onFocusChanged = onFocusChanged;
    return copy;
}

} // namespace engine
