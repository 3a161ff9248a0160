#pragma once

#include "engine/math/Color4B.h"
#include "engine/nodes/Layer.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/VertexTypes.h"

namespace engine {

/// A solid-coloured rectangle layer (fades, backgrounds). The renderer draws it from its colour,
/// opacity, size and blend func.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    /// Win-sized layer of color.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    /// Colour with displayed opacity, as drawn.
    Color4B getDisplayedColor4B() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;

    BlendFunc _blendFunc = {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
    V3F_C4B_T2F_Quad _quad;
    QuadCommand _quadCommand;
};

} // namespace engine
