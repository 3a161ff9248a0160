// A WAV sound file, decoded and converted to the mixer's format.
//
// Ogg Vorbis files go to stb_vorbis (Debian's libstb), which frees a wild pointer when a crafted
// setup header's codebook size overflows; that finding stays open until Ogg decoding moves off
// stb_vorbis, and until then Ogg input is left out here so that CI keeps finding new faults.
#include "fuzz/support/FuzzHarness.h"

#include "platform/audio/AudioSample.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return 0;
    audio::AudioSample sample;
    sample.decode(data, size);
    FuzzHarness::endInput();
    return 0;
}
