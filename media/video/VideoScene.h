#pragma once

#include "engine/nodes/Scene.h"

#include <functional>

namespace engine {
struct Color3B;
}

class BaseLevelLogic;
class ControllerKeyEvent;
class VideoLayer;

/// What follows a cut-scene video.
enum class VideoFinishMode : int
{
    MainMenu = 0,
    NextLevel = 1,
    Ending = 2, ///< the ending achievements, then the credits level
    None = 3,
};

// The scene a level hands over to for a cut-scene video: fades in from black, plays the video,
// lets the player skip it with two presses and goes on by its finish mode.
class VideoScene : public engine::Scene
{
public:
    /// Hidden, autoreleased; the level logic keeps it retained.
    static VideoScene* create(BaseLevelLogic* owner);

    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// Shows the scene behind a 3.5 s black fade and plays the video of the id.
    virtual void showVideo(int videoId, int finishMode);
    /// The name the level scripts use.
    void play(int videoId, int finishMode) { showVideo(videoId, finishMode); }

    /// Escape or Start pressed: the first press shows the hint, one while it shows skips.
    bool onSkipKey(ControllerKeyEvent* event);
    /// The video ended or was skipped (whichever comes first).
    void onVideoEnd();

    VideoLayer* getLayer() const { return _layer; }
    BaseLevelLogic* getOwner() const { return _owner; }
    int getVideoId() const { return _videoId; }
    int getFinishMode() const { return _finishMode; }
    bool isFinished() const { return _finished; }

    // The scene changes sit above the media, so the game installs these at start-up.
    /// Puts the scene on screen behind a colour fade; empty: the scene is not shown.
    static std::function<void(engine::Scene* next, float duration, const engine::Color3B& color)> fadeTransition;
    /// Where the game goes once a video has ended; empty: the scene only ends.
    static std::function<void(VideoFinishMode mode)> finishRoute;

protected:
    explicit VideoScene(BaseLevelLogic* owner);
    ~VideoScene() override;

private:
    int _keyCallbackId = -1;
    VideoLayer* _layer = nullptr;
    BaseLevelLogic* _owner = nullptr;
    int _finishMode = static_cast<int>(VideoFinishMode::None);
    int _videoId = 9;
    bool _finished = false;
    bool _ended = false;
};
