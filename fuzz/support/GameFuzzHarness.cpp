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
    // As at the game's shut-down: the messages that follow go to stderr only, never to the file.
    // A new log starts its writer thread (under the sanitizers that costs more than most inputs),
    // so one log serves a batch of inputs and its text stays small all the same.
    static unsigned inputs = 0;
    if (++inputs % 1024 == 1)
        Logger::shutDown();
}
