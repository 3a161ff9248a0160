#pragma once

#include "world/entities/LogicEntity.h"
#include "app/state/IStateble.h"

#include <memory>
#include <string>
#include <vector>

class LogicHandler;
class LogicHandlerRunner;
class MusicFader;
class TimeIncreaser;

/// Keeps the level's music volume factor that the music faders change: runs one fader at a
/// time, fades the factor when asked, and saves it at checkpoints.
class MusicFadersManager final : public LogicEntity, public IStateble
{
public:
    /// Registers itself with the level's entity manager.
    MusicFadersManager();
    ~MusicFadersManager() override;

    MusicFadersManager(const MusicFadersManager&) = delete;
    MusicFadersManager& operator=(const MusicFadersManager&) = delete;

    /// The faders of the level, not owned.
    void setFaders(std::vector<MusicFader*> faders) { _faders = std::move(faders); }
    /// Where fades run; not owned.
    void setLevelLogic(LogicHandlerRunner* logic) { _levelLogic = logic; }

    /// Stores the factor and sets "MusicBus" to the settings' music volume times it.
    void setMusicFactor(float factor);
    /// Fades the factor from `from` to `to` over duration seconds, unless it is at `to` already.
    void fadeMusic(float duration, float from, float to);

    // LogicEntity
    void fixedUpdate(float step) override;

    // IStateble
    const std::string& getStateKey() override { return _stateKey; }
    ObjectState* save() override;
    bool load(ObjectState* state) override;
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return false; }

    float getMusicFactor() const { return _musicFactor; }
    MusicFader* getCurrentFader() const { return _currentFader; }
    /// The running fade, or null.
    LogicHandler* getFadeAct() const;

private:
    class FadeAct;

    void endFade();

    std::vector<MusicFader*> _faders;
    MusicFader* _currentFader = nullptr;
    float _musicFactor = 1.0f;
    std::unique_ptr<TimeIncreaser> _ramp;
    LogicHandlerRunner* _levelLogic = nullptr;
    std::string _stateKey = "MusicFadersManager";
    /// The fade handed to the level logic; kept here so it outlives its last step.
    std::unique_ptr<FadeAct> _fade;
    std::unique_ptr<FadeAct> _finishedFade;
};
