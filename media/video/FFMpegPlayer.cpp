/*
 * Connects the decoding state, which runs on worker threads, to a sprite on the main thread. The
 * play method works out the source and volume, opens the state and hands its event loop to a
 * worker. From then on update carries new pictures from the shared buffer into the texture, and
 * the atomic flags carry the end of the video back, so that onFinished runs on the main thread.
 */
#include "media/video/FFMpegPlayer.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/services/ThreadPool.h"
#include "app/state/GameSettings.h"
#include "engine/files/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "media/video/MediaPacketQueue.h"
#include "media/video/VideoFrameBuffer.h"
#include "media/video/VideoState.h"

extern "C" {
#include <libavutil/log.h>
}
#include <SDL2/SDL.h>

#include <algorithm>

FFMpegPlayer* FFMpegPlayer::createWithSize(int width, int height)
{
    auto* player = new FFMpegPlayer();
    if (!player->initWithSize(width, height))
    {
        delete player;
        return nullptr;
    }
    // The caller must retain the player or add it to a parent, or the autorelease pool will free
    // it.
    player->autorelease();
    return player;
}

FFMpegPlayer::FFMpegPlayer()
    : _volumeRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f))
{
}

FFMpegPlayer::~FFMpegPlayer()
{
    // The state was given a raw pointer to this player, so it is unlinked before being asked to
    // quit. Clearing _playing also makes a late finishFromWorker do nothing.
    if (_state && (_playing || _stopped))
    {
        _playing = false;
        _state->unlinkPlayer();
        _state->requestQuit();
    }
    // Waits for the event loop, which joins the video's threads as it closes.
    _workerPool.reset();
}

void FFMpegPlayer::play(const std::string& path)
{
    if (_state || _finishPending || _workerPool)
        return; // one video per player
    _workerPool = std::make_unique<ThreadPool>(2);
    // FFmpeg's own chatter about damaged streams would flood the console; the state logs one line.
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    av_log_set_level(AV_LOG_FATAL);
    _rgbPicture = std::make_shared<VideoFrameBuffer>(_width, _height);

    GameSettings* settings = GameSettings::getInstance();
    const bool loose = settings->getResourceMode() == ResourceModeLoose;
    std::string source = path;
    if (loose && !path.empty())
    {
        // Loose resources are opened by their full path; if the lookup finds nothing, the path is
        // kept as given.
        const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(path);
        if (!full.empty())
            source = full;
    }
    // For example, a volume of 80 and an effect volume of 50 give 40 percent, and 128 * 40 / 100 =
    // 51 in SDL's mixer units after integer division.
    const float percent = static_cast<float>(settings->getVolume()) / 100.0f * static_cast<float>(settings->getEffectVolume());
    const int startPercent = std::clamp(static_cast<int>(percent), 0, 100);
    _startVolume = SDL_MIX_MAXVOLUME * startPercent / 100;

    Logger::getInstance(); // the video's threads log through it
    // SDL's subsystems start and stop on the main thread only; the video opens its own device later.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        Logger::getInstance()->log("Video: no audio device, the video plays without sound");
    MediaPacketQueue::flushPacket();
    _state = VideoState::open(source, !loose, startPercent, this, _rgbPicture);
    if (!_state)
    {
        Logger::getInstance()->log("Video: cannot start \"" + path + "\"");
        // A failed start is reported like a finished video: the next update calls onFinished, so a
        // caller waiting for the end is not left hanging.
        _finishPending = true;
        return;
    }
    // Set before the event loop is queued; a video that ended at once would otherwise find
    // _playing false in finishFromWorker, and its end would go unreported.
    _playing = true;
    // The task captures its own shared pointer, so the state lives until the event loop returns.
    std::shared_ptr<VideoState> state = _state;
    _workerPool->enqueue([state]() {
        VideoState::eventLoop(state);
        return true;
    });
}

void FFMpegPlayer::finishFromWorker()
{
    // The exchange lets only the call that turns _playing off raise the pending flag, so repeated
    // calls report one end.
    if (_playing.exchange(false))
        _finishPending = true;
}

// _playing is left as it is, so draw goes on showing the last uploaded picture, and _stopped tells
// the destructor that the state still has to be asked to quit.
void FFMpegPlayer::stop()
{
    _stopped = true;
    if (_state)
        _state->requestPauseToggle();
    unscheduleAllCallbacks();
}

void FFMpegPlayer::fadeOutVolume(float seconds)
{
    // The ramp runs in mixer units and begins at the volume worked out in play, not at the level
    // currently heard.
    _volumeRamp->start(seconds, static_cast<float>(_startVolume), 0.0f);
    _fading = true;
}

void FFMpegPlayer::update(float dt)
{
    if (_fading)
    {
        _volumeRamp->update(dt);
        if (_state)
            _state->setAudioVolume(static_cast<int>(_volumeRamp->getValue()));
        // Checked after the value has been passed on, so the ramp's last value still reaches the
        // state.
        if (!_volumeRamp->isRunning())
            _fading = false;
    }
    if (_rgbPicture && _texture != nullptr)
    {
        _rgbPicture->consume([this](const unsigned char* rgb) {
            _texture->updateWithData(rgb, 0, 0, _rgbPicture->getWidth(), _rgbPicture->getHeight());
            ++_uploadedFrames;
        });
    }
    if (_playing)
        _elapsed = _elapsed + dt;
    // Reading and clearing in one step makes onFinished run once for each reported end.
    if (_finishPending.exchange(false))
    {
        // The callback may take the player out of the scene; keep it alive until we return.
        retain();
        if (onFinished)
            onFinished();
        release();
    }
}

void FFMpegPlayer::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
    // Nothing is drawn before play or once the video has ended, even if the texture still holds a
    // picture.
    if (!_playing)
        return;
    Sprite::draw(renderer, transform, flags);
}
