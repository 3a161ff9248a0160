#pragma once

#include <string>
#include <vector>

// Hooks for driving the game without a person at the keyboard (end-to-end checks under a
// virtual display), switched on by environment variables:
//   QUILLMOOR_SCREENSHOT=path:frame  writes the picture shown at that frame as a binary PPM;
//   QUILLMOOR_AUTOPRESS=seconds      presses and releases Space every that many seconds;
//   QUILLMOOR_CLOSE_AFTER=seconds    closes the window (as its close button does) after that long;
//   QUILLMOOR_COMMANDS=path          reads commands a script writes into that file, one a line:
//                                    "key Escape|Enter|Space|Up|Down|Left|Right" presses and releases
//                                    a key, "shot file" writes a screenshot; each done command is
//                                    logged ("Automation - done ...") and the file is removed.
class AutomationHooks final
{
public:
    /// Reads the variables and schedules what they ask for (main thread, after the window exists).
    static void installFromEnvironment();
    static void uninstall();

    /// Parses "path:frame"; false when the text is not of that form.
    static bool parseScreenshotRequest(const std::string& text, std::string* path, unsigned int* frame);
    /// Draws the running scene off-screen and writes it as a binary PPM; false without GL.
    static bool writeScreenshot(const std::string& path);

private:
    AutomationHooks() = default;
    void update(float dt);
    /// Takes the commands of the command file (when there is one) and runs the next one.
    void runCommands(float dt);
    void runCommand(const std::string& command);

    std::string _screenshotPath;
    unsigned int _screenshotFrame = 0;
    bool _screenshotDone = true;
    float _pressInterval = 0.0f;
    float _sincePress = 0.0f;
    bool _releasePending = false;
    float _closeAfter = 0.0f;
    float _sinceStart = 0.0f;
    std::string _commandFile;
    std::vector<std::string> _commands;
    float _sinceCommand = 0.0f;
    /// A key pressed by a command, released at the next command tick.
    int _heldCommandKey = 0;
};
