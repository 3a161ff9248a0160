// A picture file (PNG above all), decoded into pixels.
#include "fuzz/support/FuzzHarness.h"

#include "engine/renderer/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Image* image = new engine::Image();
    image->initWithImageData(data, static_cast<ssize_t>(size));
    image->release();
    FuzzHarness::endInput();
    return 0;
}
