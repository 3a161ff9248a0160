/*
 * Hands pictures over by swapping two buffers of equal size under a mutex, so no pixels are copied
 * and an unread picture gives way to the next.
 */
#include "media/video/VideoFrameBuffer.h"

#include <algorithm>

VideoFrameBuffer::VideoFrameBuffer(int width, int height)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _back(static_cast<size_t>(_width) * _height * 3, 0),
      _front(_back.size(), 0)
{
}

void VideoFrameBuffer::publish()
{
    std::lock_guard<std::mutex> guard(_lock);
    // The swap changes which memory getBackBuffer returns, so the worker must ask again after each
    // publish.
    _back.swap(_front);
    _fresh = true;
    ++_published;
}

bool VideoFrameBuffer::consume(const std::function<void(const unsigned char* rgb)>& use)
{
    std::lock_guard<std::mutex> guard(_lock);
    if (!_fresh)
        return false;
    _fresh = false;
    // The lock is held while use runs: publish waits, and use must not call publish, consume or
    // getPublishedCount.
    use(_front.data());
    return true;
}

int VideoFrameBuffer::getPublishedCount()
{
    std::lock_guard<std::mutex> guard(_lock);
    return _published;
}
