#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/rational.h>
}

struct AVFrame;
struct SDL_mutex;
struct SDL_cond;
class MediaPacketQueue;

/// One decoded picture or run of samples waiting to be shown or played.
struct MediaFrame
{
    AVFrame* frame = nullptr;
    int serial = 0;
    double pts = 0.0;      ///< seconds, NaN without a timestamp
    double duration = 0.0; ///< seconds
    int64_t pos = -1;      ///< byte position in the file
    int width = 0;
    int height = 0;
    int format = -1;
    AVRational sar{0, 1};
    bool converted = false; ///< already turned into the player's RGB picture
    bool flipped = false;
};

// A small ring of decoded frames between a decoder thread and the picture refresh or the audio
// callback. With keep-last the frame shown last stays readable until the next one replaces it.
class MediaFrameQueue final
{
public:
    static constexpr int kMaxSize = 16;

    MediaFrameQueue() = default;
    ~MediaFrameQueue();
    MediaFrameQueue(const MediaFrameQueue&) = delete;
    MediaFrameQueue& operator=(const MediaFrameQueue&) = delete;

    /// False when a frame, the lock or the condition cannot be made.
    bool create(MediaPacketQueue* packetQueue, int maxSize, bool keepLast);
    void destroy();

    /// Blocks while full; null once the packet queue is aborted.
    MediaFrame* peekWritable();
    void push();
    /// Blocks until an unshown frame is queued; null once aborted.
    MediaFrame* peekReadable();
    /// Releases the frame at the read index (the first call with keep-last only marks it shown).
    void next();
    int remaining();
    MediaFrame* peek();     ///< the current frame
    MediaFrame* peekNext(); ///< the one after it
    MediaFrame* peekLast(); ///< the last shown one
    void wake();
    bool isShown() const { return _readIndexShown != 0; }
    SDL_mutex* getMutex() const { return _mutex; }

private:
    MediaFrame _slots[kMaxSize];
    int _readIndex = 0;
    int _writeIndex = 0;
    int _size = 0;
    int _maxSize = 0;
    bool _keepLast = false;
    int _readIndexShown = 0;
    SDL_mutex* _mutex = nullptr;
    SDL_cond* _cond = nullptr;
    MediaPacketQueue* _packetQueue = nullptr;
};
