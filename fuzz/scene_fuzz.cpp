// A level's scene JSON: parsed, its physics world built and its objects made through the
// property readers, as the level loader does (from memory: the loader's file entry only reads the
// file first).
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
        WorldLoader loader("", "level_data/fuzz.json");
        loader.loadText(FuzzHarness::text(data, size));
        std::unique_ptr<WorldContent> content(loader.getContent());
    }
    GameFuzzHarness::endInput();
    return 0;
}
