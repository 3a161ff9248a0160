#include "app/resources/GameFonts.h"

#include "engine/nodes/FontAtlas.h"

const std::map<std::string, std::string>& GameFonts::table()
{
    static const std::map<std::string, std::string> fonts = {
        // The menu title, menu items, dialogs and credits: a heavy narrow serif as the display face.
        {"fonts/Lumberjack.otf", "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf"},
        // The level numbers of the chapter menu and the developers' list: a heavy narrow sans.
        {"fonts/Impact.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"},
        // The Chinese language's files carry Latin texts, as we have no translation: a Latin face.
        {"fonts/chinesFont.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    };
    return fonts;
}

void GameFonts::install()
{
    engine::FontAtlas::setFontFiles(table());
}
