#pragma once

#include <cstddef>
#include <sys/types.h>

namespace engine {

/// A block of bytes that owns its memory (file contents, decoded buffers).
class Data final {
public:
    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }
    bool isNull() const { return _bytes == nullptr || _size == 0; }

    /// Copies size bytes.
    void copy(const unsigned char* bytes, ssize_t size);
    /// Takes ownership of malloc'd bytes.
    void fastSet(unsigned char* bytes, ssize_t size);
    void clear();
    /// Gives up ownership of the malloc'd bytes; the caller frees them.
    unsigned char* takeBuffer(ssize_t* size = nullptr);

    static const Data Null;

private:
    unsigned char* _bytes = nullptr;
    ssize_t _size = 0;
};

} // namespace engine
