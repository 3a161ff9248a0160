/*
 * Turns chained calls into the text of a skeleton, its atlas and a matching picture. Bones, slots
 * and IK constraints become JSON text as soon as they are added, while attachments and animation
 * keys stay as plain data until json() groups them by skin, slot, bone and animation. atlas() and
 * write() both go through layout(), which stores each region's position on the page, so the
 * coordinates in the atlas and the painted pixels agree. The builder is not cleared by output, so
 * more can be added and written again.
 */
#include "support/SkeletonBuilder.h"
#include "support/TestTempFolder.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Adds the quotes but escapes nothing, so names and texts must not contain quotes, backslashes or
// line breaks, or the JSON becomes invalid.
std::string quote(const std::string& text) { return "\"" + text + "\""; }

// Uses the stream's default six significant digits: 0.1f comes out as 0.1 and 1234567 as
// 1.23457e+06, which is still a JSON number. Infinity and NaN have no JSON form and must not be
// passed.
std::string number(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// A file that cannot be opened leaves the stream failed, and writing to it keeps it so; the one
// test at the end covers both cases. Binary mode keeps line ends as they are on any platform.
bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

SkeletonBuilder& SkeletonBuilder::bone(const std::string& name, const std::string& parent, float x, float y,
                                       float rotation, float length, float scaleX, float scaleY)
{
    std::string entry = "{\"name\": " + quote(name);
    // The root gets no "parent" key at all rather than an empty name. Entries keep the order of
    // the calls, so add a parent before its children.
    if (!parent.empty()) {
        entry += ", \"parent\": " + quote(parent);
    }
    entry += ", \"x\": " + number(x) + ", \"y\": " + number(y) + ", \"rotation\": " + number(rotation) +
             ", \"length\": " + number(length) + ", \"scaleX\": " + number(scaleX) + ", \"scaleY\": " + number(scaleY) + "}";
    _bones.push_back(entry);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::slot(const std::string& name, const std::string& bone, const std::string& attachment,
                                       const std::string& blend)
{
    std::string entry = "{\"name\": " + quote(name) + ", \"bone\": " + quote(bone);
    // With no attachment the key is left out, while "blend" is written even when it is the
    // default.
    if (!attachment.empty()) {
        entry += ", \"attachment\": " + quote(attachment);
    }
    entry += ", \"blend\": " + quote(blend) + "}";
    _slots.push_back(entry);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::region(const std::string& slot, const std::string& name, int width, int height,
                                         float x, float y, uint32_t rgba, const std::string& skin)
{
    // Sizes below 1 are raised to 1, so a region always covers at least one pixel. The mesh flag
    // and atlasX keep their defaults; layout() fills in atlasX later.
    _regions.push_back({slot, name, skin, std::max(1, width), std::max(1, height), x, y, rgba});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::mesh(const std::string& slot, const std::string& name, int width, int height,
                                       float x, float y, uint32_t rgba, const std::string& skin)
{
    // Stored among the regions, so atlas() and write() give it a place and a colour like any
    // other; only json() looks at the flag.
    Region region{slot, name, skin, std::max(1, width), std::max(1, height), x, y, rgba};
    region.mesh = true;
    _regions.push_back(region);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::boundingBox(const std::string& slot, const std::string& name,
                                              const std::vector<float>& vertices, const std::string& skin)
{
    _boxes.push_back({slot, name, skin, vertices});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::ik(const std::string& name, const std::vector<std::string>& bones,
                                     const std::string& target, float mix, bool bendPositive)
{
    std::string list;
    for (const std::string& bone : bones) {
        // An empty list means this is the first bone, so no comma goes before it: bones a and b
        // give "a", "b". The other lists here are joined the same way.
        list += (list.empty() ? "" : ", ") + quote(bone);
    }
    _ik.push_back("{\"name\": " + quote(name) + ", \"bones\": [" + list + "], \"target\": " + quote(target) +
                  ", \"mix\": " + number(mix) + ", \"bendPositive\": " + (bendPositive ? "true" : "false") + "}");
    return *this;
}

SkeletonBuilder& SkeletonBuilder::animation(const std::string& name, float duration)
{
    // The map sorts by name, so the order of first mention is kept separately for json(). The
    // check must come before the lookup below, because operator[] creates the entry.
    if (!_animations.count(name)) {
        _animationOrder.push_back(name);
    }
    // The duration only grows: 1 second declared and a key at 1.5 give 1.5, and declaring 1 again
    // afterwards changes nothing.
    _animations[name].duration = std::max(_animations[name].duration, duration);
    return *this;
}

SkeletonBuilder& SkeletonBuilder::rotateKey(const std::string& animation, const std::string& bone, float time,
                                            float angle, const std::string& curve)
{
    // Registers the animation if it is new and stretches it to reach this key. The "this->" is
    // needed because the parameter hides the method of the same name.
    this->animation(animation, time);
    // Keys are written in the order they were added, not sorted by time, so add them with rising
    // times.
    _animations[animation].rotate[bone].push_back({time, angle, 0.0f, curve, ""});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::translateKey(const std::string& animation, const std::string& bone, float time,
                                               float x, float y)
{
    this->animation(animation, time);
    _animations[animation].translate[bone].push_back({time, x, y, "", ""});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::attachmentKey(const std::string& animation, const std::string& slot, float time,
                                                const std::string& attachment)
{
    this->animation(animation, time);
    // The name goes into text; json() turns an empty one into null.
    _animations[animation].attachments[slot].push_back({time, 0.0f, 0.0f, "", attachment});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::event(const std::string& animation, const std::string& name, float time,
                                        int intValue, float floatValue, const std::string& stringValue)
{
    this->animation(animation, time);
    // A name used by several keys or animations is declared once in the skeleton's "events"
    // section, in order of first use.
    if (std::find(_eventNames.begin(), _eventNames.end(), name) == _eventNames.end()) {
        _eventNames.push_back(name);
    }
    // The integer travels as a float and is cast back in json(), so it is exact only up to
    // 16777216 in size.
    _animations[animation].events.push_back({time, static_cast<float>(intValue), floatValue, name, stringValue});
    return *this;
}

// Regions stand in one row with 2 pixels before, between and after them, and the same margin above
// and below the tallest. Sizes 10x20 and 30x8 get atlasX 2 and 14 on a page of 46x24; with no
// regions the page is 2x2. The result depends only on the regions, so running it again changes
// nothing.
void SkeletonBuilder::layout(int& width, int& height) const
{
    width = 2;
    height = 2;
    for (const Region& region : _regions) {
        const_cast<Region&>(region).atlasX = width;
        width += region.width + 2;
        height = std::max(height, region.height + 4);
    }
}

std::string SkeletonBuilder::json() const
{
    std::ostringstream out;
    out << "{\n\"skeleton\": {\"width\": 0, \"height\": 0},\n\"bones\": [\n";
    for (size_t i = 0; i < _bones.size(); ++i) {
        // JSON allows no comma after the last element, hence this test in each of the loops.
        out << "  " << _bones[i] << (i + 1 < _bones.size() ? ",\n" : "\n");
    }
    out << "],\n\"slots\": [\n";
    for (size_t i = 0; i < _slots.size(); ++i) {
        out << "  " << _slots[i] << (i + 1 < _slots.size() ? ",\n" : "\n");
    }
    out << "],\n\"ik\": [\n";
    for (size_t i = 0; i < _ik.size(); ++i) {
        out << "  " << _ik[i] << (i + 1 < _ik.size() ? ",\n" : "\n");
    }
    out << "],\n\"skins\": {\n";
    // skin -> slot -> attachments
    std::map<std::string, std::map<std::string, std::vector<std::string>>> skins;
    // Grouping first lets attachments of one slot share one JSON object even if they were added
    // far apart. Skins and slots come out sorted by name; within a slot, regions and meshes keep
    // their call order and boxes follow.
    for (const Region& region : _regions) {
        if (region.mesh) {
            // The float factor keeps odd sizes centred: a width of 5 at x 10 spans 7.5 to 12.5.
            const float left = region.x - region.width * 0.5f, right = region.x + region.width * 0.5f;
            const float bottom = region.y - region.height * 0.5f, top = region.y + region.height * 0.5f;
            // Corners bottom-left, bottom-right, top-right, top-left; picture v grows downwards.
            skins[region.skin][region.slot].push_back(
                quote(region.name) + ": {\"type\": \"mesh\", \"uvs\": [0, 1, 1, 1, 1, 0, 0, 0], \"triangles\": [0, 1, 2, 2, 3, 0]," +
                " \"vertices\": [" + number(left) + ", " + number(bottom) + ", " + number(right) + ", " + number(bottom) + ", " +
                number(right) + ", " + number(top) + ", " + number(left) + ", " + number(top) + "], \"hull\": 4, \"width\": " +
                std::to_string(region.width) + ", \"height\": " + std::to_string(region.height) + "}");
            continue;
        }
        // A plain region is written without a "type" key, unlike meshes and boxes.
        skins[region.skin][region.slot].push_back(quote(region.name) + ": {\"x\": " + number(region.x) + ", \"y\": " +
                                                  number(region.y) + ", \"width\": " + std::to_string(region.width) +
                                                  ", \"height\": " + std::to_string(region.height) + "}");
    }
    for (const Box& box : _boxes) {
        std::string vertices;
        for (float value : box.vertices) {
            vertices += (vertices.empty() ? "" : ", ") + number(value);
        }
        // The count is in points, not numbers: eight floats make four vertices.
        skins[box.skin][box.slot].push_back(quote(box.name) + ": {\"type\": \"boundingbox\", \"vertexCount\": " +
                                            std::to_string(box.vertices.size() / 2) + ", \"vertices\": [" + vertices + "]}");
    }
    size_t skinIndex = 0;
    for (const auto& skin : skins) {
        out << "  " << quote(skin.first) << ": {\n";
        size_t slotIndex = 0;
        for (const auto& slot : skin.second) {
            out << "    " << quote(slot.first) << ": {";
            for (size_t i = 0; i < slot.second.size(); ++i) {
                out << slot.second[i] << (i + 1 < slot.second.size() ? ", " : "");
            }
            // The counter goes up before the comparison, so it holds the slots written so far: of
            // two, the first gives 1 < 2 and a comma, the second 2 < 2 and none.
            out << "}" << (++slotIndex < skin.second.size() ? ",\n" : "\n");
        }
        out << "  }" << (++skinIndex < skins.size() ? ",\n" : "\n");
    }
    out << "},\n\"events\": {";
    for (size_t i = 0; i < _eventNames.size(); ++i) {
        // Only the names are declared here; the values are written with each event key.
        out << quote(_eventNames[i]) << ": {}" << (i + 1 < _eventNames.size() ? ", " : "");
    }
    out << "},\n\"animations\": {\n";
    for (size_t a = 0; a < _animationOrder.size(); ++a) {
        // A const method cannot use operator[]. The name is sure to be found, because animation()
        // adds it to the order and to the map together.
        const AnimationKeys& keys = _animations.at(_animationOrder[a]);
        out << "  " << quote(_animationOrder[a]) << ": {\n    \"bones\": {";
        // Collects both timelines under the bone's name, so a bone that rotates and moves appears
        // once instead of as a duplicate key.
        std::map<std::string, std::vector<std::string>> bones;
        for (const auto& rotate : keys.rotate) {
            std::string list;
            for (const Key& key : rotate.second) {
                // Only "stepped" is quoted; any other curve text is copied as it stands, so it
                // must be valid JSON itself, such as an array of numbers. An empty curve writes no
                // key.
                list += (list.empty() ? "" : ", ") + std::string("{\"time\": ") + number(key.time) + ", \"angle\": " + number(key.a) +
                        (key.curve.empty() ? "" : ", \"curve\": " + (key.curve == "stepped" ? quote(key.curve) : key.curve)) + "}";
            }
            bones[rotate.first].push_back("\"rotate\": [" + list + "]");
        }
        for (const auto& translate : keys.translate) {
            std::string list;
            for (const Key& key : translate.second) {
                list += (list.empty() ? "" : ", ") + std::string("{\"time\": ") + number(key.time) + ", \"x\": " + number(key.a) +
                        ", \"y\": " + number(key.b) + "}";
            }
            bones[translate.first].push_back("\"translate\": [" + list + "]");
        }
        size_t b = 0;
        for (const auto& bone : bones) {
            out << quote(bone.first) << ": {";
            for (size_t i = 0; i < bone.second.size(); ++i) {
                out << bone.second[i] << (i + 1 < bone.second.size() ? ", " : "");
            }
            out << "}" << (++b < bones.size() ? ", " : "");
        }
        out << "},\n    \"slots\": {";
        size_t s = 0;
        for (const auto& slot : keys.attachments) {
            std::string list;
            for (const Key& key : slot.second) {
                list += (list.empty() ? "" : ", ") + std::string("{\"time\": ") + number(key.time) + ", \"name\": " +
                        (key.text.empty() ? std::string("null") : quote(key.text)) + "}";
            }
            out << quote(slot.first) << ": {\"attachment\": [" << list << "]}" << (++s < keys.attachments.size() ? ", " : "");
        }
        out << "},\n    \"events\": [";
        for (size_t i = 0; i < keys.events.size(); ++i) {
            const Key& key = keys.events[i];
            out << "{\"time\": " << number(key.time) << ", \"name\": " << quote(key.curve) << ", \"int\": "
                << static_cast<int>(key.a) << ", \"float\": " << number(key.b) << ", \"string\": " << quote(key.text) << "}"
                << (i + 1 < keys.events.size() ? ", " : "");
        }
        // The duration is the last key's time: an empty draw-order key marks it.
        out << "],\n    \"drawOrder\": [{\"time\": " << number(keys.duration) << "}]\n  }"
            << (a + 1 < _animationOrder.size() ? ",\n" : "\n");
    }
    out << "}\n}\n";
    return out.str();
}

std::string SkeletonBuilder::atlas() const
{
    int width = 0, height = 0;
    // Must run before the loop, which reads the atlasX values it stores.
    layout(width, height);
    std::ostringstream out;
    out << "\nskeleton.png\nsize: " << width << "," << height << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Region& region : _regions) {
        out << region.name << "\n  rotate: false\n  xy: " << region.atlasX << ", 2\n  size: " << region.width << ", "
            << region.height << "\n  orig: " << region.width << ", " << region.height << "\n  offset: 0, 0\n  index: -1\n";
    }
    return out.str();
}

// Stops at the first file that fails, leaving those already written. The error from creating the
// folder is not looked at, since opening a file in a folder that does not exist fails anyway.
bool SkeletonBuilder::write(const std::string& folder) const
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!writeText(folder + "/skeleton.json", json()) || !writeText(folder + "/skeleton.atlas", atlas())) {
        return false;
    }
    int width = 0, height = 0;
    layout(width, height);
    // Zeroes make the margins fully transparent. The cast comes first so the product is computed
    // as size_t.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (const Region& region : _regions) {
        // Row 2 matches both the top margin in layout() and the fixed y in atlas(); change the
        // three together.
        for (int y = 2; y < 2 + region.height; ++y) {
            for (int x = region.atlasX; x < region.atlasX + region.width; ++x) {
                // Rows follow one another, four bytes per pixel: on a page 46 wide, x 14 and y 2
                // give (2 * 46 + 14) * 4 = 424.
                unsigned char* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                // Red is the top byte and alpha the lowest: 0xff8000ff gives 255, 128, 0, 255.
                pixel[0] = static_cast<unsigned char>(region.rgba >> 24);
                pixel[1] = static_cast<unsigned char>(region.rgba >> 16);
                pixel[2] = static_cast<unsigned char>(region.rgba >> 8);
                pixel[3] = static_cast<unsigned char>(region.rgba);
            }
        }
    }
    const std::string png = folder + "/skeleton.png";
    return stbi_write_png(png.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

std::string SkeletonBuilder::makeTempFolder()
{
    return makeTestTempFolder("quillmoor-skeleton");
}
