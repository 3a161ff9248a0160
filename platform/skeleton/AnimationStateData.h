#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace skeleton {

class Animation;
class SkeletonData;

/// The crossfade durations between pairs of animations of one skeleton.
class AnimationStateData final {
public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data);
    AnimationStateData(const AnimationStateData&) = delete;
    AnimationStateData& operator=(const AnimationStateData&) = delete;

    /// Sets the crossfade from one animation to another; unknown names log once (false).
    bool setMix(const std::string& fromName, const std::string& toName, float duration);
    void setMix(const Animation* from, const Animation* to, float duration);
    /// The pair's duration, or the default mix when the pair has none.
    float getMix(const Animation* from, const Animation* to) const;

    float getDefaultMix() const { return _defaultMix; }
    void setDefaultMix(float duration) { _defaultMix = duration; }
    const SkeletonData& getSkeletonData() const { return *_data; }

private:
    struct PairHash {
        size_t operator()(const std::pair<const Animation*, const Animation*>& pair) const
        {
            return std::hash<const void*>()(pair.first) * 31u + std::hash<const void*>()(pair.second);
        }
    };

    std::shared_ptr<const SkeletonData> _data;
    std::unordered_map<std::pair<const Animation*, const Animation*>, float, PairHash> _mixes;
    float _defaultMix = 0.0f;
};

} // namespace skeleton
