/*
 * Draws nodes into a framebuffer's texture and shows that texture through a sprite. The calls
 * begin(), beginWithClear() and end() queue commands in a render group; the GL work happens in
 * onBegin, onClear and onEnd when the renderer runs that group. The framebuffer is made on first
 * use by ensureFramebuffer, and made again once the GL context has changed. Each begin needs a
 * matching end, because the pair pushes and pops the director's matrices and the renderer's group.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"

#include <GL/glew.h>

#include <cstring>

namespace engine {

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    RenderTexture* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
        rt->autorelease();
        return rt;
    }
    // A failed init may already have set _texture; the destructor releases it and skips whatever
    // is still null or 0.
    delete rt;
    return nullptr;
}

// The callbacks hold a bare this, so the object must outlive any frame that still has its commands
// queued.
RenderTexture::RenderTexture()
{
    _beginCommand.func = [this]() { onBegin(); };
    _clearCommand.func = [this]() { onClear(); };
    _endCommand.func = [this]() { onEnd(); };
}

RenderTexture::~RenderTexture()
{
    releaseFramebuffer();
    CC_SAFE_RELEASE(_sprite);
    CC_SAFE_RELEASE(_texture);
}

// GL names belong to the context that made them. After a context change the same numbers could
// name somebody else's objects, so the ids are then forgotten instead of deleted.
void RenderTexture::releaseFramebuffer()
{
    if (GL::isContextReady() && _generation == GL::contextGeneration()) {
        if (_fbo != 0) {
            glDeleteFramebuffers(1, &_fbo);
        }
        if (_depthRenderBuffer != 0) {
            glDeleteRenderbuffers(1, &_depthRenderBuffer);
        }
    }
    _fbo = 0;
    _depthRenderBuffer = 0;
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        log("RenderTexture: invalid size %dx%d", w, h);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    // A format other than RGB888 is replaced by RGBA8888 without a log line.
    if (format != Texture2D::PixelFormat::RGB888) {
        format = Texture2D::PixelFormat::RGBA8888;
    }
    _pixelsWide = w;
    _pixelsHigh = h;
    _depthStencilFormat = depthStencilFormat;
    _texture = new Texture2D();
    if (!_texture->initWithData(nullptr, 0, format, w, h, Size(static_cast<float>(w), static_cast<float>(h)))) {
        return false;
    }
    // What is drawn in carries premultiplied colour.
    _texture->setPremultipliedAlpha(true);
    // Created after the premultiplied flag is set, because Sprite picks its blend func and opacity
    // handling from that flag when it takes the texture.
    Sprite* sprite = Sprite::createWithTexture(_texture);
    if (sprite == nullptr) {
        return false;
    }
    // The framebuffer's first row is the bottom of the picture.
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    // createWithTexture returns an autoreleased sprite; setSprite adds the reference that keeps
    // it.
    setSprite(sprite);
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // One unit is one pixel: in a 256x128 texture the point (256, 128) is the top right corner.
    Mat4::createOrthographicOffCenter(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1024.0f, 1024.0f,
                                      &_projectionMatrix);
    return true;
}

void RenderTexture::setSprite(Sprite* sprite)
{
    if (sprite == _sprite) {
        return;
    }
    CC_SAFE_RETAIN(sprite);
    CC_SAFE_RELEASE(_sprite);
    _sprite = sprite;
}

// Returns at once while the framebuffer belongs to the current context, so the clear at the end
// runs only for a new one and earlier drawing survives from one begin to the next. The caller's
// framebuffer binding is put back on success and on failure; callers bind _fbo themselves.
bool RenderTexture::ensureFramebuffer()
{
    if (!GL::isContextReady()) {
        return false;
    }
    if (_fbo != 0 && _generation == GL::contextGeneration()) {
        return true;
    }
    // Reached with no framebuffer or with ids from an earlier context, which must not be deleted
    // in this one.
    _fbo = 0;
    _depthRenderBuffer = 0;
    _generation = GL::contextGeneration();
    GLuint texture = _texture->getName();
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (_depthStencilFormat != 0) {
        glGenRenderbuffers(1, &_depthRenderBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthRenderBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, _depthStencilFormat, _pixelsWide, _pixelsHigh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBuffer);
        // This format packs depth and stencil together, so the same renderbuffer serves both
        // attachments.
        if (_depthStencilFormat == GL_DEPTH24_STENCIL8) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBuffer);
        }
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: framebuffer %dx%d is not complete (0x%x)", _pixelsWide, _pixelsHigh, status);
        // Resets the ids to 0, so onClear skips its work and the next call tries again from the
        // start.
        releaseFramebuffer();
        return false;
    }
    // Start transparent rather than with whatever the driver left.
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    return true;
}

// The group command goes into the queue that is current now, and pushGroup then sends later
// commands into the group. The begin command must be the first one added after that, or drawing
// would run before the framebuffer is bound. The projection is loaded here for the nodes visited
// until end(), and again in onBegin for when the commands run.
void RenderTexture::begin()
{
    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    if (!_keepMatrix) {
        director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, _projectionMatrix);
    }
    Renderer* renderer = director->getRenderer();
    _groupCommand.init(_globalZOrder);
    renderer->addCommand(&_groupCommand);
    renderer->pushGroup(_groupCommand.getRenderQueueID());
    _beginCommand.init(_globalZOrder);
    renderer->addCommand(&_beginCommand);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    _clearDepthToo = false;
    _clearStencilToo = false;
    _clearColor = Color4F(r, g, b, a);
    begin();
    _clearCommand.init(_globalZOrder);
    Director::getInstance()->getRenderer()->addCommand(&_clearCommand);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue)
{
    // The shorter overload resets both flags, so they are raised after it. The clear command is
    // already queued by then, but onClear reads the fields only when it runs.
    beginWithClear(r, g, b, a);
    _clearDepthToo = true;
    _clearDepth = depthValue;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue)
{
    beginWithClear(r, g, b, a, depthValue);
    _clearStencilToo = true;
    _clearStencil = stencilValue;
}

void RenderTexture::end()
{
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    // Added before popGroup so that it closes the group; queued after it, the restore would land
    // in the outer queue.
    _endCommand.init(_globalZOrder);
    renderer->addCommand(&_endCommand);
    renderer->popGroup();
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::onBegin()
{
    Director* director = Director::getInstance();
    // The projection, binding and viewport are saved before ensureFramebuffer can fail, because
    // onEnd restores them in either case.
    _oldProjectionMatrix = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    if (!_keepMatrix) {
        director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, _projectionMatrix);
    }
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_oldFBO);
    glGetIntegerv(GL_VIEWPORT, _oldViewport);
    if (!ensureFramebuffer()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _pixelsWide, _pixelsHigh);
}

void RenderTexture::onClear()
{
    // Without a framebuffer onBegin has bound nothing, and the clear would wipe the target that
    // was current before.
    if (_fbo == 0) {
        return;
    }
    GLfloat oldColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, oldColor);
    // glClear obeys the scissor box, so the test is turned off to reach the whole texture and
    // turned on again afterwards if it was on.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    if (_clearDepthToo) {
        glClearDepth(_clearDepth);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (_clearStencilToo) {
        glClearStencil(_clearStencil);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    glClearColor(oldColor[0], oldColor[1], oldColor[2], oldColor[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

void RenderTexture::onEnd()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_oldFBO));
    glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
    Director::getInstance()->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, _oldProjectionMatrix);
}

bool RenderTexture::readPixels(std::vector<uint8_t>* rgba)
{
    if (rgba == nullptr || !ensureFramebuffer()) {
        return false;
    }
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    // Four bytes a pixel with no padding between rows; saveToFile counts on this layout.
    rgba->resize(static_cast<size_t>(_pixelsWide) * _pixelsHigh * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _pixelsWide, _pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    return true;
}

bool RenderTexture::saveToFile(const std::string& fullPath)
{
    std::vector<uint8_t> pixels;
    if (!readPixels(&pixels)) {
        return false;
    }
    const size_t row = static_cast<size_t>(_pixelsWide) * 4;
    std::vector<uint8_t> flipped(pixels.size());
    // Turns the bottom-first rows into the top-first order of the file: with 4 rows, output row 0
    // comes from row 3 and output row 3 from row 0.
    for (int y = 0; y < _pixelsHigh; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &pixels[static_cast<size_t>(_pixelsHigh - 1 - y) * row], row);
    }
    Image* image = new Image();
    bool ok = image->initWithRawData(flipped.data(), static_cast<ssize_t>(flipped.size()), _pixelsWide, _pixelsHigh, 4,
                                     true) &&
              image->saveToFile(fullPath);
    image->release();
    return ok;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || _sprite == nullptr) {
        return;
    }
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // The sprite sits at the node's origin; centre it in the content box like the node's anchor.
    _sprite->setPosition(Vec2(_contentSize.width * 0.5f, _contentSize.height * 0.5f));
    // setSprite does not make the sprite a child, so it is visited by hand with this node's
    // transform as its parent.
    _sprite->visit(renderer, _modelViewTransform, flags);
}

} // namespace engine
