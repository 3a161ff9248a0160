// A sound bank manifest (buses, events, their files and parameters).
#include "fuzz/support/FuzzHarness.h"

#include "platform/audio/AudioBank.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    audio::AudioBank bank;
    bank.parse(FuzzHarness::text(data, size));
    FuzzHarness::endInput();
    return 0;
}
