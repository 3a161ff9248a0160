#pragma once

#include <string>
#include <vector>

// Recorded developer input for end-to-end checks: a plain-text list of steps, one a line, run one
// step a frame through the window's own event queue (so the game sees real SDL events):
//   wait <seconds>                         waits
//   waitlevel                              waits until a level scene runs
//   waitlog <text>                         waits until the game's log holds the text
//   keydown <key> / keyup <key>            an SDL key name ("Up", "Return", "F1")
//   mousedown|mousemove|mouseup at <x> <y>             window pixels, y down
//   mousedown|mousemove|mouseup object <name> <dx> <dy>  the named object's main body on screen
//                                                         plus an offset in window pixels
//   mousemove|mouseup from <dx> <dy>       the last press plus an offset
//   logobject <name>                       logs where the named object's main body is (metres),
//                                          and the player's state type for the player
// Lines starting with # are comments.
class AutomationInputScript final
{
public:
    /// False when a line cannot be read (the script is then empty).
    bool parse(const std::string& text);
    /// Runs what is due this frame; true once every step ran.
    bool update(float dt);
    size_t getStepCount() const { return _steps.size(); }

    /// Where the named object's main body appears in the window (pixels, y down); false when the
    /// running scene is not a level or has no such object.
    static bool objectWindowPosition(const std::string& name, float* x, float* y);

private:
    struct Step
    {
        std::string action;
        std::string target;
        std::string name;
        float a = 0.0f;
        float b = 0.0f;
    };

    bool runStep(const Step& step);
    static void logObject(const std::string& name);

    std::vector<Step> _steps;
    size_t _next = 0;
    float _waited = 0.0f;
    float _pressX = 0.0f;
    float _pressY = 0.0f;
};
