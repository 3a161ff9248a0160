#pragma once

#include "engine/nodes/Sprite.h"

#include <atomic>
#include <functional>
#include <string>

// The sprite that shows a cut-scene video at the window's size; one video per player.
class VideoPlayer : public engine::Sprite
{
public:
    /// Opens the video at path and starts it.
    virtual void play(const std::string& path) = 0;
    /// Makes the black texture of the player's size and schedules the update; called once after construction.
    virtual bool initWithSize(int width, int height);
    /// Pauses the video for good and stops the per-frame update.
    virtual void stop() = 0;
    /// Fades the video's sound from the start volume to silence.
    virtual void fadeOutVolume(float seconds) = 0;
    /// The container's duration plus 5 s; 0 until known.
    virtual float getTimeLimit() = 0;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Playback time counted while the video plays.
    float getElapsed() const { return _elapsed.load(); }

    /// Called once, on the main thread, when the video has ended.
    std::function<void()> onFinished;

protected:
    VideoPlayer() = default;
    ~VideoPlayer() override = default;

    int _width = 0;
    int _height = 0;
    std::atomic<float> _elapsed{0.0f};
};
