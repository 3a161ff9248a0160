/*
 * Shows a Box2D world's debug shapes as a layer of the scene. init creates the drawer, hands it to
 * the world and loads the remembered switches; after that, draw queues a command each time the
 * layer is drawn, and the renderer later calls onDraw, which lets the world draw through the
 * drawer. Each setter updates its flag word and the shared settings, and applyFlags saves them and
 * passes the combined flags on.
 */
#include "debug/draw/B2DebugDrawLayer.h"

#include "app/state/GameSettings.h"
#include "debug/draw/GLESDebugDraw.h"
#include "engine/base/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"

#include <box2d/b2_world.h>

B2DebugDrawLayer* B2DebugDrawLayer::create(b2World* world, float pixelsPerMetre)
{
    // The new layer is autoreleased, so a caller that wants to keep it must retain it or add it to
    // a parent.
    auto* layer = new B2DebugDrawLayer(world, pixelsPerMetre);
    if (layer->init())
    {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The world is not owned, and the destructor still calls it, so it must outlive the layer.
B2DebugDrawLayer::B2DebugDrawLayer(b2World* world, float pixelsPerMetre)
    : _world(world)
    , _pixelsPerMetre(pixelsPerMetre)
{
}

B2DebugDrawLayer::~B2DebugDrawLayer()
{
    // The world must not keep a pointer to a drawer that is gone.
    if (_world != nullptr && _debugDraw != nullptr)
        _world->SetDebugDraw(nullptr);
}

bool B2DebugDrawLayer::init()
{
    if (!engine::Layer::init())
        return false;
    setName("B2DebugDrawLayer");
    engine::GLProgram* program = nullptr;
    GLint colorLocation = -1;
    if (engine::GLProgramCache* cache = engine::GLProgramCache::getInstance())
    {
        program = cache->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_U_COLOR);
        if (program != nullptr)
            colorLocation = program->getUniformLocation("u_color");
    }
    _debugDraw = std::make_unique<GLESDebugDraw>(_pixelsPerMetre);
    // Without the cached shader, this passes null and a location of -1.
    _debugDraw->initShader(program, colorLocation);
    if (_world != nullptr)
        _world->SetDebugDraw(_debugDraw.get());

    // The remembered switches draw from the level's first frame, not only once one is used.
    _settings = &GameSettings::getInstance()->getDebugSettings();
    // Each word holds either its own flag bit or 0.
    _shapeWord = _settings->doShowShape ? b2Draw::e_shapeBit : 0;
    _jointWord = _settings->doShowJoint ? b2Draw::e_jointBit : 0;
    _aabbWord = _settings->doShowAABB ? b2Draw::e_aabbBit : 0;
    _pairWord = _settings->doShowPair ? b2Draw::e_pairBit : 0;
    _centerOfMassWord = _settings->doShowCenterOfMass ? b2Draw::e_centerOfMassBit : 0;
    _debugDraw->SetFlags(getFlags());
    return true;
}

void B2DebugDrawLayer::setDebugDraw(std::unique_ptr<GLESDebugDraw> debugDraw)
{
    // The flags move over to the new drawer. Null is accepted and leaves the world without a
    // drawer.
    const uint32 flags = _debugDraw != nullptr ? _debugDraw->GetFlags() : 0;
    _debugDraw = std::move(debugDraw);
    if (_debugDraw != nullptr)
        _debugDraw->SetFlags(flags);
    if (_world != nullptr)
        _world->SetDebugDraw(_debugDraw.get());
}

void B2DebugDrawLayer::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t /*flags*/)
{
    if (renderer == nullptr)
        return;
    // The drawing happens later, so the matrix is copied now. The renderer gets the address of
    // _command, which is why it is a member and not a local.
    _modelView = transform;
    _command.init(getGlobalZOrder());
    _command.func = [this]() { onDraw(); };
    renderer->addCommand(&_command);
}

void B2DebugDrawLayer::onDraw()
{
    if (_world == nullptr)
        return;
    engine::Director* director = engine::Director::getInstance();
    // By now the stack may hold another node's matrix: the stored one is loaded for the drawing
    // and the former one put back.
    const engine::Mat4 saved = director->getMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelView);
    _world->DebugDraw();
    director->loadMatrix(engine::MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, saved);
}

// Expects the caller to have changed the word and the setting already, since it saves and combines
// what it finds.
void B2DebugDrawLayer::applyFlags()
{
    if (_settings != nullptr)
        GameSettings::getInstance()->saveSettings();
    if (_debugDraw != nullptr)
        _debugDraw->SetFlags(getFlags());
}

uint32 B2DebugDrawLayer::getFlags() const
{
    // The bits are distinct, so adding equals OR: shapes (1) and AABBs (4) give 5.
    return static_cast<uint32>(_shapeWord + _jointWord + _aabbWord + _pairWord + _centerOfMassWord);
}

// Before init there are no settings, so only the word changes, and init later overwrites it with
// the remembered switch. The other four setters work the same way.
void B2DebugDrawLayer::setShowShapes(bool show)
{
    _shapeWord = show ? b2Draw::e_shapeBit : 0;
    if (_settings != nullptr)
        _settings->doShowShape = show;
    applyFlags();
}

void B2DebugDrawLayer::setShowJoints(bool show)
{
    _jointWord = show ? b2Draw::e_jointBit : 0;
    if (_settings != nullptr)
        _settings->doShowJoint = show;
    applyFlags();
}

void B2DebugDrawLayer::setShowAABBs(bool show)
{
    _aabbWord = show ? b2Draw::e_aabbBit : 0;
    if (_settings != nullptr)
        _settings->doShowAABB = show;
    applyFlags();
}

void B2DebugDrawLayer::setShowPairs(bool show)
{
    _pairWord = show ? b2Draw::e_pairBit : 0;
    if (_settings != nullptr)
        _settings->doShowPair = show;
    applyFlags();
}

void B2DebugDrawLayer::setShowCentersOfMass(bool show)
{
    _centerOfMassWord = show ? b2Draw::e_centerOfMassBit : 0;
    if (_settings != nullptr)
        _settings->doShowCenterOfMass = show;
    applyFlags();
}
