#pragma once

#include "Canvas.h"

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

/// A skeleton made in code, written as the skeleton JSON format with a one-page atlas and its
/// picture, the way the game's skeleton files are laid out ("skeleton.json", "skeleton.atlas",
/// "skeleton.png" in one folder).
class SkeletonFile final {
public:
    using Keys = std::vector<std::pair<float, float>>;

    void addBone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.0f,
                 float length = 0.0f);
    void addSlot(const std::string& name, const std::string& bone, const std::string& attachment,
                 const std::string& blend = "normal", const std::string& color = "ffffffff");
    /// A region attachment showing picture, displayed width x height points at (x, y) of the bone.
    void addRegion(const std::string& slot, const std::string& attachment, const Canvas& picture, float x, float y,
                   float width, float height, float rotation = 0.0f);
    /// A region attachment of a named skin; its picture is kept in the atlas under path.
    void addSkinRegion(const std::string& skin, const std::string& slot, const std::string& attachment,
                       const std::string& path, const Canvas& picture, float x, float y, float width, float height,
                       float rotation = 0.0f);
    /// An IK constraint turning one or two bones toward a target bone.
    void addIk(const std::string& name, const std::vector<std::string>& bones, const std::string& target);
    void addEvent(const std::string& name);

    /// Bone keys of an animation: (time, degrees) rotations, (time, factor) uniform scales.
    void rotate(const std::string& animation, const std::string& bone, const Keys& keys);
    void scale(const std::string& animation, const std::string& bone, const Keys& keys);
    void translate(const std::string& animation, const std::string& bone, const std::vector<std::vector<float>>& keys);
    /// Slot colour keys: (time, "rrggbbaa").
    void color(const std::string& animation, const std::string& slot,
               const std::vector<std::pair<float, std::string>>& keys);
    void event(const std::string& animation, const std::string& name, float time);

    /// Writes the three files into folder (created when missing).
    bool write(const std::string& folder) const;

private:
    struct Picture {
        std::string name;
        Canvas canvas;
        int x = 0;
        int y = 0;
    };

    Json::Value& animation(const std::string& name);

    Json::Value _root{Json::objectValue};
    std::vector<Picture> _pictures;
};
