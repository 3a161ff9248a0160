#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/renderer/GLTypes.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class Image;

/// A picture on the GPU. Knows its size without a GL context; the pixels are uploaded on first
/// use once a context exists.
class Texture2D final : public Ref {
public:
    enum class PixelFormat {
        AUTO,
        RGBA8888,
        RGB888,
        /// One byte of alpha per pixel (glyph coverage).
        A8,
        DEFAULT = AUTO,
        NONE = -1,
    };

    /// GL filter and wrap enums (GL_LINEAR, GL_NEAREST, GL_REPEAT, GL_CLAMP_TO_EDGE …).
    struct TexParams {
        GLuint minFilter;
        GLuint magFilter;
        GLuint wrapS;
        GLuint wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    /// From a decoded picture (RGBA8888 or RGB888 as the picture holds, unless a format is asked).
    bool initWithImage(Image* image, PixelFormat format = PixelFormat::AUTO);
    /// From raw pixels, the top row first; data may be null for an empty texture (render targets).
    bool initWithData(const void* data, ssize_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    /// Replaces a rectangle of the pixels (same format, the top row first).
    bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

    /// GL name; uploads pending pixels first. 0 without a GL context.
    GLuint getName();
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    const Size& getContentSize() const { return _contentSize; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    void setPremultipliedAlpha(bool value) { _premultipliedAlpha = value; }
    float getMaxS() const { return 1.0f; }
    float getMaxT() const { return 1.0f; }
    const TexParams& getTexParameters() const { return _texParams; }
    /// Key in the texture cache ("" when not cached).
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

    void setTexParameters(const TexParams& texParams);
    /// Linear filtering.
    void setAntiAliasTexParameters();
    /// Nearest filtering.
    void setAliasTexParameters();

    /// Keeps a copy of the pixels after upload, so the texture survives a new GL context
    /// (glyph atlases, which change piece by piece).
    void setKeepPixels(bool keep) { _keepPixels = keep; }

    /// Adopts an existing GL texture (render targets create their own); the texture then owns it.
    void adoptGLName(GLuint name);

    static int bytesPerPixel(PixelFormat format);
    /// A shared 2x2 white texture for untextured drawing (coloured layers, shapes).
    static Texture2D* getWhiteTexture();

private:
    void upload();
    void applyTexParams();

    GLuint _name = 0;
    unsigned int _generation = 0; ///< Context the name belongs to.
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;
    PixelFormat _pixelFormat = PixelFormat::NONE;
    bool _premultipliedAlpha = false;
    TexParams _texParams;
    bool _needsUpload = false;
    bool _keepPixels = false;
    std::vector<unsigned char> _pending; ///< Pixels kept until a context exists.
    std::string _path;
};

} // namespace engine
