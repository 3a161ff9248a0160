/*
 * Reads a text atlas into pages and regions and turns the regions' pixel rectangles into texture
 * coordinates. Parsing goes line by line, with the latest page or region receiving the properties
 * that follow it, and a malformed line discards the whole atlas. Coordinates are computed at the
 * end of parsing and again after the textures load, since a page's size may be known only then.
 * Regions refer to their page by index, so the order of pages must not change.
 */
#include "platform/skeleton/Atlas.h"

#include "engine/base/Log.h"
#include "platform/skeleton/AtlasTextures.h"

#include <cstdlib>
#include <sstream>

namespace skeleton {
namespace {

// Also strips the carriage return that getline leaves on files with Windows line ends.
std::string trim(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t' || text[begin] == '\r')) {
        ++begin;
    }
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) {
        --end;
    }
    return text.substr(begin, end - begin);
}

/// Splits "a, b, c" into up to four trimmed values; returns how many there were.
int splitValues(const std::string& text, std::string out[4])
{
    int count = 0;
    size_t start = 0;
    // Stops at four because out has no more room; anything after the fourth value is ignored.
    // Empty text still counts as one empty value.
    while (count < 4) {
        size_t comma = text.find(',', start);
        out[count++] = trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return count;
}

// Needs at least wanted values, at most four, and ignores extra ones. Text after the digits is
// accepted, so "12px" reads as 12, but a part with no number fails. On failure some of values may
// already be written.
bool parseInts(const std::string& text, int* values, int wanted)
{
    std::string parts[4];
    if (splitValues(text, parts) < wanted) {
        return false;
    }
    for (int i = 0; i < wanted; ++i) {
        char* end = nullptr;
        long value = std::strtol(parts[i].c_str(), &end, 10);
        if (end == parts[i].c_str()) {
            return false;
        }
        values[i] = static_cast<int>(value);
    }
    return true;
}

// Any name other than "Nearest" counts as linear, except an empty one.
bool isLinear(const std::string& filter) { return filter != "Nearest" && !filter.empty(); }

} // namespace

Atlas::~Atlas()
{
    // The textures belong to this atlas and are given back with it.
    releaseAtlasTextures(*this);
}

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& name)
{
    auto atlas = std::make_unique<Atlas>();
    std::istringstream stream(text);
    std::string raw;
    // Starts true so that the first name in the text opens a page without needing a blank line
    // ahead of it.
    bool blankBefore = true;
    // Which record the "key: value" lines belong to.
    enum class Owner { None, Page, Region } owner = Owner::None;
    int lineNumber = 0;
    // Logs the reason with the current line number and gives the null result that parse returns.
    auto fail = [&](const char* why) {
        engine::log("skeleton: malformed atlas %s at line %d: %s", name.c_str(), lineNumber, why);
        return std::unique_ptr<Atlas>();
    };
    while (std::getline(stream, raw)) {
        ++lineNumber;
        std::string line = trim(raw);
        if (line.empty()) {
            blankBefore = true;
            // A blank line closes the current record, so a property right after one is an error
            // until a new name appears.
            owner = Owner::None;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            // A line without a colon is a name. After a blank line it opens a page, otherwise a
            // region on the latest page: "hero.png", "size: 64,64", "head" gives one page holding
            // the region "head".
            if (blankBefore || atlas->_pages.empty()) {
                AtlasPage page;
                page.name = line;
                atlas->_pages.push_back(page);
                owner = Owner::Page;
            } else {
                AtlasRegion region;
                region.name = line;
                region.page = static_cast<int>(atlas->_pages.size()) - 1;
                atlas->_regions.push_back(region);
                owner = Owner::Region;
            }
            blankBefore = false;
            continue;
        }
        blankBefore = false;
        std::string key = trim(line.substr(0, colon));
        std::string value = trim(line.substr(colon + 1));
        if (owner == Owner::Page) {
            // Looked up again for each line, as adding a page may move the vector's elements.
            AtlasPage& page = atlas->_pages.back();
            if (key == "size") {
                int size[2];
                if (!parseInts(value, size, 2)) {
                    return fail("bad page size");
                }
                page.width = size[0];
                page.height = size[1];
            } else if (key == "format") {
                page.format = value;
            } else if (key == "filter") {
                std::string parts[4];
                int count = splitValues(value, parts);
                page.linearMin = isLinear(parts[0]);
                // A single filter name serves both directions.
                page.linearMag = isLinear(count > 1 ? parts[1] : parts[0]);
            } else if (key == "repeat") {
                page.repeatX = value.find('x') != std::string::npos;
                page.repeatY = value.find('y') != std::string::npos;
            } else if (key == "pma") {
                page.pma = value == "true";
            }
        } else if (owner == Owner::Region) {
            AtlasRegion& region = atlas->_regions.back();
            int v[4];
            if (key == "rotate") {
                // The rotation may be a word or a number of degrees, with true meaning 90.
                if (value == "true") {
                    region.degrees = 90;
                } else if (value == "false") {
                    region.degrees = 0;
                } else {
                    region.degrees = std::atoi(value.c_str());
                }
            } else if (key == "xy") {
                if (!parseInts(value, v, 2)) {
                    return fail("bad region xy");
                }
                region.x = v[0];
                region.y = v[1];
            } else if (key == "size") {
                if (!parseInts(value, v, 2)) {
                    return fail("bad region size");
                }
                region.width = v[0];
                region.height = v[1];
            } else if (key == "bounds") {
                if (!parseInts(value, v, 4)) {
                    return fail("bad region bounds");
                }
                region.x = v[0];
                region.y = v[1];
                region.width = v[2];
                region.height = v[3];
            } else if (key == "orig") {
                if (!parseInts(value, v, 2)) {
                    return fail("bad region orig");
                }
                region.originalWidth = v[0];
                region.originalHeight = v[1];
            } else if (key == "offset") {
                if (!parseInts(value, v, 2)) {
                    return fail("bad region offset");
                }
                region.offsetX = static_cast<float>(v[0]);
                region.offsetY = static_cast<float>(v[1]);
            } else if (key == "offsets") {
                // Combines offset and orig in one line: "1, 2, 30, 40" gives the offset 1, 2 and
                // the original size 30 by 40. Keys not listed here are skipped without an error.
                if (!parseInts(value, v, 4)) {
                    return fail("bad region offsets");
                }
                region.offsetX = static_cast<float>(v[0]);
                region.offsetY = static_cast<float>(v[1]);
                region.originalWidth = v[2];
                region.originalHeight = v[3];
            } else if (key == "index") {
                region.index = std::atoi(value.c_str());
            }
        } else {
            return fail("property outside a page or region");
        }
    }
    if (atlas->_pages.empty()) {
        return fail("no pages");
    }
    for (AtlasRegion& region : atlas->_regions) {
        // Without an original size the region is taken as untrimmed, so its own size is used.
        if (region.originalWidth == 0 && region.originalHeight == 0) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
    }
    atlas->updateUVs();
    return atlas;
}

void Atlas::updateUVs()
{
    for (AtlasRegion& region : _regions) {
        const AtlasPage& page = _pages[region.page];
        // A missing page size counts as 1, which avoids dividing by zero until loadTextures
        // computes the coordinates again.
        const float pageWidth = page.width > 0 ? static_cast<float>(page.width) : 1.0f;
        const float pageHeight = page.height > 0 ? static_cast<float>(page.height) : 1.0f;
        // A quarter turn swaps the sides of the area taken on the page. A 30 by 10 region at 0, 0
        // on a 100 by 100 page covers 10 by 30 when turned, so u2 is 0.1 and v2 is 0.3. At 180
        // degrees the sides keep their places.
        const bool turned = region.degrees == 90 || region.degrees == 270;
        const int packedWidth = turned ? region.height : region.width;
        const int packedHeight = turned ? region.width : region.height;
        region.u = region.x / pageWidth;
        region.v = region.y / pageHeight;
        region.u2 = (region.x + packedWidth) / pageWidth;
        region.v2 = (region.y + packedHeight) / pageHeight;
    }
}

void Atlas::loadTextures(const std::string& folder)
{
    loadAtlasTextures(*this, folder);
    // Old atlases leave the page size out; the picture gives it.
    updateUVs();
}

// The match is exact and the first of several equal names wins. The pointer leads into the atlas's
// own list, so it is valid only while the atlas lives.
const AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    for (const AtlasRegion& region : _regions) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

} // namespace skeleton
