/*
 * Plays animations over time in two alternating steps: update moves the clocks, hands over to
 * queued entries and drops finished ones, then apply writes the pose and works out which events
 * the playhead passed. A track slot is null or points at its current entry, which links forward to
 * the queued entries and back to those still fading out. Changes put notifications in one shared
 * queue, and drain delivers them once the work is done. Delivering End or Dispose returns the
 * entry to a pool, so a pointer to it must not be used after that.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Timeline.h"
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

// Upper limit on the outgoing entries linked below a track's current entry; setCurrent enforces
// it.
constexpr int kMaxMixingDepth = 16;

// These types switch rather than blend, so a crossfade cannot weight them and the callers treat
// them apart.
bool isDiscrete(TimelineType type)
{
    return type == TimelineType::Attachment || type == TimelineType::DrawOrder || type == TimelineType::Event;
}

} // namespace

// The first member copies the shared pointer and the second moves it. This relies on _skeletonData
// being declared before _data, as members are initialised in declaration order.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _skeletonData(data), _data(std::move(data))
{
    _queue.reserve(32);
}

AnimationState::~AnimationState() = default;

const Animation* AnimationState::findAnimation(const std::string& name) const
{
    const Animation* animation = _skeletonData->findAnimation(name);
    if (!animation) {
        _skeletonData->reportMissing("animation", name);
    }
    return animation;
}

// Weight of the incoming entry, rising from 0 to 1: 0.1 s into a 0.4 s fade gives 0.25. With
// nothing fading out, or a duration of zero, it is 1 at once, which also avoids dividing by zero.
float AnimationState::mixProgress(const TrackEntry& entry)
{
    if (!entry._mixingFrom || entry._mixDuration <= 0.0f) {
        return 1.0f;
    }
    return std::min(1.0f, entry._mixTime / entry._mixDuration);
}

// Takes an entry from the pool, or allocates one when the pool is empty. The crossfade length is
// looked up for the pair last and animation, so last must be the entry the new one will follow;
// without one there is no fade.
TrackEntry* AnimationState::newEntry(int trackIndex, const Animation* animation, bool loop, const TrackEntry* last)
{
    TrackEntry* entry;
    if (_free.empty()) {
        _entries.push_back(std::make_unique<TrackEntry>());
        entry = _entries.back().get();
    } else {
        entry = _free.back();
        _free.pop_back();
    }
    entry->reset();
    entry->_animation = animation;
    entry->_trackIndex = trackIndex;
    entry->_loop = loop;
    entry->_animationEnd = animation->getDuration();
    entry->_mixDuration = last ? _data.getMix(last->_animation, animation) : 0.0f;
    return entry;
}

// Ownership stays with _entries, and the pool holds plain pointers. The same object may come back
// from newEntry for another animation.
void AnimationState::release(TrackEntry* entry)
{
    entry->reset();
    _free.push_back(entry);
}

// Grows the track list with empty slots when needed and returns the slot's entry, which may be
// null. The index must not be negative; callers check that first.
TrackEntry* AnimationState::expandTo(int trackIndex)
{
    if (static_cast<size_t>(trackIndex) >= _tracks.size()) {
        _tracks.resize(trackIndex + 1, nullptr);
    }
    return _tracks[trackIndex];
}

void AnimationState::update(float delta)
{
    delta *= _timeScale;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        TrackEntry* current = _tracks[i];
        if (!current) {
            continue;
        }
        float entryDelta = delta * current->_timeScale;
        if (current->_delay > 0.0f) {
            // The delay runs in the state's time, without the entry's own scale.
            current->_delay -= delta;
            if (current->_delay > 0.0f) {
                continue;
            }
            // Only the time beyond the delay moves the entry. With 0.1 s of delay left and a delta
            // of 0.25 s, the delay becomes -0.15 and the entry advances 0.15 s times its scale.
            entryDelta = -current->_delay * current->_timeScale;
            current->_delay = 0.0f;
        }

        TrackEntry* next = current->_next;
        if (next) {
            // A queued entry's delay is a point on the current entry's track time, not a
            // countdown. At track time 0.9 with a step of 0.2 and a delay of 1.0, the next entry
            // is due and 0.1 is left over.
            const float nextTime = current->_trackTime + entryDelta - next->_delay;
            if (nextTime >= 0.0f) {
                // What the outgoing entry passed before handing over still counts.
                current->_trackTime += entryDelta;
                queueEvents(*current);
                next->_delay = 0.0f;
                // The leftover is converted from the outgoing entry's scale to the next one's, so
                // 0.1 at scale 1 becomes 0.2 at scale 2. A stopped entry has no scale to divide
                // by, so the next one starts at zero.
                next->_trackTime = current->_timeScale == 0.0f ? 0.0f : nextTime / current->_timeScale * next->_timeScale;
                current->_next = nullptr;
                setCurrent(static_cast<int>(i), next, true);
                continue;
            }
        } else if (!current->_mixingFrom && current->_trackLast >= current->_trackEnd) {
            // An empty animation that has faded everything out leaves the track.
            _tracks[i] = nullptr;
            notify(EventType::End, current);
            continue;
        }

        if (current->_mixingFrom) {
            // This may end the outgoing entries, or move their clocks and the fade by the state's
            // delta; the current entry's own time scale does not affect the fade.
            updateMixingFrom(*current, delta);
        }
        current->_trackTime += entryDelta;
    }
    drain();
}

// Advances the fade into one entry and, by recursion, the older fades beneath it. Requiring
// _applied means an entry that was not posed yet keeps what it fades from, even with a mix
// duration of zero.
void AnimationState::updateMixingFrom(TrackEntry& to, float delta)
{
    TrackEntry* from = to._mixingFrom;
    if (!from) {
        return;
    }
    // The outgoing entry leaves once the pose was applied with the crossfade complete.
    if (to._applied && to._mixTime >= to._mixDuration) {
        endMixingFrom(to);
        return;
    }
    if (from->_mixingFrom) {
        updateMixingFrom(*from, delta);
    }
    from->_trackTime += delta * from->_timeScale;
    to._mixTime += delta;
}

// Detaches the whole chain below the entry, newest first, and queues End for each link. The entry
// itself is untouched. The next link is read before the current one is cut, or the rest of the
// chain would be lost.
void AnimationState::endMixingFrom(TrackEntry& entry)
{
    TrackEntry* from = entry._mixingFrom;
    entry._mixingFrom = nullptr;
    while (from) {
        TrackEntry* below = from->_mixingFrom;
        from->_mixingFrom = nullptr;
        notify(EventType::End, from);
        from = below;
    }
}

// Queued entries did not start, so they get Dispose without End. Each is unlinked before its
// notification can return it to the pool.
void AnimationState::disposeNext(TrackEntry& entry)
{
    TrackEntry* next = entry._next;
    entry._next = nullptr;
    while (next) {
        TrackEntry* after = next->_next;
        next->_next = nullptr;
        notify(EventType::Dispose, next);
        next = after;
    }
}

// Works in two passes over the tracks. Resets for all tracks must come before the first blend, or
// resetting a higher track would wipe what a lower one had just posed.
void AnimationState::apply(Skeleton& skeleton)
{
    // Everything the tracks key starts from the setup pose, so blends never accumulate over
    // frames and what an outgoing animation alone keyed fades back to the setup pose.
    // Attachments and draw order keyed only by an outgoing animation go back to the setup pose
    // as soon as another animation replaces it (a track that keys them below or above still wins).
    for (TrackEntry* current : _tracks) {
        // A track still waiting out its delay neither resets nor poses anything.
        if (!current || current->_delay > 0.0f) {
            continue;
        }
        for (TrackEntry* entry = current; entry; entry = entry->_mixingFrom) {
            for (const auto& timeline : entry->_animation->getTimelines()) {
                const TimelineType type = timeline->getType();
                if (!isDiscrete(type)) {
                    timeline->resetToSetup(skeleton);
                } else if (entry != current && type != TimelineType::Event &&
                           !current->_animation->hasProperty(timeline->getPropertyId())) {
                    timeline->resetToSetup(skeleton);
                }
            }
        }
    }
    for (size_t i = 0; i < _tracks.size(); ++i) {
        TrackEntry* current = _tracks[i];
        if (!current || current->_delay > 0.0f) {
            continue;
        }
        if (current->_mixingFrom) {
            // The outgoing entries are posed first, so that the current one can blend over their
            // result.
            applyMixingFrom(skeleton, *current->_mixingFrom, *current);
        }
        applyEntry(skeleton, *current);
    }
    drain();
}

// Poses the oldest entry of the chain first, then each newer one over it. Event ranges are also
// settled here, because outgoing entries do not go through applyEntry.
void AnimationState::applyMixingFrom(Skeleton& skeleton, TrackEntry& from, const TrackEntry& to)
{
    if (from._mixingFrom) {
        applyMixingFrom(skeleton, *from._mixingFrom, from);
    }
    const float toWeight = mixProgress(to);
    const float fromWeight = from._alpha * mixProgress(from);
    const float time = from.getAnimationTime();
    for (const auto& timeline : from._animation->getTimelines()) {
        if (isDiscrete(timeline->getType())) {
            continue;
        }
        // What the incoming animation keys it blends over itself; the rest fades out here.
        const bool keyedByTo = to._animation->hasProperty(timeline->getPropertyId());
        // At a quarter of the fade, a property keyed by both is applied here at full weight and
        // then blended over at 0.25, leaving 0.75 of the old pose. Fading it here too would let
        // the setup pose show through. A property the incoming animation lacks gets 0.75 directly.
        const float alpha = keyedByTo ? fromWeight : fromWeight * (1.0f - toWeight);
        if (alpha > 0.0f) {
            timeline->apply(skeleton, time, alpha, false);
        }
    }
    // An outgoing animation's events are heard only while the crossfade is below its threshold
    // (none by default); its completions are never reported once it has been replaced.
    if (toWeight < from._eventThreshold) {
        queueFromEvents(from);
    }
    // Moves on even when the events were not reported, so a later call does not report this
    // stretch again.
    from._trackLast = from._trackTime;
}

// Reports events with the same range rules as queueEvents but without Complete. An entry that was
// not applied before (negative _trackLast) or did not move forward reports nothing.
void AnimationState::queueFromEvents(TrackEntry& entry)
{
    if (entry._trackLast < 0.0f || entry._trackTime <= entry._trackLast) {
        return;
    }
    const float duration = entry._animationEnd - entry._animationStart;
    const float from = entry._trackLast;
    const float to = entry._trackTime;
    if (!entry._loop || duration <= 0.0f) {
        const float high = std::min(to, duration);
        if (from < high) {
            queueEventRange(entry, from, high, false);
        }
        return;
    }
    long startLoop = static_cast<long>(std::floor(from / duration));
    const long endLoop = static_cast<long>(std::floor(to / duration));
    // Limits a huge step to the last loops, as queueEvents does.
    startLoop = std::max(startLoop, endLoop - 64);
    for (long loop = startLoop; loop <= endLoop; ++loop) {
        const float base = static_cast<float>(loop) * duration;
        const bool firstLoop = loop == startLoop;
        queueEventRange(entry, firstLoop ? from - base : 0.0f, loop == endLoop ? to - base : duration, !firstLoop);
    }
}

// Weights the animation by the entry's alpha and its fade progress. Setting _applied tells
// setAnimation that this entry has been shown and updateMixingFrom that its fade may end.
void AnimationState::applyEntry(Skeleton& skeleton, TrackEntry& entry)
{
    const float alpha = entry._alpha * mixProgress(entry);
    entry._animation->apply(skeleton, entry.getAnimationTime(), alpha, true);
    queueEvents(entry);
    entry._applied = true;
}

// The bounds are relative to _animationStart and lie within one loop. The upper bound is included
// and the lower one normally is not, so an event exactly where two updates meet is reported once.
void AnimationState::queueEventRange(TrackEntry& entry, float low, float high, bool lowInclusive)
{
    const Timeline* events = entry._animation->getEventTimeline();
    if (!events) {
        return;
    }
    for (const Event& event : events->getEvents()) {
        const float time = event.getTime() - entry._animationStart;
        if ((time > low || (lowInclusive && time >= low)) && time <= high) {
            notify(EventType::Event, &entry, &event);
        }
    }
}

void AnimationState::queueEvents(TrackEntry& entry)
{
    // A negative _trackLast marks an entry whose events were not looked at yet. Its first range
    // includes its lower bound, so an event at time 0 is heard.
    const bool first = entry._trackLast < 0.0f;
    const float from = first ? 0.0f : entry._trackLast;
    const float to = entry._trackTime;
    entry._trackLast = to;
    if (to < from) {
        // The playhead was moved back: nothing was passed, and the end may be reached again.
        entry._completed = false;
        return;
    }
    const float duration = entry._animationEnd - entry._animationStart;
    // Splits the step at loop boundaries. With a duration of 1 and a step from 0.8 to 2.1, the
    // ranges are 0.8 to 1, 0 to 1 and 0 to 0.1, with Complete 1 and 2 after the first two. A step
    // ending exactly at 1.0 also reports an event at 0 of the new loop, and the next step excludes
    // it.
    if (entry._loop && duration > 0.0f) {
        long startLoop = static_cast<long>(std::floor(from / duration));
        const long endLoop = static_cast<long>(std::floor(to / duration));
        if (endLoop - startLoop > 64) {
            startLoop = endLoop - 64; // a huge step: report the last loops only
        }
        for (long loop = startLoop; loop <= endLoop; ++loop) {
            const float base = static_cast<float>(loop) * duration;
            const bool firstLoop = loop == startLoop;
            // When the loops were cut short above, from lies before base and low turns negative,
            // so the first reported loop is covered whole.
            const float low = firstLoop ? from - base : 0.0f;
            const float high = loop == endLoop ? to - base : duration;
            queueEventRange(entry, low, high, first || !firstLoop);
            if (loop < endLoop) {
                notify(EventType::Complete, &entry, nullptr, static_cast<int>(loop + 1));
            }
        }
        return;
    }
    // Without looping, or with a duration of zero, the range stops at the end of the animation.
    // The first call goes through even for an empty range, so events at 0 still count.
    const float high = std::min(to, duration);
    if (first || from < high) {
        queueEventRange(entry, from, high, first);
    }
    // The track time keeps growing past the end, so _completed limits this to one report until the
    // playhead moves back.
    if (!entry._completed && to >= duration) {
        entry._completed = true;
        notify(EventType::Complete, &entry, nullptr, 1);
    }
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    const Animation* animation = findAnimation(name);
    return animation ? setAnimation(trackIndex, animation, loop) : nullptr;
}

// Drops whatever was queued on the track, then starts the new entry. Called outside a listener, it
// delivers Start before the caller receives the entry; called inside one, the running drain
// delivers it later.
TrackEntry* AnimationState::setAnimation(int trackIndex, const Animation* animation, bool loop)
{
    if (!animation || trackIndex < 0) {
        return nullptr;
    }
    TrackEntry* current = expandTo(trackIndex);
    bool interrupt = true;
    if (current) {
        disposeNext(*current);
        if (!current->_applied) {
            // Never shown: drop it and crossfade from what was showing before it.
            _tracks[trackIndex] = current->_mixingFrom;
            current->_mixingFrom = nullptr;
            notify(EventType::Interrupt, current);
            notify(EventType::End, current);
            // The older entry becomes the one to fade from, so the mix lookup below uses the pair
            // that is really seen. It was interrupted when it was replaced, hence no second
            // Interrupt.
            current = _tracks[trackIndex];
            interrupt = false;
        }
    }
    TrackEntry* entry = newEntry(trackIndex, animation, loop, current);
    setCurrent(trackIndex, entry, interrupt);
    drain();
    return entry;
}

// Puts the entry in the slot and links the previous one beneath it with the fade at zero. It
// queues notifications but does not drain, so callers can finish their changes first.
void AnimationState::setCurrent(int trackIndex, TrackEntry* entry, bool interrupt)
{
    TrackEntry* from = expandTo(trackIndex);
    _tracks[trackIndex] = entry;
    if (from) {
        if (interrupt) {
            notify(EventType::Interrupt, from);
        }
        entry->_mixingFrom = from;
        entry->_mixTime = 0.0f;
        // Animations replaced faster than they fade (or while time stands still) would chain
        // without end; the oldest ones no longer show and are let go.
        int depth = 0;
        for (TrackEntry* link = from; link; link = link->_mixingFrom) {
            // The 16th outgoing entry stays and everything beneath it is ended.
            if (++depth == kMaxMixingDepth) {
                endMixingFrom(*link);
                break;
            }
        }
    }
    notify(EventType::Start, entry);
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    const Animation* animation = findAnimation(name);
    return animation ? addAnimation(trackIndex, animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const Animation* animation, bool loop, float delay)
{
    if (!animation || trackIndex < 0) {
        return nullptr;
    }
    TrackEntry* last = expandTo(trackIndex);
    // The new entry goes behind the last queued one, and its mix is looked up against that one,
    // not against what plays now.
    while (last && last->_next) {
        last = last->_next;
    }
    TrackEntry* entry = newEntry(trackIndex, animation, loop, last);
    if (!last) {
        setCurrent(trackIndex, entry, true);
        // With nothing ahead of it, the delay is a countdown that update runs down. It is set
        // before drain so that listeners already see it.
        entry->_delay = std::max(0.0f, delay);
        drain();
        return entry;
    }
    last->_next = entry;
    if (delay <= 0.0f) {
        const float duration = last->_animationEnd - last->_animationStart;
        if (duration != 0.0f) {
            if (last->_loop) {
                // Aims at the end of the loop now playing. With a duration of 2, a track time of 3
                // and a mix of 0.5, a delay of 0 becomes 2 * (1 + 1) - 0.5 = 3.5, so the fade
                // finishes as the second loop ends.
                delay += duration * (1.0f + std::floor(last->_trackTime / duration));
            } else {
                // If the animation has already run past its end, its current time is used instead
                // of a moment gone by.
                delay += std::max(duration, last->_trackTime);
            }
            delay -= entry->_mixDuration;
        } else {
            delay += last->_trackTime;
        }
    }
    entry->_delay = std::max(0.0f, delay);
    return entry;
}

TrackEntry* AnimationState::setEmptyAnimation(int trackIndex, float mixDuration)
{
    TrackEntry* entry = setAnimation(trackIndex, _skeletonData->getEmptyAnimation(), false);
    if (entry) {
        // Replaces the length from the mix table. The matching _trackEnd lets update take the
        // entry off the track once the fade has run its course.
        entry->_mixDuration = mixDuration;
        entry->_trackEnd = mixDuration;
    }
    return entry;
}

TrackEntry* AnimationState::addEmptyAnimation(int trackIndex, float mixDuration, float delay)
{
    if (delay <= 0.0f) {
        delay -= mixDuration;
    }
    TrackEntry* entry = addAnimation(trackIndex, _skeletonData->getEmptyAnimation(), false, delay);
    if (entry) {
        entry->_mixDuration = mixDuration;
        entry->_trackEnd = mixDuration;
    }
    return entry;
}

void AnimationState::setEmptyAnimations(float mixDuration)
{
    // Holding the flag makes the inner drains return at once, so listeners run after all tracks
    // have changed. If a listener made this call the flag was already set, and it must stay set
    // for the drain still running.
    const bool outer = !_draining;
    _draining = true;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        if (_tracks[i]) {
            setEmptyAnimation(static_cast<int>(i), mixDuration);
        }
    }
    if (outer) {
        _draining = false;
    }
    drain();
}

void AnimationState::clearTrack(int trackIndex)
{
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) {
        return;
    }
    TrackEntry* current = _tracks[trackIndex];
    if (!current) {
        return;
    }
    // The slot is emptied before any listener runs, so a listener may put a new animation on this
    // track without losing it.
    _tracks[trackIndex] = nullptr;
    disposeNext(*current);
    endMixingFrom(*current);
    notify(EventType::End, current);
    drain();
}

void AnimationState::clearTracks()
{
    // Delivery is held back as in setEmptyAnimations, so the first End is heard when all the
    // tracks are already empty.
    const bool outer = !_draining;
    _draining = true;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        clearTrack(static_cast<int>(i));
    }
    if (outer) {
        _draining = false;
    }
    drain();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const
{
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= _tracks.size()) {
        return nullptr;
    }
    return _tracks[trackIndex];
}

void AnimationState::notify(EventType type, TrackEntry* entry, const Event* event, int loopCount)
{
    if (_draining && (type == EventType::Interrupt || type == EventType::End)) {
        // A listener replaced or removed this entry: what it passed later in the same update is
        // no longer reported, so a new listener never hears the old animation.
        entry->_superseded = true;
    }
    _queue.push_back({type, entry, event, loopCount});
}

// Delivers the queue in order. A nested call returns at once, and the outer loop reaches whatever
// the listener added.
void AnimationState::drain()
{
    if (_draining) {
        return;
    }
    _draining = true;
    // Listeners may queue more while this runs; the index walk picks those up too.
    for (size_t i = 0; i < _queue.size(); ++i) {
        // Copied by value, because a listener that queues more can make the vector reallocate and
        // leave a reference dangling.
        const Notification note = _queue[i];
        TrackEntry* entry = note.entry;
        const int track = entry->_trackIndex;
        switch (note.type) {
        case EventType::Start:
        case EventType::Interrupt: {
            // The field is copied to a local, so a listener may assign a new one to the entry
            // while this call runs.
            auto listener = note.type == EventType::Start ? entry->_onStart : entry->_onInterrupt;
            if (listener) {
                (*listener)(track);
            }
            if (_handler) {
                _handler(entry, note.type, nullptr, 0);
            }
            break;
        }
        case EventType::Complete: {
            if (entry->_superseded) {
                break;
            }
            auto listener = entry->_onComplete;
            if (listener) {
                (*listener)(track, note.loopCount);
            }
            if (_handler) {
                _handler(entry, note.type, nullptr, note.loopCount);
            }
            break;
        }
        case EventType::Event: {
            if (entry->_superseded) {
                break;
            }
            auto listener = entry->_onEvent;
            if (listener) {
                (*listener)(track, note.event);
            }
            if (_handler) {
                _handler(entry, note.type, note.event, 0);
            }
            break;
        }
        case EventType::End:
        case EventType::Dispose: {
            if (note.type == EventType::End) {
                auto listener = entry->_onEnd;
                if (listener) {
                    (*listener)(track);
                }
                if (_handler) {
                    _handler(entry, EventType::End, nullptr, 0);
                }
            }
            // Read after the End calls, so a dispose listener set during End is still heard.
            auto listener = entry->_onDispose;
            if (listener) {
                (*listener)(track);
            }
            if (_handler) {
                _handler(entry, EventType::Dispose, nullptr, 0);
            }
            // Comes last, since the reset clears the entry for reuse and the calls above still
            // need its contents.
            release(entry);
            break;
        }
        }
    }
    _queue.clear();
    _draining = false;
}

} // namespace skeleton
