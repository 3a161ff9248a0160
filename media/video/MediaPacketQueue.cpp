/*
 * Hands packet pointers from one thread to another through a deque guarded by a single SDL mutex
 * and condition. A successful create comes first, then start, which clears the abort flag and
 * queues the marker that opens the first serial. From then on put appends and signals, while get
 * sleeps until there is a node or an abort. The count, byte size and duration change under the
 * lock together with the deque, and are atomics so the getters can read them without it.
 */
#include "media/video/MediaPacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
}
#include <SDL2/SDL.h>

#include <mutex>

AVPacket* MediaPacketQueue::flushPacket()
{
    static AVPacket marker;
    static std::once_flag once;
    std::call_once(once, []() {
        marker = AVPacket();
        // Non-null data sets the marker apart from the packets of putEmpty, whose data stays null.
        marker.data = reinterpret_cast<uint8_t*>(&marker);
    });
    return &marker;
}

MediaPacketQueue::~MediaPacketQueue()
{
    destroy();
}

bool MediaPacketQueue::create()
{
    _mutex = SDL_CreateMutex();
    _cond = SDL_CreateCond();
    _abort = true;
    _serial = 0;
    return _mutex != nullptr && _cond != nullptr;
}

// Expects _mutex to be held already, so that start can clear the abort flag and queue the marker
// in one step.
bool MediaPacketQueue::putLocked(AVPacket* packet)
{
    if (_abort)
        return false;
    // The serial rises before the node is stored, so the marker carries the new value itself:
    // after create, the first start moves 0 to 1, and the packets behind the marker get 1 too.
    if (packet == flushPacket())
        ++_serial;
    _nodes.push_back(Node{packet, _serial.load()});
    ++_packetCount;
    if (packet != flushPacket())
    {
        // The node's own size is counted as well, so even an empty packet adds to the byte size.
        // get must subtract exactly the same amounts.
        _byteSize += packet->size + static_cast<int>(sizeof(Node));
        _duration += packet->duration;
    }
    else
    {
        _byteSize += static_cast<int>(sizeof(Node));
    }
    SDL_CondSignal(_cond);
    return true;
}

bool MediaPacketQueue::put(AVPacket* packet)
{
    if (packet == nullptr || _mutex == nullptr)
        return false;
    SDL_LockMutex(_mutex);
    const bool stored = putLocked(packet);
    SDL_UnlockMutex(_mutex);
    // This clears only the local pointer. The caller's copy is left dangling and must not be used
    // after a refused put.
    if (!stored && packet != flushPacket())
        av_packet_free(&packet);
    return stored;
}

bool MediaPacketQueue::putEmpty(int streamIndex)
{
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr)
        return false;
    packet->stream_index = streamIndex;
    return put(packet);
}

AVPacket* MediaPacketQueue::get(int* serial)
{
    if (_mutex == nullptr)
        return nullptr;
    AVPacket* packet = nullptr;
    SDL_LockMutex(_mutex);
    // The wait releases the mutex while it sleeps and can wake with nothing queued, so both
    // conditions are tested again each time.
    while (!_abort && _nodes.empty())
        SDL_CondWait(_cond, _mutex);
    if (!_abort)
    {
        Node node = _nodes.front();
        _nodes.pop_front();
        --_packetCount;
        if (node.packet != flushPacket())
        {
            _byteSize -= node.packet->size + static_cast<int>(sizeof(Node));
            _duration -= node.packet->duration;
        }
        else
        {
            _byteSize -= static_cast<int>(sizeof(Node));
        }
        packet = node.packet;
        if (serial != nullptr)
            *serial = node.serial;
    }
    SDL_UnlockMutex(_mutex);
    return packet;
}

void MediaPacketQueue::flush()
{
    if (_mutex == nullptr)
        return;
    SDL_LockMutex(_mutex);
    for (Node& node : _nodes)
    {
        if (node.packet != flushPacket())
            av_packet_free(&node.packet);
    }
    // The serial and the abort flag stay as they are; packets already handed out by get turn stale
    // only when a marker is put afterwards.
    _nodes.clear();
    _packetCount = 0;
    _byteSize = 0;
    _duration = 0;
    SDL_UnlockMutex(_mutex);
}

void MediaPacketQueue::abort()
{
    if (_mutex == nullptr)
        return;
    SDL_LockMutex(_mutex);
    _abort = true;
    SDL_CondSignal(_cond);
    SDL_UnlockMutex(_mutex);
}

void MediaPacketQueue::start()
{
    if (_mutex == nullptr)
        return;
    SDL_LockMutex(_mutex);
    _abort = false;
    putLocked(flushPacket());
    SDL_UnlockMutex(_mutex);
}

void MediaPacketQueue::destroy()
{
    // flush locks the mutex, so it has to run before the mutex is destroyed. No other thread may
    // still be inside the queue by now.
    flush();
    if (_mutex != nullptr)
        SDL_DestroyMutex(_mutex);
    if (_cond != nullptr)
        SDL_DestroyCond(_cond);
    _mutex = nullptr;
    _cond = nullptr;
}
