#pragma once

namespace engine {
class EventListenerKeyboard;
}

namespace os {

/// Minimises the game window on Alt+Tab while the window has the keyboard focus. Both the press
/// and the release of Tab with Alt held minimise; the keys still go on to every other listener.
/// A system-wide hook is not possible here, so Alt+Tab pressed in another program does nothing.
class AltTabMinimizer final
{
public:
    AltTabMinimizer() = default;
    ~AltTabMinimizer();
    AltTabMinimizer(const AltTabMinimizer&) = delete;
    AltTabMinimizer& operator=(const AltTabMinimizer&) = delete;

    /// Listens to the engine's key events (main thread, after the window exists or before).
    void install();
    void uninstall();

    bool isAltHeld() const { return _altHeld; }
    /// How many times it asked the window to minimise.
    int getMinimizeCount() const { return _minimizeCount; }

private:
    void onKey(int keyCode, bool pressed);

    engine::EventListenerKeyboard* _listener = nullptr;
    bool _altHeld = false;
    int _minimizeCount = 0;
};

} // namespace os
