/*
 * Gives a layer a colour, an opacity and a size. The create functions and the shorter initialisers
 * all lead to the three-argument initWithColor, which sets up the base layer before storing the
 * values; where no size is given, the director's window size is used.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace engine {

LayerColor* LayerColor::create()
{
    // A successful layer is handed to the autorelease pool, so a caller who keeps it must retain
    // it; a failed one is deleted and null is returned.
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
    // The default is fully transparent black.
    return initWithColor(Color4B(0, 0, 0, 0), s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    // Real and displayed values start equal. Alpha goes to the opacity: (128, 64, 0, 200) gives
    // colour (128, 64, 0) and opacity 200.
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

void LayerColor::draw(Renderer*, const Mat4&, uint32_t)
{
}

} // namespace engine
