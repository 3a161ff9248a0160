// The settings file ("game_settings"), loaded into the settings.
#include "fuzz/support/FuzzHarness.h"
#include "fuzz/support/GameFuzzHarness.h"

#include "app/state/StateFileStorage.h"
#include "app/state/GameSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GameFuzzHarness::setUp();
    GameFuzzHarness::writeSeedIfAsked(GameSettings::getInstance()->getStorage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input is the plain text, enciphered as a save would be, so mutations work on JSON; it
    // goes where the file's bytes go once read.
    StateFileStorage* storage = GameSettings::getInstance()->getStorage();
    storage->loadStored(encipherStateText(FuzzHarness::text(data, size), false), storage->getFilePath());
    GameFuzzHarness::endInput();
    return 0;
}
