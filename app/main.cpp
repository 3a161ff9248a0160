// Quillmoor program entry.
#include "app/AppDelegate.h"
#include "app/startup/ShellHooks.h"
#include "app/state/GameSettings.h"
#include "input/ControlAction.h"
#include "platform/os/SingleInstanceLock.h"
#include "platform/os/TerminationSignals.h"
#include "platform/os/WindowActivation.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before anything else (SDL keeps a handler that is already there): a termination signal
    // then always ends the game through its ordinary shut-down.
    os::TerminationSignals::install();

    // Held until the process ends: one copy of the game per user.
    static os::SingleInstanceLock instanceLock;
    if (!instanceLock.acquire(kSingleInstanceName))
    {
        // The running copy may not have opened its window yet; then there is nothing to raise.
        os::activateWindowByTitle(kWindowTitle);
        return -1;
    }

    std::vector<std::string> arguments(argv, argv + argc);
    // The settings' keyboard schemes come from the input code; it must be known before the settings exist.
    GameSettings::setKeyboardSchemeApplier(&applyKeyboardScheme);
    // The lower layers reach the shell, the menus and the input tables through these.
    installShellHooks();
    GameSettings::getInstance()->fillResolutionPresets();
    applyCommandLineSwitches(arguments);

    AppDelegate app;
    return engine::Application::getInstance()->run();
}
