#pragma once

class StateFileStorage;

// FuzzHarness for targets of game code: the settings made once, and a log that does not grow from
// one input to the next (it is rewritten whole after every message).
class GameFuzzHarness final
{
public:
    GameFuzzHarness() = delete;

    /// Once per process, from LLVMFuzzerInitialize (after FuzzHarness::setUp).
    static void setUp();
    /// With QUILLMOOR_FUZZ_SEED set: saves the storage's objects, writes the plain text of the file
    /// to that path and ends the process (how fuzz/seeds.sh makes the state files' seeds).
    static void writeSeedIfAsked(StateFileStorage* storage);
    /// After each input: FuzzHarness::endInput, and the log freed.
    static void endInput();
};
