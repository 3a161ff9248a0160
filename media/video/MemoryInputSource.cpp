#include "media/video/MemoryInputSource.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

std::unique_ptr<MemoryInputSource> MemoryInputSource::create(const engine::Data& data)
{
    if (data.isNull())
        return nullptr;
    std::unique_ptr<MemoryInputSource> source(new MemoryInputSource());
    source->_data.copy(data.getBytes(), data.getSize());
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (buffer == nullptr)
        return nullptr;
    // MP4 files keep their index wherever the encoder put it, often at the end: the demuxer
    // must be able to seek, so the source answers seeks as a file would.
    source->_ioContext = avio_alloc_context(buffer, kBufferSize, 0, source.get(), &MemoryInputSource::read, nullptr,
                                            &MemoryInputSource::seek);
    if (source->_ioContext == nullptr)
    {
        av_free(buffer);
        return nullptr;
    }
    return source;
}

MemoryInputSource::~MemoryInputSource()
{
    if (_ioContext != nullptr)
    {
        // The context may have swapped its buffer for a bigger one: free the one it holds.
        av_freep(&_ioContext->buffer);
        avio_context_free(&_ioContext);
    }
}

int MemoryInputSource::read(void* opaque, uint8_t* buffer, int size)
{
    auto* self = static_cast<MemoryInputSource*>(opaque);
    const int64_t left = self->_data.getSize() - self->_position;
    const int count = static_cast<int>(std::min<int64_t>(left, size));
    if (count <= 0)
        return AVERROR_EOF;
    std::memcpy(buffer, self->_data.getBytes() + self->_position, static_cast<size_t>(count));
    self->_position += count;
    return count;
}

int64_t MemoryInputSource::seek(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<MemoryInputSource*>(opaque);
    const int64_t size = self->_data.getSize();
    if (whence & AVSEEK_SIZE)
        return size;
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE)
    {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = self->_position + offset; break;
    case SEEK_END: target = size + offset; break;
    default: return AVERROR(EINVAL);
    }
    if (target < 0 || target > size)
        return AVERROR(EINVAL);
    self->_position = target;
    return target;
}
