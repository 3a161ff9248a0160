/*
 * Prepares the sprite part of a video player: a zero-filled texture to show before the first
 * picture, the content size and the per-frame update.
 */
#include "media/video/VideoPlayer.h"

#include "engine/renderer/Texture2D.h"

#include <vector>

bool VideoPlayer::initWithSize(int width, int height)
{
    // A width or height of zero or less becomes 1, so the texture has at least one pixel.
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
    const std::vector<unsigned char> black(static_cast<size_t>(_width) * _height * 4, 0);
    auto* texture = new engine::Texture2D();
    texture->initWithData(black.data(), static_cast<ssize_t>(black.size()), engine::Texture2D::PixelFormat::RGB888,
                          _width, _height,
                          engine::Size(static_cast<float>(_width), static_cast<float>(_height)));
    const bool ready = initWithTexture(texture);
    // Drops the reference held since new before the result is checked, so a failed init gives it
    // up too.
    texture->release();
    if (!ready)
        return false;
    setContentSize(engine::Size(static_cast<float>(_width), static_cast<float>(_height)));
    scheduleUpdate();
    return true;
}
