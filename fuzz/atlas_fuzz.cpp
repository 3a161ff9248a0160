// A texture atlas description (pages and regions).
#include "fuzz/support/FuzzHarness.h"

#include "platform/skeleton/Atlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is copied with its length, so zero bytes inside it reach the parser instead of
    // ending the text.
    skeleton::Atlas::parse(FuzzHarness::text(data, size), "fuzz");
    FuzzHarness::endInput();
    return 0;
}
