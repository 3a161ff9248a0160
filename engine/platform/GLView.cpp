/*
 * Fits a design area of fixed size into a frame or window of another size and converts positions
 * between the two. Changes of frame size, design size or policy end in updateDesignResolutionSize,
 * which derives the scales and the viewport rectangle. The viewport, scissor and pointer
 * conversions only read those results, so they depend on it having run for the current sizes. The
 * drawable size comes from a virtual method, so a subclass with a real window feeds the same
 * arithmetic.
 */
#include "engine/platform/GLView.h"

#include "engine/base/Director.h"
#include "engine/platform/EventPump.h"
#include "engine/renderer/GLStateCache.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
GLContextAttrs s_contextAttrs;
}

void GLView::setGLContextAttrs(GLContextAttrs& attrs)
{
    s_contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return s_contextAttrs;
}

void GLView::pollEvents()
{
    EventPump::pollWithoutWindow();
}

void GLView::setFrameSize(float width, float height)
{
    _screenSize.setSize(width, height);
    updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height)
{
    setDesignResolutionSize(width, height, _resolutionPolicy == ResolutionPolicy::UNKNOWN ? ResolutionPolicy::SHOW_ALL
                                                                                          : _resolutionPolicy);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // A size that is not positive is refused whole: the policy stays as it was too.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    _designResolutionSize.setSize(width, height);
    _resolutionPolicy = policy;
    updateDesignResolutionSize();
    Director* director = Director::getInstance();
    // Only the view the director is using changes the director's size; another view keeps the new
    // size to itself.
    if (director->getOpenGLView() == this) {
        director->setWinSize(_designResolutionSize);
    }
}

void GLView::updateDesignResolutionSize()
{
    if (_designResolutionSize.width <= 0.0f || _designResolutionSize.height <= 0.0f) {
        return;
    }
    Size drawable = getDrawableSize();
    if (drawable.width <= 0.0f || drawable.height <= 0.0f) {
        drawable = _screenSize;
    }
    // With a 960x640 design on a 1280x720 drawable the scales start at 1.333 and 1.125. SHOW_ALL
    // takes 1.125 for both, giving a 1080x720 viewport at x 100; NO_BORDER takes 1.333, and the
    // 853 pixel height starts at y -67.
    _scaleX = drawable.width / _designResolutionSize.width;
    _scaleY = drawable.height / _designResolutionSize.height;
    switch (_resolutionPolicy) {
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
    case ResolutionPolicy::UNKNOWN:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        break;
    case ResolutionPolicy::EXACT_FIT:
        break;
    }
    float w = _designResolutionSize.width * _scaleX;
    float h = _designResolutionSize.height * _scaleY;
    _viewPortRect.setRect(std::floor((drawable.width - w) * 0.5f), std::floor((drawable.height - h) * 0.5f), w, h);
}

Size GLView::getVisibleSize() const
{
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        Size drawable = getDrawableSize();
        return Size(drawable.width / _scaleX, drawable.height / _scaleY);
    }
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    // A 960x640 design on a 1280x720 drawable shows 960x540 of itself under NO_BORDER, so the
    // origin is (0, 50): 50 points are cropped below and 50 above.
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return Vec2((_designResolutionSize.width - visible.width) * 0.5f,
                    (_designResolutionSize.height - visible.height) * 0.5f);
    }
    return Vec2::ZERO;
}

void GLView::setViewPortInPoints(float x, float y, float w, float h)
{
    if (!GL::isContextReady()) {
        return;
    }
    // Only the position takes the letterbox offset; the size is just scaled.
    glViewport(static_cast<GLint>(std::lround(x * _scaleX + _viewPortRect.origin.x)),
               static_cast<GLint>(std::lround(y * _scaleY + _viewPortRect.origin.y)),
               static_cast<GLsizei>(std::lround(w * _scaleX)), static_cast<GLsizei>(std::lround(h * _scaleY)));
}

void GLView::setScissorInPoints(float x, float y, float w, float h)
{
    if (!GL::isContextReady()) {
        return;
    }
    glScissor(static_cast<GLint>(std::lround(x * _scaleX + _viewPortRect.origin.x)),
              static_cast<GLint>(std::lround(y * _scaleY + _viewPortRect.origin.y)),
              static_cast<GLsizei>(std::lround(w * _scaleX)), static_cast<GLsizei>(std::lround(h * _scaleY)));
}

Vec2 GLView::convertWindowToDesign(float windowX, float windowY) const
{
    // Window coordinates are in points while the viewport is in drawable pixels.
    Size drawable = getDrawableSize();
    // With a 1280x720 frame and design on a 2560x1440 drawable, window point (100, 100) becomes
    // pixel (200, 1240) after the flip, then design point (100, 620).
    float px = _screenSize.width > 0.0f ? drawable.width / _screenSize.width : 1.0f;
    float py = _screenSize.height > 0.0f ? drawable.height / _screenSize.height : 1.0f;
    float x = windowX * px;
    float y = drawable.height - windowY * py;
    return Vec2((x - _viewPortRect.origin.x) / _scaleX, (y - _viewPortRect.origin.y) / _scaleY);
}

void GLView::setWindowed(int width, int height)
{
    _fullscreen = false;
    if (width > 0 && height > 0) {
        setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }
}

bool GLView::setIcon(const std::string& path)
{
    // With no window to carry an icon the file is not opened; the answer tells only whether a path
    // was given.
    return !path.empty();
}

bool GLView::readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgba)
{
    if (!GL::isContextReady() || rgba == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Errors left by earlier calls are cleared first, so the check at the end speaks for this read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    rgba->resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
