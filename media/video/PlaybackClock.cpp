/*
 * Keeps a media time that runs on by itself, by storing how far the last value set lay from the
 * monotonic time. get adds the present time to that difference, and answers NaN once the followed
 * serial has moved on. init picks the serial to follow, so it must come before the first set.
 */
#include "media/video/PlaybackClock.h"

extern "C" {
#include <libavutil/time.h>
}

#include <cmath>

double PlaybackClock::now()
{
    return av_gettime_relative() / 1000000.0;
}

void PlaybackClock::init(const std::atomic<int>* queueSerial)
{
    {
        // The inner scope ends the lock before set, which takes the same non-recursive mutex.
        std::lock_guard<std::mutex> guard(_lock);
        _speed = 1.0;
        _paused = false;
        _queueSerial = queueSerial != nullptr ? queueSerial : &_ownSerial;
    }
    set(NAN, -1);
}

double PlaybackClock::get() const
{
    std::lock_guard<std::mutex> guard(_lock);
    if (_queueSerial == nullptr || _queueSerial->load() != _serial)
        return NAN;
    if (_paused)
        return _pts;
    const double time = now();
    // With pts 5 set at time 100 the drift is -95, so at time 102 speed 1 gives 7.
    return _ptsDrift + time - (time - _lastUpdated) * (1.0 - _speed);
}

void PlaybackClock::setAt(double pts, int serial, double time)
{
    std::lock_guard<std::mutex> guard(_lock);
    _pts = pts;
    _lastUpdated = time;
    _ptsDrift = pts - time;
    _serial = serial;
    // A clock that follows its own serial moves it along with each set, so it cannot turn stale.
    if (_queueSerial == &_ownSerial)
        _ownSerial = serial;
}

void PlaybackClock::syncTo(const PlaybackClock& other)
{
    const double mine = get();
    const double theirs = other.get();
    if (!std::isnan(theirs) && (std::isnan(mine) || std::fabs(mine - theirs) > 10.0))
        set(theirs, other.getSerial());
}

void PlaybackClock::setPaused(bool paused)
{
    std::lock_guard<std::mutex> guard(_lock);
    _paused = paused;
}

bool PlaybackClock::isPaused() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _paused;
}

int PlaybackClock::getSerial() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _serial;
}

double PlaybackClock::getLastUpdated() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _lastUpdated;
}
