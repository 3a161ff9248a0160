#pragma once

#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Animation;
class Event;
class Skeleton;
class TrackEntry;

/// Plays animations on numbered tracks with queues, crossfades, loops and time scales, and
/// reports starts, interruptions, ends, completions and animation events.
///
/// Notifications are queued while the state works and delivered afterwards, so a listener may
/// set animations, clear tracks or replace listeners. An animation event passed in one update
/// is reported once, in time order, before that update's completion.
///
/// An animation that is being crossfaded out reports nothing more (unless its entry's event
/// threshold says otherwise) and shows its attachments and draw order no longer: what only it
/// keyed returns to the setup pose.
class AnimationState final {
public:
    /// Receives every notification after the entry's own listener.
    using Handler = std::function<void(TrackEntry* entry, EventType type, const Event* event, int loopCount)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Advances every track by delta seconds (times the state's time scale).
    void update(float delta);
    /// Poses the skeleton from the tracks (lower tracks first) and delivers the notifications.
    void apply(Skeleton& skeleton);

    /// Replaces the track's animation, crossfading from the current one by the mix table.
    /// Unknown names log once and return null without changing anything.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* setAnimation(int trackIndex, const Animation* animation, bool loop);
    /// Queues an animation after the track's last entry. A delay <= 0 starts it when the
    /// previous entry ends, minus the crossfade, plus the delay.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int trackIndex, const Animation* animation, bool loop, float delay);
    /// Fades the track's animation out to the setup pose over mixDuration, then clears the track.
    TrackEntry* setEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* addEmptyAnimation(int trackIndex, float mixDuration, float delay);
    void setEmptyAnimations(float mixDuration);
    /// Removes the track's entries; the skeleton keeps its current pose.
    void clearTrack(int trackIndex);
    void clearTracks();
    /// The entry playing on the track, or null.
    TrackEntry* getCurrent(int trackIndex) const;
    int getTrackCount() const { return static_cast<int>(_tracks.size()); }

    AnimationStateData& getData() { return _data; }
    const AnimationStateData& getData() const { return _data; }
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    void setHandler(Handler handler) { _handler = std::move(handler); }

private:
    struct Notification {
        EventType type;
        TrackEntry* entry;
        const Event* event;
        int loopCount;
    };

    TrackEntry* newEntry(int trackIndex, const Animation* animation, bool loop, const TrackEntry* last);
    void setCurrent(int trackIndex, TrackEntry* entry, bool interrupt);
    TrackEntry* expandTo(int trackIndex);
    void updateMixingFrom(TrackEntry& to, float delta);
    void applyMixingFrom(Skeleton& skeleton, TrackEntry& from, const TrackEntry& to);
    void applyEntry(Skeleton& skeleton, TrackEntry& entry);
    void queueEvents(TrackEntry& entry);
    /// Events an outgoing entry passed since its last apply (no completions).
    void queueFromEvents(TrackEntry& entry);
    void queueEventRange(TrackEntry& entry, float low, float high, bool lowInclusive);
    /// Ends the entries mixed from below entry (end, then dispose).
    void endMixingFrom(TrackEntry& entry);
    /// Disposes the entries queued after entry.
    void disposeNext(TrackEntry& entry);
    void notify(EventType type, TrackEntry* entry, const Event* event = nullptr, int loopCount = 0);
    void drain();
    void release(TrackEntry* entry);
    const Animation* findAnimation(const std::string& name) const;
    static float mixProgress(const TrackEntry& entry);

    std::shared_ptr<const SkeletonData> _skeletonData;
    AnimationStateData _data;
    std::vector<TrackEntry*> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _entries;
    std::vector<TrackEntry*> _free;
    std::vector<Notification> _queue;
    Handler _handler;
    float _timeScale = 1.0f;
    bool _draining = false;
};

} // namespace skeleton
