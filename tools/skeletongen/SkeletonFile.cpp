/*
 * Collects a skeleton's parts in memory and writes them out as a JSON description, a texture atlas
 * and one PNG page. The add methods and the clip methods put their entries straight into the tree
 * in _root, while the two region methods also queue their picture in _pictures. Only write turns
 * both into files, so it has to come last. The pieces refer to each other by name, and no method
 * checks that a name exists. Lists keep the order of the calls.
 */
#include "SkeletonFile.h"

#include <json/writer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the line ends as they are on each platform. A path that cannot be opened
// leaves the stream failed, which comes back as false.
bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

/// Key times rounded to what the format stores, so the text stays short.
double tidy(float value)
{
    // The float 0.35 widens to about 0.34999999; rounding at four decimals brings back 0.35.
    return std::round(static_cast<double>(value) * 10000.0) / 10000.0;
}

} // namespace

// Zero values are left out as the format's defaults, and an empty parent marks the root. Readers
// resolve parents against bones already listed, so a parent has to be added before its children.
void SkeletonFile::addBone(const std::string& name, const std::string& parent, float x, float y, float rotation,
                           float length)
{
    Json::Value bone(Json::objectValue);
    bone["name"] = name;
    if (!parent.empty()) {
        bone["parent"] = parent;
    }
    if (length != 0.0f) {
        bone["length"] = tidy(length);
    }
    if (x != 0.0f) {
        bone["x"] = tidy(x);
    }
    if (y != 0.0f) {
        bone["y"] = tidy(y);
    }
    if (rotation != 0.0f) {
        bone["rotation"] = tidy(rotation);
    }
    _root["bones"].append(bone);
}

// The order of calls is the drawing order, the first slot lying furthest back. Values equal to the
// format's defaults are left out.
void SkeletonFile::addSlot(const std::string& name, const std::string& bone, const std::string& attachment,
                           const std::string& blend, const std::string& color)
{
    Json::Value slot(Json::objectValue);
    slot["name"] = name;
    slot["bone"] = bone;
    if (color != "ffffffff") {
        slot["color"] = color;
    }
    if (!attachment.empty()) {
        slot["attachment"] = attachment;
    }
    if (blend != "normal") {
        slot["blend"] = blend;
    }
    _root["slots"].append(slot);
}

// A second call with the same slot and attachment replaces the region but still queues another
// picture.
void SkeletonFile::addRegion(const std::string& slot, const std::string& attachment, const Canvas& picture, float x,
                             float y, float width, float height, float rotation)
{
    Json::Value region(Json::objectValue);
    region["x"] = tidy(x);
    region["y"] = tidy(y);
    region["width"] = tidy(width);
    region["height"] = tidy(height);
    if (rotation != 0.0f) {
        region["rotation"] = tidy(rotation);
    }
    _root["skins"]["default"][slot][attachment] = region;
    _pictures.push_back({attachment, picture});
}

// The picture is queued under path instead of the attachment name, so several skins can offer the
// same attachment with different pictures.
void SkeletonFile::addSkinRegion(const std::string& skin, const std::string& slot, const std::string& attachment,
                                 const std::string& path, const Canvas& picture, float x, float y, float width,
                                 float height, float rotation)
{
    Json::Value region(Json::objectValue);
    region["path"] = path;
    region["x"] = tidy(x);
    region["y"] = tidy(y);
    region["width"] = tidy(width);
    region["height"] = tidy(height);
    if (rotation != 0.0f) {
        region["rotation"] = tidy(rotation);
    }
    _root["skins"][skin][slot][attachment] = region;
    _pictures.push_back({path, picture});
}

void SkeletonFile::addIk(const std::string& name, const std::vector<std::string>& bones, const std::string& target)
{
    Json::Value constraint(Json::objectValue);
    constraint["name"] = name;
    for (const std::string& bone : bones) {
        constraint["bones"].append(bone);
    }
    constraint["target"] = target;
    _root["ik"].append(constraint);
}

void SkeletonFile::addEvent(const std::string& name)
{
    _root["events"][name] = Json::Value(Json::objectValue);
}

// Creates the clip on first use and returns a reference into _root, so the callers' changes land
// in the document itself.
Json::Value& SkeletonFile::animation(const std::string& name)
{
    return _root["animations"][name];
}

// Keys are appended in the order given and are not sorted, so times must rise. A second call for
// the same bone adds to the existing list.
void SkeletonFile::rotate(const std::string& animationName, const std::string& bone, const Keys& keys)
{
    Json::Value& list = animation(animationName)["bones"][bone]["rotate"];
    for (const auto& key : keys) {
        Json::Value frame(Json::objectValue);
        frame["time"] = tidy(key.first);
        frame["angle"] = tidy(key.second);
        list.append(frame);
    }
}

void SkeletonFile::scale(const std::string& animationName, const std::string& bone, const Keys& keys)
{
    Json::Value& list = animation(animationName)["bones"][bone]["scale"];
    for (const auto& key : keys) {
        Json::Value frame(Json::objectValue);
        frame["time"] = tidy(key.first);
        frame["x"] = tidy(key.second);
        frame["y"] = tidy(key.second);
        list.append(frame);
    }
}

// Each key holds time, x and y. The checked access throws if a key has fewer than three numbers.
void SkeletonFile::translate(const std::string& animationName, const std::string& bone,
                             const std::vector<std::vector<float>>& keys)
{
    Json::Value& list = animation(animationName)["bones"][bone]["translate"];
    for (const auto& key : keys) {
        Json::Value frame(Json::objectValue);
        frame["time"] = tidy(key.at(0));
        frame["x"] = tidy(key.at(1));
        frame["y"] = tidy(key.at(2));
        list.append(frame);
    }
}

void SkeletonFile::color(const std::string& animationName, const std::string& slot,
                         const std::vector<std::pair<float, std::string>>& keys)
{
    Json::Value& list = animation(animationName)["slots"][slot]["color"];
    for (const auto& key : keys) {
        Json::Value frame(Json::objectValue);
        frame["time"] = tidy(key.first);
        frame["color"] = key.second;
        list.append(frame);
    }
}

void SkeletonFile::event(const std::string& animationName, const std::string& name, float time)
{
    Json::Value frame(Json::objectValue);
    frame["time"] = tidy(time);
    frame["name"] = name;
    animation(animationName)["events"].append(frame);
}

bool SkeletonFile::write(const std::string& folder) const
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // Shelf packing in a page at most 256 wide, 2 pixels apart.
    std::vector<Picture> pictures = _pictures;
    int pageWidth = 2;
    int x = 2, y = 2, rowHeight = 0;
    for (Picture& picture : pictures) {
        // The test on x lets a picture too wide for a row start one and widen the page. Three
        // waves of 256 by 64 land at y = 2, 68 and 134, in a page of 260 by 200.
        if (x + picture.canvas.getWidth() + 2 > 256 && x > 2) {
            x = 2;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        picture.x = x;
        picture.y = y;
        x += picture.canvas.getWidth() + 2;
        rowHeight = std::max(rowHeight, picture.canvas.getHeight());
        pageWidth = std::max(pageWidth, x);
    }
    const int pageHeight = y + rowHeight + 2;

    Canvas page(pageWidth, pageHeight);
    std::ostringstream atlas;
    atlas << "\nskeleton.png\nsize: " << pageWidth << "," << pageHeight
          << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Picture& picture : pictures) {
        page.paste(picture.canvas, picture.x, picture.y);
        atlas << picture.name << "\n  rotate: false\n  xy: " << picture.x << ", " << picture.y << "\n  size: "
              << picture.canvas.getWidth() << ", " << picture.canvas.getHeight() << "\n  orig: " << picture.canvas.getWidth()
              << ", " << picture.canvas.getHeight() << "\n  offset: 0, 0\n  index: -1\n";
    }

    // The method is const, so the extra fields go into a copy and _root stays as the calls built
    // it.
    Json::Value root = _root;
    root["skeleton"]["width"] = 0;
    root["skeleton"]["height"] = 0;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    builder["precision"] = 6;
    const std::string json = Json::writeString(builder, root) + "\n";

    // Stops at the first failure: without the JSON, neither atlas nor page is written. Files
    // already written stay in place.
    return writeText(folder + "/skeleton.json", json) && writeText(folder + "/skeleton.atlas", atlas.str()) &&
           page.writePng(folder + "/skeleton.png");
}
