/*
 * Manages one malloc'd buffer with its size, by deep copy, move or handover of the raw pointer.
 * Buffers are released with free(), so adopted ones must come from malloc.
 */
#include "engine/files/Data.h"

#include <cstdlib>
#include <cstring>

namespace engine {

const Data Data::Null;

Data::Data(const Data& other)
{
    copy(other._bytes, other._size);
}

Data::Data(Data&& other) noexcept : _bytes(other._bytes), _size(other._size)
{
    other._bytes = nullptr;
    other._size = 0;
}

Data::~Data()
{
    clear();
}

Data& Data::operator=(const Data& other)
{
    // copy() frees the old buffer before reading the source, so self-assignment would read freed
    // memory.
    if (this != &other) {
        copy(other._bytes, other._size);
    }
    return *this;
}

Data& Data::operator=(Data&& other) noexcept
{
    if (this != &other) {
        clear();
        _bytes = other._bytes;
        _size = other._size;
        other._bytes = nullptr;
        other._size = 0;
    }
    return *this;
}

void Data::copy(const unsigned char* bytes, ssize_t size)
{
    clear();
    if (bytes == nullptr || size <= 0) {
        return;
    }
    _bytes = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    // A failed allocation leaves the object empty and throws nothing; callers can check isNull().
    if (_bytes == nullptr) {
        return;
    }
    std::memcpy(_bytes, bytes, static_cast<size_t>(size));
    _size = size;
}

void Data::fastSet(unsigned char* bytes, ssize_t size)
{
    // Passing the buffer already held only changes the size; freeing it here would leave _bytes
    // dangling.
    if (bytes != _bytes) {
        clear();
    }
    _bytes = bytes;
    _size = bytes ? size : 0;
}

void Data::clear()
{
    std::free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

unsigned char* Data::takeBuffer(ssize_t* size)
{
    unsigned char* bytes = _bytes;
    if (size) {
        *size = _size;
    }
    _bytes = nullptr;
    _size = 0;
    return bytes;
}

} // namespace engine
