#pragma once

#include "engine/nodes/LayerColor.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Label;
}

class VideoPlayerHelper;

/// Where a cut-scene video layer is.
enum VideoLayerState : int
{
    VideoLayerPlaying = 1,
    VideoLayerSkipping = 2,
    VideoLayerSkipped = 3,
    VideoLayerWaiting = 4,
};

// The black layer a cut-scene video plays on, with the skip hint and the skip fade.
class VideoLayer final : public engine::LayerColor
{
public:
    /// Autoreleased; null when init fails.
    static VideoLayer* create();

    bool init() override;

    /// Fades the hint in, holds it 3 s and fades it out; nothing while it runs.
    void showSkipHint();
    /// Fades sound and picture out over 2 s, waits 1 s, stops the player and raises onSkipFinished.
    void skip();
    /// The hint for the active device: keyboard or pad.
    std::string getSkipHintText() const;

    VideoPlayerHelper* getPlayerHelper() const { return _playerHelper.get(); }
    engine::Label* getHintLabel() const { return _hintLabel; }
    bool isHintVisible() const { return _hintVisible; }
    bool isHintShown() const { return _hintShown; }
    int getState() const { return _state; }

    std::function<void()> onVideoFinished;
    std::function<void()> onSkipFinished;

private:
    VideoLayer();
    ~VideoLayer() override;

    std::unique_ptr<VideoPlayerHelper> _playerHelper;
    engine::Label* _hintLabel = nullptr;
    bool _hintVisible = false;
    bool _hintShown = false;
    int _state = VideoLayerWaiting;
};
