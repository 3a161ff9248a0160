/*
 * Computes an entry's animation time from its track time, stores its own listeners and restores
 * its starting state. Track time only ever counts the entry's play time; getAnimationTime maps it
 * into the window from _animationStart to _animationEnd. The listeners sit behind shared pointers
 * to const functions, so code that copies the pointer before calling keeps the function alive if a
 * setter or reset drops it meanwhile.
 */
#include "platform/skeleton/TrackEntry.h"

#include "platform/skeleton/Animation.h"

#include <cmath>

namespace skeleton {
namespace {

template <typename Listener>
std::shared_ptr<const Listener> share(Listener listener)
{
    return listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

} // namespace

const std::string& TrackEntry::getAnimationName() const
{
    static const std::string none;
    return _animation ? _animation->getName() : none;
}

float TrackEntry::getAnimationTime() const
{
    const float duration = _animationEnd - _animationStart;
    if (_loop) {
        // An empty window would make fmod divide by zero and return NaN.
        if (duration <= 0.0f) {
            return _animationStart;
        }
        // With a window from 1 to 3 and a track time of 5, fmod(5, 2) + 1 gives 2.
        return std::fmod(_trackTime, duration) + _animationStart;
    }
    // Without looping, the pose holds at the end of the window.
    const float time = _trackTime + _animationStart;
    return time < _animationEnd ? time : _animationEnd;
}

void TrackEntry::setStartListener(TrackListener listener) { _onStart = share(std::move(listener)); }
void TrackEntry::setInterruptListener(TrackListener listener) { _onInterrupt = share(std::move(listener)); }
void TrackEntry::setEndListener(TrackListener listener) { _onEnd = share(std::move(listener)); }
void TrackEntry::setDisposeListener(TrackListener listener) { _onDispose = share(std::move(listener)); }
void TrackEntry::setCompleteListener(CompleteListener listener) { _onComplete = share(std::move(listener)); }
void TrackEntry::setEventListener(EventListener listener) { _onEvent = share(std::move(listener)); }

// Repeats the header's initial values, so a new field needs a line here too. The linked entries
// are only unlinked, not freed.
void TrackEntry::reset()
{
    _animation = nullptr;
    _trackIndex = 0;
    _loop = false;
    _delay = 0.0f;
    _trackTime = 0.0f;
    _trackLast = -1.0f;
    _trackEnd = std::numeric_limits<float>::max();
    _animationStart = 0.0f;
    _animationEnd = 0.0f;
    _timeScale = 1.0f;
    _alpha = 1.0f;
    _mixTime = 0.0f;
    _mixDuration = 0.0f;
    _eventThreshold = 0.0f;
    _applied = false;
    _completed = false;
    _superseded = false;
    _mixingFrom = nullptr;
    _next = nullptr;
    _onStart.reset();
    _onInterrupt.reset();
    _onEnd.reset();
    _onDispose.reset();
    _onComplete.reset();
    _onEvent.reset();
}

} // namespace skeleton
