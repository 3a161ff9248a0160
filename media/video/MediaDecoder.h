#pragma once

#include <atomic>
#include <cstdint>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SDL_Thread;
struct SDL_cond;
class MediaFrameQueue;
class MediaPacketQueue;

// Turns the packets of one stream into frames on a thread of its own, following the packet
// queue's serials: packets of an older serial are dropped, the flush marker resets the codec.
class MediaDecoder final
{
public:
    using ThreadBody = int (*)(void*);

    MediaDecoder() = default;
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    /// Takes ownership of the codec context.
    void init(AVCodecContext* codecContext, MediaPacketQueue* queue, SDL_cond* emptyQueueSignal);
    /// Starts the packet queue and the thread; false when the thread cannot be made.
    bool start(ThreadBody body, void* argument);
    /// 1 a frame, 0 end of stream, -1 aborted.
    int decodeFrame(AVFrame* frame);
    /// Stops the thread and drops queued packets.
    void abort(MediaFrameQueue* frameQueue);
    /// Frees the pending packet and the codec context.
    void destroy();

    AVCodecContext* getCodecContext() const { return _codecContext; }
    int getPacketSerial() const { return _packetSerial.load(); }
    /// The serial at which the stream ran dry, 0 while not.
    int getFinished() const { return _finished.load(); }
    void setStartPts(int64_t pts, AVRational timeBase)
    {
        _startPts = pts;
        _startPtsTimeBase = timeBase;
    }
    /// Set when a packet or frame was refused as damaged (the video then logs once).
    bool hadErrors() const { return _errors.load(); }

private:
    AVPacket* _pending = nullptr;
    bool _packetPending = false;
    MediaPacketQueue* _queue = nullptr;
    AVCodecContext* _codecContext = nullptr;
    std::atomic<int> _packetSerial{-1};
    std::atomic<int> _finished{0};
    std::atomic<bool> _errors{false};
    SDL_cond* _emptyQueueSignal = nullptr;
    int64_t _startPts = 0;
    AVRational _startPtsTimeBase{0, 1};
    int64_t _nextPts = 0;
    AVRational _nextPtsTimeBase{0, 1};
    SDL_Thread* _thread = nullptr;
};
