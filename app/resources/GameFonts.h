#pragma once

#include <map>
#include <string>

// The faces behind the font names the dialogs and settings ask for. The names are the game's own
// ("fonts/Lumberjack.otf"); we ship no such files, so each stands for an installed Debian font
// (fonts-dejavu-core, fonts-dejavu-extra and, for Chinese, fonts-wqy-microhei;
// scripts/install-deps.sh) of a like look.
class GameFonts final
{
public:
    GameFonts() = delete;

    /// Font name as the game asks for it to the file that draws it.
    static const std::map<std::string, std::string>& table();
    /// The table as this machine can serve it: a face whose file is missing is logged and replaced
    /// by the default font's face (a row whose default face is missing too is left out, so the
    /// engine's own stand-in draws it).
    static std::map<std::string, std::string> usable(const std::map<std::string, std::string>& wanted);
    /// Hands the usable table to the engine's font atlases (start-up, before the first label).
    static void install();
};
