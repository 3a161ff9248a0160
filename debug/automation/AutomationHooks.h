#pragma once

#include <memory>
#include <string>

class AutomationInputScript;

// The one hook for driving the game without a person at the keyboard (end-to-end checks under a
// virtual display): QUILLMOOR_INPUT_SCRIPT=path plays the steps of that file (keys, mouse, waits
// on what the game shows, screenshots, closing the window; see AutomationInputScript).
class AutomationHooks final
{
public:
    /// Reads the variable and schedules the script (main thread, after the window exists).
    static void installFromEnvironment();
    static void uninstall();

    /// Draws the running scene off-screen and writes it as a binary PPM; false without GL.
    static bool writeScreenshot(const std::string& path);

private:
    AutomationHooks();
    ~AutomationHooks();
    AutomationHooks(const AutomationHooks&) = delete;
    AutomationHooks& operator=(const AutomationHooks&) = delete;
    void update(float dt);

    std::unique_ptr<AutomationInputScript> _inputScript;
};
