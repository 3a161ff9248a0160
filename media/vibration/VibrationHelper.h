#pragma once

#include "engine/math/Vec2.h"
#include "media/vibration/VibrationDistances.h"

#include <cstddef>
#include <map>

namespace engine
{
class Node;
}

class b2Body;
class BaseVibration;
class BaseWorldObject;
class VibrationSource;
class WorldLayers;

// The level world's pad vibrations: makes each with a source that follows a point, node, object
// or body, drives them every frame, and owns and deletes both. Every vibration it holds is also
// in the global vibration list, so that pausing the game reaches it.
class VibrationHelper final
{
public:
    explicit VibrationHelper(WorldLayers* world);
    ~VibrationHelper();
    VibrationHelper(const VibrationHelper&) = delete;
    VibrationHelper& operator=(const VibrationHelper&) = delete;

    /// A point in world-space points. Each add returns the source; its vibration is not started.
    VibrationSource* addVibrationAt(const engine::Vec2& point, bool autoRelease, const VibrationDistances& distances,
                                    float duration);
    VibrationSource* addNodeVibration(engine::Node* node, bool autoRelease, const VibrationDistances& distances,
                                      float duration);
    VibrationSource* addObjectVibration(BaseWorldObject* object, bool autoRelease,
                                        const VibrationDistances& distances, float duration);
    VibrationSource* addBodyVibration(b2Body* body, bool autoRelease, const VibrationDistances& distances,
                                      float duration);

    /// Drives every vibration, then deletes the auto-release ones that have stopped.
    void update(float dt);
    /// The camera node; every source hears from it.
    void setListenerNode(engine::Node* node);
    /// Deletes the vibration and its source; one it does not hold is left alone.
    void removeVibration(BaseVibration* vibration);

    engine::Node* getListenerNode() const { return _listener; }
    bool holds(BaseVibration* vibration) const { return _sources.count(vibration) != 0; }
    std::size_t getVibrationCount() const { return _sources.size(); }

private:
    VibrationSource* add(VibrationSource* source);
    static void unlist(BaseVibration* vibration);

    std::map<BaseVibration*, VibrationSource*> _sources;
    WorldLayers* _world;
    engine::Node* _listener = nullptr;
};
