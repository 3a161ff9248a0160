#pragma once

#include "engine/math/Vec2.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class b2Body;
class BaseSound;
class BaseWorldObject;
class SoundCommand;
class SoundSource;
class WorldLayers;

// The level world's positional sounds: makes each sound with a source that follows an object,
// node, body or point, places them every frame, and owns and deletes both.
class WorldSoundHelper final
{
public:
    /// The main layer's name, in whose space bodies are laid out.
    static const char* const kMainLayerName;

    explicit WorldSoundHelper(WorldLayers* world);
    ~WorldSoundHelper();
    WorldSoundHelper(const WorldSoundHelper&) = delete;
    WorldSoundHelper& operator=(const WorldSoundHelper&) = delete;

    BaseSound* createObjectSound(BaseWorldObject* object, std::string id, bool autoRelease);
    BaseSound* createNodeSound(engine::Node* node, std::string id, bool autoRelease);
    BaseSound* createBodySound(b2Body* body, std::string id, bool autoRelease);
    BaseSound* playObjectSound(BaseWorldObject* object, std::string id, bool autoRelease);
    BaseSound* playNodeSound(engine::Node* node, std::string id, bool autoRelease);
    BaseSound* playBodySound(b2Body* body, std::string id, bool autoRelease);
    /// A point in world-space points.
    BaseSound* playSoundAt(const engine::Vec2& point, std::string id, bool autoRelease);

    /// Deletes the sound and its source; a sound this helper does not manage is left alone.
    void removeSound(BaseSound* sound);
    /// Places every sound and deletes the auto-release sounds that have played and stopped.
    void update(float dt);
    /// The camera node the sounds are heard from.
    void setListenerNode(engine::Node* node);

    /// The level's running object sound commands, updated after the sounds every frame; not
    /// owned (the object that made one deletes it and takes it out first).
    void addSoundCommand(SoundCommand* command);
    void removeSoundCommand(SoundCommand* command);
    const std::vector<SoundCommand*>& getSoundCommands() const { return _soundCommands; }

    engine::Node* getListenerNode() const { return _listener; }
    bool manages(BaseSound* sound) const { return _sources.count(sound) != 0; }
    std::size_t getSoundCount() const { return _sources.size(); }

private:
    BaseSound* add(SoundSource* source, bool start);
    void destroy(BaseSound* sound, SoundSource* source);
    engine::Node* mainLayer() const;

    std::map<BaseSound*, SoundSource*> _sources;
    WorldLayers* _world;
    engine::Node* _listener = nullptr;
    std::vector<SoundCommand*> _soundCommands;
};
