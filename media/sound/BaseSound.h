#pragma once

#include "engine/math/Vec3.h"
#include "app/state/IStateble.h"

#include <string>

// One playable sound of the game, made by a sound engine for a sound id. Sounds without an
// event behind them accept every call and do nothing.
class BaseSound : public IStateble
{
public:
    BaseSound() = default;
    ~BaseSound() override = default;
    BaseSound(const BaseSound&) = delete;
    BaseSound& operator=(const BaseSound&) = delete;

    // IStateble
    const std::string& getStateKey() override { return _stateKey; }
    /// {"IsStoped", "isPaused", "TimeLine", "IsPlaying"}.
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }

    virtual void start() = 0;
    virtual void setPaused(bool paused) = 0;
    /// Lets the sound fade out as authored.
    virtual void stop() = 0;
    virtual bool isStopped() = 0;
    virtual bool isPaused() = 0;
    virtual bool isPlaying() = 0;
    /// Only x and z are kept: the game places sounds on the listener's horizontal plane.
    virtual void setPosition(engine::Vec3 position) = 0;
    virtual engine::Vec3 getPosition() = 0;
    virtual void setParameterValue(std::string name, float value) = 0;
    /// Always 0: the game never reads parameters back.
    virtual float getParameterValue(std::string name) = 0;
    virtual void setTimelinePosition(int milliseconds) = 0;
    virtual int getTimelinePosition() = 0;

    /// Names the sound after its id; the state key becomes the same text.
    void setName(const std::string& name);
    std::string getName() const { return _name; }

    /// Whether start was ever called on a sound that can play: an unstarted sound also reports
    /// stopped, and auto-release must not take it before its owner had a chance to play it.
    bool hasStarted() const { return _started; }

protected:
    void markStarted() { _started = true; }

private:
    std::string _name;
    std::string _stateKey;
    bool _started = false;
};
