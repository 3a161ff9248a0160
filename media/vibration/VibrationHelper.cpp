/*
 * Creates controller vibrations, wraps each in a source that knows its position, and registers the
 * pair in two places: the map from vibration to source, and the global list used for pausing. Each
 * frame the sources are updated first and the finished auto-release ones removed afterwards.
 * Deleting a source also deletes its vibration, so whatever removes a pair has to clear both the
 * map entry and the list entry.
 */
#include "media/vibration/VibrationHelper.h"

#include "media/sound/WorldLayers.h"
#include "media/sound/WorldSoundHelper.h"
#include "media/vibration/Body2dVibrationSource.h"
#include "media/vibration/ControllerVibration.h"
#include "media/vibration/Node2dVibrationSource.h"
#include "media/vibration/Simple2dVibrationSource.h"
#include "media/vibration/VibrationList.h"
#include "media/vibration/WorldObject2dVibrationSource.h"

#include <algorithm>
#include <vector>

namespace
{
// Only the duration is set here; starting is left to the caller, through the source that the add
// methods return.
ControllerVibration* newVibration(float duration)
{
    auto* vibration = new ControllerVibration();
    vibration->setDuration(duration);
    return vibration;
}
} // namespace

VibrationHelper::VibrationHelper(WorldLayers* world) : _world(world) {}

// Motors are left alone: leaving a level stops them before the world goes.
VibrationHelper::~VibrationHelper()
{
    for (auto& entry : _sources)
    {
        // Unlisted first, while the vibration still exists, because deleting the source deletes
        // the vibration too.
        unlist(entry.first);
        delete entry.second;
    }
    _sources.clear();
}

// Takes ownership of the source. The vibration's address is the map key, which lets
// removeVibration and holds work from the vibration alone.
VibrationSource* VibrationHelper::add(VibrationSource* source)
{
    BaseVibration* vibration = source->getVibration();
    vibrationList().push_back(vibration);
    _sources[vibration] = source;
    return source;
}

// Asks hasVibrationList first because vibrationList would create a new list if it had already been
// destroyed at shut-down. A vibration that is not listed changes nothing.
void VibrationHelper::unlist(BaseVibration* vibration)
{
    if (!hasVibrationList())
        return;
    std::vector<PausableVibration*>& list = vibrationList();
    list.erase(std::remove(list.begin(), list.end(), static_cast<PausableVibration*>(vibration)), list.end());
}

VibrationSource* VibrationHelper::addVibrationAt(const engine::Vec2& point, bool autoRelease,
                                                 const VibrationDistances& distances, float duration)
{
    return add(new Simple2dVibrationSource(_listener, newVibration(duration), autoRelease, distances, point));
}

VibrationSource* VibrationHelper::addNodeVibration(engine::Node* node, bool autoRelease,
                                                   const VibrationDistances& distances, float duration)
{
    return add(new Node2dVibrationSource(_listener, newVibration(duration), autoRelease, distances, node));
}

VibrationSource* VibrationHelper::addObjectVibration(BaseWorldObject* object, bool autoRelease,
                                                     const VibrationDistances& distances, float duration)
{
    return add(new WorldObject2dVibrationSource(_listener, newVibration(duration), autoRelease, distances, object));
}

// The body source also receives the world's main layer, or null when the helper was made without a
// world.
VibrationSource* VibrationHelper::addBodyVibration(b2Body* body, bool autoRelease,
                                                   const VibrationDistances& distances, float duration)
{
    engine::Node* mainLayer = _world ? _world->getLayer(WorldSoundHelper::kMainLayerName) : nullptr;
    return add(new Body2dVibrationSource(_listener, newVibration(duration), autoRelease, distances, body, mainLayer));
}

void VibrationHelper::update(float dt)
{
    for (auto& entry : _sources)
        entry.second->update(dt);
    // Removal has its own pass, after every source has been updated. A stopped vibration without
    // auto-release stays in the map until removeVibration or the destructor takes it.
    for (auto it = _sources.begin(); it != _sources.end();)
    {
        if (it->first->isStopped() && it->second->isAutoRelease())
        {
            // The key is copied out because the erase destroys the map entry, while unlist still
            // needs the address to search for.
            BaseVibration* vibration = it->first;
            delete it->second;
            it = _sources.erase(it);
            unlist(vibration);
        }
        else
        {
            ++it;
        }
    }
}

// Sources copy the listener pointer when they are made, so existing ones must be told of the
// change; later ones pick up _listener in the add methods.
void VibrationHelper::setListenerNode(engine::Node* node)
{
    _listener = node;
    for (auto& entry : _sources)
        entry.second->setListenerNode(node);
}

// Afterwards both the vibration pointer and the source pointer that the add method returned are
// dangling, so the caller must drop them.
void VibrationHelper::removeVibration(BaseVibration* vibration)
{
    auto found = _sources.find(vibration);
    if (found == _sources.end())
        return;
    delete found->second;
    _sources.erase(found);
    unlist(vibration);
}
