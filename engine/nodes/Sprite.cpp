/*
 * Keeps one textured quad up to date and queues it for drawing. The create functions end in the
 * three-argument initWithTexture, which sets the program, texture, blend func and rect in that
 * order. After that each setter rewrites just the part of _quad it affects: corners from the
 * content size, texture coordinates from the rect, flips and texture size, colours from the
 * displayed colour and opacity. draw() computes no geometry; it checks visibility and hands over
 * the quad.
 */
#include "engine/nodes/Sprite.h"

#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

namespace {
// Two triangles that share the edge between vertices 1 and 2. Which corner a number means follows
// from the member order of the quad struct, since getTriangles reads it as an array of four
// vertices.
unsigned short s_quadIndices[6] = {0, 1, 2, 3, 2, 1};
}

Sprite* Sprite::create()
{
    Sprite* sprite = new Sprite();
    if (sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename)
{
    Sprite* sprite = new Sprite();
    if (sprite->initWithFile(filename)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    Sprite* sprite = new Sprite();
    if (sprite->initWithFile(filename, rect)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Sprite* sprite = new Sprite();
    if (sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    Sprite* sprite = new Sprite();
    if (sprite->initWithTexture(texture, rect, rotated)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    CC_SAFE_RELEASE(_texture);
    CC_SAFE_RELEASE(_glProgramState);
}

bool Sprite::init()
{
    // The three-argument form accepts a null texture, unlike the one-argument form, which needs
    // the texture's size.
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, Rect(0.0f, 0.0f, texture->getContentSize().width, texture->getContentSize().height),
                           false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _flippedX = _flippedY = false;
    const Color4B white(255, 255, 255, 255);
    // setOpacityModifyRGB refreshes the colours only when its flag changes, so the quad gets its
    // starting colour here.
    _quad.tl.colors = _quad.bl.colors = _quad.tr.colors = _quad.br.colors = white;
    // A program state set before init is kept.
    if (_glProgramState == nullptr) {
        setGLProgramState(
            GLProgramState::getStandardTextureColorState());
    }
    setTexture(texture);
    // setTexture returns early when the pointer is unchanged, as with null on a new sprite, so the
    // blend func is chosen here too.
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename)
{
    if (filename.empty()) {
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    if (filename.empty()) {
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, rect);
}

// When loading fails the sprite keeps its current texture and rect.
void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return;
    }
    setTexture(texture);
    setTextureRect(Rect(0.0f, 0.0f, texture->getContentSize().width, texture->getContentSize().height));
}

// Leaves the rect and content size alone: the old rect in pixels is applied to the new texture, so
// a caller whose picture has another size must call setTextureRect as well.
void Sprite::setTexture(Texture2D* texture)
{
    if (texture == _texture) {
        return;
    }
    // Retaining first keeps the new texture alive even if releasing the old one drops the last
    // other reference to it.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    updateBlendFunc();
    updateQuadTexCoords();
}

// Overwrites a blend func set through setBlendFunc. The opacity flag changes along with it,
// because premultiplied blending needs colours already scaled by opacity. No texture counts as
// premultiplied.
void Sprite::updateBlendFunc()
{
    if (_texture == nullptr || _texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
        setOpacityModifyRGB(true);
    } else {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        setOpacityModifyRGB(false);
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    // Calls the base version because the override here would also rebuild the corners, which
    // happens on the next line anyway.
    Node::setContentSize(untrimmedSize);
    updateQuadVertices();
    updateQuadTexCoords();
}

// The rect stays as it is, so the picture stretches: a 32x32 rect with a content size of 64x64 is
// drawn at twice its size.
void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    updateQuadVertices();
}

void Sprite::updateQuadVertices()
{
    float w = _contentSize.width;
    float h = _contentSize.height;
    _quad.bl.vertices = Vec3(0.0f, 0.0f, 0.0f);
    _quad.br.vertices = Vec3(w, 0.0f, 0.0f);
    _quad.tl.vertices = Vec3(0.0f, h, 0.0f);
    _quad.tr.vertices = Vec3(w, h, 0.0f);
}

// Turns the pixel rect into fractions of the texture. A rect at (32, 0) of size 32x32 in a 128x64
// texture gives left 0.25, right 0.5, top 0 and bottom 0.5. Texture y grows downwards, so the
// lower corners take the larger value.
void Sprite::updateQuadTexCoords()
{
    if (_texture == nullptr) {
        return;
    }
    float texW = static_cast<float>(_texture->getPixelsWide());
    float texH = static_cast<float>(_texture->getPixelsHigh());
    // Guards the divisions below; the earlier coordinates stay in place.
    if (texW <= 0.0f || texH <= 0.0f) {
        return;
    }
    float left;
    float right;
    float top;
    float bottom;
    // The picture lies turned a quarter clockwise in the texture while _rect.size holds its
    // upright size, so width and height change places. A rect at (10, 20) of size 30x40 covers x
    // 10 to 50 and y 20 to 50.
    if (_rectRotated) {
        left = _rect.origin.x / texW;
        right = (_rect.origin.x + _rect.size.height) / texW;
        top = _rect.origin.y / texH;
        bottom = (_rect.origin.y + _rect.size.width) / texH;
        // The sprite's x axis runs along the texture's y axis here, so a horizontal flip swaps top
        // and bottom, and a vertical one left and right.
        if (_flippedX) {
            std::swap(top, bottom);
        }
        if (_flippedY) {
            std::swap(left, right);
        }
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
        return;
    }
    left = _rect.origin.x / texW;
    right = (_rect.origin.x + _rect.size.width) / texW;
    top = _rect.origin.y / texH;
    bottom = (_rect.origin.y + _rect.size.height) / texH;
    if (_flippedX) {
        std::swap(left, right);
    }
    if (_flippedY) {
        std::swap(top, bottom);
    }
    _quad.bl.texCoords = {left, bottom};
    _quad.br.texCoords = {right, bottom};
    _quad.tl.texCoords = {left, top};
    _quad.tr.texCoords = {right, top};
}

void Sprite::setFlippedX(bool flippedX)
{
    if (_flippedX != flippedX) {
        _flippedX = flippedX;
        updateQuadTexCoords();
    }
}

void Sprite::setFlippedY(bool flippedY)
{
    if (_flippedY != flippedY) {
        _flippedY = flippedY;
        updateQuadTexCoords();
    }
}

void Sprite::setGLProgramState(GLProgramState* glProgramState)
{
    if (glProgramState == nullptr) {
        // Null falls back to the standard state, so after this call the sprite still has a program
        // state to draw with.
        glProgramState =
            GLProgramState::getStandardTextureColorState();
    }
    if (glProgramState == _glProgramState) {
        return;
    }
    CC_SAFE_RETAIN(glProgramState);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = glProgramState;
}

void Sprite::setGLProgram(GLProgram* glProgram)
{
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(glProgram));
}

GLProgram* Sprite::getGLProgram() const
{
    return _glProgramState != nullptr ? _glProgramState->getGLProgram() : nullptr;
}

void Sprite::setOpacityModifyRGB(bool modify)
{
    if (_opacityModifyRGB != modify) {
        _opacityModifyRGB = modify;
        updateColor();
    }
}

void Sprite::updateColor()
{
    Color4B color(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    // Scales the colour by opacity for premultiplied blending, rounding down: red 200 at opacity
    // 128 becomes 200 * 128 / 255 = 100. Alpha itself is not scaled.
    if (_opacityModifyRGB) {
        color.r = static_cast<GLubyte>(color.r * _displayedOpacity / 255);
        color.g = static_cast<GLubyte>(color.g * _displayedOpacity / 255);
        color.b = static_cast<GLubyte>(color.b * _displayedOpacity / 255);
    }
    _quad.bl.colors = _quad.br.colors = _quad.tl.colors = _quad.tr.colors = color;
}

// The vertices point into this sprite's own _quad and the indices into a shared table, so the
// result is usable only while the sprite lives, and later setter calls show through it.
TrianglesCommand::Triangles Sprite::getTriangles()
{
    TrianglesCommand::Triangles triangles;
    triangles.verts = reinterpret_cast<V3F_C4B_T2F*>(&_quad);
    triangles.vertCount = 4;
    triangles.indices = s_quadIndices;
    triangles.indexCount = 6;
    return triangles;
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_texture == nullptr || _glProgramState == nullptr || renderer == nullptr) {
        return;
    }
    _insideBounds = renderer->checkVisibility(transform, _contentSize);
    if (!_insideBounds) {
        return;
    }
    // The command is a member and gets the address of _quad, so the sprite must stay alive until
    // the renderer has run the queue.
    _quadCommand.init(_globalZOrder, _texture, _glProgramState, _blendFunc, &_quad, 1, transform, flags);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
