#include "media/music/MusicFadersManager.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/state/GameSettings.h"
#include "media/music/MusicFader.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/LogicHandler.h"
#include "world/entities/LogicHandlerRunner.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

/// One fade of the music factor, run by the level logic step by step.
class MusicFadersManager::FadeAct final : public LogicHandler
{
public:
    FadeAct(MusicFadersManager* manager, float duration, float from, float to)
        : _manager(manager), _duration(duration), _from(from), _to(to)
    {
    }

    bool start() override
    {
        _manager->_ramp->start(_duration, _from, _to);
        return true;
    }
    bool stop() override { return true; }
    void update(float step) override
    {
        if (_done)
            return;
        TimeIncreaser& ramp = *_manager->_ramp;
        ramp.update(step);
        _manager->setMusicFactor(ramp.getValue());
        if (ramp.getState() == TimeIncreaser::kFinished)
        {
            _done = true;
            _manager->endFade();
        }
    }

private:
    MusicFadersManager* _manager;
    float _duration;
    float _from;
    float _to;
    bool _done = false;
};

MusicFadersManager::MusicFadersManager()
    : _ramp(std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f))
{
    EntityManager::getInstance()->add(this);
}

MusicFadersManager::~MusicFadersManager()
{
    if (_fade && _levelLogic)
        _levelLogic->removeLogicHandler(_fade.get());
}

LogicHandler* MusicFadersManager::getFadeAct() const
{
    return _fade.get();
}

void MusicFadersManager::setMusicFactor(float factor)
{
    _musicFactor = factor;
    SoundManager* sounds = SoundManager::getInstance();
    GameSoundEngine* engine = sounds ? sounds->getEngine() : nullptr;
    if (!engine)
        return;
    const float volume = static_cast<float>(GameSettings::getInstance()->getMusicVolume()) / 100.0f;
    engine->setBusVolume("MusicBus", volume * factor);
}

void MusicFadersManager::fadeMusic(float duration, float from, float to)
{
    if (_musicFactor == to)
        return;
    if (!_levelLogic)
    {
        // Nothing runs fades here: land on the value at once.
        setMusicFactor(to);
        return;
    }
    // A new fade replaces one still running, so two never fight over the factor.
    if (_fade)
        _levelLogic->removeLogicHandler(_fade.get());
    _finishedFade.reset();
    _fade = std::make_unique<FadeAct>(this, duration, from, to);
    _levelLogic->addLogicHandler(_fade.get());
}

// Called from the act's own step: it leaves the running list now and is deleted later.
void MusicFadersManager::endFade()
{
    if (!_fade)
        return;
    if (_levelLogic)
        _levelLogic->removeLogicHandler(_fade.get());
    _finishedFade = std::move(_fade);
}

void MusicFadersManager::fixedUpdate(float)
{
    // A fader that starts while another runs takes over, wherever it stands in the list;
    // otherwise a later fader would fight the earlier one over the factor until both end.
    MusicFader* running = nullptr;
    for (MusicFader* fader : _faders)
    {
        if (fader && fader != _currentFader && fader->isWork())
        {
            running = fader;
            break;
        }
    }
    if (!running)
        return;
    if (_currentFader)
        _currentFader->finishFade();
    _currentFader = running;
}

ObjectState* MusicFadersManager::save()
{
    Json::Value state(Json::objectValue);
    state["_musicVolumeValue"] = _musicFactor;
    return new ObjectState(state, &_stateKey);
}

bool MusicFadersManager::load(ObjectState* state)
{
    if (!state)
        return false;
    const Json::Value value = state->getState();
    if (!value.isObject() || !value["_musicVolumeValue"].isNumeric())
        return false;
    const float saved = value["_musicVolumeValue"].asFloat();
    if (_currentFader && _currentFader->isWork())
    {
        _currentFader->finishFade();
        return true;
    }
    fadeMusic(5.0f, _musicFactor, saved);
    return true;
}
