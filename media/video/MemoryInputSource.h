#pragma once

#include "engine/files/Data.h"

#include <cstdint>
#include <memory>

struct AVIOContext;

// A whole video file held in memory (read from the archives) and offered to the demuxer as
// its input, so a video inside a .pak plays like a loose one.
class MemoryInputSource final
{
public:
    static constexpr int kBufferSize = 8192;

    /// Null when the data is empty or the I/O context cannot be made.
    static std::unique_ptr<MemoryInputSource> create(const engine::Data& data);
    ~MemoryInputSource();
    MemoryInputSource(const MemoryInputSource&) = delete;
    MemoryInputSource& operator=(const MemoryInputSource&) = delete;

    AVIOContext* getIOContext() const { return _ioContext; }

private:
    MemoryInputSource() = default;

    static int read(void* opaque, uint8_t* buffer, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);

    engine::Data _data;
    AVIOContext* _ioContext = nullptr;
    int64_t _position = 0;
};
