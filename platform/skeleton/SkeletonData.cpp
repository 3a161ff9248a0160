/*
 * Answers lookups by name on the parts of one loaded skeleton and reports the names it lacks. Each
 * lookup is a linear scan that takes the first match, giving -1 or null when there is none, and
 * the pointers it returns stay owned by the data. Callers decide whether a miss is worth telling
 * and pass it to reportMissing, which goes either to one hook shared by all skeleton data or to a
 * log that remembers, per data object, what it has already said.
 */
#include "platform/skeleton/SkeletonData.h"

#include "engine/base/Log.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/EventData.h"
#include "platform/skeleton/IkConstraintData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/SlotData.h"
#include "platform/skeleton/Timeline.h"

#include <utility>

namespace skeleton {

// Built together with the data, so getEmptyAnimation() has an animation of zero length to give
// even before a file is read.
SkeletonData::SkeletonData() :
    _emptyAnimation(std::make_unique<Animation>("<empty>", std::vector<std::unique_ptr<Timeline>>(), 0.0f))
{
}

// Defined here because the header only forward-declares the part types, and the unique_ptr members
// need them complete to delete them.
SkeletonData::~SkeletonData() = default;

void SkeletonData::setAtlas(std::unique_ptr<Atlas> atlas)
{
    _atlas = std::move(atlas);
}

const BoneData* SkeletonData::findBone(const std::string& name) const
{
    const int index = findBoneIndex(name);
    return index < 0 ? nullptr : _bones[index].get();
}

int SkeletonData::findBoneIndex(const std::string& name) const
{
    for (size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const SlotData* SkeletonData::findSlot(const std::string& name) const
{
    const int index = findSlotIndex(name);
    return index < 0 ? nullptr : _slots[index].get();
}

int SkeletonData::findSlotIndex(const std::string& name) const
{
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const IkConstraintData* SkeletonData::findIkConstraint(const std::string& name) const
{
    for (const auto& constraint : _ikConstraints) {
        if (constraint->name == name) {
            return constraint.get();
        }
    }
    return nullptr;
}

Skin* SkeletonData::findSkin(const std::string& name) const
{
    for (const auto& skin : _skins) {
        if (skin->getName() == name) {
            return skin.get();
        }
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const
{
    for (const auto& event : _events) {
        if (event->name == name) {
            return event.get();
        }
    }
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const
{
    for (const auto& animation : _animations) {
        if (animation->getName() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

namespace {
// Holds nothing until setMissHook is called; setting an empty hook brings the log back.
SkeletonData::MissHook s_skeletonDataMissHook;

bool skeletonDataKeysEvent(const Animation& animation, const std::string& event)
{
    const Timeline* timeline = animation.getEventTimeline();
    // An animation without an event timeline keys no event at all.
    if (!timeline) {
        return false;
    }
    for (const Event& keyed : timeline->getEvents()) {
        if (keyed.getName() == event) {
            return true;
        }
    }
    return false;
}
} // namespace

bool SkeletonData::carriesEvent(const std::string& animation, const std::string& event) const
{
    if (!animation.empty()) {
        const Animation* found = findAnimation(animation);
        // A name that matches no animation gives false, the same answer as an animation that lacks
        // the event, and reports nothing.
        return found && skeletonDataKeysEvent(*found, event);
    }
    for (const auto& each : _animations) {
        if (skeletonDataKeysEvent(*each, event)) {
            return true;
        }
    }
    return false;
}

void SkeletonData::setMissHook(MissHook hook)
{
    s_skeletonDataMissHook = std::move(hook);
}

void SkeletonData::reportMissing(const char* kind, const std::string& name) const
{
    // The hook hears about every miss, repeated ones included; only the log path below drops
    // repeats.
    if (s_skeletonDataMissHook) {
        s_skeletonDataMissHook(_name, kind, name);
    } else {
        logOnce(std::string("no ") + kind + " \"" + name + "\"");
    }
}

void SkeletonData::logOnce(const std::string& what) const
{
    // insert() says whether the text is new to the set, so the lookup and the remembering are one
    // step. The set is mutable because this method is const.
    if (_logged.insert(what).second) {
        engine::log("skeleton %s: %s", _name.c_str(), what.c_str());
    }
}

} // namespace skeleton
