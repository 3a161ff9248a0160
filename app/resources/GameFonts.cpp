#include "app/resources/GameFonts.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/FontAtlas.h"

#include <filesystem>
#include <system_error>

namespace
{
bool gameFontsFileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

const std::map<std::string, std::string>& GameFonts::table()
{
    static const std::map<std::string, std::string> fonts = {
        // The menu title, menu items, dialogs and credits: a heavy narrow serif as the display face.
        {"fonts/Lumberjack.otf", "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf"},
        // The level numbers of the chapter menu and the developers' list: a heavy narrow sans.
        {"fonts/Impact.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
        // The Chinese texts and the language list's own name for Chinese: DejaVu has no Han glyphs.
        {"fonts/chinesFont.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    };
    return fonts;
}

std::map<std::string, std::string> GameFonts::usable(const std::map<std::string, std::string>& wanted)
{
    const auto standIn = wanted.find(GameSettings::getDefaultFont());
    const bool hasStandIn = standIn != wanted.end() && gameFontsFileExists(standIn->second);
    std::map<std::string, std::string> fonts;
    for (const auto& row : wanted)
    {
        if (gameFontsFileExists(row.second))
        {
            fonts.insert(row);
            continue;
        }
        Logger::getInstance()->log("GameFonts - " + row.first + ": no font file " + row.second +
                                   " (scripts/install-deps.sh installs it); " +
                                   (hasStandIn ? "drawn in " + standIn->second : "drawn in the engine's stand-in"));
        if (hasStandIn)
            fonts.emplace(row.first, standIn->second);
    }
    return fonts;
}

void GameFonts::install()
{
    engine::FontAtlas::setFontFiles(usable(table()));
}
