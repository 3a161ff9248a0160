/*
 * Maps video ids to file names and drives one player through a showing. createPlayer must run
 * first, since playFile and onPlayerFinished do nothing without a player. playFile reveals the
 * player, reports the start and begins playback; the player's onFinished then leads through a fade
 * to onPlaybackFinished.
 */
#include "media/video/VideoPlayerHelper.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "media/video/FFMpegPlayer.h"

// The id is not the number in the file name: id 2 plays vision4.mp4 and id 3 plays vision3.mp4.
VideoPlayerHelper::VideoPlayerHelper()
    : _videos{
          {0, "vision1.mp4"},
          {1, "vision2.mp4"},
          {2, "vision4.mp4"},
          {3, "vision3.mp4"},
          {4, "final_empty.mp4"},
          {5, "final_peace.mp4"},
          {6, "final_new_light.mp4"},
          {7, "final_broken.mp4"},
          {8, "qlxTeaser.mp4"},
      }
{
}

void VideoPlayerHelper::createPlayer(engine::Node* parent)
{
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    _player = FFMpegPlayer::createWithSize(width, height);
    if (_player == nullptr)
        return;
    _player->setLocalZOrder(5);
    _player->setPosition(engine::Vec2(width * 0.5f, height * 0.5f));
    // Hidden and fully transparent, so the fade-in of playFile starts from nothing.
    _player->setVisible(false);
    _player->setOpacity(0);
    if (parent != nullptr)
        parent->addChild(_player);
}

void VideoPlayerHelper::playVideo(int id)
{
    // For an unknown id the lookup adds an empty name to the map and passes that on.
    playFile(_videos[id]);
}

void VideoPlayerHelper::playFile(const std::string& fileName)
{
    if (_player == nullptr)
        return;
    _player->setVisible(true);
    // Reported before play is called, so the layer already counts as playing when the video opens.
    if (onPlaybackStarted)
        onPlaybackStarted();
    _player->runAction(engine::FadeIn::create(2.0f));
    // Set before play, so that a video which ends at once still reports its end.
    _player->onFinished = [this]() { onPlayerFinished(); };
    // An unknown id has no name: "video/" alone is no file, so the video ends at once.
    _player->play("video/" + fileName);
}

void VideoPlayerHelper::onPlayerFinished()
{
    if (_player == nullptr)
        return;
    // The end is reported only after the 2 s fade-out, so listeners hear of it later than the
    // player does.
    _player->runAction(engine::Sequence::create(engine::FadeOut::create(2.0f), engine::CallFunc::create([this]() {
                                                    if (onPlaybackFinished)
                                                        onPlaybackFinished();
                                                }),
                                                nullptr));
}
