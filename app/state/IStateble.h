#pragma once

#include <string>

namespace Json
{
class Value;
}
class ObjectState;

// Anything whose state the game keeps in a state file: settings, log, level table,
// level logics, world objects, sounds, handlers.
class IStateble
{
public:
    virtual ~IStateble() = default;

    /// Key the state is saved under; unique within one storage, lives as long as the object.
    virtual const std::string& getStateKey() = 0;
    /// A new record of the logical state (the caller owns it), or null when there is nothing to save.
    virtual ObjectState* save() = 0;
    /// Restores the logical state from a record.
    virtual bool load(ObjectState* state) = 0;
    /// Whether the object takes part in saving at all.
    virtual bool isStateSaved() = 0;

    /// The physics state ("Box2dJson"); null by default.
    virtual Json::Value savePhysicsState();
    /// Restores the physics state; nothing by default.
    virtual void loadPhysicsState(Json::Value state);
    /// Whether the storage saves and restores the physics state beside the logical one.
    virtual bool hasPhysicsState() { return true; }
};
