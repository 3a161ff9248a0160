// A level's scene JSON: parsed, its physics world built and its objects made through the
// property readers, as the level loader does.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "content/WorldContent.h"
#include "content/WorldLoader.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        WorldLoader loader("", FuzzHarness::writeResource("level_data/fuzz.json", data, size));
        loader.load(0);
        std::unique_ptr<WorldContent> content(loader.getContent());
    }
    GameFuzzHarness::endInput();
    return 0;
}
