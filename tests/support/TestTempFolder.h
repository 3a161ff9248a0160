#pragma once

#include <string>

/// A new folder "<stem>-XXXXXX" inside this test process's own temporary folder (TEST_TMPDIR,
/// which the test entry point makes and removes at exit), so no test leaves folders in /tmp.
/// Falls back to TMPDIR or /tmp when run outside the test entry point; empty if it cannot be made.
std::string makeTestTempFolder(const std::string& stem);
