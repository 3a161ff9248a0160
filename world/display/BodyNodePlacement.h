#pragma once

#include <box2d/b2_math.h>

class b2Body;
struct SpriteParams;

namespace engine
{
class Node;
}

/// Puts a node on a body's rendered pose, moved by a local offset (metres).
void placeNodeOnBody(engine::Node* node, const b2Body* body, const b2Vec2& localOffset);
/// Puts a scene image's node on its body (or, without a body, at the image's own place);
/// position and rotation each only where the params' follow flags allow.
void placeNodeOnBodyImage(engine::Node* node, const b2Body* body, const SpriteParams* params);
/// As placeNodeOnBodyImage, but always sets both position and rotation.
void placeNodeOnBodyAt(engine::Node* node, const b2Body* body, const SpriteParams* params);
