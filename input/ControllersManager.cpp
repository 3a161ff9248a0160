/*
 * Joins the separate device managers behind one object. Start-up installs the settings hooks,
 * builds the managers, registers this object as a listener on the three key managers and schedules
 * the device steps. From then on each key event reaches onKeyEvent through its own manager, which
 * updates the device type stored in the settings before lower-priority receivers see the event.
 * Rumble requests read that same stored type, so the order of storing a type and stopping the
 * motors matters. Teardown runs the other way: steps come off the scheduler before the managers
 * they point to are destroyed.
 */
#include "input/ControllersManager.h"

#include <SDL2/SDL_events.h>

#include <climits>

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/GLViewImpl.h"
#include "input/ControlAction.h"
#include "input/ControllerTypeIcon.h"
#include "input/ControllerKeyEvent.h"
#include "input/IMEControllerManager.h"
#include "input/KeyboardManager.h"
#include "input/MouseManager.h"
#include "input/SDLController.h"
#include "input/SDLControllerManager.h"
#include "input/SteamControlleeHelper.h"
#include "input/SteamControllerManager.h"

namespace
{
// Positions inside the id triples of _keyCallbackIds. They differ from the order of keyManagers(),
// which starts with the keyboard, so the two must not be used to index each other.
constexpr int kSdlSlot = 0;
constexpr int kSteamSlot = 1;
constexpr int kKeyboardSlot = 2;
/// Long enough never to run out: a motor told to run keeps running until stopped.
constexpr float kUntilStopped = 4294967296.0f;
} // namespace

ControllersManager* ControllersManager::s_instance = nullptr;

void ControllersManager::init()
{
    if (s_instance)
        return;
    // The settings rebuild the action key tables through this hook when they load or change;
    // the settings exist before input starts, so their scheme is applied once here as well.
    GameSettings::setKeyboardSchemeApplier(&applyKeyboardScheme);
    GameSettings::getInstance()->applyKeyboardScheme();
    ControllerTypeIcon::install();
    // The constructor stores the object in s_instance, which is how it stays reachable after this
    // function returns.
    auto* manager = new ControllersManager();
    manager->addListener(manager);
    manager->scheduleDevices();
}

ControllersManager::ControllersManager()
{
    s_instance = this;
    _enabled = true;
    // The highest possible priority puts this listener at the front of each key manager, so it can
    // swallow a duplicate pad event before others act on it. Among equal priorities the one added
    // first goes first.
    _priority = INT_MAX;
    _keyboardManager = KeyboardManager::create();
    _mouseManager = MouseManager::create();
    _imeManager = IMEControllerManager::create();
    _steamManager = SteamControllerManager::create();
    // The provider list only borrows the pointers; the unique_ptr members own them. A manager that
    // was not created is left out, so the rumble loops need no null check.
    if (_steamManager)
        _vibrationProviders.push_back(_steamManager.get());
    _sdlManager = SDLControllerManager::create();
    if (_sdlManager)
        _vibrationProviders.push_back(_sdlManager.get());
}

ControllersManager::~ControllersManager()
{
    // Must come first: the scheduled steps hold raw manager pointers, and those same pointers are
    // needed as keys to unschedule them.
    unscheduleDevices();
    _keyboardManager.reset();
    _mouseManager.reset();
    _imeManager.reset();
    _steamManager.reset();
    _sdlManager.reset();
    _vibrationProviders.clear();
    _keyCallbackIds.clear();
    if (s_instance == this)
        s_instance = nullptr;
}

void ControllersManager::scheduleDevices()
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A kept scheduler means the steps are already registered, so a second call changes nothing.
    if (!scheduler || _scheduler)
        return;
    // Kept alive so the steps can be taken off even when the director went first at shut-down.
    _scheduler = scheduler;
    _scheduler->retain();
    // Device steps run before the scene's own priority-0 updates, in this order.
    if (KeyboardManager* keyboard = _keyboardManager.get())
        scheduler->schedulePerFrame([keyboard](float dt) { keyboard->update(dt); }, keyboard, 0, false);
    if (MouseManager* mouse = _mouseManager.get())
        scheduler->schedulePerFrame([mouse](float dt) { mouse->update(dt); }, mouse, 0, false);
    if (SteamControllerManager* steam = _steamManager.get())
        scheduler->schedulePerFrame([steam](float dt) { steam->update(dt); }, steam, 0, false);
    if (SDLControllerManager* sdl = _sdlManager.get())
    {
        scheduler->schedulePerFrame([sdl](float dt) { sdl->update(dt); }, sdl, 0, false);
        // Pad events come from the frame's one event pump: the window's, or the windowless one.
        auto toPad = [](const SDL_Event& event) {
            if (SDLControllerManager* manager = SDLControllerManager::getInstance())
                manager->handleEvent(event);
        };
        // The cast gives null for a missing view or one of another class; then only the pump
        // receives the handler. The handler captures nothing and looks the SDL manager up for each
        // event, so it may outlive this object.
        auto* view = dynamic_cast<engine::GLViewImpl*>(engine::Director::getInstance()->getOpenGLView());
        if (view)
            view->setControllerEventHandler(toPad);
        engine::EventPump::setControllerEventHandler(toPad);
    }
}

void ControllersManager::unscheduleDevices()
{
    if (!_scheduler)
        return;
    // Each cast starts from the concrete manager type, as the scheduling did, so the address
    // matches the registered target. Going through a base class could give a different address.
    for (void* target : {static_cast<void*>(_keyboardManager.get()), static_cast<void*>(_mouseManager.get()),
                         static_cast<void*>(_steamManager.get()), static_cast<void*>(_sdlManager.get())})
    {
        if (target)
            _scheduler->unscheduleUpdate(target);
    }
    // The pad handlers left in the window and the pump find no SDL manager from now on.
    _scheduler->release();
    _scheduler = nullptr;
}

std::array<ControllerManager*, 3> ControllersManager::keyManagers() const
{
    // Entries may be null, so callers test each one before use.
    return {_keyboardManager.get(), _steamManager.get(), _sdlManager.get()};
}

void ControllersManager::addListener(ControllerKeyEventListener* listener)
{
    for (ControllerManager* manager : keyManagers())
        if (manager)
            manager->addListener(listener);
}

void ControllersManager::removeListener(ControllerKeyEventListener* listener)
{
    for (ControllerManager* manager : keyManagers())
        if (manager)
            manager->removeListener(listener);
}

int ControllersManager::addKeyCallback(const ControllerKeyCallback& callback)
{
    // An empty callback still uses up an id; its triple stays at -1 and removing it later is
    // harmless.
    ++_lastKeyCallbackId;
    std::array<int, 3> ids = {-1, -1, -1};
    if (callback)
    {
        if (_keyboardManager)
            ids[kKeyboardSlot] = _keyboardManager->addCallback(callback, 0);
        if (_steamManager)
            ids[kSteamSlot] = _steamManager->addCallback(callback, 0);
        if (_sdlManager)
            ids[kSdlSlot] = _sdlManager->addCallback(callback, 0);
    }
    // Each manager counts its own ids, so the three may differ: if the keyboard answers 4, the
    // store controller 2 and SDL 1, the stored triple is {1, 2, 4}.
    _keyCallbackIds[_lastKeyCallbackId] = ids;
    return _lastKeyCallbackId;
}

void ControllersManager::removeKeyCallback(int id)
{
    auto it = _keyCallbackIds.find(id);
    if (it == _keyCallbackIds.end())
        return;
    // Copied out because erasing the entry invalidates the iterator. Any -1 in it matches no
    // callback, as the managers number theirs from 1.
    const std::array<int, 3> ids = it->second;
    _keyCallbackIds.erase(it);
    if (_keyboardManager)
        _keyboardManager->removeCallback(ids[kKeyboardSlot]);
    if (_steamManager)
        _steamManager->removeCallback(ids[kSteamSlot]);
    if (_sdlManager)
        _sdlManager->removeCallback(ids[kSdlSlot]);
}

void ControllersManager::removeAllKeyCallbacks()
{
    // Each pass erases the first entry, so the loop ends. The counter is left alone, which keeps
    // old ids from coming back.
    while (!_keyCallbackIds.empty())
        removeKeyCallback(_keyCallbackIds.begin()->first);
}

int ControllersManager::addMouseCallback(const ControllerKeyCallback& callback)
{
    // This is the mouse manager's own id, not a combined one: it goes back to removeMouseCallback,
    // never to removeKeyCallback, where the same number may name another callback.
    return _mouseManager ? _mouseManager->addCallback(callback, 0) : -1;
}

void ControllersManager::removeMouseCallback(int id)
{
    if (_mouseManager)
        _mouseManager->removeCallback(id);
}

bool ControllersManager::canVibrate() const
{
    GameSettings* settings = GameSettings::getInstance();
    const int type = settings->getControllerType();
    // With the keyboard as the stored type rumble is refused even if a pad is connected.
    return settings->isVibrationOn() && (type == CONTROLLER_TYPE_SDL || type == CONTROLLER_TYPE_STEAM);
}

void ControllersManager::vibrate(float duration, float strength)
{
    if (!canVibrate())
        return;
    for (VibrationManager* provider : _vibrationProviders)
        provider->vibrate(VIBRATION_MOTOR_BOTH, duration, strength);
}

void ControllersManager::vibrateMotor(int motor, float strength)
{
    if (!canVibrate())
        return;
    for (VibrationManager* provider : _vibrationProviders)
        provider->vibrate(motor, kUntilStopped, strength);
}

void ControllersManager::stopVibration()
{
    // Stopping passes the same gate as starting, so it reaches the motors only while a pad type is
    // stored and vibration is on.
    if (!canVibrate())
        return;
    for (VibrationManager* provider : _vibrationProviders)
        provider->stopVibration(VIBRATION_MOTOR_BOTH);
}

void ControllersManager::changeControllerType(int type)
{
    // The indicator sees the old type in the settings and the new one as its argument.
    GameSettings* settings = GameSettings::getInstance();
    settings->showControllerTypeIndicator(type);
    settings->setControllerType(type);
}

bool ControllersManager::onKeyEvent(ControllerKeyEvent* event)
{
    GameSettings* settings = GameSettings::getInstance();
    switch (event->getControllerType())
    {
    case CONTROLLER_TYPE_KEYBOARD:
        if (settings->getControllerType() != CONTROLLER_TYPE_KEYBOARD)
        {
            settings->showControllerTypeIndicator(CONTROLLER_TYPE_KEYBOARD);
            // Stopped while the pad type is still stored, or the stop would be ignored.
            stopVibration();
            settings->setControllerType(CONTROLLER_TYPE_KEYBOARD);
        }
        // False lets the event go on to the other receivers; tracking the device only observes it.
        return false;
    case CONTROLLER_TYPE_SDL:
        // A pad that the store controller reports too counts once, through the store controller.
        if (_sdlManager && _sdlManager->hasController() && _steamManager && _steamManager->getControllee() &&
            _steamManager->getControllee()->getControllerHandle() != 0)
            return true;
        // Held keys repeat every frame, so the comparison keeps the icon from flashing again on
        // each event.
        if (settings->getControllerType() != CONTROLLER_TYPE_SDL)
            changeControllerType(CONTROLLER_TYPE_SDL);
        return false;
    case CONTROLLER_TYPE_STEAM:
        if (settings->getControllerType() != CONTROLLER_TYPE_STEAM)
            changeControllerType(CONTROLLER_TYPE_STEAM);
        return false;
    // Other kinds, such as mouse or text, leave the stored device type as it was.
    default:
        return false;
    }
}
