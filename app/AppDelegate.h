#pragma once

#include "engine/base/Application.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class EventListenerCustom;
}

namespace os
{
class AltTabMinimizer;
}

class GameControllerListener;

/// The window's title; a second copy of the program finds the running one by it.
extern const std::string kWindowTitle;
/// The name of the single-instance lock.
extern const std::string kSingleInstanceName;

/// Writes the command-line switches into the settings. Every element, the program path
/// included, is compared exactly (case-sensitive) with the switches; later switches win and
/// unknown elements are ignored. "-customResolution" takes the next element as W:H; without a
/// valid value there the switch is ignored (the element is still compared as any other).
void applyCommandLineSwitches(const std::vector<std::string>& arguments);

// The program's application: builds the process-wide services in order at launch, opens the
// window, runs the logo scene, pauses the game while the window has no focus and frees every
// service in a fixed order at exit, the log last.
class AppDelegate final : public engine::Application
{
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    /// Focus loss and the engine's background call: drawing, sounds, vibrations and store callbacks stop.
    void onBackground();
    /// The mirror image: only what was not paused before resumes.
    void onForeground();

    /// False when the window cannot be opened.
    bool createWindow();
    void initServices();
    void registerFocusListeners();
    /// The background phase of the start-up loading (a worker of the logo scene).
    void loadResources();

    /// Frees the process-wide services in shut-down order, the log last; each one only when it
    /// exists. The destructor runs it; tests call it too.
    static void releaseServices();
    /// When QUILLMOOR_PLAY_REPORT names a file, the run's play report is written there (the
    /// destructor does it before the services go). False only when it names one that cannot be
    /// written.
    static bool writePlayReport();
    /// The names of the services releaseServices freed, in order (cleared at each run).
    static const std::vector<std::string>& getReleaseTrace();
    /// Installs the answers that lower layers ask of the ones above them (the level world's
    /// developer overlay, where a video goes when it ends). Start-up; tests call it too.
    static void installLayerHooks();

    GameControllerListener* getGameControllerListener() const { return _gameControllerListener; }

private:
    GameControllerListener* _gameControllerListener = nullptr;
    std::unique_ptr<os::AltTabMinimizer> _altTabMinimizer;
    engine::EventListenerCustom* _focusedListener = nullptr;
    engine::EventListenerCustom* _unfocusedListener = nullptr;
};
