#pragma once

#include <atomic>
#include <mutex>

// One of a playing video's three clocks (sound, picture, external): a time that runs on from
// the last value set, valid only while its serial matches the packet queue it follows.
class PlaybackClock final
{
public:
    PlaybackClock() = default;
    PlaybackClock(const PlaybackClock&) = delete;
    PlaybackClock& operator=(const PlaybackClock&) = delete;

    /// The monotonic time in seconds.
    static double now();

    /// Unset (NaN, serial -1), speed 1, running; follows queueSerial, or its own serial when null.
    void init(const std::atomic<int>* queueSerial);
    /// Seconds, or NaN when unset or stale.
    double get() const;
    void setAt(double pts, int serial, double time);
    void set(double pts, int serial) { setAt(pts, serial, now()); }
    /// Jumps to the other clock when this one is unset or more than 10 s away from it.
    void syncTo(const PlaybackClock& other);

    void setPaused(bool paused);
    bool isPaused() const;
    int getSerial() const;
    double getLastUpdated() const;

private:
    mutable std::mutex _lock;
    double _pts = 0.0;
    double _ptsDrift = 0.0;
    double _lastUpdated = 0.0;
    double _speed = 1.0;
    int _serial = -1;
    bool _paused = false;
    std::atomic<int> _ownSerial{-1};
    const std::atomic<int>* _queueSerial = nullptr;
};
