/*
 * Rasterises font glyphs on demand with FreeType and packs them into one texture per requested
 * font and pixel size. getOrCreate() is the entry: it looks in a shared cache and on a miss calls
 * open(), which resolves the file, creates the face, reads the metrics and sets up the texture.
 * getGlyph() then fills that texture row by row as characters are first requested. The cache owns
 * the atlases, so pointers handed out die with purgeAll().
 */
#include "engine/nodes/FontAtlas.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/renderer/Texture2D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace engine {

const char* FontAtlas::FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

// Started on first use and kept open, so faces freed when the cache is destroyed at exit still
// have their library.
FT_Library s_library = nullptr;

FT_Library library()
{
    if (s_library == nullptr && FT_Init_FreeType(&s_library) != 0) {
        log("FontAtlas: FreeType does not start");
        s_library = nullptr;
    }
    return s_library;
}

std::map<std::string, std::string>& fontFiles()
{
    static std::map<std::string, std::string> files;
    return files;
}

// Owning, so that atlases still cached at exit are freed with the cache.
std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>>& atlases()
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> cache;
    return cache;
}

} // namespace

FontAtlas* FontAtlas::getOrCreate(const std::string& fontFile, float fontSize)
{
    // Rounding lets nearby sizes share an atlas: 15.6 and 16.2 both become 16. Sizes that round
    // below 1 are raised to 1.
    int pixelSize = static_cast<int>(std::lround(fontSize));
    if (pixelSize < 1) {
        pixelSize = 1;
    }
    auto key = std::make_pair(fontFile, pixelSize);
    auto& cache = atlases();
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second.get();
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    // A failed atlas is not cached, so the next request tries again.
    if (!atlas->open(fontFile, static_cast<float>(pixelSize))) {
        return nullptr;
    }
    return cache.emplace(key, std::move(atlas)).first->second.get();
}

void FontAtlas::purgeAll()
{
    atlases().clear();
}

void FontAtlas::setFontFiles(std::map<std::string, std::string> files)
{
    // Atlases already cached keep the font they were opened with, since the cache key is the
    // requested name rather than the resolved path.
    fontFiles() = std::move(files);
}

const std::map<std::string, std::string>& FontAtlas::getFontFiles()
{
    return fontFiles();
}

std::string FontAtlas::resolveFontFile(const std::string& fontFile)
{
    if (fontFile.empty()) {
        return std::string();
    }
    const auto& files = fontFiles();
    const auto found = files.find(fontFile);
    FileUtils* fu = FileUtils::getInstance();
    // A registered name is replaced by its file; any other string is looked up as given. An empty
    // result means not found.
    const std::string full = fu->fullPathForFilename(found != files.end() ? found->second : fontFile);
    return !full.empty() && fu->isFileExist(full) ? full : std::string();
}

FontAtlas::~FontAtlas()
{
    if (_face != nullptr) {
        // Done in the destructor body, before the members go, because the face reads from the
        // bytes in _fontData.
        FT_Done_Face(static_cast<FT_Face>(_face));
    }
    CC_SAFE_RELEASE(_texture);
}

bool FontAtlas::openFace(const unsigned char* bytes, long size)
{
    FT_Library lib = library();
    if (lib == nullptr || bytes == nullptr || size <= 0) {
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, bytes, size, 0, &face) != 0) {
        return false;
    }
    // Fonts without a Unicode map, such as some symbol fonts, use their first one, and code points
    // are then looked up in that map.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0) {
        FT_Set_Charmap(face, face->charmaps[0]);
    }
    _face = face;
    return true;
}

bool FontAtlas::open(const std::string& fontFile, float fontSize)
{
    FileUtils* fu = FileUtils::getInstance();
    const std::string full = resolveFontFile(fontFile);
    if (!full.empty()) {
        _fontData = fu->getDataFromFile(full);
    }
    if (_fontData.isNull() || !openFace(_fontData.getBytes(), static_cast<long>(_fontData.getSize()))) {
        log("FontAtlas: cannot use font '%s', using %s", fontFile.c_str(), FALLBACK_FONT);
        // Still a success for the caller if the fallback opens: the atlas is then cached under the
        // name first asked for.
        _fallback = true;
        // The old bytes can be replaced here because no face was created from them.
        _fontData = fu->getDataFromFile(FALLBACK_FONT);
        if (_fontData.isNull() || !openFace(_fontData.getBytes(), static_cast<long>(_fontData.getSize()))) {
            log("FontAtlas: the fallback font cannot be opened either");
            return false;
        }
    }
    FT_Face face = static_cast<FT_Face>(_face);
    // Width 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(fontSize)) != 0) {
        // Bitmap-only faces offer fixed sizes: take the first.
        if (face->num_fixed_sizes > 0) {
            FT_Select_Size(face, 0);
        }
    }
    // FreeType gives these metrics in 1/64 pixel, so 640 is 10 pixels.
    _ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    _descender = static_cast<float>(face->size->metrics.descender) / 64.0f;
    _lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
    if (_lineHeight <= 0.0f) {
        // The descender is normally negative, so 12 and -3 give a height of 15.
        _lineHeight = _ascender - _descender;
    }
    _hasKerning = FT_HAS_KERNING(face);
    // Size 24 gets 512, 25 gets 1024 and 65 gets 2048.
    _atlasSize = fontSize > 64.0f ? 2048 : (fontSize > 24.0f ? 1024 : 512);
    std::vector<unsigned char> empty(static_cast<size_t>(_atlasSize) * _atlasSize * 4, 0);
    _texture = new Texture2D();
    _texture->setKeepPixels(true);
    _texture->initWithData(empty.data(), static_cast<ssize_t>(empty.size()), Texture2D::PixelFormat::RGBA8888,
                           _atlasSize, _atlasSize,
                           Size(static_cast<float>(_atlasSize), static_cast<float>(_atlasSize)));
    _texture->setPremultipliedAlpha(true);
    return true;
}

const FontAtlas::Glyph& FontAtlas::getGlyph(char32_t codePoint)
{
    auto it = _glyphs.find(codePoint);
    if (it != _glyphs.end()) {
        return it->second;
    }
    Glyph glyph;
    FT_Face face = static_cast<FT_Face>(_face);
    // Index 0 means the font lacks the character; its missing-glyph shape is then loaded.
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codePoint));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->glyph;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.bearingX = static_cast<float>(slot->bitmap_left);
        glyph.bearingY = static_cast<float>(slot->bitmap_top);
        const FT_Bitmap& bmp = slot->bitmap;
        int w = static_cast<int>(bmp.width);
        int h = static_cast<int>(bmp.rows);
        if (w > 0 && h > 0 && bmp.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // One pixel stays free between glyphs. In a 512 atlas with the pen at 500, a width of
            // 11 fits and 12 starts a new row.
            if (_penX + w + 1 > _atlasSize) {
                _penX = 1;
                _penY += _rowHeight + 1;
                _rowHeight = 0;
            }
            // A glyph without room keeps its advance and bearings, so text spacing still holds,
            // but it gets no rectangle.
            if (_penY + h + 1 > _atlasSize) {
                if (!_fullLogged) {
                    log("FontAtlas: glyph atlas is full; further glyphs are not drawn");
                    _fullLogged = true;
                }
            } else {
                _scratch.assign(static_cast<size_t>(w) * h * 4, 0);
                for (int y = 0; y < h; ++y) {
                    const unsigned char* row = bmp.buffer + static_cast<ptrdiff_t>(y) * bmp.pitch;
                    for (int x = 0; x < w; ++x) {
                        unsigned char c = row[x];
                        unsigned char* px = &_scratch[(static_cast<size_t>(y) * w + x) * 4];
                        // Coverage goes into all four channels, which is white premultiplied by
                        // its alpha and matches setPremultipliedAlpha(true) in open().
                        px[0] = px[1] = px[2] = px[3] = c;
                    }
                }
                _texture->updateWithData(_scratch.data(), _penX, _penY, w, h);
                glyph.rect.setRect(static_cast<float>(_penX), static_cast<float>(_penY), static_cast<float>(w),
                                   static_cast<float>(h));
                glyph.hasPixels = true;
                _penX += w + 1;
                if (h > _rowHeight) {
                    _rowHeight = h;
                }
            }
        }
    }
    // Stored even when loading failed or no pixels were placed, so an atlas tries each character
    // once.
    return _glyphs.emplace(codePoint, glyph).first->second;
}

bool FontAtlas::hasGlyph(char32_t codePoint) const
{
    return FT_Get_Char_Index(static_cast<FT_Face>(_face), static_cast<FT_ULong>(codePoint)) != 0;
}

float FontAtlas::getKerning(char32_t left, char32_t right) const
{
    if (!_hasKerning) {
        return 0.0f;
    }
    FT_Face face = static_cast<FT_Face>(_face);
    FT_Vector delta;
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                       &delta) != 0) {
        return 0.0f;
    }
    // Also in 1/64 pixel: -64 moves the right glyph one pixel closer.
    return static_cast<float>(delta.x) / 64.0f;
}

} // namespace engine
