#pragma once

namespace os {

/// SIGTERM and SIGINT ask the program to close instead of killing it. The handler only sets a
/// flag (and wakes a watcher thread that asks the window to close when the loop is paused); the
/// main loop checks the flag and ends the way closing the window does, so the services are shut
/// down in order and the process exits with 0.
class TerminationSignals final
{
public:
    TerminationSignals() = delete;

    /// Installs the handlers. Call it first thing in main: SDL leaves a handler that is already
    /// installed alone. False when the handlers cannot be installed.
    static bool install();
    /// Whether SIGTERM or SIGINT has arrived since install (or reset).
    static bool requested();
    /// Forgets an arrived signal (tests).
    static void reset();
};

} // namespace os
