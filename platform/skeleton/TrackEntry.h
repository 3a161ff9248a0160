#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace skeleton {

class Animation;
class Event;

/// Called with the track index: start, interrupt, end and dispose.
using TrackListener = std::function<void(int trackIndex)>;
/// Called with the track index and how many times the animation has completed.
using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
/// Called with the track index and the animation event that was passed.
using EventListener = std::function<void(int trackIndex, const Event* event)>;

/// One animation played (or queued) on a track of an animation state. Owned by the state;
/// valid until its dispose notification.
class TrackEntry final {
public:
    TrackEntry() = default;
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation* getAnimation() const { return _animation; }
    /// The animation's name ("<empty>" for an empty animation).
    const std::string& getAnimationName() const;
    int getTrackIndex() const { return _trackIndex; }
    bool getLoop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    /// Seconds before the entry starts (queued entries: of the previous entry's track time).
    float getDelay() const { return _delay; }
    void setDelay(float delay) { _delay = delay; }
    /// Seconds the entry has played, scaled by its time scale; the playhead.
    float getTrackTime() const { return _trackTime; }
    void setTrackTime(float time) { _trackTime = time; }
    /// The track time at which the entry is removed (empty animations only by default).
    float getTrackEnd() const { return _trackEnd; }
    void setTrackEnd(float time) { _trackEnd = time; }
    float getAnimationStart() const { return _animationStart; }
    void setAnimationStart(float time) { _animationStart = time; }
    /// Where the animation ends (its duration unless changed).
    float getAnimationEnd() const { return _animationEnd; }
    void setAnimationEnd(float time) { _animationEnd = time; }
    /// The animation's own time for the current track time (wrapped when looping).
    float getAnimationTime() const;
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    float getAlpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = alpha; }
    float getMixTime() const { return _mixTime; }
    void setMixTime(float time) { _mixTime = time; }
    float getMixDuration() const { return _mixDuration; }
    void setMixDuration(float duration) { _mixDuration = duration; }
    /// While the crossfade to a newer entry is below this fraction, this entry's animation events
    /// are still reported; 0 (the default) silences an outgoing animation at once.
    float getEventThreshold() const { return _eventThreshold; }
    void setEventThreshold(float threshold) { _eventThreshold = threshold; }
    /// The entry this one crossfades from, null when none.
    TrackEntry* getMixingFrom() const { return _mixingFrom; }
    /// The entry queued after this one, null when none.
    TrackEntry* getNext() const { return _next; }
    /// True once the track time has reached the animation's end.
    bool isComplete() const { return _trackTime >= _animationEnd - _animationStart; }

    /// Listeners of this entry only; they run before the state's own.
    void setStartListener(TrackListener listener);
    void setInterruptListener(TrackListener listener);
    void setEndListener(TrackListener listener);
    void setDisposeListener(TrackListener listener);
    void setCompleteListener(CompleteListener listener);
    void setEventListener(EventListener listener);

private:
    friend class AnimationState;

    void reset();

    const Animation* _animation = nullptr;
    int _trackIndex = 0;
    bool _loop = false;
    float _delay = 0.0f;
    float _trackTime = 0.0f;
    /// Track time of the last apply; negative before the first.
    float _trackLast = -1.0f;
    float _trackEnd = std::numeric_limits<float>::max();
    float _animationStart = 0.0f;
    float _animationEnd = 0.0f;
    float _timeScale = 1.0f;
    float _alpha = 1.0f;
    float _mixTime = 0.0f;
    float _mixDuration = 0.0f;
    float _eventThreshold = 0.0f;
    bool _applied = false;
    bool _completed = false;
    /// Replaced or removed by a listener while notifications were being delivered.
    bool _superseded = false;
    TrackEntry* _mixingFrom = nullptr;
    TrackEntry* _next = nullptr;
    std::shared_ptr<const TrackListener> _onStart;
    std::shared_ptr<const TrackListener> _onInterrupt;
    std::shared_ptr<const TrackListener> _onEnd;
    std::shared_ptr<const TrackListener> _onDispose;
    std::shared_ptr<const CompleteListener> _onComplete;
    std::shared_ptr<const EventListener> _onEvent;
};

} // namespace skeleton
