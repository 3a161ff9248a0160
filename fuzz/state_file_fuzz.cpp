// A state file as the game stores it (enciphered JSON records), read into records by key.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/state/StateFileStorage.h"
#include "app/services/Logger.h"
#include "app/state/ObjectState.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is the plain text; it is enciphered as a save would be, so mutations work on JSON.
    const std::string stored = encipherStateText(FuzzHarness::text(data, size), false);
    const std::string path = FuzzHarness::writeResource("fuzz.lv_cp", reinterpret_cast<const uint8_t*>(stored.data()),
                                                        stored.size());
    {
        StateFileStorage storage(Logger::getInstance());
        for (auto& entry : storage.readStates(path))
            delete entry.second;
    }
    GameFuzzHarness::endInput();
    return 0;
}
