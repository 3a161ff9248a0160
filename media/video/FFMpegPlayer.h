#pragma once

#include "media/video/VideoPlayer.h"

#include <atomic>
#include <memory>

class ThreadPool;
class TimeIncreaser;
class VideoFrameBuffer;
class VideoState;

// The video player on the FFmpeg libraries: decodes on its own threads, plays the sound on an
// audio device of its own and shows the newest picture in its texture.
class FFMpegPlayer final : public VideoPlayer
{
public:
    /// Sized, autoreleased; null when the texture cannot be made.
    static FFMpegPlayer* createWithSize(int width, int height);

    void play(const std::string& path) override;
    void stop() override;
    void fadeOutVolume(float seconds) override;
    float getTimeLimit() override { return _timeLimit.load(); }

    void update(float dt) override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    bool isPlaying() const { return _playing.load(); }
    bool isStopped() const { return _stopped; }
    /// The start volume, 0..128.
    int getStartVolume() const { return _startVolume; }
    /// The open decoding state (tests look at its counters); null before play.
    const std::shared_ptr<VideoState>& getState() const { return _state; }
    const std::shared_ptr<VideoFrameBuffer>& getPicture() const { return _rgbPicture; }
    /// Pictures uploaded into the texture.
    int getUploadedFrames() const { return _uploadedFrames; }

    // Called by the decoding state from its threads.
    void setTimeLimit(float seconds) { _timeLimit = seconds; }
    /// The video has ended: stop drawing and report it on the main thread's next update.
    void finishFromWorker();

private:
    FFMpegPlayer();
    ~FFMpegPlayer() override;

    std::atomic<bool> _playing{false};
    std::atomic<bool> _finishPending{false};
    bool _stopped = false;
    std::shared_ptr<VideoFrameBuffer> _rgbPicture;
    std::shared_ptr<VideoState> _state;
    std::unique_ptr<ThreadPool> _workerPool;
    std::unique_ptr<TimeIncreaser> _volumeRamp;
    bool _fading = false;
    std::atomic<float> _timeLimit{0.0f};
    int _startVolume = 128;
    int _uploadedFrames = 0;
};
