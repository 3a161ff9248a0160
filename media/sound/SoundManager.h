#pragma once

#include "engine/base/Ref.h"
#include "media/sound/SoundGroup.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BaseSound;
class GameSoundEngine;
class TimeIncreaser;

// The registry of every sound of the process: makes sounds by id through the engine, keeps them
// by group, pauses, resumes and stops groups, owns the engine and fades the master bus in.
// It does not own the sounds: their creator calls removeSound and then deletes them.
class SoundManager final : public engine::Ref
{
public:
    /// Makes the manager around the engine (and takes the engine). A manager made before is
    /// deleted, which releases its engine once; passing the same engine again keeps it alive.
    static void init(GameSoundEngine* engine);
    /// Null before init.
    static SoundManager* getInstance();
    /// Deletes the manager and its engine (shut-down, tests).
    static void destroyInstance();

    ~SoundManager() override;

    /// A new registered sound, not started; never null. An id the loaded sound list lacks is a
    /// content miss (the sound stays silent).
    BaseSound* createSound(std::string id, SoundGroup group);
    BaseSound* playSoundInGroup(std::string id, SoundGroup group);
    BaseSound* playSound(std::string id);
    BaseSound* createInterfaceSound(std::string id);
    /// Starts a sound that nobody holds: the manager deletes it once it has stopped (a scene
    /// change stops it), and at the latest with itself.
    void playAndForget(std::string id, SoundGroup group);
    /// Stops (with fade-out) and unregisters; the caller deletes the sound.
    void removeSound(BaseSound* sound);
    /// What a holder does with its own sound when done: stops it, unregisters it from the manager
    /// (when there is one), deletes it and clears the pointer. A null sound is left alone.
    static void freeSound(BaseSound*& sound);

    void pauseGameSounds();
    void resumeGameSounds();
    void stopGameSounds();
    /// Focus loss: pauses every sound and remembers those that were paused already.
    void pauseAll();
    /// Focus back: un-pauses every sound pauseAll did not find paused.
    void resumeAll();
    void stopAll();

    /// Fades "MainBus" from 0 to the settings' master volume over the given seconds.
    void fadeInMainBus(float seconds);
    void update(float dt);

    GameSoundEngine* getEngine() const { return _engine.get(); }
    bool isRegistered(BaseSound* sound) const { return _allSounds.count(sound) != 0; }
    /// The sounds of a group in creation order.
    const std::vector<BaseSound*>& getGroupSounds(SoundGroup group) { return _groupSounds[group]; }
    bool isFadingMainBus() const { return _masterRamp != nullptr; }

private:
    explicit SoundManager(GameSoundEngine* engine);
    void applySettingsVolumes();
    void scheduleUpdate();
    void deleteStoppedForgottenSounds(bool all);

    std::unique_ptr<GameSoundEngine> _engine;
    std::map<SoundGroup, std::vector<BaseSound*>> _groupSounds;
    std::map<BaseSound*, SoundGroup> _soundGroups;
    std::set<BaseSound*> _allSounds;
    std::unique_ptr<TimeIncreaser> _masterRamp;
    std::set<BaseSound*> _pausedBeforeFocusLoss;
    /// Sounds of playAndForget, owned here.
    std::vector<BaseSound*> _forgotten;
};
