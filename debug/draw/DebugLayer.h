#pragma once

#include "engine/math/Vec2.h"
#include "engine/nodes/Layer.h"
#include "input/ControllerKeyEventListener.h"

#include <box2d/b2_math.h>

#include <map>
#include <vector>

class B2DebugDrawLayer;
class BaseLevelWorld;
class BaseWorldObject;
class b2Body;
class b2MouseJoint;
class b2World;

namespace engine
{
class DrawNode;
}

// The developer overlay of a level ("-dl"): draws the physics world, picks the body nearest to a
// left click, drags it with a mouse joint and marks the candidates of the last click with dots.
class DebugLayer final : public engine::Layer, public ControllerKeyEventListener
{
public:
    /// Null when the layer cannot start.
    static DebugLayer* create(BaseLevelWorld* world);
    /// Every level world made in debug mode from now on gets this overlay (start-up).
    static void installInLevelWorlds();

    ~DebugLayer() override;
    DebugLayer(const DebugLayer&) = delete;
    DebugLayer& operator=(const DebugLayer&) = delete;

    bool init() override;
    /// Hiding ends a drag without telling the dragged object.
    void setVisible(bool visible) override;
    /// Redraws the candidate dots (visible or not).
    void update(float dt) override;

    /// Left-button mouse events while visible; never consumes.
    bool onKeyEvent(ControllerKeyEvent* event) override;
    bool isEnabled() const override { return isVisible(); }

    /// Press, hold and release of the left button at a point in physics metres.
    void pressAt(const b2Vec2& point);
    void holdAt(const b2Vec2& point);
    void release();
    /// A point of this layer in physics metres (through the world's main layer).
    b2Vec2 toPhysics(const engine::Vec2& point) const;

    bool isRadialSoundPlacesShown() const;
    void setRadialSoundPlacesShown(bool shown);

    BaseWorldObject* getSelectedObject() const { return _selectedObject; }
    /// Chosen from the objects window's list: no body is picked and nothing is dragged.
    void selectObject(BaseWorldObject* object);
    b2Body* getPickedBody() const { return _pickedBody; }
    const std::vector<b2Body*>& getCandidates() const { return _candidates; }
    b2MouseJoint* getMouseJoint() const { return _mouseJoint; }
    B2DebugDrawLayer* getDebugDrawLayer() const { return _debugDrawLayer; }
    BaseLevelWorld* getLevelWorld() const { return _world; }
    engine::DrawNode* getDotNode() const { return _dotNode; }

    static constexpr float kPickRadius = 1.0f;
    static constexpr float kDragForcePerMass = 1000.0f;
    static constexpr int kRadialSoundPlaceKind = 100;

private:
    explicit DebugLayer(BaseLevelWorld* world);

    void createMouseJoint(b2Body* body, const b2Vec2& target);
    void destroyMouseJoint();
    /// A body or joint may have gone with its object since the click.
    void dropVanishedParts();
    void logDrag(const char* what, b2Body* body) const;

    BaseLevelWorld* _world = nullptr;
    engine::Node* _mainLayer = nullptr;
    b2World* _physicsWorld = nullptr;
    engine::DrawNode* _dotNode = nullptr;
    b2MouseJoint* _mouseJoint = nullptr;
    B2DebugDrawLayer* _debugDrawLayer = nullptr;
    b2Body* _pickedBody = nullptr;
    std::vector<b2Body*> _candidates;
    BaseWorldObject* _selectedObject = nullptr;
    std::map<int, bool> _objectKindsShown;
    bool _listening = false;
};
