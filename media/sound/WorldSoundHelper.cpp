/*
 * Pairs each positional sound with a source and keeps both in a map keyed by the sound. The create
 * and play methods build a source around a new game sound and pass it to add, which registers and
 * places it and optionally starts it. Update then moves the sounds, removes finished auto-release
 * ones and runs the sound commands. Deletion goes through destroy, which also unregisters the
 * sound from SoundManager, so callers must not delete these sounds themselves.
 */
#include "media/sound/WorldSoundHelper.h"

#include "media/sound/BaseSound.h"
#include "media/sound/Body2dSoundSource.h"
#include "media/sound/EmptySound.h"
#include "media/sound/Node2dSoundSource.h"
#include "media/sound/Simple2dSoundSource.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldLayers.h"
#include "media/sound/WorldObject2dSoundSource.h"
#include "media/soundplaces/SoundCommand.h"

#include <algorithm>
#include <vector>

const char* const WorldSoundHelper::kMainLayerName = "MAIN_LAYER";

namespace {

// The first placement, before the sound is first heard.
constexpr float kPlacementStep = 0.01f;

BaseSound* newGameSound(const std::string& id)
{
    // Without a sound manager (tools, some tests) the sound is silent, as an unknown id is.
    SoundManager* manager = SoundManager::getInstance();
    return manager ? manager->createSound(id, SoundGroup::Game) : new EmptySound();
}

} // namespace

WorldSoundHelper::WorldSoundHelper(WorldLayers* world) : _world(world)
{
}

WorldSoundHelper::~WorldSoundHelper()
{
    // destroy erases the entry it is given, so the loop fetches the first one anew instead of
    // advancing an iterator.
    while (!_sources.empty())
    {
        auto first = _sources.begin();
        destroy(first->first, first->second);
    }
}

engine::Node* WorldSoundHelper::mainLayer() const
{
    // Null when there is no world; body sources then receive a null layer.
    return _world != nullptr ? _world->getLayer(kMainLayerName) : nullptr;
}

BaseSound* WorldSoundHelper::add(SoundSource* source, bool start)
{
    BaseSound* sound = source->getSound();
    _sources[sound] = source;
    // Sounds that are created but not started get a position here too, so a caller can start them
    // directly later.
    source->update(kPlacementStep);
    if (start)
        source->start();
    return sound;
}

BaseSound* WorldSoundHelper::createObjectSound(BaseWorldObject* object, std::string id, bool autoRelease)
{
    return add(new WorldObject2dSoundSource(_listener, newGameSound(id), autoRelease, object), false);
}

BaseSound* WorldSoundHelper::createNodeSound(engine::Node* node, std::string id, bool autoRelease)
{
    return add(new Node2dSoundSource(_listener, newGameSound(id), autoRelease, node), false);
}

BaseSound* WorldSoundHelper::createBodySound(b2Body* body, std::string id, bool autoRelease)
{
    // The main layer is looked up at creation and handed to the source, unlike the listener, which
    // setListenerNode can replace later.
    return add(new Body2dSoundSource(_listener, newGameSound(id), autoRelease, body, mainLayer()), false);
}

BaseSound* WorldSoundHelper::playObjectSound(BaseWorldObject* object, std::string id, bool autoRelease)
{
    return add(new WorldObject2dSoundSource(_listener, newGameSound(id), autoRelease, object), true);
}

BaseSound* WorldSoundHelper::playNodeSound(engine::Node* node, std::string id, bool autoRelease)
{
    return add(new Node2dSoundSource(_listener, newGameSound(id), autoRelease, node), true);
}

BaseSound* WorldSoundHelper::playBodySound(b2Body* body, std::string id, bool autoRelease)
{
    return add(new Body2dSoundSource(_listener, newGameSound(id), autoRelease, body, mainLayer()), true);
}

BaseSound* WorldSoundHelper::playSoundAt(const engine::Vec2& point, std::string id, bool autoRelease)
{
    return add(new Simple2dSoundSource(_listener, newGameSound(id), autoRelease, point), true);
}

void WorldSoundHelper::destroy(BaseSound* sound, SoundSource* source)
{
    // The source goes first because it holds a pointer to the sound. The sound itself is deleted
    // last, since the map and the manager still need its address as a key and the manager calls
    // stop on it.
    delete source;
    _sources.erase(sound);
    if (SoundManager* manager = SoundManager::getInstance())
        manager->removeSound(sound);
    delete sound;
}

void WorldSoundHelper::removeSound(BaseSound* sound)
{
    // The lookup compares addresses without dereferencing, so null or a sound made elsewhere
    // simply is not found.
    auto found = _sources.find(sound);
    if (found != _sources.end())
        destroy(found->first, found->second);
}

void WorldSoundHelper::update(float dt)
{
    // Few sounds live at once; the list of finished ones stays small and is rarely filled.
    std::vector<BaseSound*> finished;
    // Finished sounds are collected first, because erasing an entry inside this loop would
    // invalidate the iterator it stands on.
    for (auto& [sound, source] : _sources)
    {
        source->update(dt);
        // An unstarted sound also reports stopped: it is only released once it has played.
        if (source->isAutoRelease() && sound->hasStarted() && sound->isStopped())
            finished.push_back(sound);
    }
    for (BaseSound* sound : finished)
        removeSound(sound);
    // The index and the size are checked afresh on each pass, so a command that adds another
    // during its update does not break the loop; the new one runs in the same frame.
    for (size_t i = 0; i < _soundCommands.size(); ++i)
        _soundCommands[i]->update(dt);
}

void WorldSoundHelper::addSoundCommand(SoundCommand* command)
{
    if (command)
        _soundCommands.push_back(command);
}

void WorldSoundHelper::removeSoundCommand(SoundCommand* command)
{
    // Removes every occurrence, as addSoundCommand does not filter duplicates. An unknown command
    // changes nothing.
    _soundCommands.erase(std::remove(_soundCommands.begin(), _soundCommands.end(), command), _soundCommands.end());
}

void WorldSoundHelper::setListenerNode(engine::Node* node)
{
    _listener = node;
    // Existing sources hold their own listener pointer, so each is switched and placed again at
    // once instead of waiting for the next frame. Sources made later take _listener in their
    // constructor.
    for (auto& entry : _sources)
    {
        entry.second->setListenerNode(node);
        entry.second->update(kPlacementStep);
    }
}
