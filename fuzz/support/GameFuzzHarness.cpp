#include "fuzz/support/GameFuzzHarness.h"

#include "app/services/Logger.h"
#include "app/startup/GameHooks.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "fuzz/support/FuzzHarness.h"

#include <cstdlib>
#include <fstream>

void GameFuzzHarness::setUp()
{
    FuzzHarness::setUp();
    // The game's seams, as its start-up fills them: a finished level finds its route.
    installGameHooks();
    GameSettings::getInstance()->init();
    endInput();
}

void GameFuzzHarness::writeSeedIfAsked(StateFileStorage* storage)
{
    const char* out = std::getenv("QUILLMOOR_FUZZ_SEED");
    if (!out || !*out)
        return;
    storage->save();
    storage->waitForWrites();
    std::ofstream(out, std::ios::binary | std::ios::trunc) << readStateFileText(storage->getFilePath());
    std::exit(0);
}

void GameFuzzHarness::endInput()
{
    FuzzHarness::endInput();
    Logger::destroyInstance();
}
