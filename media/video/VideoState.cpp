/*
 * Plays one video file with FFmpeg and SDL over several threads. A reader thread splits the file
 * into a sound and a picture packet queue, a decoder thread per stream turns packets into frames,
 * SDL's audio callback pulls and converts the sound and sets the audio clock, and the event loop
 * times pictures against the master clock and draws them as RGB. Serial numbers on packets and
 * frames tell current data from stale. open starts the reader, eventLoop then drives the pictures
 * until a quit is requested, and close stops the threads in a fixed order before freeing what they
 * share.
 */
#include "media/video/VideoState.h"

#include "app/services/Logger.h"
#include "engine/files/FileUtils.h"
#include "media/video/FFMpegPlayer.h"
#include "media/video/MemoryInputSource.h"
#include "media/video/VideoFrameBuffer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kPictureQueueSize = 3;
constexpr int kSampleQueueSize = 9;
// Limit for both packet queues added together, 15,728,640 bytes. Above it the reader waits even if
// one stream is still short of packets.
constexpr int kMaxQueueBytes = 15 * 1024 * 1024;
constexpr int kMinFrames = 25;
// Bounds for the tolerated gap between picture and master clock. targetDelay uses the picture's
// own delay, held between these two: 0.02 s becomes 0.04, 0.2 s becomes 0.1.
constexpr double kSyncThresholdMin = 0.04;
constexpr double kSyncThresholdMax = 0.1;
// Pictures that stay up longer than this are extended by the exact clock difference when they run
// early; shorter ones get their delay doubled.
constexpr double kFrameDupThreshold = 0.1;
// A picture this many seconds or more away from the master clock is taken as a jump in timestamps,
// not as lateness, so videoThread does not drop it.
constexpr double kNoSyncThreshold = 10.0;
// Longest sleep of the event loop in seconds. It also bounds how long a pause request waits,
// because that request does not wake the loop.
constexpr double kRefreshRate = 0.01;
// Used in two units: as the smallest device buffer in samples, and as the approximate size in
// bytes of a silent chunk in fillAudio.
constexpr int kAudioMinBufferSize = 512;
constexpr int kAudioMaxCallbacksPerSecond = 30;

// The condition may be signalled just before the wait begins, as signallers need not hold this
// mutex. The 10 ms timeout makes a missed signal harmless: the reader simply looks at its queues
// again.
void waitForMore(SDL_cond* cond, SDL_mutex* mutex)
{
    SDL_LockMutex(mutex);
    SDL_CondWaitTimeout(cond, mutex, 10);
    SDL_UnlockMutex(mutex);
}

// SDL keeps its list of open devices unguarded: videos overlapping for a moment (one closing while
// the next opens) take turns here.
std::mutex& audioDeviceLock()
{
    static std::mutex lock;
    return lock;
}

std::string errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return text;
}
}

// A non-null result means only that the reader thread has started. The file is opened on that
// thread, so a missing or unplayable file shows up later, as a log line and a quit request that
// ends eventLoop. If init fails halfway, close releases whatever was already created.
std::shared_ptr<VideoState> VideoState::open(const std::string& path, bool fromMemory, int startVolumePercent,
                                             FFMpegPlayer* player, std::shared_ptr<VideoFrameBuffer> picture)
{
    std::shared_ptr<VideoState> state(new VideoState());
    if (!state->init(path, fromMemory, startVolumePercent, player, std::move(picture)))
    {
        state->close();
        return nullptr;
    }
    return state;
}

bool VideoState::init(const std::string& path, bool fromMemory, int startVolumePercent, FFMpegPlayer* player,
                      std::shared_ptr<VideoFrameBuffer> picture)
{
    _fileName = path;
    _fromMemory = fromMemory;
    _player = player;
    _picture = std::move(picture);

    if (!_pictureQueue.create(&_videoQueue, kPictureQueueSize, true) ||
        !_sampleQueue.create(&_audioQueue, kSampleQueueSize, true))
        return false;
    if (!_videoQueue.create() || !_audioQueue.create())
        return false;
    _continueRead = SDL_CreateCond();
    if (_continueRead == nullptr)
        return false;

    // The picture and sound clocks follow the serial of their packet queue, which lets a clock
    // value be recognised as belonging to older data. The external clock has no queue behind it,
    // hence the null.
    _videoClock.init(_videoQueue.getSerialSource());
    _audioClock.init(_audioQueue.getSerialSource());
    _externalClock.init(nullptr);
    _audioClockSerial = -1;

    const int volume = std::clamp(startVolumePercent, 0, 100);
    // Turns percent into SDL's scale of 0 to 128: 50 percent gives 128 * 50 / 100 = 64.
    _audioVolume = std::clamp(SDL_MIX_MAXVOLUME * volume / 100, 0, SDL_MIX_MAXVOLUME);

    // Has to stay the last step: the new thread uses the queues, the clocks, the condition and the
    // file name at once, without further locking of this setup.
    _readThread = SDL_CreateThread(&VideoState::readThread, "read_thread", this);
    return _readThread != nullptr;
}

VideoState::~VideoState()
{
    close();
}

// Callable from any thread. The flag is set under the same lock the event loop holds while testing
// it, so the wake cannot fall between the loop's test and its sleep.
void VideoState::requestQuit()
{
    {
        std::lock_guard<std::mutex> guard(_loopLock);
        _quitRequested = true;
    }
    _loopWake.notify_all();
}

// Only leaves a flag. The toggle itself runs on the event loop's thread, which also owns the frame
// timer that togglePause shifts. Two requests within one round of the loop merge into a single
// toggle.
void VideoState::requestPauseToggle()
{
    _pauseToggleRequested = true;
}

// Expects SDL's scale of 0 to 128, not the percentage that open takes. The audio callback picks
// the value up with its next piece of sound.
void VideoState::setAudioVolume(int volume)
{
    _audioVolume = std::clamp(volume, 0, SDL_MIX_MAXVOLUME);
}

// Each use of the player here happens under this lock and after a null check. So the call waits
// for a use in progress, and once it returns the player is not touched again and may be destroyed.
// It must not be called from inside finishFromWorker, which runs with the lock held.
void VideoState::unlinkPlayer()
{
    std::lock_guard<std::mutex> guard(_playerLock);
    _player = nullptr;
}

// The picture clock is not a candidate for master: pictures are fitted to the sound or to the
// external clock, not the other way round.
double VideoState::getMasterClock() const
{
    return masterIsAudio() ? _audioClock.get() : _externalClock.get();
}

// FFmpeg polls this during blocking reads and gives up on a non-zero result. Without it, close
// could wait for the reader thread as long as a stalled read lasts.
int VideoState::interruptCallback(void* argument)
{
    return static_cast<VideoState*>(argument)->_abort.load() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Read thread

int VideoState::readThread(void* argument)
{
    auto* state = static_cast<VideoState*>(argument);
    // However the reading ends (the end of the file, a failure already logged, or the close),
    // the event loop ends the video.
    state->runReader();
    state->requestQuit();
    return 0;
}

// Opens the file, starts the decoders and then feeds the packet queues until everything has been
// played, reading fails or close sets _abort. It runs on the reader thread alone, and the decoders
// it starts live on after it returns until close stops them.
bool VideoState::runReader()
{
    SDL_mutex* waitMutex = SDL_CreateMutex();
    if (waitMutex == nullptr)
        return false;
    _eof = false;

    // Common exit for failures. Nothing is logged during a close, since an interrupted call then
    // returns an error that is no fault of the file. It destroys the wait mutex, so the caller has
    // to return straight after it.
    auto giveUp = [this, waitMutex](const std::string& reason) {
        if (!_abort)
            Logger::getInstance()->log("Video: cannot play \"" + _fileName + "\": " + reason);
        SDL_DestroyMutex(waitMutex);
        return false;
    };

    AVFormatContext* format = avformat_alloc_context();
    if (format == nullptr)
        return giveUp("out of memory");
    format->interrupt_callback.callback = &VideoState::interruptCallback;
    format->interrupt_callback.opaque = this;

    if (_fromMemory)
    {
        // The whole file is loaded first and FFmpeg reads it through a custom I/O context.
        // _memoryInput owns that context and must outlive the format context, which is why close
        // resets it only after avformat_close_input.
        engine::Data data = _fileName.empty() ? engine::Data() : engine::FileUtils::getInstance()->getDataFromFile(_fileName);
        _memoryInput = MemoryInputSource::create(data);
        if (!_memoryInput)
        {
            // avformat_open_input has not run yet on this path, so the context still has to be
            // freed by hand.
            avformat_free_context(format);
            return giveUp("file missing or empty");
        }
        format->pb = _memoryInput->getIOContext();
    }

    AVDictionary* options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", AV_DICT_DONT_OVERWRITE);
    int error = avformat_open_input(&format, _fileName.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (error < 0)
        return giveUp(errorText(error)); // avformat_open_input frees the context on failure
    if (_fromMemory)
        avformat_seek_file(format, 0, 0, 0, 0, AVSEEK_FLAG_FRAME);

    // Stored only after a successful open, so close cannot find a context here that
    // avformat_open_input has already freed.
    _format = format;
    av_format_inject_global_side_data(format);
    error = avformat_find_stream_info(format, nullptr);
    if (error < 0)
        return giveUp(errorText(error));
    {
        // The player may be unlinked from another thread at any moment, so it is tested under the
        // lock. FFmpeg gives the duration in microseconds: 10,000,000 becomes 10 + 5 = 15 seconds.
        // The event loop reads a limit of 0 as no limit.
        std::lock_guard<std::mutex> guard(_playerLock);
        // A container without a duration gets no limit rather than one that has already passed.
        if (_player != nullptr)
            _player->setTimeLimit(format->duration > 0 ? static_cast<float>(format->duration / 1000000.0 + 5.0) : 0.0f);
    }
    // Probing can read a short file to its end. The flag is cleared so that the read loop below
    // does not start out with an end it has not reached itself.
    if (format->pb != nullptr)
        format->pb->eof_reached = 0;
    // Longest gap between two pictures that is still believed. Formats that may have jumps in
    // their timestamps get 10 seconds, the others an hour; beyond it frameDuration falls back to
    // the frame's own duration.
    _maxFrameDuration = (format->iformat->flags & AVFMT_TS_DISCONT) ? 10.0 : 3600.0;

    // All streams start out discarded, and openStream switches back on just the ones it manages to
    // open. Subtitles or further sound tracks thus cost no queue space.
    for (unsigned int i = 0; i < format->nb_streams; ++i)
        format->streams[i]->discard = AVDISCARD_ALL;
    const int videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);

    if (audioIndex >= 0)
        openStream(audioIndex);
    if (videoIndex >= 0)
        openStream(videoIndex);
    // Goes by the stream pointers instead of openStream's result, so a file whose sound device
    // cannot be opened still plays its pictures.
    _showMode = _videoStream != nullptr ? VideoShowMode::Video : VideoShowMode::Audio;
    if (_videoStream == nullptr && _audioStream == nullptr)
        return giveUp("no playable stream");

    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr)
        return giveUp("out of memory");
    bool failed = false;
    while (!_abort)
    {
        // Read once per round, because the event loop may change it at any time and the end test
        // further down has to see the same value. Network sources are told about the pause; local
        // files usually answer that they cannot do it.
        const bool paused = _paused;
        if (paused != _lastPaused)
        {
            _lastPaused = paused;
            if (paused)
                _readPauseResult = av_read_pause(format);
            else
                av_read_play(format);
        }

        if (_queueAttachments)
        {
            // Cover art: its one picture, then the end of that stream.
            if (_videoStream != nullptr && (_videoStream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            {
                if (AVPacket* picture = av_packet_clone(&_videoStream->attached_pic))
                    _videoQueue.put(picture);
                _videoQueue.putEmpty(_videoIndex);
            }
            _queueAttachments = false;
        }

        // Reading rests when the queues together exceed the byte limit or when both streams hold
        // enough. A missing stream counts as having enough, so a file without sound is throttled
        // by its pictures alone.
        if (_videoQueue.getByteSize() + _audioQueue.getByteSize() > kMaxQueueBytes ||
            (enoughPackets(_audioStream, _audioIndex, _audioQueue) &&
             enoughPackets(_videoStream, _videoIndex, _videoQueue)))
        {
            waitForMore(_continueRead, waitMutex);
            continue;
        }
        // Playback is over when each existing stream has a decoder that finished the current
        // serial and no frame left to present. This is not tested while paused, so a paused video
        // does not end under the user.
        if (!paused &&
            (_audioStream == nullptr ||
             (_audioDecoder.getFinished() == _audioQueue.getSerial() && _sampleQueue.remaining() == 0)) &&
            (_videoStream == nullptr ||
             (_videoDecoder.getFinished() == _videoQueue.getSerial() && _pictureQueue.remaining() == 0)))
            break;

        error = av_read_frame(format, packet);
        if (error < 0)
        {
            // At the end of the file an empty packet goes to each open stream so that its decoder
            // hands out the frames it still holds back. _eof makes this happen once, although
            // av_read_frame keeps failing on every later round.
            if ((error == AVERROR_EOF || (format->pb != nullptr && avio_feof(format->pb))) && !_eof)
            {
                if (_videoStream != nullptr)
                    _videoQueue.putEmpty(_videoIndex);
                if (_audioStream != nullptr)
                    _audioQueue.putEmpty(_audioIndex);
                _eof = true;
            }
            // A real I/O error ends the video. Other failures, the end of the file among them,
            // only wait and retry, which keeps the loop going until the end test above succeeds.
            if (format->pb != nullptr && format->pb->error)
            {
                failed = true;
                break;
            }
            waitForMore(_continueRead, waitMutex);
            continue;
        }
        _eof = false;

        AVPacket* queued = av_packet_alloc();
        if (queued == nullptr)
        {
            av_packet_unref(packet);
            continue;
        }
        // Moves the data into a packet of its own and leaves the reading packet blank for the next
        // round. Packets put into a queue are not freed here afterwards; those of other streams
        // are.
        av_packet_move_ref(queued, packet);
        if (queued->stream_index == _audioIndex && _audioStream != nullptr)
            _audioQueue.put(queued);
        else if (queued->stream_index == _videoIndex && _videoStream != nullptr &&
                 !(_videoStream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            _videoQueue.put(queued);
        else
            av_packet_free(&queued);
    }
    av_packet_free(&packet);
    if (failed)
        return giveUp(errorText(format->pb->error));
    SDL_DestroyMutex(waitMutex);
    return true;
}

// Enough means more than 25 packets that also cover more than one second, or whose duration is
// unknown. With a time base of 1/1000, a queued duration of 1200 is 1.2 s and passes, while 800
// does not. Cover art has one picture only and so always passes.
bool VideoState::enoughPackets(AVStream* stream, int index, MediaPacketQueue& queue) const
{
    if (stream == nullptr || index < 0 || queue.isAborted() || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
        return true;
    return queue.getPacketCount() > kMinFrames &&
           (queue.getDuration() == 0 || av_q2d(stream->time_base) * queue.getDuration() > 1.0);
}

// Sets up the decoder for one stream and starts its thread. Until the context is given to
// _audioDecoder or _videoDecoder, each failing path has to free it here; after init it is no
// longer freed in this method. Sound also needs an output device, and without one the stream is
// left discarded.
bool VideoState::openStream(int index)
{
    AVStream* stream = _format->streams[index];
    AVCodecContext* context = avcodec_alloc_context3(nullptr);
    if (context == nullptr)
        return false;
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0)
    {
        avcodec_free_context(&context);
        return false;
    }
    // Gives the decoder the unit of the packets' timestamps, which it needs when it adjusts them
    // itself.
    context->pkt_timebase = stream->time_base;
    const AVCodec* codec = avcodec_find_decoder(context->codec_id);
    if (codec == nullptr)
    {
        avcodec_free_context(&context);
        return false;
    }
    context->codec_id = codec->id;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "threads", "auto", AV_DICT_DONT_OVERWRITE);
    const int error = avcodec_open2(context, codec, &options);
    av_dict_free(&options);
    if (error < 0)
    {
        avcodec_free_context(&context);
        return false;
    }
    _eof = false;
    stream->discard = AVDISCARD_DEFAULT;

    if (context->codec_type == AVMEDIA_TYPE_AUDIO)
    {
        const int bufferSize = openAudio(context->ch_layout, context->sample_rate);
        if (bufferSize < 0)
        {
            avcodec_free_context(&context);
            stream->discard = AVDISCARD_ALL;
            return false;
        }
        _hardwareBufferSize = bufferSize;
        // The expected input starts out equal to the device's format. decodeAudioChunk therefore
        // builds a resampler only when a frame differs from it, and matching sound is played
        // without conversion.
        av_channel_layout_uninit(&_sourceParams.layout);
        _sourceParams.freq = _deviceParams.freq;
        av_channel_layout_copy(&_sourceParams.layout, &_deviceParams.layout);
        _sourceParams.format = _deviceParams.format;
        _sourceParams.frameSize = _deviceParams.frameSize;
        _sourceParams.bytesPerSecond = _deviceParams.bytesPerSecond;
        _chunkSize = 0;
        _chunkIndex = 0;
        _audioIndex = index;
        _audioStream = stream;
        _audioDecoder.init(context, &_audioQueue, _continueRead);
        const AVInputFormat* input = _format->iformat;
        if ((input->flags & (AVFMT_NOBINSEARCH | AVFMT_NOGENSEARCH | AVFMT_NO_BYTE_SEEK)) && !input->read_seek)
            _audioDecoder.setStartPts(stream->start_time, stream->time_base);
        if (!_audioDecoder.start(&VideoState::audioThread, this))
            return false;
        _audioOpen = true;
        // SDL opens a device paused. From this call on the callback runs on SDL's own thread, so
        // the device parameters, the buffer size and the chunk counters must be set before it.
        SDL_PauseAudioDevice(_audioDevice, 0);
        return true;
    }
    if (context->codec_type == AVMEDIA_TYPE_VIDEO)
    {
        _videoIndex = index;
        _videoStream = stream;
        _videoDecoder.init(context, &_videoQueue, _continueRead);
        _queueAttachments = true;
        return _videoDecoder.start(&VideoState::videoThread, this);
    }
    avcodec_free_context(&context);
    stream->discard = AVDISCARD_ALL;
    return false;
}

// Does nothing for an index of -1, the value of a stream that was never opened, or when no file
// was opened, so close may call it in any case.
void VideoState::closeStream(int index)
{
    if (_format == nullptr || index < 0 || index >= static_cast<int>(_format->nb_streams))
        return;
    AVStream* stream = _format->streams[index];
    if (index == _audioIndex)
    {
        // The order matters: first the decoder and its frame queue are aborted so that nobody
        // keeps waiting on them, then the device is closed, which ends the callback. Only then may
        // the resampler and the buffer go, since the callback uses both.
        _audioDecoder.abort(&_sampleQueue);
        if (_audioDevice != 0)
        {
            std::lock_guard<std::mutex> deviceGuard(audioDeviceLock());
            SDL_CloseAudioDevice(_audioDevice);
        }
        _audioDevice = 0;
        _audioDecoder.destroy();
        swr_free(&_resampler);
        av_freep(&_audioBuffer);
        _audioBufferCapacity = 0;
        _chunk = nullptr;
        _audioStream = nullptr;
        _audioIndex = -1;
    }
    else if (index == _videoIndex)
    {
        // The stream pointer is cleared after the decoder has been stopped, because videoThread
        // reads it for each frame.
        _videoDecoder.abort(&_pictureQueue);
        _videoDecoder.destroy();
        _videoStream = nullptr;
        _videoIndex = -1;
    }
    stream->discard = AVDISCARD_ALL;
}

// Body of the picture decoder's thread: takes frames from the decoder, drops those already late,
// and copies the rest with their timing into the picture queue. A negative result from the decoder
// or a null slot means the thread has to end; zero just means no frame this time.
int VideoState::videoThread(void* argument)
{
    auto* state = static_cast<VideoState*>(argument);
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr)
        return 0;
    const AVRational timeBase = state->_videoStream->time_base;
    const AVRational frameRate = av_guess_frame_rate(state->_format, state->_videoStream, nullptr);
    for (;;)
    {
        const int got = state->_videoDecoder.decodeFrame(frame);
        if (got < 0)
            break;
        if (got == 0)
            continue;
        // Converts to seconds: with a time base of 1/90000, a pts of 180000 is 2.0. An unknown
        // time becomes NAN, which the code below tests for explicitly, as comparisons with NAN are
        // false.
        double pts = frame->pts == AV_NOPTS_VALUE ? NAN : frame->pts * av_q2d(timeBase);
        // Behind the sound already and more is queued: drop it rather than show it late.
        if (!std::isnan(pts))
        {
            // Only lateness under 10 seconds counts, and only when the clock belongs to the same
            // serial as the frame. At 5.00 s on the master clock a frame for 4.95 s is dropped if
            // more packets wait; with an empty queue it is kept, so there is still something to
            // show.
            const double diff = pts - state->getMasterClock();
            if (!std::isnan(diff) && std::fabs(diff) < kNoSyncThreshold && diff < 0 &&
                state->_videoDecoder.getPacketSerial() == state->_videoClock.getSerial() &&
                state->_videoQueue.getPacketCount() > 0)
            {
                ++state->_framesDropped;
                av_frame_unref(frame);
                continue;
            }
        }
        MediaFrame* slot = state->_pictureQueue.peekWritable();
        if (slot == nullptr)
            break;
        slot->sar = av_guess_sample_aspect_ratio(state->_format, state->_videoStream, frame);
        slot->width = frame->width;
        slot->height = frame->height;
        slot->format = frame->format;
        slot->pts = pts;
        // Fallback length of one picture, the inverse of the frame rate: 25/1 gives 1/25 = 0.04 s.
        // It is used when the timestamps of neighbouring pictures make no sense.
        slot->duration = (frameRate.num && frameRate.den) ? av_q2d(AVRational{frameRate.den, frameRate.num}) : 0.0;
        slot->pos = frame->pkt_pos;
        slot->serial = state->_videoDecoder.getPacketSerial();
        slot->converted = false;
        slot->flipped = false;
        // Hands the picture's buffers to the slot without copying and empties frame for the next
        // round. The slot is complete before push makes it visible to the event loop.
        av_frame_move_ref(slot->frame, frame);
        state->_pictureQueue.push();
    }
    av_frame_free(&frame);
    return 0;
}

int VideoState::audioThread(void* argument)
{
    auto* state = static_cast<VideoState*>(argument);
    AVFrame* frame = av_frame_alloc();
    if (frame == nullptr)
        return 0;
    for (;;)
    {
        const int got = state->_audioDecoder.decodeFrame(frame);
        if (got < 0)
            break;
        if (got == 0)
            continue;
        MediaFrame* slot = state->_sampleQueue.peekWritable();
        if (slot == nullptr)
            break;
        // Timestamps are taken as counted in samples here: at 44100 Hz a pts of 44100 is 1.0 s,
        // and 1024 samples last about 0.023 s. A missing rate is replaced by 1 to avoid dividing
        // by zero.
        const double rate = frame->sample_rate > 0 ? frame->sample_rate : 1.0;
        slot->pts = frame->pts == AV_NOPTS_VALUE ? NAN : frame->pts / rate;
        slot->pos = frame->pkt_pos;
        slot->serial = state->_audioDecoder.getPacketSerial();
        slot->duration = frame->nb_samples / rate;
        av_frame_move_ref(slot->frame, frame);
        state->_sampleQueue.push();
    }
    av_frame_free(&frame);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Audio output

bool VideoState::nextAudioFormat(int wantedChannels, int wantedRate, int* channels, int* rate, int* rateIndex)
{
    static const int kNextChannels[] = {0, 0, 1, 6, 2, 6, 4, 6};
    static const int kNextRates[] = {0, 44100, 48000, 96000, 192000};
    // Picks the next format to try after the device refused one: fewer channels first, then the
    // original count at the next lower rate, until no rate is left. For stereo at 48000 Hz the
    // order is mono at 48000, stereo at 44100, mono at 44100, then false. rateIndex starts at -1
    // and is kept by the caller between calls.
    if (*rateIndex < 0)
    {
        *rateIndex = static_cast<int>(sizeof(kNextRates) / sizeof(kNextRates[0])) - 1;
        while (*rateIndex > 0 && kNextRates[*rateIndex] >= wantedRate)
            --*rateIndex;
    }
    *channels = kNextChannels[std::min(7, *channels)];
    if (*channels == 0)
    {
        *rate = kNextRates[*rateIndex];
        if (*rateIndex > 0)
            --*rateIndex;
        *channels = wantedChannels;
        if (*rate == 0)
            return false;
    }
    return true;
}

// Opens the sound device as close to the wanted format as it allows and fills _deviceParams with
// what it really got. Returns the device buffer's size in bytes, or -1, in which case openStream
// leaves the video without sound. The local layout is freed on each path until _deviceParams takes
// it over.
int VideoState::openAudio(const AVChannelLayout& wantedLayout, int wantedRate)
{
    AVChannelLayout layout{};
    av_channel_layout_copy(&layout, &wantedLayout);
    int channels = layout.nb_channels;
    if (const char* env = std::getenv("SDL_AUDIO_CHANNELS"))
    {
        channels = std::atoi(env);
        av_channel_layout_uninit(&layout);
        av_channel_layout_default(&layout, channels);
    }
    // Layouts without a native channel order, or not matching the channel count, are replaced by
    // the default layout for that count.
    if (layout.order != AV_CHANNEL_ORDER_NATIVE || layout.nb_channels != channels)
    {
        av_channel_layout_uninit(&layout);
        av_channel_layout_default(&layout, channels);
    }
    channels = layout.nb_channels;
    if (wantedRate <= 0 || channels <= 0)
    {
        av_channel_layout_uninit(&layout);
        return -1;
    }
    // The player starts SDL's audio on the main thread; without it the video runs on its own clock.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        av_channel_layout_uninit(&layout);
        return -1;
    }
    std::lock_guard<std::mutex> deviceGuard(audioDeviceLock());

    SDL_AudioSpec wanted{};
    SDL_AudioSpec obtained{};
    wanted.freq = wantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.silence = 0;
    // Picks a power of two that keeps the callback rate below about 30 per second. At 44100 Hz:
    // 44100 / 30 = 1470, av_log2 gives 10, and 2 << 10 = 2048 samples, or roughly 21 callbacks per
    // second.
    wanted.samples = static_cast<Uint16>(std::max(
        kAudioMinBufferSize, 2 << av_log2(static_cast<unsigned>(wantedRate / kAudioMaxCallbacksPerSecond))));
    wanted.callback = &VideoState::audioCallback;
    wanted.userdata = this;
    int rateIndex = -1;
    int tryChannels = channels;
    int tryRate = wantedRate;
    for (;;)
    {
        wanted.channels = static_cast<Uint8>(tryChannels);
        wanted.freq = tryRate;
        // A device of its own, beside the one the game's sounds play on.
        _audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                           SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (_audioDevice != 0)
            break;
        if (!nextAudioFormat(channels, wantedRate, &tryChannels, &tryRate, &rateIndex))
        {
            av_channel_layout_uninit(&layout);
            return -1;
        }
    }
    // SDL was not allowed to change the sample format, and the rest relies on that: fillAudio
    // mixes 16-bit samples and the sizes below are computed for them.
    if (obtained.format != AUDIO_S16SYS)
    {
        SDL_CloseAudioDevice(_audioDevice);
        _audioDevice = 0;
        av_channel_layout_uninit(&layout);
        return -1;
    }
    // The device may have been opened with another channel count than the file's, so the layout
    // has to describe the device for the resampler to mix up or down to it.
    if (obtained.channels != layout.nb_channels)
    {
        av_channel_layout_uninit(&layout);
        av_channel_layout_default(&layout, obtained.channels);
    }
    av_channel_layout_uninit(&_deviceParams.layout);
    // The struct copy passes ownership of the layout to _deviceParams, so it is not released here
    // any more; close does that.
    _deviceParams.layout = layout;
    _deviceParams.format = AV_SAMPLE_FMT_S16;
    _deviceParams.freq = obtained.freq;
    // Bytes for one sample on all channels, and for one second. Stereo at 44100 Hz gives 4 and
    // 176400. Both are used as divisors later, so values of zero or less are refused below.
    _deviceParams.frameSize = av_samples_get_buffer_size(nullptr, layout.nb_channels, 1, AV_SAMPLE_FMT_S16, 1);
    _deviceParams.bytesPerSecond =
        av_samples_get_buffer_size(nullptr, layout.nb_channels, obtained.freq, AV_SAMPLE_FMT_S16, 1);
    if (_deviceParams.frameSize <= 0 || _deviceParams.bytesPerSecond <= 0)
    {
        SDL_CloseAudioDevice(_audioDevice);
        _audioDevice = 0;
        return -1;
    }
    return static_cast<int>(obtained.size);
}

// Runs on SDL's audio thread. Points _chunk at the next piece of sound in the device's format and
// returns its size in bytes, or returns -1 when paused, out of data for too long or unable to
// convert; fillAudio then plays silence.
int VideoState::decodeAudioChunk()
{
    if (_paused)
        return -1;
    MediaFrame* frame = nullptr;
    do
    {
        while (_sampleQueue.remaining() == 0)
        {
            // Waits for the decoder for at most half the playing time of one device buffer,
            // counted from the start of the callback. With 8192 bytes at 176400 bytes per second
            // that is about 23 ms; waiting longer would risk a gap in the output.
            if ((av_gettime_relative() - _callbackTime) >
                1000000LL * _hardwareBufferSize / _deviceParams.bytesPerSecond / 2)
                return -1;
            av_usleep(1000);
        }
        frame = _sampleQueue.peekReadable();
        if (frame == nullptr)
            return -1;
        _sampleQueue.next();
    } while (frame->serial != _audioQueue.getSerial());

    // The queue has already moved past this frame, yet its samples are read here and _chunk may
    // point right into them. The frame must therefore stay intact until the next one is taken.
    AVFrame* samples = frame->frame;
    AVChannelLayout layout{};
    if (samples->ch_layout.nb_channels > 0 && av_channel_layout_check(&samples->ch_layout))
        av_channel_layout_copy(&layout, &samples->ch_layout);
    else
        av_channel_layout_default(&layout, samples->ch_layout.nb_channels);

    if (samples->format != _sourceParams.format || av_channel_layout_compare(&layout, &_sourceParams.layout) != 0 ||
        samples->sample_rate != _sourceParams.freq)
    {
        swr_free(&_resampler);
        if (swr_alloc_set_opts2(&_resampler, &_deviceParams.layout, _deviceParams.format, _deviceParams.freq, &layout,
                                static_cast<AVSampleFormat>(samples->format), samples->sample_rate, 0, nullptr) < 0 ||
            swr_init(_resampler) < 0)
        {
            swr_free(&_resampler);
            av_channel_layout_uninit(&layout);
            return -1;
        }
        av_channel_layout_uninit(&_sourceParams.layout);
        av_channel_layout_copy(&_sourceParams.layout, &layout);
        _sourceParams.freq = samples->sample_rate;
        _sourceParams.format = static_cast<AVSampleFormat>(samples->format);
    }
    av_channel_layout_uninit(&layout);

    int size = 0;
    if (_resampler != nullptr)
    {
        // Room for the converted samples plus 256 extra for what the resampler still holds. 1024
        // samples from 48000 to 44100 Hz give 940 + 256 = 1196. The 64-bit product keeps the
        // multiplication from overflowing.
        const int outCount =
            static_cast<int>(static_cast<int64_t>(samples->nb_samples) * _deviceParams.freq / samples->sample_rate + 256);
        const int outSize = av_samples_get_buffer_size(nullptr, _deviceParams.layout.nb_channels, outCount,
                                                       _deviceParams.format, 0);
        if (outSize < 0)
            return -1;
        // Keeps the old buffer if it is large enough, so most callbacks need no allocation. The
        // former contents are not preserved.
        av_fast_malloc(&_audioBuffer, &_audioBufferCapacity, static_cast<size_t>(outSize));
        if (_audioBuffer == nullptr)
            return -1;
        uint8_t* out = _audioBuffer;
        const int converted = swr_convert(_resampler, &out, outCount,
                                          const_cast<const uint8_t**>(samples->extended_data), samples->nb_samples);
        if (converted < 0)
            return -1;
        if (converted == outCount && swr_init(_resampler) < 0)
            swr_free(&_resampler);
        _chunk = _audioBuffer;
        size = converted * _deviceParams.layout.nb_channels * av_get_bytes_per_sample(_deviceParams.format);
    }
    else
    {
        _chunk = samples->data[0];
        size = av_samples_get_buffer_size(nullptr, samples->ch_layout.nb_channels, samples->nb_samples,
                                          static_cast<AVSampleFormat>(samples->format), 1);
    }
    // The time at the end of this chunk, not at its start: a frame at 1.0 s with 1024 samples at
    // 48000 Hz gives about 1.021. fillAudio subtracts what has not been heard yet.
    _audioClockValue = std::isnan(frame->pts) ? NAN : frame->pts + static_cast<double>(samples->nb_samples) / samples->sample_rate;
    _audioClockSerial = frame->serial;
    return size;
}

void VideoState::audioCallback(void* argument, unsigned char* stream, int length)
{
    static_cast<VideoState*>(argument)->fillAudio(stream, length);
}

// Fills the device's buffer completely, whatever happens: a chunk can span several callbacks, and
// one callback can use several chunks. Afterwards the audio clock is set to the moment now being
// heard.
void VideoState::fillAudio(unsigned char* stream, int length)
{
    // Taken before any decoding, because decodeAudioChunk measures its waiting time from here and
    // the clock below is set for this moment.
    _callbackTime = av_gettime_relative();
    while (length > 0)
    {
        if (_chunkIndex >= _chunkSize)
        {
            const int size = decodeAudioChunk();
            if (size < 0)
            {
                _chunk = nullptr;
                // Length of a silent piece, rounded down to whole sample frames so the channels do
                // not shift: with 12 bytes per frame, 512 / 12 * 12 = 504.
                _chunkSize = kAudioMinBufferSize / _deviceParams.frameSize * _deviceParams.frameSize;
            }
            else
            {
                _chunkSize = size;
            }
            _chunkIndex = 0;
        }
        const int count = std::min(_chunkSize - _chunkIndex, length);
        const int volume = _audioVolume;
        if (_chunk != nullptr && volume == SDL_MIX_MAXVOLUME)
        {
            std::memcpy(stream, _chunk + _chunkIndex, static_cast<size_t>(count));
        }
        else
        {
            // SDL_MixAudioFormat adds to what is already in the buffer, so it has to be zeroed
            // first. With no chunk or zero volume the zeros remain as silence.
            std::memset(stream, 0, static_cast<size_t>(count));
            if (_chunk != nullptr && volume > 0)
                SDL_MixAudioFormat(stream, _chunk + _chunkIndex, AUDIO_S16SYS, static_cast<Uint32>(count), volume);
        }
        length -= count;
        stream += count;
        _chunkIndex += count;
    }
    const int unplayed = _chunkSize - _chunkIndex;
    if (!std::isnan(_audioClockValue))
    {
        // Steps back from the chunk's end by the bytes not yet played: the rest of the chunk plus
        // two device buffers assumed to be still on their way. With 8192-byte buffers, no rest and
        // 176400 bytes per second, that is 16384 / 176400, or about 0.093 s.
        _audioClock.setAt(_audioClockValue -
                              static_cast<double>(2 * _hardwareBufferSize + unplayed) / _deviceParams.bytesPerSecond,
                          _audioClockSerial, _callbackTime / 1000000.0);
        _externalClock.syncTo(_audioClock);
    }
}

// ---------------------------------------------------------------------------------------------
// Pictures

void VideoState::togglePause()
{
    if (_paused)
    {
        // Moves the picture timer on by the time since the picture clock's last update, that is,
        // by the length of the pause. Otherwise refresh would see each waiting picture as overdue
        // and rush through them.
        _frameTimer += PlaybackClock::now() - _videoClock.getLastUpdated();
        if (_readPauseResult != AVERROR(ENOSYS))
            _videoClock.setPaused(false);
        _videoClock.set(_videoClock.get(), _videoClock.getSerial());
    }
    // Sets the clock to its own current reading before the pause flag changes, so that it goes on
    // from this value instead of jumping by the time spent paused.
    _externalClock.set(_externalClock.get(), _externalClock.getSerial());
    const bool paused = !_paused;
    _paused = paused;
    _audioClock.setPaused(paused);
    _videoClock.setPaused(paused);
    _externalClock.setPaused(paused);
}

// Seconds from one picture to the next, from their timestamps: 3.00 and 3.04 give 0.04. Unknown,
// backward or overlong steps use the frame's own duration, and a change of serial gives 0 so that
// the new picture appears at once.
double VideoState::frameDuration(const MediaFrame* frame, const MediaFrame* next) const
{
    if (frame->serial != next->serial)
        return 0.0;
    const double duration = next->pts - frame->pts;
    if (std::isnan(duration) || duration <= 0 || duration > _maxFrameDuration)
        return frame->duration;
    return duration;
}

// Stretches or shortens a picture's delay to bring it back to the master clock. With a delay of
// 0.04 the threshold is 0.04: 0.06 s behind gives max(0, 0.04 - 0.06) = 0, and 0.06 s ahead gives
// 0.08. A delay of 0.2 with the picture 0.15 s ahead becomes 0.35. Unknown or huge differences
// leave it unchanged.
double VideoState::targetDelay(double delay) const
{
    const double diff = _videoClock.get() - getMasterClock();
    const double threshold = std::max(kSyncThresholdMin, std::min(kSyncThresholdMax, delay));
    if (!std::isnan(diff) && std::fabs(diff) < _maxFrameDuration)
    {
        if (diff <= -threshold)
            delay = std::max(0.0, delay + diff);
        else if (diff >= threshold && delay > kFrameDupThreshold)
            delay = delay + diff;
        else if (diff >= threshold)
            delay = 2 * delay;
    }
    return delay;
}

// Called by the event loop to show the next picture if it is due. Lowers *remaining to the time
// until the next one is due, so the loop neither oversleeps nor spins; the value passed in stays
// the upper limit.
void VideoState::refresh(double* remaining)
{
    if (_showMode == VideoShowMode::Audio)
    {
        const double time = PlaybackClock::now();
        if (_forceRefresh || _lastAudioRefresh + 0.02 < time)
            _lastAudioRefresh = time;
        *remaining = std::min(*remaining, _lastAudioRefresh + 0.02 - time);
    }
    if (_videoStream != nullptr)
    {
        for (;;)
        {
            if (_pictureQueue.remaining() == 0)
                break;
            MediaFrame* last = _pictureQueue.peekLast();
            MediaFrame* frame = _pictureQueue.peek();
            // Pictures from an older serial are thrown away first, even while paused, so that they
            // do not hold up the current ones.
            if (frame->serial != _videoQueue.getSerial())
            {
                _pictureQueue.next();
                continue;
            }
            // After a change of serial the old schedule means nothing, so timing starts anew from
            // now. frameDuration returns 0 for the same pair, which shows the picture immediately.
            if (last->serial != frame->serial)
                _frameTimer = PlaybackClock::now();
            if (_paused)
                break;

            const double delay = targetDelay(frameDuration(last, frame));
            const double time = PlaybackClock::now();
            if (time < _frameTimer + delay)
            {
                *remaining = std::min(_frameTimer + delay - time, *remaining);
                break;
            }
            // Advances by the planned delay, not to the current time, so small delays in waking do
            // not add up. Once it lags by more than 0.1 s it is reset to now, as catching up would
            // make pictures race.
            _frameTimer += delay;
            if (delay > 0 && time - _frameTimer > kSyncThresholdMax)
                _frameTimer = time;

            SDL_LockMutex(_pictureQueue.getMutex());
            if (!std::isnan(frame->pts))
            {
                _videoClock.set(frame->pts, frame->serial);
                _externalClock.syncTo(_videoClock);
            }
            SDL_UnlockMutex(_pictureQueue.getMutex());

            // A picture whose successor is already due is skipped, but only if that successor is
            // waiting. With the timer at 10.00 and a step of 0.04, a time of 10.05 drops it. The
            // last queued picture is thus not skipped here.
            if (_pictureQueue.remaining() > 1)
            {
                MediaFrame* next = _pictureQueue.peekNext();
                if (time > _frameTimer + frameDuration(frame, next))
                {
                    ++_framesDropped;
                    _pictureQueue.next();
                    continue;
                }
            }
            _pictureQueue.next();
            _forceRefresh = true;
            break;
        }
        if (_forceRefresh && _showMode == VideoShowMode::Video && _pictureQueue.isShown())
            showPicture();
    }
    _forceRefresh = false;
}

// Scales the current picture to the player's size and publishes it. It is read with peekLast
// because refresh has already stepped the queue past it.
void VideoState::showPicture()
{
    MediaFrame* frame = _pictureQueue.peekLast();
    if (frame->converted || !_picture)
        return;
    AVFrame* picture = frame->frame;
    if (picture->linesize[0] < 0 || picture->linesize[1] < 0 || picture->linesize[2] < 0)
    {
        frame->flipped = true;
        return;
    }
    const auto format = static_cast<AVPixelFormat>(frame->format);
    // Set before the checks below, so a picture is converted at most once, and one that cannot be
    // shown is not tried again on each refresh.
    frame->converted = true;
    // Any decodable picture format is shown, scaled to the player's size.
    if (frame->width <= 0 || frame->height <= 0 || !sws_isSupportedInput(format))
        return;
    // Returns the same scaler while sizes and format stay the same, and otherwise frees it and
    // builds a new one. The result must therefore replace the old pointer.
    _scaler = sws_getCachedContext(_scaler, frame->width, frame->height, format, _picture->getWidth(),
                                   _picture->getHeight(), AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (_scaler == nullptr)
        return;
    uint8_t* planes[4] = {_picture->getBackBuffer(), nullptr, nullptr, nullptr};
    int strides[4] = {_picture->getStride(), 0, 0, 0};
    // Writes into the back buffer only; the new picture is handed over by publish once it is
    // complete.
    sws_scale(_scaler, picture->data, picture->linesize, 0, frame->height, planes, strides);
    _picture->publish();
    ++_framesShown;
}

// ---------------------------------------------------------------------------------------------
// Event loop and close

void VideoState::eventLoop(const std::shared_ptr<VideoState>& state)
{
    // Blocks the calling thread until the video ends, then closes it. The state is passed by
    // reference, so the caller must keep its pointer alive for the whole run.
    if (!state)
        return;
    double remaining = 0.0;
    for (;;)
    {
        {
            // Held only for the sleep and the test of the flag. It must be free again before the
            // player part below, because requestQuit takes it from there.
            std::unique_lock<std::mutex> lock(state->_loopLock);
            if (remaining > 0.0)
                state->_loopWake.wait_for(lock, std::chrono::duration<double>(remaining),
                                          [&state]() { return state->_quitRequested; });
            if (state->_quitRequested)
                break;
        }
        if (state->_pauseToggleRequested.exchange(false))
            state->togglePause();
        remaining = kRefreshRate;
        if (state->_showMode != VideoShowMode::None && (!state->_paused || state->_forceRefresh))
            state->refresh(&remaining);

        // Here the player lock is taken first and requestQuit then takes the loop lock, so code
        // holding the loop lock must not ask for the player lock, or the two could deadlock.
        std::lock_guard<std::mutex> guard(state->_playerLock);
        if (state->_player != nullptr)
        {
            // Ends a video that overruns its limit, for instance when decoding hangs. A zero in
            // either value switches the test off. The request takes effect at the start of the
            // next round.
            const float elapsed = state->_player->getElapsed();
            const float limit = state->_player->getTimeLimit();
            if (elapsed != 0.0f && limit != 0.0f && elapsed >= limit)
                state->requestQuit();
        }
    }
    {
        std::lock_guard<std::mutex> guard(state->_playerLock);
        if (state->_player != nullptr)
            state->_player->finishFromWorker();
    }
    state->close();
}

// Releases everything once; a further call, such as the one from the destructor, returns at once.
// It must not be called on the reader thread, which it waits for; that thread calls requestQuit
// instead.
void VideoState::close()
{
    if (_closed.exchange(true))
        return;
    // Stops the reader before the streams are closed, since it is the one that opens them. After
    // the wait no new stream or decoder can appear.
    _abort = true;
    if (_readThread != nullptr)
        SDL_WaitThread(_readThread, nullptr);
    _readThread = nullptr;
    // Asked before closeStream destroys the decoders, but logged only at the end.
    const bool damaged = _videoDecoder.hadErrors() || _audioDecoder.hadErrors();
    // The picture decoder asks the sound clock, so it stops first.
    closeStream(_videoIndex);
    closeStream(_audioIndex);
    // Streams belong to the format context, so both must be closed before it goes. The queues and
    // the condition follow last, as the decoders were using them until now.
    if (_format != nullptr)
        avformat_close_input(&_format);
    _memoryInput.reset();
    _videoQueue.destroy();
    _audioQueue.destroy();
    _pictureQueue.destroy();
    _sampleQueue.destroy();
    if (_continueRead != nullptr)
        SDL_DestroyCond(_continueRead);
    _continueRead = nullptr;
    sws_freeContext(_scaler);
    _scaler = nullptr;
    av_channel_layout_uninit(&_deviceParams.layout);
    av_channel_layout_uninit(&_sourceParams.layout);
    if (damaged)
        Logger::getInstance()->log("Video: damaged data in \"" + _fileName + "\", parts were skipped");
}
