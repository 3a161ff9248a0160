/*
 * Turns left-button mouse events into picking and dragging of physics bodies, and marks the bodies
 * found near the last press. A press queries the physics world around the point, picks the nearest
 * body and ties it to the mouse with a joint; holding moves the joint's target and releasing
 * destroys the joint. The body and joint pointers are borrowed from the physics world and can go
 * stale between events, so dropVanishedParts runs before they are used on hold, release and
 * update. The shapes of the world itself are drawn by a separate layer placed inside the level's
 * main layer.
 */
#include "debug/draw/DebugLayer.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "content/WorldContent.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "engine/math/Color4F.h"
#include "engine/nodes/DrawNode.h"
#include "input/ControllersManager.h"
#include "input/MouseKeyEvent.h"
#include "input/MouseManager.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/LayerNames.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/MouseDragObject.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"
#include "world/queries/ExtendedWorldQuerier.h"
#include "world/queries/QueryResult.h"

#include <box2d/b2_body.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_world.h>

#include <cstdio>
#include <memory>

namespace
{
constexpr int kDotZOrder = 99;
constexpr int kDrawLayerZOrder = 1000;
constexpr float kDotRadius = 3.0f;
constexpr float kNoDistance = 999990.0f;
constexpr float kDragFrequency = 5.0f;
constexpr float kDragDampingRatio = 0.0f;

// init and the destructor both look the manager up here, preferring the one held by
// ControllersManager and falling back on MouseManager's own instance.
MouseManager* mouseManager()
{
    if (ControllersManager* controllers = ControllersManager::getInstance())
        if (controllers->getMouseManager() != nullptr)
            return controllers->getMouseManager();
    return MouseManager::getInstance();
}
} // namespace

void DebugLayer::installInLevelWorlds()
{
    BaseLevelWorld::debugLayerFactory = [](BaseLevelWorld* world) -> engine::Node* { return create(world); };
}

DebugLayer* DebugLayer::create(BaseLevelWorld* world)
{
    auto* layer = new DebugLayer(world);
    if (layer->init())
    {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

DebugLayer::DebugLayer(BaseLevelWorld* world)
    : _world(world)
{
}

DebugLayer::~DebugLayer()
{
    if (_listening)
        if (MouseManager* mouse = mouseManager())
            mouse->removeListener(this);
    // A joint still there goes with the physics world.
}

bool DebugLayer::init()
{
    if (!engine::Layer::init())
        return false;
    setName("DebugLayer");
    scheduleUpdate();
    _dotNode = engine::DrawNode::create(2.0f);
    addChild(_dotNode, kDotZOrder);
    if (_world != nullptr)
    {
        // Without a world or its content _physicsWorld stays null, and later presses then find no
        // body.
        if (WorldContent* content = _world->getWorldContent())
            _physicsWorld = content->getPhysicsWorld();
        _mainLayer = _world->getLayer(LayerNames::kMainLayer);
    }
    if (MouseManager* mouse = mouseManager())
    {
        mouse->addListener(this);
        _listening = true;
    }
    const float pixelsPerMetre = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
    _debugDrawLayer = B2DebugDrawLayer::create(_physicsWorld, pixelsPerMetre);
    if (_debugDrawLayer != nullptr && _mainLayer != nullptr)
        _mainLayer->addChild(_debugDrawLayer, kDrawLayerZOrder);
    return true;
}

void DebugLayer::setVisible(bool visible)
{
    engine::Layer::setVisible(visible);
    // The drawer is a child of the main layer, not of this one, so it has to be hidden and shown
    // separately.
    if (_debugDrawLayer != nullptr)
        _debugDrawLayer->setVisible(visible);
    // A hidden layer ignores mouse events, so the release would not be handled and the joint would
    // go on pulling the body.
    if (!visible)
        destroyMouseJoint();
}

bool DebugLayer::isRadialSoundPlacesShown() const
{
    // Uses find because operator[] cannot be called on a const map; a kind that was never set
    // counts as hidden.
    auto found = _objectKindsShown.find(kRadialSoundPlaceKind);
    return found != _objectKindsShown.end() && found->second;
}

void DebugLayer::setRadialSoundPlacesShown(bool shown)
{
    _objectKindsShown[kRadialSoundPlaceKind] = shown;
}

// Goes from this layer to world space and then into the main layer, so that layer's own offset and
// scale are undone before pixels become metres. Without a main layer the world-space point is
// converted directly. update goes the opposite way for the dots.
b2Vec2 DebugLayer::toPhysics(const engine::Vec2& point) const
{
    engine::Vec2 local = convertToWorldSpace(point);
    if (_mainLayer != nullptr)
        local = _mainLayer->convertToNodeSpace(local);
    const engine::Vec2 metres = pixelsToMeters(local.x, local.y);
    return b2Vec2(metres.x, metres.y);
}

bool DebugLayer::onKeyEvent(ControllerKeyEvent* event)
{
    // The controller type must be tested before the cast below, which relies on the event being a
    // MouseKeyEvent.
    if (event == nullptr || event->getControllerType() != CONTROLLER_TYPE_MOUSE || !isEnabled() ||
        event->getKeyCode() != GK_MOUSE_LEFT)
        return false;
    auto* mouse = static_cast<MouseKeyEvent*>(event);
    const b2Vec2 point = toPhysics(engine::Vec2(mouse->getX(), mouse->getY()));
    switch (event->getKeyState())
    {
    case KEY_STATE_PRESSED:
        pressAt(point);
        break;
    case KEY_STATE_HELD:
        holdAt(point);
        break;
    case KEY_STATE_RELEASED:
        release();
        break;
    default:
        break;
    }
    return false;
}

void DebugLayer::pressAt(const b2Vec2& point)
{
    _candidates.clear();
    _pickedBody = nullptr;
    BaseWorldObject* picked = nullptr;
    if (_physicsWorld != nullptr)
    {
        ExtendedWorldQuerier querier(_physicsWorld);
        std::unique_ptr<QueryResult> found(querier.query(point.x, point.y, kPickRadius));
        if (found != nullptr)
            _candidates = found->bodies;
    }
    float best = kNoDistance;
    // Distance is measured to the body's origin, not its outline: with origins 0.8 m and 0.3 m
    // away, the second wins. The test is strict, so on a tie the first one found stays.
    for (b2Body* body : _candidates)
    {
        const float distance = b2Distance(point, body->GetPosition());
        if (distance < best)
        {
            best = distance;
            _pickedBody = body;
            // The selection follows the nearest body; it becomes null when that body has no user
            // data or its owner is not a BaseWorldObject.
            const BodyUserData* data = BodyUserData::of(body);
            picked = data != nullptr ? dynamic_cast<BaseWorldObject*>(data->owner) : nullptr;
        }
    }
    if (_pickedBody != nullptr)
        createMouseJoint(_pickedBody, point);
    _selectedObject = picked;
    if (_pickedBody != nullptr)
        logDrag("picked", _pickedBody);
    if (auto* dragged = dynamic_cast<MouseDragObject*>(_selectedObject))
        dragged->onMouseDragStart();
}

void DebugLayer::holdAt(const b2Vec2& point)
{
    dropVanishedParts();
    if (_mouseJoint != nullptr)
        _mouseJoint->SetTarget(point);
}

void DebugLayer::release()
{
    // If the body was destroyed during the drag, Box2D destroyed its joint too. The pointer is
    // cleared here, and the release then ends without a log line or a call to the object.
    dropVanishedParts();
    if (_mouseJoint == nullptr)
        return;
    // The body is read first because destroyMouseJoint clears the joint pointer.
    b2Body* body = _mouseJoint->GetBodyB();
    destroyMouseJoint();
    logDrag("released", body);
    if (auto* dragged = dynamic_cast<MouseDragObject*>(_selectedObject))
        dragged->onMouseDragEnd();
}

void DebugLayer::selectObject(BaseWorldObject* object)
{
    destroyMouseJoint();
    _candidates.clear();
    _pickedBody = nullptr;
    _selectedObject = object;
}

void DebugLayer::createMouseJoint(b2Body* body, const b2Vec2& target)
{
    // Forces move only dynamic bodies, so a static or kinematic one can be picked and selected but
    // gets no joint.
    if (_physicsWorld == nullptr || body->GetType() != b2_dynamicBody)
        return;
    destroyMouseJoint();
    // A joint needs two bodies, so the first enabled one other than the dragged body serves as the
    // fixed side. If there is none, no drag starts.
    b2Body* ground = nullptr;
    for (b2Body* other = _physicsWorld->GetBodyList(); other != nullptr; other = other->GetNext())
    {
        if (other != body && other->IsEnabled())
        {
            ground = other;
            break;
        }
    }
    if (ground == nullptr)
        return;
    b2MouseJointDef def;
    def.bodyA = ground;
    def.bodyB = body;
    // By default Box2D turns off collisions between joined bodies, which would let the dragged
    // body pass through the one chosen as ground.
    def.collideConnected = true;
    def.target = target;
    def.maxForce = kDragForcePerMass * body->GetMass();
    // 5 Hz is an angular frequency of about 31.4, so against a static ground a 2 kg body gets a
    // stiffness of about 2 * 987 = 1974 and, with a ratio of 0, no damping. Its maxForce is 2000.
    b2LinearStiffness(def.stiffness, def.damping, kDragFrequency, kDragDampingRatio, ground, body);
    _mouseJoint = static_cast<b2MouseJoint*>(_physicsWorld->CreateJoint(&def));
    // A sleeping body would not respond to the joint until something else woke it.
    body->SetAwake(true);
}

void DebugLayer::destroyMouseJoint()
{
    // Box2D deletes a body's joints along with the body, so a stale pointer is cleared first;
    // passing it to DestroyJoint would free it twice.
    dropVanishedParts();
    if (_mouseJoint == nullptr)
        return;
    if (_physicsWorld != nullptr)
        _physicsWorld->DestroyJoint(_mouseJoint);
    _mouseJoint = nullptr;
}

// Compares the kept pointers with the world's own lists without dereferencing them, since what
// they point to may already be freed.
void DebugLayer::dropVanishedParts()
{
    if (_physicsWorld == nullptr)
        return;
    if (_mouseJoint != nullptr)
    {
        bool alive = false;
        for (b2Joint* joint = _physicsWorld->GetJointList(); joint != nullptr && !alive; joint = joint->GetNext())
            alive = joint == _mouseJoint;
        if (!alive)
            _mouseJoint = nullptr;
    }
    if (_candidates.empty())
        return;
    // Compacts in place and keeps the order: with A, B, C and B gone, A stays at 0, C moves to 1
    // and the size becomes 2. Writing during the loop works because kept never passes the element
    // being read.
    size_t kept = 0;
    for (b2Body* candidate : _candidates)
    {
        for (b2Body* body = _physicsWorld->GetBodyList(); body != nullptr; body = body->GetNext())
        {
            if (body == candidate)
            {
                _candidates[kept++] = candidate;
                break;
            }
        }
    }
    if (kept < _candidates.size())
    {
        _candidates.resize(kept);
        // _pickedBody is either null or one of the candidates, so it is cleared once it has
        // dropped off the list.
        bool pickedKept = false;
        for (b2Body* candidate : _candidates)
            pickedKept = pickedKept || candidate == _pickedBody;
        if (!pickedKept)
            _pickedBody = nullptr;
    }
}

void DebugLayer::update(float /*dt*/)
{
    if (_dotNode == nullptr)
        return;
    _dotNode->clear();
    // This must come before the loop, which reads the position of each candidate.
    dropVanishedParts();
    for (b2Body* body : _candidates)
    {
        const b2Vec2& origin = body->GetPosition();
        engine::Vec2 point = metersToPixels(origin.x, origin.y);
        if (_mainLayer != nullptr)
            point = _mainLayer->convertToWorldSpace(point);
        point = _dotNode->convertToNodeSpaceAR(point);
        _dotNode->drawDot(point, kDotRadius, body == _pickedBody ? engine::Color4F::RED : engine::Color4F::WHITE);
    }
}

void DebugLayer::logDrag(const char* what, b2Body* body) const
{
    if (body == nullptr)
        return;
    std::string name = "body";
    if (const BodyUserData* data = BodyUserData::of(body))
        if (data->owner != nullptr)
            name = data->owner->getBaseTypeName() + " " + data->owner->getName();
    char text[160];
    std::snprintf(text, sizeof(text), " at (%.3f, %.3f)", body->GetPosition().x, body->GetPosition().y);
    Logger::getInstance()->log(std::string("DebugLayer - ") + what + " " + name + text);
}
