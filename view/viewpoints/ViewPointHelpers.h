#pragma once

#include <string>

class ObjectState;
class b2Body;

namespace engine
{
class Node;
}

/// What the camera points and the player's view points do alike: follow their main body and keep
/// one on/off flag in the level state.
namespace viewpointhelpers
{
/// Puts node at body's rendered (blended) pose; nothing when either is missing or the body
/// carries no user data.
void placeAtRenderedPose(engine::Node* node, b2Body* body);

/// A state record {key: active} for the object whose state key is stateKey (not owned).
ObjectState* saveActive(bool active, const char* key, const std::string* stateKey);

/// The flag from a record: a record without it, or with one of another type, loads as off;
/// no record leaves active as it is.
void loadActive(const ObjectState* state, const char* key, bool& active);
} // namespace viewpointhelpers
