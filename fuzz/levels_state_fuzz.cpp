// The level table's state file ("levelsInfo"), loaded into the level table.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/state/StateFileStorage.h"
#include "level/scenes/LevelsInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    GameFuzzHarness::writeSeedIfAsked(LevelsInfo::getInstance()->getStorage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is the plain text, enciphered as a save would be, so mutations work on JSON; it
    // goes where the file's bytes go once read.
    StateFileStorage* storage = LevelsInfo::getInstance()->getStorage();
    storage->loadStored(encipherStateText(FuzzHarness::text(data, size), false), storage->getFilePath());
    GameFuzzHarness::endInput();
    return 0;
}
