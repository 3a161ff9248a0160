#pragma once

#include <box2d/b2_math.h>

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameMenu;
class b2Body;

// Recorded developer input for end-to-end checks: a plain-text list of steps, one a line, run one
// step a frame through the window's own event queue (so the game sees real SDL events). Steps that
// wait on what the game shows keep a loaded machine from missing a key:
//   waitlog <text>                         waits until the log holds the text after the last line
//                                          waited for (a second "waitlog X" waits for a second X)
//   waitscene <class>                      waits until the running scene, or a layer right in it,
//                                          is of that class
//   waitlevel                              waits until a level scene runs
//   waitmoved <name> <metres>              waits until the named object's main body is that far
//                                          from where the last "logobject <name>" found it (else
//                                          from where it stood when the wait began)
//   waitstate <name> <state>               waits until the named player's state type is that number
//                                          (player/PlayerStateTypeId.h: 18 standing)
//   waitmenu [item]                        waits until the running scene's menu takes a key, its
//                                          focused item that index (0 first) or caption
//   wait <seconds>                         waits that long: in a running level, of the level's own
//                                          time (its fixed steps), which a loaded machine slows
//                                          down; elsewhere of frame time
//   timeout <seconds>                      how long each later wait may take (default 300); past
//                                          it the script logs that it gave up and stops
//   press <key>                            an SDL key name ("Up", "Return", "F1"): down, then up
//                                          the next frame
//   repeat <key> every <seconds> until <wait step>   presses the key until the wait is over
//   keydown <key> / keyup <key>            the key goes down and stays held, every frame
//                                          as a person's would, until its keyup
//   mousedown|mousemove|mouseup at <x> <y>             window pixels, y down
//   mousedown|mousemove|mouseup object <name> <dx> <dy>  the named object's main body on screen
//                                                         plus an offset in window pixels
//   mousemove|mouseup from <dx> <dy>       the last press plus an offset
//   logobject <name>                       logs where the named object's main body is (metres),
//                                          and the player's state type for the player
//   shot <path>                            writes the picture shown as a binary PPM and logs
//                                          "AutomationInputScript - shot <path>" (or "shot failed")
//   mark <text>                            logs "AutomationInputScript - mark <text>", for a
//                                          caller that sends keys from outside the game and waits
//                                          until the game is ready for them
//   close                                  closes the window as its close button does
// Lines starting with # are comments.

class AutomationInputScript final
{
public:
    /// False when a line cannot be read (the script is then empty).
    bool parse(const std::string& text);
    /// Runs what is due this frame; true once every step ran (or a wait gave up).
    bool update(float dt);
    size_t getStepCount() const { return _steps.size(); }

    /// Where the named object's main body appears in the window (pixels, y down); false when the
    /// running scene is not a level or has no such object.
    static bool objectWindowPosition(const std::string& name, float* x, float* y);
    /// Whether the running scene, or a layer right inside it, is of the class of that name
    /// (without namespaces).
    static bool sceneShows(const std::string& name);
    /// The menu of the running scene that is started and on (developer list, pause, main menu);
    /// null when there is none. `caption` gets the focused item's text where the menu has one.
    static GameMenu* runningMenu(std::string* caption);

private:
    struct Step
    {
        std::string action;
        std::string target;
        std::string name;
        std::string line;
        float a = 0.0f;
        float b = 0.0f;
        /// The wait that ends a repeat.
        std::shared_ptr<Step> until;
    };

    static bool parseStep(std::istream& words, Step& step);
    static bool isWait(const std::string& action);
    /// A wait step's condition, checked once a frame.
    bool waitOver(const Step& step);
    /// Runs one step; false while it is not done (a wait, a held key).
    bool runStep(const Step& step, float dt);
    static void logObject(const std::string& name);
    /// The main body of the running level's object of that name, if any.
    static b2Body* objectBody(const std::string& name);
    /// Seconds of level time stepped since the last call; false outside a running level.
    bool levelTimeStepped(float* seconds);

    std::vector<Step> _steps;
    size_t _next = 0;
    float _waited = 0.0f;
    float _timeout = 300.0f;
    float _sincePress = 0.0f;
    bool _keyHeld = false;
    /// Where the next waitlog starts looking in the log.
    size_t _logFrom = 0;
    float _pressX = 0.0f;
    float _pressY = 0.0f;
    /// Where the object of a running waitmoved stood when the wait began.
    b2Vec2 _movedFrom{0.0f, 0.0f};
    /// Where each object stood when the script last logged it.
    std::map<std::string, b2Vec2> _loggedAt;
    bool _movedFromSet = false;
    /// The fixed-step driver last looked at (only compared, never used) and its steps then.
    const void* _levelDriver = nullptr;
    long long _levelSteps = 0;
    /// This frame: whether a level runs, and how much of its time went by since the last frame.
    bool _inLevel = false;
    float _levelStepped = 0.0f;
};
