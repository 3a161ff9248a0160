#pragma once

#include <map>
#include <string>

// The faces behind the font names the dialogs and settings ask for. The names are the game's own
// ("fonts/Lumberjack.otf"); we ship no such files, so each stands for an installed Debian font
// (fonts-dejavu-core and fonts-dejavu-extra, scripts/install-deps.sh) of a like look.
class GameFonts final
{
public:
    GameFonts() = delete;

    /// Font name as the game asks for it to the file that draws it.
    static const std::map<std::string, std::string>& table();
    /// Hands the table to the engine's font atlases (start-up, before the first label).
    static void install();
};
