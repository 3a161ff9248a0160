#pragma once

#include "engine/files/Data.h"
#include "engine/math/Rect.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

/// One font at one pixel size: FreeType rasterises glyphs on demand into a shared texture (white
/// with coverage alpha, premultiplied), and the metrics labels lay text out with.
class FontAtlas final {
public:
    /// One rasterised glyph. Offsets from the pen position on the baseline, y up.
    struct Glyph {
        Rect rect; ///< Place in the atlas, pixels, origin top left.
        float bearingX = 0.0f;
        float bearingY = 0.0f;
        float advance = 0.0f;
        bool hasPixels = false;
    };

    /// The atlas of a font file (through FileUtils) at a size; a missing or unreadable font falls
    /// back to the system's DejaVu Sans (one log line). Null only when no font can be opened.
    static FontAtlas* getOrCreate(const std::string& fontFile, float fontSize);
    /// Frees every atlas (shutdown, tests); labels must be gone.
    static void purgeAll();
    /// The files that draw the font names the game asks for (a name to a path FileUtils finds or
    /// an absolute one); names not in the table are looked up as they are. Replaces the table.
    static void setFontFiles(std::map<std::string, std::string> files);
    static const std::map<std::string, std::string>& getFontFiles();
    /// The full path of the file a font name opens, through the table; "" when there is none.
    static std::string resolveFontFile(const std::string& fontFile);

    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// The glyph of a code point, rasterised on first use; glyphs the font lacks use its
    /// missing-glyph shape.
    const Glyph& getGlyph(char32_t codePoint);
    /// Whether the font draws the code point itself rather than its missing-glyph shape.
    bool hasGlyph(char32_t codePoint) const;
    /// Horizontal kerning between two code points, pixels.
    float getKerning(char32_t left, char32_t right) const;
    float getLineHeight() const { return _lineHeight; }
    float getAscender() const { return _ascender; }
    float getDescender() const { return _descender; }
    Texture2D* getTexture() const { return _texture; }
    /// Whether the requested font could not be used and the fallback stands in.
    bool isFallback() const { return _fallback; }

    static const char* FALLBACK_FONT;

private:
    FontAtlas() = default;
    bool open(const std::string& fontFile, float fontSize);
    bool openFace(const unsigned char* bytes, long size);

    void* _face = nullptr; ///< FT_Face.
    Data _fontData;        ///< Face memory, alive as long as the face.
    float _lineHeight = 0.0f;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    bool _hasKerning = false;
    bool _fallback = false;
    bool _fullLogged = false;

    Texture2D* _texture = nullptr; ///< Retained.
    int _atlasSize = 1024;
    int _penX = 1;
    int _penY = 1;
    int _rowHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<unsigned char> _scratch;
};

} // namespace engine
