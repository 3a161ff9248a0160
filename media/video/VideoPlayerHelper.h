#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine
{
class Node;
}

class FFMpegPlayer;

// Plays the game's videos by id in a window-sized player, fading the picture in at the start
// and out after the end.
class VideoPlayerHelper final
{
public:
    VideoPlayerHelper();
    VideoPlayerHelper(const VideoPlayerHelper&) = delete;
    VideoPlayerHelper& operator=(const VideoPlayerHelper&) = delete;

    /// Makes the hidden, window-sized player and adds it to parent.
    void createPlayer(engine::Node* parent);
    /// Plays the video of the id; an unknown id plays nothing and ends at once.
    void playVideo(int id);
    /// Plays "video/" + fileName.
    void playFile(const std::string& fileName);
    /// The end of the video: fades the picture out, then raises onPlaybackFinished.
    void onPlayerFinished();

    FFMpegPlayer* getPlayer() const { return _player; }
    const std::map<int, std::string>& getVideos() const { return _videos; }

    std::function<void()> onPlaybackStarted;
    std::function<void()> onPlaybackFinished;

private:
    FFMpegPlayer* _player = nullptr; ///< owned by its parent through the scene graph
    std::map<int, std::string> _videos;
};
