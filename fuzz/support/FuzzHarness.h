#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares: a private resource root searched before the game's and a private
// save folder. Targets of game code use GameFuzzHarness on top of it.
class FuzzHarness final
{
public:
    FuzzHarness() = delete;

    /// Once per process, from LLVMFuzzerInitialize.
    static void setUp();
    /// Writes the input as a resource (e.g. "dialogs/en/fuzz.xml") and returns its full path.
    static std::string writeResource(const std::string& relativePath, const uint8_t* data, size_t size);
    /// The input as text.
    static std::string text(const uint8_t* data, size_t size);
    /// After each input: drains the autorelease pool.
    static void endInput();
};
