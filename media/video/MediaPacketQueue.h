#pragma once

#include <atomic>
#include <cstdint>
#include <deque>

struct AVPacket;
struct SDL_mutex;
struct SDL_cond;

// A bounded hand-over of compressed packets from the video's read thread to one decoder thread.
// Every packet carries the queue's serial; putting the flush marker starts a new serial, so the
// decoder can tell stale packets from fresh ones.
class MediaPacketQueue final
{
public:
    MediaPacketQueue() = default;
    ~MediaPacketQueue();
    MediaPacketQueue(const MediaPacketQueue&) = delete;
    MediaPacketQueue& operator=(const MediaPacketQueue&) = delete;

    /// The process-wide flush marker, recognised by identity; never freed.
    static AVPacket* flushPacket();

    /// Creates the lock and condition; the queue starts aborted. False when either cannot be made.
    bool create();
    /// Takes ownership of the packet; an aborted queue frees it and answers false.
    bool put(AVPacket* packet);
    /// An empty packet for the stream: the end-of-stream marker.
    bool putEmpty(int streamIndex);
    /// Blocks until a packet arrives; null when aborted. The caller owns the packet (except the flush marker).
    AVPacket* get(int* serial);
    /// Frees every queued packet.
    void flush();
    /// Wakes every waiter; gets answer null from now on.
    void abort();
    /// Clears abort and puts the flush marker.
    void start();
    void destroy();

    bool isAborted() const { return _abort.load(); }
    int getSerial() const { return _serial.load(); }
    /// Address other clocks follow.
    const std::atomic<int>* getSerialSource() const { return &_serial; }
    int getPacketCount() const { return _packetCount.load(); }
    int getByteSize() const { return _byteSize.load(); }
    int64_t getDuration() const { return _duration.load(); }

private:
    struct Node
    {
        AVPacket* packet = nullptr;
        int serial = 0;
    };

    bool putLocked(AVPacket* packet);

    std::deque<Node> _nodes;
    std::atomic<int> _packetCount{0};
    std::atomic<int> _byteSize{0};
    std::atomic<int64_t> _duration{0};
    std::atomic<bool> _abort{true};
    std::atomic<int> _serial{0};
    SDL_mutex* _mutex = nullptr;
    SDL_cond* _cond = nullptr;
};
