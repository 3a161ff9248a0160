#pragma once

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Skeleton;
class Timeline;

/// A named animation: the timelines that key bones, slots, constraints, events and draw order.
class Animation final {
public:
    Animation(const std::string& name, std::vector<std::unique_ptr<Timeline>> timelines, float duration);
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Blends every timeline at time into the skeleton's pose by alpha.
    void apply(Skeleton& skeleton, float time, float alpha, bool discrete) const;
    /// Puts every property the animation keys back to the setup pose.
    void resetToSetup(Skeleton& skeleton) const;
    /// True when one of the timelines keys the property (see Timeline::getPropertyId).
    bool hasProperty(int propertyId) const;
    /// The translate timeline of a bone, null when the animation does not move it.
    const Timeline* findTranslateTimeline(int boneIndex) const;
    /// The event timeline, null when the animation has no events.
    const Timeline* getEventTimeline() const { return _eventTimeline; }

    const std::string& getName() const { return _name; }
    float getDuration() const { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return _timelines; }

private:
    std::string _name;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::vector<int> _propertyIds;
    const Timeline* _eventTimeline = nullptr;
    float _duration;
};

} // namespace skeleton
