#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseAct;
class MusicFadersManager;
class TimeIncreaser;

// An invisible zone of a level that, when the player touches it, ramps the level's music factor
// to its own "Value" over its own "Time"; the faders manager lets one fader ramp at a time.
class MusicFader : public DefaultWorldObject
{
public:
    static constexpr int kType = 259;

    MusicFader();
    ~MusicFader() override;

    /// Also reads "Value" and "Time".
    bool init() override;
    /// The images, then an idle ramp.
    bool createView() override;
    int getType() override { return kType; }

    /// Whether its fade is running (saved as "IsWork").
    virtual bool isWork() const { return _isWork; }
    /// Starts its fade unless one runs or the factor is at Value already.
    virtual void startFade();
    /// Ends a running fade, leaving the music factor where the fade had got to.
    virtual void finishFade();
    virtual void setMusicFadersManager(MusicFadersManager* manager) { _manager = manager; }

    // IStateble: {"IsWork": bool}.
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return false; }

    float getValue() const { return _value; }
    float getTime() const { return _time; }
    MusicFadersManager* getMusicFadersManager() const { return _manager; }

private:
    void beginFade();
    bool stepFade(float dt);

    float _time = 1.0f;
    float _value = 1.0f;
    MusicFadersManager* _manager = nullptr;
    TimeIncreaser* _ramp = nullptr;
    BaseAct* _fadeAct = nullptr;
    bool _isWork = false;
};
