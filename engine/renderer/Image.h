#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// A decoded picture in memory (PNG, JPEG, BMP, TGA through stb_image), always 8 bits per channel.
class Image final : public Ref {
public:
    Image();
    ~Image() override;

    /// Reads and decodes a picture through FileUtils; false (and one log line) when it is missing
    /// or cannot be decoded.
    bool initWithImageFile(const std::string& path);
    /// Decodes an encoded picture held in memory. Pictures wider or higher than kMaxSide, and PNG
    /// files whose chunks claim more bytes than there are, are refused before decoding.
    bool initWithImageData(const unsigned char* data, ssize_t dataLen);
    /// Copies raw pixels: bytesPerPixel 4 (RGBA) or 3 (RGB), the top row first.
    bool initWithRawData(const unsigned char* data, ssize_t dataLen, int width, int height,
                         int bytesPerPixel, bool premultiplied = false);

    /// Writes a PNG (RGBA or RGB as held); false when it cannot be written.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;

    unsigned char* getData() { return _data.data(); }
    const unsigned char* getData() const { return _data.data(); }
    ssize_t getDataLen() const { return static_cast<ssize_t>(_data.size()); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// 4 for RGBA, 3 for RGB.
    int getBytesPerPixel() const { return _bytesPerPixel; }
    bool hasAlpha() const { return _bytesPerPixel == 4; }
    /// Colour channels already multiplied by alpha (done for decoded RGBA pictures).
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    const std::string& getFilePath() const { return _filePath; }

    static constexpr int kMaxSide = 16384;

    /// Whether decoded RGBA pictures get premultiplied alpha (default true, as sprites expect).
    static void setPNGPremultipliedAlphaEnabled(bool enabled);

private:
    /// initWithImageData; *refusal says why a damaged or oversized picture was refused.
    bool decode(const unsigned char* data, ssize_t dataLen, std::string* refusal);

    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
    int _bytesPerPixel = 0;
    bool _premultiplied = false;
    std::string _filePath;
};

} // namespace engine
