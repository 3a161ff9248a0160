// A skeleton JSON file (bones, slots, skins, attachments, animations).
#include "fuzz/support/FuzzHarness.h"

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"

#include <json/value.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Only the text changes from input to input; the other arguments are fixed, so a failing input
    // can be replayed on its own.
    skeleton::SkeletonJson::readSkeletonData(FuzzHarness::text(data, size), nullptr, 0.5f, "fuzz");
    // Objects autoreleased during the read are dropped here, before the next input.
    FuzzHarness::endInput();
    return 0;
}
