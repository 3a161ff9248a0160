/*
 * Holds the timelines of one animation and runs them as a group, with a sorted id list and an
 * event pointer derived once in the constructor so that later queries need no changes to the
 * object.
 */
#include "platform/skeleton/Animation.h"

#include "platform/skeleton/Timeline.h"

#include <algorithm>

namespace skeleton {

Animation::Animation(const std::string& name, std::vector<std::unique_ptr<Timeline>> timelines, float duration) :
    _name(name), _timelines(std::move(timelines)), _duration(duration)
{
    for (const auto& timeline : _timelines) {
        if (timeline->getType() == TimelineType::Event) {
            // The event timeline is remembered apart and its id stays out of the list, so
            // hasProperty does not answer for it. If several were given, the last one is kept.
            _eventTimeline = timeline.get();
        } else {
            _propertyIds.push_back(timeline->getPropertyId());
        }
    }
    // The binary search in hasProperty needs ascending order; repeated ids do no harm.
    std::sort(_propertyIds.begin(), _propertyIds.end());
}

Animation::~Animation() = default;

void Animation::apply(Skeleton& skeleton, float time, float alpha, bool discrete) const
{
    for (const auto& timeline : _timelines) {
        timeline->apply(skeleton, time, alpha, discrete);
    }
}

void Animation::resetToSetup(Skeleton& skeleton) const
{
    for (const auto& timeline : _timelines) {
        timeline->resetToSetup(skeleton);
    }
}

bool Animation::hasProperty(int propertyId) const
{
    return std::binary_search(_propertyIds.begin(), _propertyIds.end(), propertyId);
}

const Timeline* Animation::findTranslateTimeline(int boneIndex) const
{
    for (const auto& timeline : _timelines) {
        if (timeline->getType() == TimelineType::Translate && timeline->getIndex() == boneIndex) {
            return timeline.get();
        }
    }
    return nullptr;
}

} // namespace skeleton
