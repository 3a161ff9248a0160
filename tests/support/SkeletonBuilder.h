#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Builds a small skeleton in code and writes it as the real skeleton JSON, a one-page atlas
/// and a PNG picture, so tests load skeletons the way the game does.
class SkeletonBuilder final {
public:
    SkeletonBuilder() = default;

    /// A bone; parent empty for the root (the first bone must be the root).
    SkeletonBuilder& bone(const std::string& name, const std::string& parent = "", float x = 0.0f, float y = 0.0f,
                          float rotation = 0.0f, float length = 0.0f, float scaleX = 1.0f, float scaleY = 1.0f);
    /// A slot on a bone showing attachment in the setup pose (empty: nothing).
    SkeletonBuilder& slot(const std::string& name, const std::string& bone, const std::string& attachment = "",
                          const std::string& blend = "normal");
    /// A region attachment of the given size centred on (x, y) of the slot's bone. The picture
    /// is filled with one colour (RGBA).
    SkeletonBuilder& region(const std::string& slot, const std::string& name, int width, int height, float x = 0.0f,
                            float y = 0.0f, uint32_t rgba = 0xffffffffu, const std::string& skin = "default");
    /// A mesh attachment: a quad of the given size centred on (x, y) of the slot's bone, split in
    /// two triangles, with its own one-colour picture.
    SkeletonBuilder& mesh(const std::string& slot, const std::string& name, int width, int height, float x = 0.0f,
                          float y = 0.0f, uint32_t rgba = 0xffffffffu, const std::string& skin = "default");
    /// A bounding-box attachment with polygon vertices (x, y pairs) in the bone's space.
    SkeletonBuilder& boundingBox(const std::string& slot, const std::string& name, const std::vector<float>& vertices,
                                 const std::string& skin = "default");
    /// An IK constraint over one or two bones.
    SkeletonBuilder& ik(const std::string& name, const std::vector<std::string>& bones, const std::string& target,
                        float mix = 1.0f, bool bendPositive = true);
    /// An animation lasting duration seconds (keys may be added before or after).
    SkeletonBuilder& animation(const std::string& name, float duration);
    /// A rotation key (degrees relative to the setup pose) of a bone in an animation.
    SkeletonBuilder& rotateKey(const std::string& animation, const std::string& bone, float time, float angle,
                               const std::string& curve = "");
    /// A translation key (relative to the setup pose) of a bone in an animation.
    SkeletonBuilder& translateKey(const std::string& animation, const std::string& bone, float time, float x, float y);
    /// An attachment key of a slot (empty name hides the slot).
    SkeletonBuilder& attachmentKey(const std::string& animation, const std::string& slot, float time,
                                   const std::string& attachment);
    /// A named event at a time of an animation.
    SkeletonBuilder& event(const std::string& animation, const std::string& name, float time, int intValue = 0,
                           float floatValue = 0.0f, const std::string& stringValue = "");

    /// The skeleton file's text.
    std::string json() const;
    /// The atlas file's text (one page, "skeleton.png").
    std::string atlas() const;
    /// Writes skeleton.json, skeleton.atlas and skeleton.png into folder (created when missing).
    bool write(const std::string& folder) const;
    /// A new empty folder under the system's temporary folder.
    static std::string makeTempFolder();

private:
    struct Key {
        float time;
        float a;
        float b;
        std::string curve;
        std::string text;
    };
    struct Region {
        std::string slot;
        std::string name;
        std::string skin;
        int width;
        int height;
        float x;
        float y;
        uint32_t rgba;
        bool mesh = false;
        int atlasX = 0;
    };
    struct Box {
        std::string slot;
        std::string name;
        std::string skin;
        std::vector<float> vertices;
    };
    struct AnimationKeys {
        float duration = 0.0f;
        std::map<std::string, std::vector<Key>> rotate;
        std::map<std::string, std::vector<Key>> translate;
        std::map<std::string, std::vector<Key>> attachments;
        std::vector<Key> events; // a: int value, b: float value, curve: event name, text: string value
    };

    /// Places the regions side by side on the page; returns the page size.
    void layout(int& width, int& height) const;

    std::vector<std::string> _bones;
    std::vector<std::string> _slots;
    std::vector<Region> _regions;
    std::vector<Box> _boxes;
    std::vector<std::string> _ik;
    std::vector<std::string> _eventNames;
    std::map<std::string, AnimationKeys> _animations;
    std::vector<std::string> _animationOrder;
};
