/*
 * Draws a rectangle of one colour as a single quad over the white texture. The RGBA colour given
 * at creation is split into the colour and opacity that Node keeps, so tinting, fading and
 * cascading work on it as on other nodes. draw() rebuilds the quad from the displayed values and
 * the content size, so no setter has to refresh it.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/base/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

LayerColor* LayerColor::create()
{
    auto* layer = new LayerColor();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

// The other ways of initialising the layer end here. Layer::init() is called by its qualified name
// because a virtual init() would come back to this method without end.
bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    // Displayed and real values are set together; later cascades recompute the displayed ones from
    // the real ones.
    _displayedColor.r = _realColor.r = color.r;
    _displayedColor.g = _realColor.g = color.g;
    _displayedColor.b = _realColor.b = color.b;
    _displayedOpacity = _realOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w)
{
    setContentSize(Size(w, _contentSize.height));
}

void LayerColor::changeHeight(float h)
{
    setContentSize(Size(_contentSize.width, h));
}

void LayerColor::changeWidthAndHeight(float w, float h)
{
    setContentSize(Size(w, h));
}

Color4B LayerColor::getDisplayedColor4B() const
{
    return Color4B(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (renderer == nullptr || _displayedOpacity == 0) {
        return;
    }
    // A white texture tinted by the vertex colour, so the layer goes through the sprite batcher.
    const Color4B color = getDisplayedColor4B();
    const float w = _contentSize.width;
    const float h = _contentSize.height;
    // The colour is not premultiplied, which matches the default blend function with its source
    // alpha factor. All corners sample the centre of the texture, since it is white throughout.
    _quad.bl = {Vec3(0.0f, 0.0f, 0.0f), color, {0.5f, 0.5f}};
    _quad.br = {Vec3(w, 0.0f, 0.0f), color, {0.5f, 0.5f}};
    _quad.tl = {Vec3(0.0f, h, 0.0f), color, {0.5f, 0.5f}};
    _quad.tr = {Vec3(w, h, 0.0f), color, {0.5f, 0.5f}};
    GLProgramState* state =
        GLProgramState::getStandardTextureColorState();
    _quadCommand.init(_globalZOrder, Texture2D::getWhiteTexture(), state, _blendFunc, &_quad, 1, transform, flags);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
