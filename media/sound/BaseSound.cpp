/*
 * Turns a sound's playback into a JSON record and back, working only through the virtual calls
 * that a concrete sound implements. load() applies what the record holds in a fixed order: stop,
 * start, pause, timeline.
 */
#include "media/sound/BaseSound.h"

#include "app/state/StateFileStorage.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

void BaseSound::setName(const std::string& name)
{
    _name = name;
    _stateKey = makeStateKey(name);
}

ObjectState* BaseSound::save()
{
    Json::Value state(Json::objectValue);
    state["IsStoped"] = isStopped();
    state["isPaused"] = isPaused();
    state["TimeLine"] = getTimelinePosition();
    state["IsPlaying"] = isPlaying();
    return new ObjectState(state, &_stateKey);
}

bool BaseSound::load(ObjectState* state)
{
    // A missing or malformed record counts as loaded and leaves the sound as it was.
    if (state == nullptr)
        return true;
    const Json::Value value = state->getState();
    if (!value.isObject())
        return true;
    const Json::Value& stopped = value["IsStoped"];
    if (stopped.isBool() && stopped.asBool())
        stop();
    const Json::Value& playing = value["IsPlaying"];
    if (playing.isBool() && playing.asBool())
        start();
    const Json::Value& paused = value["isPaused"];
    if (paused.isBool())
        setPaused(paused.asBool());
    // Comes after start(), so starting the sound cannot undo the restored position.
    const Json::Value& timeline = value["TimeLine"];
    // isInt, not isNumeric: asInt throws for a number out of range in a damaged state file.
    if (timeline.isInt())
        setTimelinePosition(timeline.asInt());
    return true;
}
