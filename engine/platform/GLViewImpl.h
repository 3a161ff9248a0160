#pragma once

#include "engine/platform/GLView.h"

#include <functional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The game window: an SDL2 window with an OpenGL compatibility context. Its event queue is
/// pumped once per frame on the main thread and routed to the engine's events.
class GLViewImpl final : public GLView {
public:
    static const char* EVENT_WINDOW_FOCUSED;
    static const char* EVENT_WINDOW_UNFOCUSED;

    /// A window of rect's size × frameZoomFactor (a negative origin centres it); null (one log
    /// line) when SDL or GL cannot start.
    static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);
    static GLViewImpl* create(const std::string& viewName);
    /// A borderless full-screen window at the desktop's size.
    static GLViewImpl* createWithFullScreen(const std::string& viewName);

    ~GLViewImpl() override;

    bool isOpenGLReady() override { return _context != nullptr; }
    void swapBuffers() override;
    void pollEvents() override;
    bool windowShouldClose() override { return _shouldClose; }
    /// Asks the window to close (the loop ends at its next check).
    void setWindowShouldClose(bool value) { _shouldClose = value; }
    void end() override;

    void setCursorVisible(bool visible) override;
    void setFullscreen() override;
    void setWindowed(int width, int height) override;
    void setVSync(bool enabled) override;
    bool setIcon(const std::string& path) override;
    void setIMEKeyboardState(bool open) override;
    void setViewName(const std::string& viewname) override;

    /// Receives every game-controller and joystick event of the queue (device added/removed,
    /// buttons, axes), in order. Events that came before a handler was set are kept (the last
    /// 256) and handed over when it is.
    void setControllerEventHandler(std::function<void(const SDL_Event&)> handler);
    /// Receives every event before the view routes it (the debug UI feeds its input from it).
    void setRawEventHandler(std::function<void(const SDL_Event&)> handler) { _rawHandler = std::move(handler); }

    SDL_Window* getWindow() const { return _window; }
    /// Routes one event as pollEvents does (tests feed synthetic events through it).
    void handleEvent(const SDL_Event& event);
    /// Routes one key event to the engine's key events as the window does; needs no window, so
    /// windowless runs can drain SDL's queue through it.
    static void routeKeyEvent(const SDL_Event& event);
    /// Hands typed text to the input method dispatcher; needs no window either.
    static void routeTextEvent(const SDL_Event& event);

protected:
    Size getDrawableSize() const override;

private:
    GLViewImpl() = default;
    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable,
                      bool fullscreen);
    void onWindowResized();
    void dispatchMouse(int kind, float windowX, float windowY, int button, float scrollX, float scrollY);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _shouldClose = false;
    bool _minimized = false;
    float _frameZoomFactor = 1.0f;
    Vec2 _lastMouse;
    std::function<void(const SDL_Event&)> _controllerHandler;
    std::vector<unsigned char> _pendingControllerEvents; ///< Whole SDL_Event records, in order.
    std::function<void(const SDL_Event&)> _rawHandler;
};

} // namespace engine
