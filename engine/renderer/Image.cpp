/*
 * Turns encoded or raw picture bytes into tightly packed 8-bit RGB or RGBA rows, and writes such
 * rows back as PNG. The file and memory loaders both end in decode, which runs its checks from
 * cheap to costly: PNG chunk lengths, the header's size, the size against the byte count, and only
 * then the full decode. A refusal text travels back through a string so that each loader can log
 * it in its own way. The pixel fields change only after a decode has succeeded.
 */
#include "engine/renderer/Image.h"

#include "engine/base/Log.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
// Read at decode time, so changing it does not affect pictures already decoded.
bool s_premultiplyDecoded = true;

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 01 00 gives 256. The casts
// come before the shifts because a byte would otherwise be promoted to signed int, where a shift
// by 24 can overflow.
std::uint32_t readBE32(const unsigned char* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// stb_image allocates a PNG chunk's declared length before reading it: every chunk up to IEND must
// fit in the bytes really there, and the header's size must be sane.
bool pngFits(const unsigned char* data, size_t size, std::string* refusal)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) {
        return true; // not a PNG: stb_image decides
    }
    char text[160];
    size_t pos = 8;
    while (pos + 8 <= size) {
        std::uint32_t length = readBE32(data + pos);
        const unsigned char* type = data + pos + 4;
        // Cannot wrap below zero, since the loop condition guarantees eight bytes from pos.
        size_t left = size - pos - 8;
        if (length > left) {
            std::snprintf(text, sizeof(text), "PNG chunk \"%.4s\" claims %u bytes but only %zu remain",
                          reinterpret_cast<const char*>(type), static_cast<unsigned>(length), left);
            *refusal = text;
            return false;
        }
        // Width and height are the first eight bytes of the header chunk. The length test above
        // has shown that they lie inside the buffer, so both reads stay in bounds.
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
            std::uint32_t w = readBE32(type + 4);
            std::uint32_t h = readBE32(type + 8);
            if (w > static_cast<std::uint32_t>(Image::kMaxSide) || h > static_cast<std::uint32_t>(Image::kMaxSide)) {
                std::snprintf(text, sizeof(text), "picture of %ux%u is larger than %dx%d", static_cast<unsigned>(w),
                              static_cast<unsigned>(h), Image::kMaxSide, Image::kMaxSide);
                *refusal = text;
                return false;
            }
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        // Twelve is the length field, the type and the checksum, four bytes each. A header chunk
        // of 13 bytes at 8 thus leads to the next chunk at 33.
        pos += 12 + static_cast<size_t>(length);
    }
    return true;
}
}

Image::Image() = default;
Image::~Image() = default;

void Image::setPNGPremultipliedAlphaEnabled(bool enabled)
{
    s_premultiplyDecoded = enabled;
}

bool Image::initWithImageFile(const std::string& path)
{
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) {
        log("Image: cannot find picture '%s'", path.c_str());
        return false;
    }
    Data data = fu->getDataFromFile(full);
    if (data.isNull()) {
        log("Image: cannot read picture '%s'", path.c_str());
        return false;
    }
    _filePath = full;
    std::string refusal;
    // The refusal stays empty when stb_image itself rejects the data; the log line then ends after
    // the path.
    if (!decode(data.getBytes(), data.getSize(), &refusal)) {
        log("Image: cannot decode picture '%s'%s%s", path.c_str(), refusal.empty() ? "" : ": ", refusal.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, ssize_t dataLen)
{
    std::string refusal;
    if (!decode(data, dataLen, &refusal)) {
        // Data that stb_image cannot read fails without a log line here; only a refusal with a
        // reason is reported.
        if (!refusal.empty()) {
            log("Image: %s; picture refused", refusal.c_str());
        }
        return false;
    }
    return true;
}

bool Image::decode(const unsigned char* data, ssize_t dataLen, std::string* refusal)
{
    // stb_image takes the length as an int, so anything longer must be turned away before the
    // casts below.
    if (data == nullptr || dataLen <= 0 || dataLen > 0x7fffffff) {
        return false;
    }
    if (!pngFits(data, static_cast<size_t>(dataLen), refusal)) {
        return false;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // Reads only the header, so the size checks that follow run before memory for the pixels is
    // allocated.
    if (!stbi_info_from_memory(data, static_cast<int>(dataLen), &w, &h, &channels)) {
        return false;
    }
    // Needed besides the check in pngFits, which covers PNG only.
    if (w > kMaxSide || h > kMaxSide) {
        *refusal = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                   std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide);
        return false;
    }
    // No format we read packs more than about 8000 pixels into a byte (deflate at its best on
    // one-bit pixels); a header claiming more is damaged, and stb_image would fill the rest.
    if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > static_cast<uint64_t>(dataLen) * 8256u + 65536u) {
        *refusal = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " cannot come from " +
                   std::to_string(dataLen) + " bytes";
        return false;
    }
    // Grey becomes RGB, and grey with alpha becomes RGBA, so the rest of the class handles just
    // two layouts.
    int wanted = (channels == 3 || channels == 1) ? 3 : 4;
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(dataLen), &w, &h, &channels, wanted);
    if (pixels == nullptr || w <= 0 || h <= 0) {
        if (pixels != nullptr) {
            stbi_image_free(pixels);
        }
        return false;
    }
    _width = w;
    _height = h;
    _bytesPerPixel = wanted;
    _data.assign(pixels, pixels + static_cast<size_t>(w) * h * wanted);
    stbi_image_free(pixels);
    _premultiplied = false;
    if (wanted == 4 && s_premultiplyDecoded) {
        for (size_t i = 0; i < _data.size(); i += 4) {
            unsigned a = _data[i + 3];
            // Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives 25727
            // / 255 = 100. Alpha 255 leaves a colour unchanged and alpha 0 makes it 0.
            _data[i] = static_cast<unsigned char>((_data[i] * a + 127) / 255);
            _data[i + 1] = static_cast<unsigned char>((_data[i + 1] * a + 127) / 255);
            _data[i + 2] = static_cast<unsigned char>((_data[i + 2] * a + 127) / 255);
        }
        _premultiplied = true;
    }
    return true;
}

// The premultiplied flag is stored as given and the pixels are not converted, so it must describe
// the data truthfully.
bool Image::initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                            int bytesPerPixel, bool premultiplied)
{
    if (data == nullptr || width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4)) {
        return false;
    }
    size_t need = static_cast<size_t>(width) * height * bytesPerPixel;
    // A 10x10 RGBA picture needs 400 bytes: 399 are refused, while of 500 the first 400 are
    // copied.
    if (dataLen < 0 || static_cast<size_t>(dataLen) < need) {
        log("Image: raw data of %zd bytes is too short for %dx%d", dataLen, width, height);
        return false;
    }
    _width = width;
    _height = height;
    _bytesPerPixel = bytesPerPixel;
    _premultiplied = premultiplied;
    _data.assign(data, data + need);
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    if (_data.empty()) {
        return false;
    }
    if (isToRGB && _bytesPerPixel == 4) {
        std::vector<unsigned char> rgb(static_cast<size_t>(_width) * _height * 3);
        for (size_t i = 0, j = 0; i < _data.size(); i += 4, j += 3) {
            // Copies the three colour bytes and skips alpha. Premultiplied colours stay as held,
            // so the result looks like the picture drawn over black.
            std::memcpy(&rgb[j], &_data[i], 3);
        }
        return stbi_write_png(path.c_str(), _width, _height, 3, rgb.data(), _width * 3) != 0;
    }
    return stbi_write_png(path.c_str(), _width, _height, _bytesPerPixel, _data.data(), _width * _bytesPerPixel) != 0;
}

} // namespace engine
