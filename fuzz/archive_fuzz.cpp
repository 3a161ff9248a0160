// A .pak archive: its index, then every entry it names (at most 64), deciphered as the game reads them.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/archives/ResourceFileReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResourceFileReader archive(FuzzHarness::writeResource("fuzz.pak", data, size));
    if (archive.open())
    {
        int read = 0;
        for (const auto& entry : archive.getEntries())
        {
            if (++read > 64)
                break;
            std::free(archive.getFileData(entry.first, read % 2 == 0));
        }
    }
    GameFuzzHarness::endInput();
    return 0;
}
