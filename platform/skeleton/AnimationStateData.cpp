/*
 * Keeps a table of crossfade lengths keyed by pairs of animation pointers, resolving names through
 * the skeleton data when a mix is set and falling back to the default when a pair is looked up in
 * vain.
 */
#include "platform/skeleton/AnimationStateData.h"

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

AnimationStateData::AnimationStateData(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

bool AnimationStateData::setMix(const std::string& fromName, const std::string& toName, float duration)
{
    const Animation* from = _data->findAnimation(fromName);
    const Animation* to = _data->findAnimation(toName);
    // Both names are checked before giving up, so two unknown names are both reported.
    if (!from) {
        _data->reportMissing("animation", fromName);
    }
    if (!to) {
        _data->reportMissing("animation", toName);
    }
    if (!from || !to) {
        return false;
    }
    setMix(from, to, duration);
    return true;
}

void AnimationStateData::setMix(const Animation* from, const Animation* to, float duration)
{
    // The pair is ordered: a mix from one animation to another does not cover the way back.
    // Setting it again overwrites.
    _mixes[{from, to}] = duration;
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const
{
    auto found = _mixes.find({from, to});
    return found == _mixes.end() ? _defaultMix : found->second;
}

} // namespace skeleton
