/*
 * XORs data with a repeating key and supplies the two keys, each of which a build can replace by
 * defining its macro. xorWithKey() passes its own copy to xorWithKeyInPlace(), so both give the
 * same bytes.
 */
#include "app/archives/DataCipher.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#ifndef QUILLMOOR_ARCHIVE_KEY
#define QUILLMOOR_ARCHIVE_KEY "MoltBarne"
#endif
#ifndef QUILLMOOR_STATE_KEY
#define QUILLMOOR_STATE_KEY "tornLamPeri"
#endif

std::string xorWithKey(std::string data, std::string key)
{
    xorWithKeyInPlace(reinterpret_cast<unsigned char*>(data.data()), data.size(), key);
    return data;
}

void xorWithKeyInPlace(unsigned char* data, size_t size, const std::string& key)
{
    // A one-character key would have a period of 0, so such keys leave the data unchanged.
    if (key.size() < 2 || size == 0)
        return;
    const size_t period = key.size() - 1;
    // The key laid out over a whole number of periods (kept per thread for the last key used),
    // so the loop below XORs eight bytes at a time with no index arithmetic.
    constexpr size_t kPeriods = 512;
    thread_local std::string cachedKey;
    thread_local std::vector<unsigned char> stream;
    if (cachedKey != key)
    {
        cachedKey = key;
        // Whole periods let every span restart at the first key character: a five-character key
        // has period 4 and a 2048-byte stream.
        stream.resize(period * kPeriods);
        for (size_t p = 0; p < kPeriods; ++p)
            std::memcpy(stream.data() + p * period, key.data(), period);
    }
    const size_t span = stream.size();
    for (size_t i = 0; i < size; i += span)
    {
        const size_t n = std::min(span, size - i);
        unsigned char* out = data + i;
        const unsigned char* in = stream.data();
        size_t j = 0;
        // memcpy allows unaligned buffers. For 20 bytes, two rounds cover 16 and the loop below
        // does the last 4.
        for (; j + 8 <= n; j += 8)
        {
            uint64_t a;
            uint64_t b;
            std::memcpy(&a, out + j, 8);
            std::memcpy(&b, in + j, 8);
            a ^= b;
            std::memcpy(out + j, &a, 8);
        }
        for (; j < n; ++j)
            out[j] ^= in[j];
    }
}

const std::string& archiveCipherKey()
{
    static const std::string key = QUILLMOOR_ARCHIVE_KEY;
    return key;
}

const std::string& stateFileCipherKey()
{
    static const std::string key = QUILLMOOR_STATE_KEY;
    return key;
}
