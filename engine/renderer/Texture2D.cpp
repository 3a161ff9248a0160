/*
 * Keeps a GL texture in step with pixels held on the CPU. initWithData() copies the pixels into
 * _pending and marks them for upload, which happens at once if a context is ready and otherwise in
 * the first getName() that finds one. The name is stamped with its context's generation, and
 * getName() makes a new one when that no longer matches, so fetch the name through it at each use.
 * After an upload the CPU copy is freed unless _keepPixels is set.
 */
#include "engine/renderer/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"

#include <GL/glew.h>

#include <cstring>

namespace engine {

Texture2D::Texture2D() : _texParams{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE} {}

Texture2D::~Texture2D()
{
    // A name from an earlier context is left alone, as the same number may now denote another
    // texture.
    if (_name != 0 && _generation == GL::contextGeneration()) {
        GL::deleteTexture(_name);
    }
}

int Texture2D::bytesPerPixel(PixelFormat format)
{
    switch (format) {
    case PixelFormat::RGB888:
        return 3;
    case PixelFormat::A8:
        return 1;
    // AUTO and NONE count as 4 bytes, in line with initWithData(), which turns both into RGBA8888.
    default:
        return 4;
    }
}

Texture2D* Texture2D::getWhiteTexture()
{
    static Texture2D* white = nullptr;
    if (white == nullptr) {
        static const unsigned char pixels[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                 255, 255, 255, 255, 255, 255, 255, 255};
        white = new Texture2D();
        // Has to come before the init, which may upload at once and would then free the pixels.
        white->setKeepPixels(true);
        white->initWithData(pixels, sizeof(pixels), PixelFormat::RGBA8888, 2, 2, Size(2.0f, 2.0f));
        // Set after the init, which resets the flag. Opaque white is the same premultiplied or
        // not.
        white->_premultipliedAlpha = true;
    }
    return white;
}

bool Texture2D::initWithImage(Image* image, PixelFormat format)
{
    if (image == nullptr || image->getWidth() <= 0 || image->getHeight() <= 0) {
        log("Texture2D: no picture to make a texture from");
        return false;
    }
    PixelFormat own = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    if (format == PixelFormat::AUTO || format == own) {
        if (!initWithData(image->getData(), image->getDataLen(), own, image->getWidth(), image->getHeight(),
                          Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())))) {
            return false;
        }
        // Must follow initWithData(), which clears the flag.
        _premultipliedAlpha = image->hasPremultipliedAlpha();
        return true;
    }
    // Convert between RGB and RGBA when asked.
    size_t count = static_cast<size_t>(image->getWidth()) * image->getHeight();
    std::vector<unsigned char> converted;
    const unsigned char* src = image->getData();
    if (format == PixelFormat::RGBA8888) {
        // The picture's own format was handled above, so the source here is RGB. Pixel 2 goes from
        // bytes 6 to 8 into bytes 8 to 10, and byte 11 becomes the opaque alpha.
        converted.resize(count * 4);
        for (size_t i = 0; i < count; ++i) {
            std::memcpy(&converted[i * 4], &src[i * 3], 3);
            converted[i * 4 + 3] = 255;
        }
    } else if (format == PixelFormat::RGB888) {
        // The source has four bytes per pixel here; the alpha is dropped and the colours are
        // copied as they stand.
        converted.resize(count * 3);
        for (size_t i = 0; i < count; ++i) {
            std::memcpy(&converted[i * 3], &src[i * 4], 3);
        }
    } else {
        converted.resize(count);
        for (size_t i = 0; i < count; ++i) {
            // Takes the alpha where there is one, otherwise the red channel.
            converted[i] = image->hasAlpha() ? src[i * 4 + 3] : src[i * 3];
        }
    }
    bool ok = initWithData(converted.data(), static_cast<ssize_t>(converted.size()), format, image->getWidth(),
                           image->getHeight(),
                           Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
    // An RGB texture has no alpha, so it is never flagged as premultiplied.
    _premultipliedAlpha = ok && image->hasPremultipliedAlpha() && format != PixelFormat::RGB888;
    return ok;
}

bool Texture2D::initWithData(const void* data, ssize_t dataLen, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log("Texture2D: invalid size %dx%d", pixelsWide, pixelsHigh);
        return false;
    }
    if (format == PixelFormat::AUTO || format == PixelFormat::NONE) {
        format = PixelFormat::RGBA8888;
    }
    // The cast comes first so the product is computed in size_t, not int. A 2x2 RGBA8888 texture
    // needs 16 bytes.
    size_t need = static_cast<size_t>(pixelsWide) * pixelsHigh * bytesPerPixel(format);
    // Surplus bytes are ignored, and the length does not matter when data is null.
    if (data != nullptr && (dataLen < 0 || static_cast<size_t>(dataLen) < need)) {
        log("Texture2D: %zd bytes are too few for %dx%d", dataLen, pixelsWide, pixelsHigh);
        return false;
    }
    // All checks are done before the first member changes, so a failed call leaves the earlier
    // texture as it was.
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _contentSize = contentSize;
    _pixelFormat = format;
    _premultipliedAlpha = false;
    if (data != nullptr) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        // The bytes are copied, so the caller may free its buffer on return.
        _pending.assign(bytes, bytes + need);
    } else {
        // With nothing pending, upload() only allocates storage and its contents are undefined.
        _pending.clear();
    }
    _needsUpload = true;
    if (GL::isContextReady()) {
        upload();
    }
    return true;
}

bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height)
{
    // A rectangle that sticks out is refused whole, not clipped. Before any init the size is 0x0,
    // so every update fails.
    if (data == nullptr || offsetX < 0 || offsetY < 0 || width <= 0 || height <= 0 ||
        offsetX + width > _pixelsWide || offsetY + height > _pixelsHigh) {
        return false;
    }
    int bpp = bytesPerPixel(_pixelFormat);
    // Keeps the retained copy equal to the GPU's, or a later context would get the old pixels
    // back. It comes before getName() below, which may upload this very copy.
    if (_keepPixels && !_needsUpload && !_pending.empty()) {
        const unsigned char* src = static_cast<const unsigned char*>(data);
        for (int row = 0; row < height; ++row) {
            // Source rows are packed at the rectangle's width, target rows at the texture's. In a
            // 4 pixel wide RGBA texture, offset (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
            std::memcpy(&_pending[(static_cast<size_t>(offsetY + row) * _pixelsWide + offsetX) * bpp],
                        src + static_cast<size_t>(row) * width * bpp, static_cast<size_t>(width) * bpp);
        }
    }
    if (_needsUpload || !GL::isContextReady() || getName() == 0) {
        // Keep the CPU copy whole so a later upload carries the change.
        if (_pending.empty()) {
            _pending.assign(static_cast<size_t>(_pixelsWide) * _pixelsHigh * bpp, 0);
        }
        const unsigned char* src = static_cast<const unsigned char*>(data);
        for (int row = 0; row < height; ++row) {
            std::memcpy(&_pending[(static_cast<size_t>(offsetY + row) * _pixelsWide + offsetX) * bpp],
                        src + static_cast<size_t>(row) * width * bpp, static_cast<size_t>(width) * bpp);
        }
        _needsUpload = true;
        if (GL::isContextReady()) {
            upload();
        }
        return true;
    }
    GL::bindTexture2D(_name);
    // Rows are packed without padding. GL's default alignment of 4 would misread, for example, RGB
    // rows 3 pixels wide, which take 9 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum fmt = _pixelFormat == PixelFormat::RGB888 ? GL_RGB : (_pixelFormat == PixelFormat::A8 ? GL_ALPHA : GL_RGBA);
    glTexSubImage2D(GL_TEXTURE_2D, 0, offsetX, offsetY, width, height, fmt, GL_UNSIGNED_BYTE, data);
    return true;
}

GLuint Texture2D::getName()
{
    if (_name != 0 && _generation != GL::contextGeneration()) {
        // Made in a context that is gone: the pixels went with it.
        _name = 0;
        // The upload below restores the picture only if _pending still holds it.
        _needsUpload = true;
    }
    if (_needsUpload && GL::isContextReady()) {
        upload();
    }
    return _name;
}

void Texture2D::upload()
{
    _needsUpload = false;
    // A name that is still valid is reused, so initialising again replaces the picture under the
    // same name.
    if (_name == 0 || _generation != GL::contextGeneration()) {
        glGenTextures(1, &_name);
        _generation = GL::contextGeneration();
    }
    GL::bindTexture2D(_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum fmt = _pixelFormat == PixelFormat::RGB888 ? GL_RGB : (_pixelFormat == PixelFormat::A8 ? GL_ALPHA : GL_RGBA);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(fmt), _pixelsWide, _pixelsHigh, 0, fmt, GL_UNSIGNED_BYTE,
                 _pending.empty() ? nullptr : _pending.data());
    // A new GL texture's default minification filter expects mipmaps, and none are made here;
    // without these parameters it would be incomplete.
    applyTexParams();
    if (!_keepPixels) {
        // Swapping with an empty vector frees the memory, whereas clear() would keep the capacity.
        std::vector<unsigned char>().swap(_pending);
    }
}

void Texture2D::applyTexParams()
{
    GL::bindTexture2D(_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(_texParams.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(_texParams.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(_texParams.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(_texParams.wrapT));
}

void Texture2D::setTexParameters(const TexParams& texParams)
{
    // Stored even when there is no GL texture yet; upload() applies them later.
    _texParams = texParams;
    if (_name != 0 && GL::isContextReady()) {
        applyTexParams();
    }
}

void Texture2D::setAntiAliasTexParameters()
{
    // Starts from the current parameters so the wrap modes survive the change of filter.
    TexParams p = _texParams;
    p.minFilter = GL_LINEAR;
    p.magFilter = GL_LINEAR;
    setTexParameters(p);
}

void Texture2D::setAliasTexParameters()
{
    TexParams p = _texParams;
    p.minFilter = GL_NEAREST;
    p.magFilter = GL_NEAREST;
    setTexParameters(p);
}

void Texture2D::adoptGLName(GLuint name)
{
    // Adopting the name already held must not delete it.
    if (_name != 0 && _name != name) {
        GL::deleteTexture(_name);
    }
    _name = name;
    _generation = GL::contextGeneration();
    // Cancels a waiting upload, which would overwrite the adopted texture. Size and format stay as
    // set before.
    _needsUpload = false;
    std::vector<unsigned char>().swap(_pending);
}

} // namespace engine
