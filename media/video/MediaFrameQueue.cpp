/*
 * Passes decoded frames from one writer to one reader through a fixed ring of preallocated slots.
 * The writer calls peekWritable, fills the slot and then calls push; the reader peeks and then
 * calls next. Only the count and the shown mark are guarded by the mutex, since each index belongs
 * to one side. Both blocking calls also watch the packet queue's abort flag, so wake must follow
 * an abort.
 */
#include "media/video/MediaFrameQueue.h"

#include "media/video/MediaPacketQueue.h"

extern "C" {
#include <libavutil/frame.h>
}
#include <SDL2/SDL.h>

#include <algorithm>

MediaFrameQueue::~MediaFrameQueue()
{
    destroy();
}

bool MediaFrameQueue::create(MediaPacketQueue* packetQueue, int maxSize, bool keepLast)
{
    _mutex = SDL_CreateMutex();
    _cond = SDL_CreateCond();
    if (_mutex == nullptr || _cond == nullptr)
        return false;
    _packetQueue = packetQueue;
    // Capped at the size of the slot array, so a larger request gives 16 slots.
    _maxSize = std::min(maxSize, kMaxSize);
    _keepLast = keepLast;
    for (int i = 0; i < _maxSize; ++i)
    {
        _slots[i].frame = av_frame_alloc();
        if (_slots[i].frame == nullptr)
            return false;
    }
    return true;
}

void MediaFrameQueue::destroy()
{
    for (MediaFrame& slot : _slots)
    {
        if (slot.frame != nullptr)
            av_frame_free(&slot.frame);
    }
    if (_mutex != nullptr)
        SDL_DestroyMutex(_mutex);
    if (_cond != nullptr)
        SDL_DestroyCond(_cond);
    _mutex = nullptr;
    _cond = nullptr;
    _size = 0;
}

// The slot is filled without the lock: the reader does not count it as queued until push raises
// the size.
MediaFrame* MediaFrameQueue::peekWritable()
{
    SDL_LockMutex(_mutex);
    while (_size >= _maxSize && !_packetQueue->isAborted())
        SDL_CondWait(_cond, _mutex);
    SDL_UnlockMutex(_mutex);
    if (_packetQueue->isAborted())
        return nullptr;
    return &_slots[_writeIndex];
}

void MediaFrameQueue::push()
{
    if (++_writeIndex == _maxSize)
        _writeIndex = 0;
    SDL_LockMutex(_mutex);
    ++_size;
    SDL_CondSignal(_cond);
    SDL_UnlockMutex(_mutex);
}

MediaFrame* MediaFrameQueue::peekReadable()
{
    SDL_LockMutex(_mutex);
    // A kept frame that was already shown still counts in _size, so it is subtracted here;
    // otherwise the reader would get through with nothing new to read.
    while (_size - _readIndexShown <= 0 && !_packetQueue->isAborted())
        SDL_CondWait(_cond, _mutex);
    SDL_UnlockMutex(_mutex);
    if (_packetQueue->isAborted())
        return nullptr;
    return &_slots[(_readIndex + _readIndexShown) % _maxSize];
}

void MediaFrameQueue::next()
{
    // With three frames in slots 0 to 2, the first call only sets the mark: peekLast gives slot 0,
    // peek slot 1, and two remain. The second call releases slot 0 and moves the read index to 1,
    // leaving one unshown frame.
    if (_keepLast && !_readIndexShown)
    {
        SDL_LockMutex(_mutex);
        _readIndexShown = 1;
        SDL_UnlockMutex(_mutex);
        return;
    }
    // The frame is cleared before the size drops, because after that the writer may reuse the
    // slot.
    av_frame_unref(_slots[_readIndex].frame);
    if (++_readIndex == _maxSize)
        _readIndex = 0;
    SDL_LockMutex(_mutex);
    --_size;
    SDL_CondSignal(_cond);
    SDL_UnlockMutex(_mutex);
}

int MediaFrameQueue::remaining()
{
    SDL_LockMutex(_mutex);
    const int count = _size - _readIndexShown;
    SDL_UnlockMutex(_mutex);
    return count;
}

// Does not wait or check the count, so callers need remaining to be above zero; peekNext needs at
// least two.
MediaFrame* MediaFrameQueue::peek()
{
    return &_slots[(_readIndex + _readIndexShown) % _maxSize];
}

MediaFrame* MediaFrameQueue::peekNext()
{
    return &_slots[(_readIndex + _readIndexShown + 1) % _maxSize];
}

MediaFrame* MediaFrameQueue::peekLast()
{
    return &_slots[_readIndex];
}

void MediaFrameQueue::wake()
{
    // Taking the lock prevents a lost signal: a waiter has either not yet checked the abort flag
    // or is already waiting on the condition.
    SDL_LockMutex(_mutex);
    SDL_CondSignal(_cond);
    SDL_UnlockMutex(_mutex);
}
