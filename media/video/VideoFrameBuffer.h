#pragma once

#include <functional>
#include <mutex>
#include <vector>

// The picture a playing video shows, handed from the decoding worker to the main thread:
// the worker fills the back buffer and publishes it, the main thread uploads the newest one.
class VideoFrameBuffer final
{
public:
    /// Packed RGB24 rows of width x height, zero-filled.
    VideoFrameBuffer(int width, int height);
    VideoFrameBuffer(const VideoFrameBuffer&) = delete;
    VideoFrameBuffer& operator=(const VideoFrameBuffer&) = delete;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Row stride in bytes (no padding).
    int getStride() const { return _width * 3; }

    /// Worker side: the buffer to write the next picture into.
    unsigned char* getBackBuffer() { return _back.data(); }
    /// Worker side: makes the back buffer the newest picture.
    void publish();

    /// Main side: runs use on the newest picture when one was published since the last call.
    bool consume(const std::function<void(const unsigned char* rgb)>& use);
    /// Pictures published so far.
    int getPublishedCount();

private:
    int _width;
    int _height;
    std::vector<unsigned char> _back;
    std::vector<unsigned char> _front;
    std::mutex _lock;
    bool _fresh = false;
    int _published = 0;
};
