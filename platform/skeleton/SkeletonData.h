#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace skeleton {

class Animation;
class Atlas;
class Skin;
struct BoneData;
struct EventData;
struct IkConstraintData;
struct SlotData;

/// Everything read from one skeleton file and its atlas; shared read-only by every skeleton
/// that shows it.
class SkeletonData final {
public:
    SkeletonData();
    ~SkeletonData();
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const BoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const IkConstraintData* findIkConstraint(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    /// Whether the animation keys the event; an empty animation name asks every animation.
    bool carriesEvent(const std::string& animation, const std::string& event) const;

    /// Logs "what" once per skeleton data, so a wrong name in per-frame code does not flood the log.
    void logOnce(const std::string& what) const;

    /// Receives every part a caller asked for by name that this skeleton lacks: the skeleton's
    /// name, the kind ("animation", "skin", "bone", "slot", "event") and the name asked for. The game
    /// installs it at start-up; without one the miss is logged here, once.
    using MissHook = std::function<void(const std::string& skeleton, const std::string& kind, const std::string& name)>;
    static void setMissHook(MissHook hook);
    /// A part asked for by name and missing: to the miss hook.
    void reportMissing(const char* kind, const std::string& name) const;

    std::vector<std::unique_ptr<BoneData>>& getBones() { return _bones; }
    const std::vector<std::unique_ptr<BoneData>>& getBones() const { return _bones; }
    std::vector<std::unique_ptr<SlotData>>& getSlots() { return _slots; }
    const std::vector<std::unique_ptr<SlotData>>& getSlots() const { return _slots; }
    std::vector<std::unique_ptr<IkConstraintData>>& getIkConstraints() { return _ikConstraints; }
    const std::vector<std::unique_ptr<IkConstraintData>>& getIkConstraints() const { return _ikConstraints; }
    std::vector<std::unique_ptr<Skin>>& getSkins() { return _skins; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return _skins; }
    std::vector<std::unique_ptr<EventData>>& getEvents() { return _events; }
    std::vector<std::unique_ptr<Animation>>& getAnimations() { return _animations; }
    const std::vector<std::unique_ptr<Animation>>& getAnimations() const { return _animations; }

    /// The skin named "default", or null.
    Skin* getDefaultSkin() const { return _defaultSkin; }
    void setDefaultSkin(Skin* skin) { _defaultSkin = skin; }
    /// An animation without timelines, for emptying a track.
    const Animation* getEmptyAnimation() const { return _emptyAnimation.get(); }
    /// The atlas the attachments point into (owned here so its pages live as long as the data).
    const Atlas* getAtlas() const { return _atlas.get(); }
    void setAtlas(std::unique_ptr<Atlas> atlas);

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    void setSize(float width, float height)
    {
        _width = width;
        _height = height;
    }

private:
    std::string _name;
    std::vector<std::unique_ptr<BoneData>> _bones;
    std::vector<std::unique_ptr<SlotData>> _slots;
    std::vector<std::unique_ptr<IkConstraintData>> _ikConstraints;
    std::vector<std::unique_ptr<Skin>> _skins;
    std::vector<std::unique_ptr<EventData>> _events;
    std::vector<std::unique_ptr<Animation>> _animations;
    std::unique_ptr<Animation> _emptyAnimation;
    std::unique_ptr<Atlas> _atlas;
    Skin* _defaultSkin = nullptr;
    float _width = 0.0f;
    float _height = 0.0f;
    mutable std::set<std::string> _logged;
};

} // namespace skeleton
