#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "input/KeyboardHelper.h"

namespace engine
{
class EventDispatcher;
class EventListenerKeyboard;
}

// Keyboard events from the engine's event dispatcher. Keys the system can be asked about are
// polled every frame, so a key whose release never arrived (focus lost) still comes up.
class CocosKeyboardHelper final : public KeyboardHelper
{
public:
    /// Answers whether the key with this SDL key code is down now.
    using KeyStatePoller = std::function<bool(int sdlKey)>;

    CocosKeyboardHelper();
    ~CocosKeyboardHelper() override;
    CocosKeyboardHelper(const CocosKeyboardHelper&) = delete;
    CocosKeyboardHelper& operator=(const CocosKeyboardHelper&) = delete;

    void start() override;
    void stop() override;
    void update(float dt) override;
    void takeEvents(std::vector<ControllerKeyEvent>& out) override;

    /// An engine key went down or up (the engine listener calls these).
    void onKeyPressed(int engineKey);
    void onKeyReleased(int engineKey);

    /// Replaces the system key-state query (tests script it).
    void setKeyStatePoller(KeyStatePoller poller) { _poller = std::move(poller); }
    /// The default query: SDL's keyboard state while SDL's video runs; without it keys count as down.
    static bool isSystemKeyDown(int sdlKey);
    /// Holds a key down, or lets it go, for software that types as a person would (the automation
    /// script): SDL's keyboard state holds only what the window system reported, so a key whose
    /// events were queued by software would come up the frame after it went down. A held key
    /// counts as down whatever the query answers.
    static void setKeyHeldBySoftware(int sdlKey, bool held);
    static bool isKeyHeldBySoftware(int sdlKey);

private:
    engine::EventDispatcher* _dispatcher = nullptr;
    engine::EventListenerKeyboard* _listener = nullptr;
    std::vector<ControllerKeyEvent> _events;
    std::set<int> _releasedKeys;
    /// Game key to the SDL key code polled for it.
    std::map<int, int> _gameKeyToVirtualKey;
    std::set<int> _pressedKeys;
    std::vector<int> _snapshot;
    KeyStatePoller _poller;
};
