/*
 * Creates sounds through the engine and records each in a set of all sounds, a list per group and
 * a map from sound to group. Group calls walk a list, application-wide calls walk the set, and
 * removeSound has to clear every record before a sound is deleted. A per-frame callback updates
 * the engine, deletes finished fire-and-forget sounds and then advances the master fade. Init must
 * run first, since getInstance returns null until then.
 */
#include "media/sound/SoundManager.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/ContentMiss.h"
#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "media/sound/BaseSound.h"
#include "media/sound/EmptySound.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundBusName.h"
#include "media/sound/SoundResourceList.h"

#include <algorithm>

namespace {

SoundManager* s_manager = nullptr;

float settingsLevel(int percent)
{
    // Settings hold percentages while the buses take fractions: 75 becomes 0.75.
    return static_cast<float>(percent) / 100.0f;
}

} // namespace

void SoundManager::init(GameSoundEngine* engine)
{
    if (s_manager != nullptr)
    {
        SoundManager* old = s_manager;
        // Cleared before the delete, so code running during the old manager's destruction no
        // longer finds it through getInstance.
        s_manager = nullptr;
        // Its destructor releases its engine, once; an engine handed over again stays alive.
        if (old->_engine.get() == engine)
            old->_engine.release();
        delete old;
    }
    s_manager = new SoundManager(engine);
    s_manager->scheduleUpdate();
    s_manager->applySettingsVolumes();
}

SoundManager* SoundManager::getInstance()
{
    return s_manager;
}

void SoundManager::destroyInstance()
{
    delete s_manager;
    s_manager = nullptr;
}

SoundManager::SoundManager(GameSoundEngine* engine) : _engine(engine)
{
}

SoundManager::~SoundManager()
{
    // The scheduled callback captures this, so it has to be withdrawn before the object goes away.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->unscheduleUpdate(this);
    // Before the engine goes: a sound lets go of its engine instance when deleted.
    deleteStoppedForgottenSounds(true);
    if (_engine)
    {
        _engine->release();
        _engine.reset();
    }
    _masterRamp.reset();
    // Covers a manager deleted directly instead of through destroyInstance, which would otherwise
    // leave a dangling pointer.
    if (s_manager == this)
        s_manager = nullptr;
}

void SoundManager::scheduleUpdate()
{
    // The scheduler's time scale reaches the engine and the fade through dt.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->schedulePerFrame([this](float dt) { update(dt); }, this, 0, false);
}

void SoundManager::applySettingsVolumes()
{
    if (!_engine)
        return;
    GameSettings* settings = GameSettings::getInstance();
    _engine->setBusVolume(SoundBusName::MainBus, settingsLevel(settings->getVolume()));
    _engine->setBusVolume(SoundBusName::MusicBus, settingsLevel(settings->getMusicVolume()));
    _engine->setBusVolume(SoundBusName::SFXBus, settingsLevel(settings->getEffectVolume()));
}

BaseSound* SoundManager::createSound(std::string id, SoundGroup group)
{
    // An id the loaded list lacks plays nothing; an empty id asks for no sound at all, and
    // before a list is loaded there is nothing to judge by.
    if (!id.empty() && hasSoundResourceList() && !soundResourceList().empty() && soundResourceList().count(id) == 0)
        ContentMiss::report("SoundManager", ContentMiss::kSound, id);
    // Without an engine every sound is silent, but still registered like any other.
    BaseSound* sound = _engine ? _engine->createSound(id) : new EmptySound();
    sound->setName(id);
    // These three records belong together: removeSound uses the group map to find the list that
    // holds the sound.
    _allSounds.insert(sound);
    _groupSounds[group].push_back(sound);
    _soundGroups[sound] = group;
    return sound;
}

BaseSound* SoundManager::playSoundInGroup(std::string id, SoundGroup group)
{
    BaseSound* sound = createSound(std::move(id), group);
    sound->start();
    return sound;
}

BaseSound* SoundManager::playSound(std::string id)
{
    return playSoundInGroup(std::move(id), SoundGroup::Game);
}

BaseSound* SoundManager::createInterfaceSound(std::string id)
{
    return createSound(std::move(id), SoundGroup::Interface);
}

void SoundManager::playAndForget(std::string id, SoundGroup group)
{
    _forgotten.push_back(playSoundInGroup(std::move(id), group));
}

void SoundManager::deleteStoppedForgottenSounds(bool all)
{
    // The predicate deletes as it goes, and remove_if then closes the gaps left by the dead
    // pointers. A sound that has not started also reports stopped, hence the hasStarted check;
    // passing all skips both conditions. removeSound leaves _forgotten alone, so the vector is not
    // changed during the pass.
    auto done = [this, all](BaseSound* sound) {
        if (!all && !(sound->hasStarted() && sound->isStopped()))
            return false;
        removeSound(sound);
        delete sound;
        return true;
    };
    _forgotten.erase(std::remove_if(_forgotten.begin(), _forgotten.end(), done), _forgotten.end());
}

void SoundManager::freeSound(BaseSound*& sound)
{
    if (!sound)
        return;
    sound->stop();
    // The manager may already be gone at shut-down; the sound is still stopped and deleted then.
    if (SoundManager* sounds = getInstance())
        sounds->removeSound(sound);
    delete sound;
    sound = nullptr;
}

void SoundManager::removeSound(BaseSound* sound)
{
    if (sound != nullptr)
        sound->stop();
    _allSounds.erase(sound);
    // A later sound may be allocated at the same address and must not inherit this one's paused
    // mark.
    _pausedBeforeFocusLoss.erase(sound);
    auto group = _soundGroups.find(sound);
    // A sound without a recorded group falls back to the game list, where the search finds nothing
    // and the list stays unchanged.
    std::vector<BaseSound*>& list = _groupSounds[group != _soundGroups.end() ? group->second : SoundGroup::Game];
    auto found = std::find(list.begin(), list.end(), sound);
    // Erasing by position keeps the remaining sounds in creation order, which getGroupSounds
    // promises.
    if (found != list.end())
        list.erase(found);
    if (group != _soundGroups.end())
        _soundGroups.erase(group);
}

void SoundManager::pauseGameSounds()
{
    for (BaseSound* sound : _groupSounds[SoundGroup::Game])
        sound->setPaused(true);
}

void SoundManager::resumeGameSounds()
{
    for (BaseSound* sound : _groupSounds[SoundGroup::Game])
        sound->setPaused(false);
}

void SoundManager::stopGameSounds()
{
    for (BaseSound* sound : _groupSounds[SoundGroup::Game])
        sound->stop();
}

void SoundManager::pauseAll()
{
    for (BaseSound* sound : _allSounds)
    {
        // Sounds already paused are noted instead of paused again, so that resumeAll leaves them
        // as they were. With A playing and B paused, only B is noted, and resumeAll later restarts
        // A alone.
        if (sound->isPaused())
            _pausedBeforeFocusLoss.insert(sound);
        else
            sound->setPaused(true);
    }
}

void SoundManager::resumeAll()
{
    for (BaseSound* sound : _allSounds)
    {
        if (_pausedBeforeFocusLoss.count(sound) == 0)
            sound->setPaused(false);
    }
    // Forgotten here so that the next focus loss starts with an empty record.
    _pausedBeforeFocusLoss.clear();
}

void SoundManager::stopAll()
{
    for (BaseSound* sound : _allSounds)
        sound->stop();
}

void SoundManager::fadeInMainBus(float seconds)
{
    const float target = settingsLevel(GameSettings::getInstance()->getVolume());
    // The target is read once, so a volume setting changed during the fade does not alter where it
    // ends. The bus keeps its present level until the next update applies the first value, and a
    // new call replaces a running fade.
    _masterRamp = std::make_unique<TimeIncreaser>(seconds, 0.0f, target);
}

void SoundManager::update(float dt)
{
    if (_engine)
        _engine->update(dt);
    deleteStoppedForgottenSounds(false);
    if (!_masterRamp)
        return;
    _masterRamp->update(dt);
    // Applied before the finished check, so the ramp's final value reaches the bus before the ramp
    // is dropped.
    if (_engine)
        _engine->setBusVolume(SoundBusName::MainBus, _masterRamp->getValue());
    if (_masterRamp->getState() == TimeIncreaser::kFinished)
        _masterRamp.reset();
}
