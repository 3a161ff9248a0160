#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// How the design resolution is fitted into the window.
enum class ResolutionPolicy {
    /// Stretches to fill the window (aspect may change).
    EXACT_FIT,
    /// Fills the window, cropping one axis.
    NO_BORDER,
    /// Shows the whole design area, letterboxed.
    SHOW_ALL,
    FIXED_HEIGHT,
    FIXED_WIDTH,
    UNKNOWN,
};

/// Bits of the GL context the game asks for.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

/// The game window and its GL context. This base works without a window (headless runs and
/// tests): it keeps the frame and design sizes and does the letterbox arithmetic; the SDL window
/// is GLViewImpl.
class GLView {
public:
    GLView() = default;
    virtual ~GLView() = default;
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    /// Attributes used for the next context (the application sets them before the window opens).
    static void setGLContextAttrs(GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    virtual bool isOpenGLReady() { return false; }
    virtual void swapBuffers() {}
    /// Pumps SDL's event queue once (main thread, once per frame, from the director's frame); the
    /// base has no window and routes as EventPump does.
    virtual void pollEvents();
    virtual bool windowShouldClose() { return false; }
    /// Closes the window and drops the context.
    virtual void end() {}

    /// Window size in points.
    virtual Size getFrameSize() const { return _screenSize; }
    virtual void setFrameSize(float width, float height);
    virtual const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    /// Keeps the current policy (SHOW_ALL unless set otherwise).
    virtual void setDesignResolutionSize(float width, float height);
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    /// The part of the design area that is on screen, in design points.
    virtual Size getVisibleSize() const;
    virtual Vec2 getVisibleOrigin() const;
    /// The letterboxed viewport in window pixels, origin at the bottom left.
    const Rect& getViewPortRect() const { return _viewPortRect; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// Sets the GL viewport to a rectangle given in design points.
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    /// Window pixels (y down from the top) to design points (y up).
    Vec2 convertWindowToDesign(float windowX, float windowY) const;

    virtual void setViewName(const std::string& viewname) { _viewName = viewname; }
    const std::string& getViewName() const { return _viewName; }

    // Window operations; the headless base only records what was asked.
    virtual void setCursorVisible(bool visible) { _cursorVisible = visible; }
    bool isCursorVisible() const { return _cursorVisible; }
    virtual void setFullscreen() { _fullscreen = true; }
    virtual void setWindowed(int width, int height);
    virtual bool isFullscreen() const { return _fullscreen; }
    virtual void setVSync(bool enabled) { _vsync = enabled; }
    bool isVSync() const { return _vsync; }
    /// Window icon from a picture file; false when it cannot be loaded.
    virtual bool setIcon(const std::string& path);
    virtual void setIMEKeyboardState(bool open) { _imeOpen = open; }

    /// Reads RGBA pixels of the current framebuffer (window pixels, origin bottom left, the bottom
    /// row first); false without a context.
    static bool readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgba);

protected:
    /// Recomputes scale and viewport after a change of frame or design size.
    void updateDesignResolutionSize();
    /// Window size in pixels; the base uses the frame size.
    virtual Size getDrawableSize() const { return _screenSize; }

    Size _screenSize{1280.0f, 720.0f};
    Size _designResolutionSize{1280.0f, 720.0f};
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::SHOW_ALL;
    Rect _viewPortRect{0.0f, 0.0f, 1280.0f, 720.0f};
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    std::string _viewName;
    bool _cursorVisible = true;
    bool _fullscreen = false;
    bool _vsync = true;
    bool _imeOpen = false;
};

} // namespace engine
