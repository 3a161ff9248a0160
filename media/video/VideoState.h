#pragma once

#include "media/video/MediaDecoder.h"
#include "media/video/MediaFrameQueue.h"
#include "media/video/MediaPacketQueue.h"
#include "media/video/PlaybackClock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

struct AVFormatContext;
struct AVStream;
struct SDL_Thread;
struct SDL_cond;
struct SwrContext;
struct SwsContext;
class FFMpegPlayer;
class MemoryInputSource;
class VideoFrameBuffer;

/// What a playing video shows.
enum class VideoShowMode : int
{
    None = -1, ///< streams not open yet
    Video = 0,
    Audio = 2, ///< sound only: nothing is drawn
};

// One playing video: a read thread that demultiplexes the file, a decoder thread per stream,
// the SDL audio device's callback and an event loop (on the player's worker) that shows each
// picture at its time, converted into the player's RGB picture.
class VideoState final
{
public:
    /// The audio device format the sound is resampled to.
    struct AudioParams
    {
        int freq = 0;
        AVChannelLayout layout{};
        AVSampleFormat format = AV_SAMPLE_FMT_NONE;
        int frameSize = 0;
        int bytesPerSecond = 0;
    };

    /// Opens the state and starts its read thread; null when a lock, condition or thread
    /// cannot be made. fromMemory reads the whole file through FileUtils (archives).
    static std::shared_ptr<VideoState> open(const std::string& path, bool fromMemory, int startVolumePercent,
                                            FFMpegPlayer* player, std::shared_ptr<VideoFrameBuffer> picture);
    /// Runs until the video ends or quit is asked, then tells the player and closes the state.
    static void eventLoop(const std::shared_ptr<VideoState>& state);

    ~VideoState();
    VideoState(const VideoState&) = delete;
    VideoState& operator=(const VideoState&) = delete;

    /// Asks the event loop to end the video (any thread).
    void requestQuit();
    /// Asks the event loop to pause or resume (any thread).
    void requestPauseToggle();
    /// 0..128; read by the audio callback.
    void setAudioVolume(int volume);
    int getAudioVolume() const { return _audioVolume.load(); }
    /// The player goes away: the end is no longer reported to it.
    void unlinkPlayer();

    /// Next channel count and rate to try after the device refused one; false when none is left.
    /// rateIndex starts at -1 and is set up by the first call.
    static bool nextAudioFormat(int wantedChannels, int wantedRate, int* channels, int* rate, int* rateIndex);

    VideoShowMode getShowMode() const { return _showMode.load(); }
    bool hasAudio() const { return _audioOpen.load(); }
    bool isPaused() const { return _paused.load(); }
    bool isClosed() const { return _closed.load(); }
    /// Pictures shown (converted into the RGB picture) and pictures dropped as late.
    int getFramesShown() const { return _framesShown.load(); }
    int getFramesDropped() const { return _framesDropped.load(); }
    /// The master clock: sound when there is sound, else the external clock.
    double getMasterClock() const;
    const std::string& getFileName() const { return _fileName; }

private:
    VideoState() = default;

    bool init(const std::string& path, bool fromMemory, int startVolumePercent, FFMpegPlayer* player,
              std::shared_ptr<VideoFrameBuffer> picture);
    void close();

    static int readThread(void* argument);
    static int videoThread(void* argument);
    static int audioThread(void* argument);
    static int interruptCallback(void* argument);
    static void audioCallback(void* argument, unsigned char* stream, int length);

    bool runReader();
    bool openStream(int index);
    void closeStream(int index);
    bool enoughPackets(AVStream* stream, int index, MediaPacketQueue& queue) const;

    int openAudio(const AVChannelLayout& layout, int rate);
    int decodeAudioChunk();
    void fillAudio(unsigned char* stream, int length);

    void togglePause();
    void refresh(double* remaining);
    double frameDuration(const MediaFrame* frame, const MediaFrame* next) const;
    double targetDelay(double delay) const;
    void showPicture();
    bool masterIsAudio() const { return _audioStream != nullptr; }

    std::string _fileName;
    bool _fromMemory = false;
    std::unique_ptr<MemoryInputSource> _memoryInput;
    AVFormatContext* _format = nullptr;
    double _maxFrameDuration = 3600.0;

    SDL_Thread* _readThread = nullptr;
    SDL_cond* _continueRead = nullptr;
    std::atomic<bool> _abort{false};
    std::atomic<bool> _paused{false};
    std::atomic<bool> _forceRefresh{false};
    std::atomic<int> _readPauseResult{0};
    std::atomic<bool> _eof{false};
    std::atomic<bool> _closed{false};
    std::atomic<VideoShowMode> _showMode{VideoShowMode::None};
    bool _lastPaused = false;
    bool _queueAttachments = false; ///< read thread only

    int _videoIndex = -1;
    AVStream* _videoStream = nullptr;
    MediaPacketQueue _videoQueue;
    MediaDecoder _videoDecoder;
    MediaFrameQueue _pictureQueue;

    int _audioIndex = -1;
    AVStream* _audioStream = nullptr;
    std::atomic<bool> _audioOpen{false};
    MediaPacketQueue _audioQueue;
    MediaDecoder _audioDecoder;
    MediaFrameQueue _sampleQueue;

    PlaybackClock _audioClock;
    PlaybackClock _videoClock;
    PlaybackClock _externalClock;

    // Picture timing (event-loop worker only).
    double _frameTimer = 0.0;
    double _lastAudioRefresh = 0.0;
    SwsContext* _scaler = nullptr;
    std::atomic<int> _framesShown{0};
    std::atomic<int> _framesDropped{0};
    std::shared_ptr<VideoFrameBuffer> _picture;

    // Audio output (stream open, then the SDL callback thread).
    unsigned int _audioDevice = 0;
    int _hardwareBufferSize = 0;
    AudioParams _deviceParams;
    AudioParams _sourceParams;
    SwrContext* _resampler = nullptr;
    unsigned char* _audioBuffer = nullptr;
    unsigned int _audioBufferCapacity = 0;
    const unsigned char* _chunk = nullptr;
    int _chunkSize = 0;
    int _chunkIndex = 0;
    double _audioClockValue = 0.0;
    int _audioClockSerial = -1;
    int64_t _callbackTime = 0;
    std::atomic<int> _audioVolume{128};

    // Event loop.
    std::mutex _loopLock;
    std::condition_variable _loopWake;
    bool _quitRequested = false;
    std::atomic<bool> _pauseToggleRequested{false};

    std::mutex _playerLock;
    FFMpegPlayer* _player = nullptr;
};
