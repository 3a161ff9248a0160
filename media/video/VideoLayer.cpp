/*
 * Joins a video player, a skip hint and the fade that ends a skipped video in one layer. init
 * builds the helper and its player and leaves the layer transparent; the owner raises the opacity
 * and starts the video through the helper. The helper's callbacks then move the state to playing
 * and pass the end on to onVideoFinished. A skip takes its own path through the states and ends in
 * onSkipFinished.
 */
#include "media/video/VideoLayer.h"

#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "media/video/FFMpegPlayer.h"
#include "media/video/VideoPlayerHelper.h"
#include "text/CommonTextContent.h"

VideoLayer* VideoLayer::create()
{
    auto* layer = new VideoLayer();
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

VideoLayer::VideoLayer() = default;
VideoLayer::~VideoLayer() = default;

bool VideoLayer::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0)))
        return false;
    _playerHelper = std::make_unique<VideoPlayerHelper>();
    // The callback is looked up when the video ends, so the owner may set or clear onVideoFinished
    // after init.
    _playerHelper->onPlaybackFinished = [this]() {
        if (onVideoFinished)
            onVideoFinished();
    };
    _playerHelper->onPlaybackStarted = [this]() { _state = VideoLayerPlaying; };
    // Lets the children follow the layer's opacity, so the fade in skip takes the video picture
    // along.
    setCascadeOpacityEnabled(true);
    _playerHelper->createPlayer(this);

    _hintLabel = engine::Label::createWithTTF("", GameSettings::getInstance()->getLanguageFont(), 18.0f);
    if (_hintLabel != nullptr)
    {
        _hintLabel->setOpacity(0);
        _hintLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        _hintLabel->setLocalZOrder(6);
        addChild(_hintLabel);
    }
    setOpacity(0);
    return true;
}

std::string VideoLayer::getSkipHintText() const
{
    const bool keyboard = GameSettings::getInstance()->getControllerType() == 0;
    return CommonTextContent::getInstance()->getText(keyboard ? "SKIP_VIDEO_KEY" : "SKIP_VIDEO_GAMEPAD");
}

void VideoLayer::showSkipHint()
{
    // _hintShown covers the whole run of about 4 s, while _hintVisible is set only after the 0.5 s
    // fade-in. A second call during the run would otherwise start a competing sequence.
    if (_hintShown || _hintLabel == nullptr)
        return;
    _hintShown = true;
    _hintLabel->setString(getSkipHintText());
    const engine::Size label = _hintLabel->getContentSize();
    // The anchor is the middle of the left edge, so this leaves one label height free on the
    // right: on a layer 1280 wide, a label of 200 by 20 starts at x 1060, ends at 1260 and is
    // centred at y 20.
    _hintLabel->setPosition(engine::Vec2(getContentSize().width - label.width - label.height, label.height));
    _hintLabel->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.5f), engine::CallFunc::create([this]() { _hintVisible = true; }),
        engine::DelayTime::create(3.0f), engine::FadeOut::create(0.5f), engine::CallFunc::create([this]() {
            _hintVisible = false;
            _hintShown = false;
        }),
        nullptr));
}

void VideoLayer::skip()
{
    // Leaving the playing state at once makes VideoScene ignore further skip presses during the
    // fade.
    _state = VideoLayerSkipping;
    FFMpegPlayer* player = _playerHelper->getPlayer();
    if (player != nullptr)
        player->fadeOutVolume(2.0f);
    runAction(engine::Sequence::create(engine::FadeOut::create(2.0f), engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this]() {
                                           if (FFMpegPlayer* current = _playerHelper->getPlayer())
                                               current->stop();
                                           _state = VideoLayerSkipped;
                                           if (onSkipFinished)
                                               onSkipFinished();
                                       }),
                                       nullptr));
}
