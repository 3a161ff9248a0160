/*
 * Turns a UTF-8 string into textured quads from one font atlas and queues them for drawing. The
 * text is kept twice, as the UTF-8 it was set with and as code points, and layout reads the
 * second. Setters that change text, font or geometry go through updateContent(), which rebuilds
 * the quads and the content size, then calls updateColor() to tint them, which in turn calls
 * updateEffects() to copy them for shadow and outline. Colour and effect setters enter that chain
 * further down and skip the layout. draw() only submits what the last pass left behind.
 */
#include "engine/nodes/Label.h"

#include "engine/nodes/FontAtlas.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text)
{
    // The lead byte tells how many continuation bytes follow and holds the top bits; each
    // continuation byte adds six more. C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9, the letter
    // é.
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the string is malformed; checking here keeps the
            // read below in range.
            if (i + static_cast<size_t>(k) >= n) {
                ok = false;
                break;
            }
            unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is dropped, so decoding resumes at the very next byte: C3 41
            // gives U+FFFD and then the letter A.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Spaces after which a line may be broken and which do not count towards its visible width when
// they end it. The newline is absent because the layout loop ends lines at it before asking.
bool isBreakSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

} // namespace

// A label made here has no atlas yet: it takes the size of its set dimensions and draws nothing
// until setTTFConfig() succeeds.
Label* Label::create()
{
    Label* label = new Label();
    label->autorelease();
    return label;
}

// The fields are filled directly rather than through the setters, so the one updateContent()
// inside setTTFConfig() lays out with all of them in place. If no font opens, the label is deleted
// before it reaches the autorelease pool and null is returned.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = new Label();
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_labelWidth = dimensions.width;
    label->_labelHeight = dimensions.height;
    label->_utf8Text = text;
    label->_utf32Text = decodeUtf8(text);
    if (!label->setTTFConfig(TTFConfig(fontFilePath, fontSize))) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth)
{
    Label* label = new Label();
    label->_hAlignment = hAlignment;
    label->_maxLineWidth = static_cast<float>(maxLineWidth);
    label->_utf8Text = text;
    label->_utf32Text = decodeUtf8(text);
    if (!label->setTTFConfig(ttfConfig)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return createWithTTF(text, FontAtlas::FALLBACK_FONT, fontSize, dimensions, hAlignment, vAlignment);
}

Label::Label()
{
    Node::init();
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _opacityModifyRGB = true;
}

Label::~Label() = default;

// On failure the old font, atlas and layout stay as they were, since nothing is assigned before
// the atlas is known.
bool Label::setTTFConfig(const TTFConfig& ttfConfig)
{
    FontAtlas* atlas = FontAtlas::getOrCreate(ttfConfig.fontFilePath, ttfConfig.fontSize);
    if (atlas == nullptr) {
        return false;
    }
    _ttfConfig = ttfConfig;
    _fontAtlas = atlas;
    updateContent();
    return true;
}

bool Label::isUsingFallbackFont() const
{
    return _fontAtlas != nullptr && _fontAtlas->isFallback();
}

void Label::setString(const std::string& text)
{
    if (text == _utf8Text) {
        return;
    }
    _utf8Text = text;
    _utf32Text = decodeUtf8(text);
    updateContent();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (hAlignment != _hAlignment || vAlignment != _vAlignment) {
        _hAlignment = hAlignment;
        _vAlignment = vAlignment;
        updateContent();
    }
}

void Label::setDimensions(float width, float height)
{
    if (width != _labelWidth || height != _labelHeight) {
        _labelWidth = width < 0.0f ? 0.0f : width;
        _labelHeight = height < 0.0f ? 0.0f : height;
        updateContent();
    }
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    if (maxLineWidth != _maxLineWidth) {
        _maxLineWidth = maxLineWidth < 0.0f ? 0.0f : maxLineWidth;
        updateContent();
    }
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    if (breakWithoutSpace != _lineBreakWithoutSpace) {
        _lineBreakWithoutSpace = breakWithoutSpace;
        updateContent();
    }
}

void Label::setLineHeight(float height)
{
    _lineHeight = height;
    updateContent();
}

float Label::getLineHeight() const
{
    if (_lineHeight > 0.0f) {
        return _lineHeight;
    }
    return _fontAtlas != nullptr ? _fontAtlas->getLineHeight() : 0.0f;
}

void Label::setAdditionalKerning(float space)
{
    _additionalKerning = space;
    updateContent();
}

void Label::setTextColor(const Color4B& color)
{
    _textColor = color;
    updateColor();
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int)
{
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = Vec2(offset.width, offset.height);
    updateEffects();
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineColor = outlineColor;
    _outlineSize = outlineSize > 0 ? outlineSize : 0;
    updateEffects();
}

void Label::disableEffect()
{
    _shadowEnabled = false;
    _outlineSize = 0;
    updateEffects();
}

void Label::updateEffects()
{
    // The copies are built anew from _quads, so this has to run after those have their final
    // places and after each change of opacity.
    _effectQuads.clear();
    if ((!_shadowEnabled && _outlineSize <= 0) || _quads.empty()) {
        return;
    }
    // Effect colours follow the node's displayed opacity but not the text colour; premultiplied
    // like the atlas.
    auto premultiplied = [this](const Color4B& color) {
        // The node's opacity scales the effect's own alpha, and the channels are then scaled by
        // the result: opacity 128 with an effect alpha of 128 gives 128 * 128 / 255 = 64.
        const unsigned a = static_cast<unsigned>(_displayedOpacity) * color.a / 255;
        return Color4B(static_cast<GLubyte>(color.r * a / 255), static_cast<GLubyte>(color.g * a / 255),
                       static_cast<GLubyte>(color.b * a / 255), static_cast<GLubyte>(a));
    };
    auto addCopies = [this](const Vec2& offset, const Color4B& color) {
        for (const V3F_C4B_T2F_Quad& source : _quads) {
            V3F_C4B_T2F_Quad q = source;
            for (V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
                v->vertices.x += offset.x;
                v->vertices.y += offset.y;
                v->colors = color;
            }
            _effectQuads.push_back(q);
        }
    };
    const size_t copies = (_shadowEnabled ? 1u : 0u) + (_outlineSize > 0 ? 8u : 0u);
    _effectQuads.reserve(_quads.size() * copies);
    // Copies are drawn in the order they are added, so the shadow lies beneath the outline.
    if (_shadowEnabled) {
        addCopies(_shadowOffset, premultiplied(_shadowColor));
    }
    if (_outlineSize > 0) {
        const float d = static_cast<float>(_outlineSize);
        const Color4B color = premultiplied(_outlineColor);
        static const float kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& dir : kDirections) {
            addCopies(Vec2(dir[0] * d, dir[1] * d), color);
        }
    }
}

void Label::updateContent()
{
    _quads.clear();
    _effectQuads.clear();
    _numberOfLines = 0;
    if (_fontAtlas == nullptr) {
        setContentSize(Size(_labelWidth, _labelHeight));
        return;
    }
    FontAtlas& atlas = *_fontAtlas;
    const float lineHeight = getLineHeight();
    // The box width wins over the maximum line width; when both are 0, only newlines split the
    // text.
    const float wrapWidth = _labelWidth > 0.0f ? _labelWidth : _maxLineWidth;

    // Pass 1: split into lines of (start, end) indices, wrapping at spaces where asked.
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };
    std::vector<Line> lines;
    const std::u32string& text = _utf32Text;
    // Both passes step by this function, so glyphs land where the measuring put them. Kerning
    // towards the next character is part of the advance.
    auto advanceOf = [&](size_t i) {
        const FontAtlas::Glyph& g = atlas.getGlyph(text[i]);
        float adv = g.advance + _additionalKerning;
        if (i + 1 < text.size()) {
            adv += atlas.getKerning(text[i], text[i + 1]);
        }
        return adv;
    };
    auto visibleWidth = [&](size_t begin, size_t end) {
        // Width up to the last non-space character.
        float w = 0.0f;
        float visible = 0.0f;
        for (size_t i = begin; i < end; ++i) {
            w += advanceOf(i);
            if (!isBreakSpace(text[i])) {
                visible = w;
            }
        }
        return visible;
    };
    size_t lineStart = 0;
    size_t i = 0;
    float penX = 0.0f;
    size_t lastBreak = std::string::npos; // index after a space where a break may go
    // Runs one step past the last character so that the final line is closed by the same branch as
    // a newline. Text ending in a newline therefore gets an empty last line: the letter a and a
    // newline make two lines.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({lineStart, i, visibleWidth(lineStart, i)});
            lineStart = i + 1;
            penX = 0.0f;
            lastBreak = std::string::npos;
            ++i;
            continue;
        }
        float adv = advanceOf(i);
        // A space never triggers a wrap; it hangs over the edge and visibleWidth() leaves it out.
        // The test i > lineStart gives each wrapped line at least one character, without which a
        // glyph wider than the wrap width would loop here for ever.
        if (wrapWidth > 0.0f && !isBreakSpace(text[i]) && penX + adv > wrapWidth && i > lineStart) {
            size_t breakAt;
            // With advances of 10 and a width of 50, "abc defg" reaches 60 at the e. The break
            // goes to index 4, after the space, so the first line has a visible width of 30 and
            // the second is "defg".
            if (lastBreak != std::string::npos && lastBreak > lineStart && !_lineBreakWithoutSpace) {
                breakAt = lastBreak;
            } else {
                breakAt = i; // a word longer than the line: break inside it
            }
            lines.push_back({lineStart, breakAt, visibleWidth(lineStart, breakAt)});
            lineStart = breakAt;
            while (lineStart < text.size() && isBreakSpace(text[lineStart])) {
                ++lineStart;
            }
            // Characters after the break were measured for the old line, so go back and measure
            // them from the start of the new one.
            i = lineStart;
            penX = 0.0f;
            lastBreak = std::string::npos;
            continue;
        }
        penX += adv;
        if (isBreakSpace(text[i])) {
            lastBreak = i + 1;
        }
        ++i;
    }
    // The loop closes one empty line even for empty text; dropping it makes the line count and the
    // block height 0.
    if (text.empty()) {
        lines.clear();
    }
    _numberOfLines = static_cast<int>(lines.size());

    float textWidth = 0.0f;
    for (const Line& line : lines) {
        textWidth = std::max(textWidth, line.width);
    }
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const float contentWidth = _labelWidth > 0.0f ? _labelWidth : std::ceil(textWidth);
    const float contentHeight = _labelHeight > 0.0f ? _labelHeight : std::ceil(blockHeight);

    // Top edge of the text block, with y pointing up. For a box 100 high and a block of 40, TOP
    // gives 100, CENTER 100 - 60 * 0.5 = 70 and BOTTOM 40.
    float top = contentHeight;
    if (_labelHeight > 0.0f) {
        if (_vAlignment == TextVAlignment::CENTER) {
            top = contentHeight - (contentHeight - blockHeight) * 0.5f;
        } else if (_vAlignment == TextVAlignment::BOTTOM) {
            top = blockHeight;
        }
    }

    // Pass 2: glyph quads.
    const float texSize = static_cast<float>(atlas.getTexture()->getPixelsWide());
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = 0.0f;
        if (_hAlignment == TextHAlignment::CENTER) {
            x = std::floor((contentWidth - line.width) * 0.5f);
        } else if (_hAlignment == TextHAlignment::RIGHT) {
            x = contentWidth - line.width;
        }
        const float baseline = std::round(top - atlas.getAscender() - lineHeight * static_cast<float>(l));
        for (size_t k = line.begin; k < line.end; ++k) {
            const FontAtlas::Glyph& g = atlas.getGlyph(text[k]);
            // Glyphs without pixels make no quad but still move the pen below.
            if (g.hasPixels) {
                float left = x + g.bearingX;
                float gTop = baseline + g.bearingY;
                float right = left + g.rect.size.width;
                float bottom = gTop - g.rect.size.height;
                // Texture v runs down from the top of the atlas while y runs up, so the top
                // vertices take v0. Both axes are divided by the texture width, which relies on a
                // square atlas.
                float u0 = g.rect.origin.x / texSize;
                float v0 = g.rect.origin.y / texSize;
                float u1 = (g.rect.origin.x + g.rect.size.width) / texSize;
                float v1 = (g.rect.origin.y + g.rect.size.height) / texSize;
                V3F_C4B_T2F_Quad q;
                q.tl.vertices = Vec3(left, gTop, 0.0f);
                q.tl.texCoords = {u0, v0};
                q.bl.vertices = Vec3(left, bottom, 0.0f);
                q.bl.texCoords = {u0, v1};
                q.tr.vertices = Vec3(right, gTop, 0.0f);
                q.tr.texCoords = {u1, v0};
                q.br.vertices = Vec3(right, bottom, 0.0f);
                q.br.texCoords = {u1, v1};
                _quads.push_back(q);
            }
            x += advanceOf(k);
        }
    }
    setContentSize(Size(contentWidth, contentHeight));
    // The new quads have not been given the label's colour yet; this tints them and rebuilds the
    // effect copies cleared at the start.
    updateColor();
}

void Label::updateColor()
{
    // Reached through Node when the displayed colour or opacity changes, and from the layout. A
    // text alpha of 128 under full opacity gives a = 128, and a red of 200 becomes 200 * 128 / 255
    // = 100.
    unsigned a = static_cast<unsigned>(_displayedOpacity) * _textColor.a / 255;
    Color4B c(static_cast<GLubyte>(_displayedColor.r * _textColor.r / 255),
              static_cast<GLubyte>(_displayedColor.g * _textColor.g / 255),
              static_cast<GLubyte>(_displayedColor.b * _textColor.b / 255), static_cast<GLubyte>(a));
    // The atlas holds premultiplied white, so the colour is premultiplied too.
    c.r = static_cast<GLubyte>(c.r * a / 255);
    c.g = static_cast<GLubyte>(c.g * a / 255);
    c.b = static_cast<GLubyte>(c.b * a / 255);
    for (V3F_C4B_T2F_Quad& q : _quads) {
        q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = c;
    }
    updateEffects();
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_quads.empty() || _fontAtlas == nullptr || renderer == nullptr) {
        return;
    }
    GLProgramState* state =
        GLProgramState::getStandardTextureColorState();
    if (!_effectQuads.empty()) {
        // Same texture, program and blend: the renderer joins it with the text into one batch.
        _effectCommand.init(_globalZOrder, _fontAtlas->getTexture(), state, _blendFunc, _effectQuads.data(),
                            static_cast<ssize_t>(_effectQuads.size()), transform, flags);
        renderer->addCommand(&_effectCommand);
    }
    _quadCommand.init(_globalZOrder, _fontAtlas->getTexture(), state, _blendFunc, _quads.data(),
                      static_cast<ssize_t>(_quads.size()), transform, flags);
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
