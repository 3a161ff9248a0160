#pragma once

class StateFileStorage;

// FuzzHarness for targets of game code: the settings made once, and a log kept in memory only (and
// stderr, which the runs close), freed every thousand inputs or so. A log with its file would
// rewrite and flush that file after every message, and a new log per input starts a thread: most
// of a reader's time per input went there.
class GameFuzzHarness final
{
public:
    GameFuzzHarness() = delete;

    /// Once per process, from LLVMFuzzerInitialize (after FuzzHarness::setUp).
    static void setUp();
    /// With QUILLMOOR_FUZZ_SEED set: saves the storage's objects, writes the plain text of the file
    /// to that path and ends the process (how fuzz/seeds.sh makes the state files' seeds).
    static void writeSeedIfAsked(StateFileStorage* storage);
    /// After each input: FuzzHarness::endInput, and now and then the log freed.
    static void endInput();
};
