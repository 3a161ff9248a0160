// A WAV or Ogg Vorbis sound file, decoded and converted to the mixer's format.
#include "fuzz/support/FuzzHarness.h"

#include "platform/audio/AudioSample.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    audio::AudioSample sample;
    sample.decode(data, size);
    FuzzHarness::endInput();
    return 0;
}
