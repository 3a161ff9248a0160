// A state file as the game stores it (enciphered JSON records), read into records by key.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/state/GameSettings.h"
#include "app/state/ObjectState.h"
#include "app/state/StateFileStorage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is the plain text; it is enciphered as a save would be, so mutations work on JSON.
    // Reading records uses no owner, so any storage reads them: the settings' lives all run long.
    const std::string stored = encipherStateText(FuzzHarness::text(data, size), false);
    for (auto& entry : GameSettings::getInstance()->getStorage()->readStoredStates(stored, "fuzz.lv_cp"))
        delete entry.second;
    GameFuzzHarness::endInput();
    return 0;
}
