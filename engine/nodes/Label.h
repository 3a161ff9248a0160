#pragma once

#include "engine/math/Color4B.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/VertexTypes.h"

#include <string>
#include <vector>

namespace engine {

class FontAtlas;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

/// Font settings of a TrueType label.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;
    /// Kept for callers that set them; glyphs are rasterised on demand anyway.
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    bool italics = false;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    TTFConfig() = default;
    TTFConfig(const std::string& filePath, float size = 12.0f) : fontFilePath(filePath), fontSize(size) {}
};

/// Text drawn with a TrueType font: UTF-8, several lines, wrapping within set dimensions, aligned
/// horizontally and vertically. It measures itself also without a GL context.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);
    /// The system font (DejaVu Sans) under a name that is ignored.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    /// False when no font at all can be opened.
    virtual bool setTTFConfig(const TTFConfig& ttfConfig);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _utf8Text; }
    /// Characters (code points) of the text.
    int getStringLength() const { return static_cast<int>(_utf32Text.size()); }
    int getStringNumLines() const { return _numberOfLines; }

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(_hAlignment, vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    /// Width wraps lines (0: no wrapping), height fixes the box (0: as tall as the text).
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(_labelWidth, _labelHeight); }
    void setWidth(float width) { setDimensions(width, _labelHeight); }
    void setHeight(float height) { setDimensions(_labelWidth, height); }
    /// Wraps lines longer than width without fixing the box (0: none).
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    /// Allows breaking inside words (text without spaces).
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);

    /// Multiplies with the node colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    /// One copy of the glyphs drawn under the text, moved by offset, in the shadow colour (no blur).
    void enableShadow(const Color4B& shadowColor = Color4B(0, 0, 0, 128), const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    /// Eight copies of the glyphs moved by outlineSize around the text, in the outline colour; the
    /// content size stays that of the plain text. A size of 0 or less turns the outline off.
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    /// Turns shadow and outline off.
    void disableEffect();
    bool isShadowEnabled() const { return _shadowEnabled; }
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    /// Shadow and outline glyph quads, drawn before the text (node space).
    const std::vector<V3F_C4B_T2F_Quad>& getEffectQuads() const { return _effectQuads; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    /// Glyph quads of the current layout (node space).
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }
    /// Whether the asked font was missing and the fallback draws.
    bool isUsingFallbackFont() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label();
    ~Label() override;

    void updateColor() override;
    /// Lays the text out again and sets the content size.
    void updateContent();
    /// Rebuilds the shadow and outline copies from the text quads.
    void updateEffects();

    TTFConfig _ttfConfig;
    FontAtlas* _fontAtlas = nullptr; ///< Shared, owned by the atlas cache.
    std::string _utf8Text;
    std::u32string _utf32Text;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _labelWidth = 0.0f;
    float _labelHeight = 0.0f;
    float _maxLineWidth = 0.0f;
    float _lineHeight = 0.0f; ///< 0: the font's.
    float _additionalKerning = 0.0f;
    bool _lineBreakWithoutSpace = false;
    int _numberOfLines = 0;
    Color4B _textColor{255, 255, 255, 255};
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    QuadCommand _quadCommand;
    bool _shadowEnabled = false;
    Color4B _shadowColor{0, 0, 0, 128};
    Vec2 _shadowOffset{2.0f, -2.0f};
    int _outlineSize = 0;
    Color4B _outlineColor{0, 0, 0, 255};
    std::vector<V3F_C4B_T2F_Quad> _effectQuads;
    QuadCommand _effectCommand;
};

} // namespace engine
