#include "media/music/MusicFader.h"

#include "app/helpers/TimeIncreaser.h"
#include "level/acts/ActsHandler.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "media/music/MusicFadersManager.h"
#include "app/state/ObjectState.h"

namespace
{
// A ramp parked at 1 until a fade restarts it.
TimeIncreaser* newIdleRamp()
{
    auto* ramp = new TimeIncreaser(0.0f, 1.0f, 1.0f);
    ramp->update(0.0f);
    return ramp;
}
} // namespace

MusicFader::MusicFader() = default;

MusicFader::~MusicFader()
{
    if (_fadeAct && getActsHandler())
        getActsHandler()->removeAct(_fadeAct);
    _fadeAct = nullptr;
    delete _ramp;
}

bool MusicFader::init()
{
    const bool result = DefaultWorldObject::init();
    const Json::Value& properties = getCustomProperties();
    if (properties.isObject())
    {
        if (properties["Value"].isNumeric())
            _value = properties["Value"].asFloat();
        if (properties["Time"].isNumeric())
            _time = properties["Time"].asFloat();
    }
    return result;
}

bool MusicFader::createView()
{
    // The plain object's images (usually none: the fader is invisible).
    DefaultWorldObject::createView();
    if (!_ramp)
    {
        _ramp = newIdleRamp();
    }
    return true;
}

void MusicFader::startFade()
{
    if (_isWork || !_manager)
        return;
    if (_manager->getMusicFactor() == _value)
        return;
    if (!_ramp)
    {
        _ramp = newIdleRamp();
    }
    auto* act = new SequenceAct({new SimpleAct([this]() { beginFade(); }),
                                 new ConditionAct([this](float dt) { return stepFade(dt); })});
    // Earlier fades stay with the handler until it goes; only the running one is ours to stop.
    _fadeAct = act;
    runAct(act);
}

void MusicFader::beginFade()
{
    _isWork = true;
    // A zero time gives a zero rate: the ramp lands on Value at its first step.
    _ramp->start(_time, _manager->getMusicFactor(), _value);
}

bool MusicFader::stepFade(float dt)
{
    _ramp->update(dt);
    if (_manager)
        _manager->setMusicFactor(_ramp->getValue());
    if (_ramp->getState() != TimeIncreaser::kFinished)
        return false;
    _isWork = false;
    _fadeAct = nullptr;
    return true;
}

void MusicFader::finishFade()
{
    if (!_isWork)
        return;
    if (_fadeAct && getActsHandler())
        getActsHandler()->removeAct(_fadeAct);
    _fadeAct = nullptr;
    if (_manager && _ramp)
        _manager->setMusicFactor(_ramp->getValue());
    _isWork = false;
}

ObjectState* MusicFader::save()
{
    Json::Value state(Json::objectValue);
    state["IsWork"] = _isWork;
    return new ObjectState(state, &getStateKey());
}

bool MusicFader::load(ObjectState* state)
{
    if (!state)
        return false;
    const Json::Value value = state->getState();
    _isWork = value.isObject() && value["IsWork"].isBool() ? value["IsWork"].asBool() : false;
    return true;
}
