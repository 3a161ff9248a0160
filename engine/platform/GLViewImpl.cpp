/*
 * Opens an SDL window with a GL context and turns SDL's event queue into the engine's events.
 * initWithRect works in a fixed order (video, window, context, GLEW, programs, sizes) and takes
 * down the window and context it made when a later step fails; end does the same for a running
 * view. pollEvents hands queued events to handleEvent, which passes them to the dispatchers, the
 * application or the base class's letterbox arithmetic. Pad events wait in a byte buffer until a
 * handler is set. _frameZoomFactor stands between the frame size and the window size SDL sees.
 */
#include "engine/platform/GLViewImpl.h"

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventMouse.h"
#include "engine/events/IMEDispatcher.h"
#include "engine/platform/EventPump.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine {

// handleEvent sends these as custom events when this window gains or loses the focus; they carry
// no data.
const char* GLViewImpl::EVENT_WINDOW_FOCUSED = "glview_window_focused";
const char* GLViewImpl::EVENT_WINDOW_UNFOCUSED = "glview_window_unfocused";

namespace {

using KeyCode = EventKeyboard::KeyCode;

// Letters, digits and F1 to F12 are mapped by their distance from the first of the run, so the
// KeyCode values of each run must stay consecutive and in SDL's order. SDLK_c, for example, is 2
// past SDLK_a and gives KEY_A + 2.
KeyCode translateKey(SDL_Keycode sym)
{
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (sym - SDLK_a));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + (sym - SDLK_F1));
    }
    // Built once, on the first key outside those runs. Several SDL keys may share one code: the
    // keypad digits and period arrive as the main ones, so listeners cannot tell them apart, while
    // keypad Enter and the keypad operators keep codes of their own.
    static const std::unordered_map<SDL_Keycode, KeyCode> table = {
        {SDLK_ESCAPE, KeyCode::KEY_ESCAPE},
        {SDLK_BACKSPACE, KeyCode::KEY_BACKSPACE},
        {SDLK_TAB, KeyCode::KEY_TAB},
        {SDLK_RETURN, KeyCode::KEY_ENTER},
        {SDLK_RETURN2, KeyCode::KEY_ENTER},
        {SDLK_KP_ENTER, KeyCode::KEY_KP_ENTER},
        {SDLK_SPACE, KeyCode::KEY_SPACE},
        {SDLK_CAPSLOCK, KeyCode::KEY_CAPS_LOCK},
        {SDLK_LSHIFT, KeyCode::KEY_LEFT_SHIFT},
        {SDLK_RSHIFT, KeyCode::KEY_RIGHT_SHIFT},
        {SDLK_LCTRL, KeyCode::KEY_LEFT_CTRL},
        {SDLK_RCTRL, KeyCode::KEY_RIGHT_CTRL},
        {SDLK_LALT, KeyCode::KEY_LEFT_ALT},
        {SDLK_RALT, KeyCode::KEY_RIGHT_ALT},
        {SDLK_LGUI, KeyCode::KEY_LEFT_SUPER},
        {SDLK_RGUI, KeyCode::KEY_RIGHT_SUPER},
        {SDLK_MENU, KeyCode::KEY_MENU},
        {SDLK_PAUSE, KeyCode::KEY_PAUSE},
        {SDLK_SCROLLLOCK, KeyCode::KEY_SCROLL_LOCK},
        {SDLK_PRINTSCREEN, KeyCode::KEY_PRINT},
        {SDLK_INSERT, KeyCode::KEY_INSERT},
        {SDLK_HOME, KeyCode::KEY_HOME},
        {SDLK_PAGEUP, KeyCode::KEY_PG_UP},
        {SDLK_DELETE, KeyCode::KEY_DELETE},
        {SDLK_END, KeyCode::KEY_END},
        {SDLK_PAGEDOWN, KeyCode::KEY_PG_DOWN},
        {SDLK_LEFT, KeyCode::KEY_LEFT_ARROW},
        {SDLK_RIGHT, KeyCode::KEY_RIGHT_ARROW},
        {SDLK_UP, KeyCode::KEY_UP_ARROW},
        {SDLK_DOWN, KeyCode::KEY_DOWN_ARROW},
        {SDLK_NUMLOCKCLEAR, KeyCode::KEY_NUM_LOCK},
        {SDLK_KP_PLUS, KeyCode::KEY_KP_PLUS},
        {SDLK_KP_MINUS, KeyCode::KEY_KP_MINUS},
        {SDLK_KP_MULTIPLY, KeyCode::KEY_KP_MULTIPLY},
        {SDLK_KP_DIVIDE, KeyCode::KEY_KP_DIVIDE},
        {SDLK_KP_0, KeyCode::KEY_0},
        {SDLK_KP_1, KeyCode::KEY_1},
        {SDLK_KP_2, KeyCode::KEY_2},
        {SDLK_KP_3, KeyCode::KEY_3},
        {SDLK_KP_4, KeyCode::KEY_4},
        {SDLK_KP_5, KeyCode::KEY_5},
        {SDLK_KP_6, KeyCode::KEY_6},
        {SDLK_KP_7, KeyCode::KEY_7},
        {SDLK_KP_8, KeyCode::KEY_8},
        {SDLK_KP_9, KeyCode::KEY_9},
        {SDLK_KP_PERIOD, KeyCode::KEY_PERIOD},
        {SDLK_QUOTE, KeyCode::KEY_APOSTROPHE},
        {SDLK_COMMA, KeyCode::KEY_COMMA},
        {SDLK_MINUS, KeyCode::KEY_MINUS},
        {SDLK_PERIOD, KeyCode::KEY_PERIOD},
        {SDLK_SLASH, KeyCode::KEY_SLASH},
        {SDLK_SEMICOLON, KeyCode::KEY_SEMICOLON},
        {SDLK_EQUALS, KeyCode::KEY_EQUAL},
        {SDLK_LEFTBRACKET, KeyCode::KEY_LEFT_BRACKET},
        {SDLK_BACKSLASH, KeyCode::KEY_BACK_SLASH},
        {SDLK_RIGHTBRACKET, KeyCode::KEY_RIGHT_BRACKET},
        {SDLK_BACKQUOTE, KeyCode::KEY_GRAVE},
    };
    // A key that is not listed becomes KEY_NONE, and routeKeyEvent still dispatches it.
    auto it = table.find(sym);
    return it == table.end() ? KeyCode::KEY_NONE : it->second;
}

// Asks the director at each use instead of keeping a pointer, so a replaced dispatcher is picked
// up at once.
EventDispatcher* dispatcher()
{
    return Director::getInstance()->getEventDispatcher();
}

} // namespace

// Returns a view made with new, or null when no window or context could be had. On failure the
// view can be deleted at once, because initWithRect leaves both handles null and end then has
// nothing to close.
GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor,
                                       bool resizable)
{
    GLViewImpl* view = new GLViewImpl();
    if (!view->initWithRect(viewName, rect, frameZoomFactor, resizable, false)) {
        delete view;
        return nullptr;
    }
    return view;
}

GLViewImpl* GLViewImpl::create(const std::string& viewName)
{
    // The negative origin asks initWithRect to centre the window.
    return createWithRect(viewName, Rect(-1.0f, -1.0f, 960.0f, 640.0f));
}

GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName)
{
    GLViewImpl* view = new GLViewImpl();
    // The empty rectangle is only a filler: in full screen the size comes from the desktop mode
    // and the position is centred.
    if (!view->initWithRect(viewName, Rect(0.0f, 0.0f, 0.0f, 0.0f), 1.0f, false, true)) {
        delete view;
        return nullptr;
    }
    return view;
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable,
                              bool fullscreen)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("GLViewImpl: SDL video does not start: %s", SDL_GetError());
        return false;
    }
    // Controllers are optional: a failure here only means no pads.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }
    _viewName = viewName;
    // A zoom that is not positive counts as 1, which keeps the later divisions by it valid.
    _frameZoomFactor = frameZoomFactor > 0.0f ? frameZoomFactor : 1.0f;

    // The rectangle is in design points and the zoom gives the window's real size: 960x640 at zoom
    // 0.5 opens a 480x320 window.
    int width = static_cast<int>(rect.size.width * _frameZoomFactor);
    int height = static_cast<int>(rect.size.height * _frameZoomFactor);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    // The desktop's own size replaces the requested one, with 1280x720 as a fallback when SDL
    // cannot tell the mode.
    if (fullscreen) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        } else {
            width = 1280;
            height = 720;
        }
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (width <= 0 || height <= 0) {
        log("GLViewImpl: invalid window size %dx%d", width, height);
        return false;
    }
    // Each axis is decided by itself: a negative x centres the window across even when y is given.
    int x = rect.origin.x < 0.0f || fullscreen ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : static_cast<int>(rect.origin.x);
    int y = rect.origin.y < 0.0f || fullscreen ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : static_cast<int>(rect.origin.y);

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both. The reset drops whatever an earlier window asked for.
    GLContextAttrs attrs = getGLContextAttrs();
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    // With a count of 0 the multisample attributes stay at the defaults that the reset restored.
    if (attrs.multisamplingCount > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);
    }
    _window = SDL_CreateWindow(viewName.c_str(), x, y, width, height, flags);
    if (_window == nullptr) {
        // Some displays offer no visual with every asked bit: fall back to the defaults.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        // The second try gives up the requested bit depths and multisampling but keeps the
        // compatibility profile, which the reset had cleared as well.
        _window = SDL_CreateWindow(viewName.c_str(), x, y, width, height, flags);
    }
    if (_window == nullptr) {
        log("GLViewImpl: cannot open a window: %s", SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        log("GLViewImpl: cannot create a GL context: %s", SDL_GetError());
        // The handles are cleared after the window is destroyed, so that end, run by the
        // destructor, does not destroy it twice.
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    // GLEW looks up GL functions through the current context, so the context is made current
    // first. The experimental flag makes it load entry points the driver offers without listing
    // their extensions.
    glewExperimental = GL_TRUE;
    GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        log("GLViewImpl: GLEW does not start: %s", reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        SDL_DestroyWindow(_window);
        _context = nullptr;
        _window = nullptr;
        return false;
    }
    // glewInit can leave a GL error behind even when it succeeds; it is drained here so that a
    // later check does not take it for its own.
    while (glGetError() != GL_NO_ERROR) {
    }
    // From here GL calls guarded by the ready flag go through. It is raised before the programs
    // are reloaded, since that work needs a live context.
    GL::setContextReady(true);
    GLProgramCache::getInstance()->reloadAllGLPrograms();
    // Applies a choice made before the context existed, when setVSync could only record it.
    setVSync(_vsync);
    _fullscreen = fullscreen;

    // The window system may grant another size than the one requested, so the real size is read
    // back. Dividing by the zoom returns to frame units: 480 at zoom 0.5 is 960 again.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    _screenSize.setSize(static_cast<float>(w) / _frameZoomFactor, static_cast<float>(h) / _frameZoomFactor);
    // Full screen has no requested size to design for, so the design area starts equal to the
    // frame. A window keeps the unzoomed rectangle as its design and is scaled to fit.
    if (fullscreen) {
        _designResolutionSize = _screenSize;
    } else {
        _designResolutionSize = Size(rect.size.width, rect.size.height);
    }
    updateDesignResolutionSize();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    return true;
}

GLViewImpl::~GLViewImpl()
{
    end();
}

// May be called more than once: each handle is cleared as it is released, so the destructor's call
// after an explicit one finds nothing to do. The context goes before the window it belongs to.
void GLViewImpl::end()
{
    if (_context != nullptr) {
        // Closing a window whose context is not the current one leaves the current one drawing.
        if (SDL_GL_GetCurrentContext() == static_cast<SDL_GLContext>(_context)) {
            GL::setContextReady(false);
        }
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        _context = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    _shouldClose = true;
}

// The base class's scale and pointer arithmetic calls this. Once the window is gone the last frame
// size stands in, so those results stay usable.
Size GLViewImpl::getDrawableSize() const
{
    if (_window == nullptr) {
        return _screenSize;
    }
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void GLViewImpl::swapBuffers()
{
    if (_window != nullptr) {
        SDL_GL_SwapWindow(_window);
    }
}

void GLViewImpl::pollEvents()
{
    // Empties the whole queue in one call. A quit event only sets a flag, so the events behind it
    // are still handled.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
}

void GLViewImpl::handleEvent(const SDL_Event& event)
{
    // The raw handler sees each event first, including those that the switch below ignores.
    if (_rawHandler) {
        _rawHandler(event);
    }
    switch (event.type) {
    case SDL_QUIT:
        _shouldClose = true;
        break;
    case SDL_WINDOWEVENT:
        // SDL has one queue for all windows, so window events that belong to another one are
        // skipped.
        if (_window == nullptr || event.window.windowID != SDL_GetWindowID(_window)) {
            break;
        }
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _shouldClose = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            dispatcher()->dispatchCustomEvent(EVENT_WINDOW_FOCUSED);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            dispatcher()->dispatchCustomEvent(EVENT_WINDOW_UNFOCUSED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The _minimized flag pairs the two application calls: a repeated minimise does not
            // enter the background twice, and maximising a window that was not minimised does not
            // report a return to the foreground.
            if (!_minimized) {
                _minimized = true;
                if (Application* app = Application::getInstance()) {
                    app->applicationDidEnterBackground();
                }
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (_minimized) {
                _minimized = false;
                if (Application* app = Application::getInstance()) {
                    app->applicationWillEnterForeground();
                }
            }
            break;
        // SDL can send both events for one resize. Handling both is harmless because
        // onWindowResized reads the current size and recomputes everything from it.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            onWindowResized();
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        routeKeyEvent(event);
        break;
    case SDL_TEXTINPUT:
        routeTextEvent(event);
        break;
    case SDL_MOUSEMOTION: {
        // A move carries the button held during it, so a drag follows the pointer.
        int held = -1;
        // Only one button fits in the event, so with several held the left wins over the right and
        // the right over the middle. With none of these held it stays -1.
        if (event.motion.state & SDL_BUTTON_LMASK)
            held = static_cast<int>(EventMouse::MouseButton::BUTTON_LEFT);
        else if (event.motion.state & SDL_BUTTON_RMASK)
            held = static_cast<int>(EventMouse::MouseButton::BUTTON_RIGHT);
        else if (event.motion.state & SDL_BUTTON_MMASK)
            held = static_cast<int>(EventMouse::MouseButton::BUTTON_MIDDLE);
        dispatchMouse(static_cast<int>(EventMouse::MouseEventType::MOUSE_MOVE), static_cast<float>(event.motion.x),
                      static_cast<float>(event.motion.y), held, 0.0f, 0.0f);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A button beyond the five known ones is still dispatched, with -1 as its number.
        int button = -1;
        switch (event.button.button) {
        case SDL_BUTTON_LEFT:
            button = static_cast<int>(EventMouse::MouseButton::BUTTON_LEFT);
            break;
        case SDL_BUTTON_RIGHT:
            button = static_cast<int>(EventMouse::MouseButton::BUTTON_RIGHT);
            break;
        case SDL_BUTTON_MIDDLE:
            button = static_cast<int>(EventMouse::MouseButton::BUTTON_MIDDLE);
            break;
        case SDL_BUTTON_X1:
            button = static_cast<int>(EventMouse::MouseButton::BUTTON_4);
            break;
        case SDL_BUTTON_X2:
            button = static_cast<int>(EventMouse::MouseButton::BUTTON_5);
            break;
        default:
            break;
        }
        auto kind = event.type == SDL_MOUSEBUTTONDOWN ? EventMouse::MouseEventType::MOUSE_DOWN
                                                      : EventMouse::MouseEventType::MOUSE_UP;
        dispatchMouse(static_cast<int>(kind), static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                      button, 0.0f, 0.0f);
        break;
    }
    case SDL_MOUSEWHEEL: {
        int mx = 0;
        int my = 0;
        // The pointer position is taken from SDL's mouse state, since the wheel fields used here
        // hold only the amounts.
        SDL_GetMouseState(&mx, &my);
        float sx = static_cast<float>(event.wheel.x);
        float sy = static_cast<float>(event.wheel.y);
        // SDL reports reversed values in flipped mode, so they are turned back first. A y of 1 in
        // normal mode and a y of -1 in flipped mode both end as a vertical scroll of -1.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            sx = -sx;
            sy = -sy;
        }
        // Wheel up scrolls by a negative amount, as the engine's listeners expect.
        dispatchMouse(static_cast<int>(EventMouse::MouseEventType::MOUSE_SCROLL), static_cast<float>(mx),
                      static_cast<float>(my), -1, sx, -sy);
        break;
    }
    default:
        if (EventPump::isControllerEvent(event.type)) {
            if (_controllerHandler) {
                _controllerHandler(event);
            } else {
                // Until a handler is set, events are kept as raw bytes, up to 256 of them. When
                // the buffer is full the oldest gives way, so the 257th event pushes out the first
                // and the order of the rest is kept.
                constexpr size_t kMaxPending = 256 * sizeof(SDL_Event);
                if (_pendingControllerEvents.size() >= kMaxPending) {
                    _pendingControllerEvents.erase(_pendingControllerEvents.begin(),
                                                   _pendingControllerEvents.begin() + sizeof(SDL_Event));
                }
                const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&event);
                _pendingControllerEvents.insert(_pendingControllerEvents.end(), bytes, bytes + sizeof(SDL_Event));
            }
        }
        break;
    }
}

void GLViewImpl::routeKeyEvent(const SDL_Event& event)
{
    // The type is checked before event.key is read, because SDL_Event is a union and another type
    // would fill those bytes differently.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return;
    }
    KeyCode code = translateKey(event.key.keysym.sym);
    bool pressed = event.type == SDL_KEYDOWN;
    // This stands outside the repeat check on purpose: holding Backspace goes on deleting text,
    // while key listeners hear of one press. The text side is told before the key event goes out.
    if (pressed && code == KeyCode::KEY_BACKSPACE) {
        IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    }
    // SDL marks presses generated by a held key with a non-zero repeat; dropping them leaves
    // listeners one press and one release.
    if (event.key.repeat == 0) {
        EventKeyboard keyEvent(code, pressed);
        dispatcher()->dispatchEvent(&keyEvent);
    }
}

void GLViewImpl::routeTextEvent(const SDL_Event& event)
{
    if (event.type != SDL_TEXTINPUT) {
        return;
    }
    // The length is in bytes of UTF-8, not in characters, so one accented letter can count as 2.
    // Empty text is not passed on.
    size_t len = SDL_strlen(event.text.text);
    if (len > 0) {
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(event.text.text, len);
    }
}

// Setting a handler replays at once, oldest first, the pad events that came before it, so pads
// connected while the game was starting are not missed. An empty handler replays nothing, and
// later events are buffered again.
void GLViewImpl::setControllerEventHandler(std::function<void(const SDL_Event&)> handler)
{
    _controllerHandler = std::move(handler);
    if (!_controllerHandler || _pendingControllerEvents.empty()) {
        return;
    }
    std::vector<unsigned char> pending;
    // The buffer is emptied before the first call, so a handler that sets a handler again does not
    // get the same events twice or change the bytes being walked.
    pending.swap(_pendingControllerEvents);
    for (size_t offset = 0; offset + sizeof(SDL_Event) <= pending.size(); offset += sizeof(SDL_Event)) {
        SDL_Event event;
        // The bytes are copied into a real SDL_Event because an offset in a byte vector is not a
        // proper object to read through a cast pointer.
        std::memcpy(&event, &pending[offset], sizeof(SDL_Event));
        _controllerHandler(event);
    }
}

void GLViewImpl::dispatchMouse(int kind, float windowX, float windowY, int button, float scrollX, float scrollY)
{
    Vec2 p = convertWindowToDesign(windowX, windowY);
    EventMouse mouseEvent(static_cast<EventMouse::MouseEventType>(kind));
    // The event is given the previous position and then the new one. The order matters: the new
    // position must be the last one set when listeners read the event. Both are in design points.
    mouseEvent.setCursorPosition(_lastMouse.x, _lastMouse.y);
    mouseEvent.setCursorPosition(p.x, p.y);
    mouseEvent.setMouseButton(static_cast<EventMouse::MouseButton>(button));
    mouseEvent.setScrollData(scrollX, scrollY);
    // Stored before the dispatch, so a listener that leads to another mouse event starts from this
    // position.
    _lastMouse = p;
    dispatcher()->dispatchEvent(&mouseEvent);
}

// Asks SDL for the size instead of taking it from an event, so setFullscreen and setWindowed can
// call it directly too. The design size stays; only the scales and the viewport follow the window.
void GLViewImpl::onWindowResized()
{
    if (_window == nullptr) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // An empty size would make the scales zero, and the conversions divide by them, so the last
    // good values are kept.
    if (w <= 0 || h <= 0) {
        return;
    }
    _screenSize.setSize(static_cast<float>(w) / _frameZoomFactor, static_cast<float>(h) / _frameZoomFactor);
    updateDesignResolutionSize();
}

void GLViewImpl::setCursorVisible(bool visible)
{
    _cursorVisible = visible;
    if (_window != nullptr) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void GLViewImpl::setFullscreen()
{
    _fullscreen = true;
    if (_window == nullptr) {
        return;
    }
    // The desktop variant covers the screen without changing the display's video mode.
    if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("GLViewImpl: cannot switch to full screen: %s", SDL_GetError());
    }
    // Updates the scales now rather than when the size event is polled, so the rest of this frame
    // already uses them.
    onWindowResized();
}

void GLViewImpl::setWindowed(int width, int height)
{
    _fullscreen = false;
    if (_window == nullptr) {
        GLView::setWindowed(width, height);
        return;
    }
    // Full screen is left first, so that the size and position below apply to the ordinary window.
    // Without a positive size the window just returns to the one SDL remembers.
    SDL_SetWindowFullscreen(_window, 0);
    if (width > 0 && height > 0) {
        // The size is given in frame units: 960x640 at zoom 0.5 makes a 480x320 window, which
        // onWindowResized divides back to 960x640.
        SDL_SetWindowSize(_window, static_cast<int>(width * _frameZoomFactor), static_cast<int>(height * _frameZoomFactor));
        SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    onWindowResized();
}

void GLViewImpl::setVSync(bool enabled)
{
    _vsync = enabled;
    static bool s_logged = false;
    // Without a context the wish is only recorded, and initWithRect applies it later. A refusal is
    // logged once per run, and only when turning synchronisation on.
    if (_context != nullptr && SDL_GL_SetSwapInterval(enabled ? 1 : 0) != 0 && enabled && !s_logged) {
        s_logged = true;
        log("GLViewImpl: vertical sync is not available: %s", SDL_GetError());
    }
}

bool GLViewImpl::setIcon(const std::string& path)
{
    if (_window == nullptr) {
        return false;
    }
    Image* image = new Image();
    bool ok = image->initWithImageFile(path);
    if (ok && image->hasPremultipliedAlpha()) {
        // The window system wants straight alpha.
        unsigned char* px = image->getData();
        // Undoes the premultiplication with rounding: a colour of 64 at alpha 128 gives (64 * 255
        // + 64) / 128 = 128. Alpha 0 would divide by zero and alpha 255 changes nothing, so both
        // are skipped. The cap at 255 covers a colour larger than its alpha.
        for (ssize_t i = 0; i + 3 < image->getDataLen(); i += 4) {
            unsigned a = px[i + 3];
            if (a != 0 && a != 255) {
                for (int c = 0; c < 3; ++c) {
                    px[i + c] = static_cast<unsigned char>(std::min(255u, (px[i + c] * 255u + a / 2) / a));
                }
            }
        }
    }
    if (ok) {
        int bpp = image->getBytesPerPixel();
        // The surface borrows the image's pixels instead of copying them, so the image must
        // outlive it and is released only at the end. SDL keeps its own copy of the icon, which is
        // why the surface can be freed right after it is set.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            image->getData(), image->getWidth(), image->getHeight(), bpp * 8, image->getWidth() * bpp,
            bpp == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
        if (surface != nullptr) {
            SDL_SetWindowIcon(_window, surface);
            SDL_FreeSurface(surface);
        } else {
            ok = false;
        }
    }
    image->release();
    return ok;
}

void GLViewImpl::setIMEKeyboardState(bool open)
{
    _imeOpen = open;
    // SDL sends text events only while text input is started, so closing it stops routeTextEvent's
    // supply. Key events, including Backspace, do not depend on it.
    if (open) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void GLViewImpl::setViewName(const std::string& viewname)
{
    // The name is kept even without a window, so getViewName agrees with what was last set.
    _viewName = viewname;
    if (_window != nullptr) {
        SDL_SetWindowTitle(_window, viewname.c_str());
    }
}

} // namespace engine
