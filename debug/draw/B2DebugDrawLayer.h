#pragma once

#include "engine/math/Mat4.h"
#include "engine/nodes/Layer.h"
#include "engine/renderer/CustomCommand.h"

#include <box2d/b2_types.h>

#include <memory>

class b2World;
class GLESDebugDraw;
struct DebugSettings;

// The level's physics world drawn over the game (shapes, joints, boxes, pairs, centres of
// mass), each part switched by a remembered debug setting.
class B2DebugDrawLayer final : public engine::Layer
{
public:
    /// Null when the layer cannot start.
    static B2DebugDrawLayer* create(b2World* world, float pixelsPerMetre);

    ~B2DebugDrawLayer() override;
    B2DebugDrawLayer(const B2DebugDrawLayer&) = delete;
    B2DebugDrawLayer& operator=(const B2DebugDrawLayer&) = delete;

    bool init() override;
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    /// Asks the world to draw itself in the frame recorded by the last draw (render time).
    void onDraw();

    void setShowShapes(bool show);
    void setShowJoints(bool show);
    void setShowAABBs(bool show);
    void setShowPairs(bool show);
    void setShowCentersOfMass(bool show);

    bool isShowShapes() const { return _shapeWord != 0; }
    bool isShowJoints() const { return _jointWord != 0; }
    bool isShowAABBs() const { return _aabbWord != 0; }
    bool isShowPairs() const { return _pairWord != 0; }
    bool isShowCentersOfMass() const { return _centerOfMassWord != 0; }
    /// The sum of the five words: what the drawer is told to draw.
    uint32 getFlags() const;
    GLESDebugDraw* getDebugDraw() const { return _debugDraw.get(); }
    /// Replaces the drawing (tests record primitives); the world draws through the new one.
    void setDebugDraw(std::unique_ptr<GLESDebugDraw> debugDraw);

private:
    B2DebugDrawLayer(b2World* world, float pixelsPerMetre);
    /// Saves the settings and hands the five words to the debug draw.
    void applyFlags();

    b2World* _world = nullptr;
    std::unique_ptr<GLESDebugDraw> _debugDraw;
    float _pixelsPerMetre = 1.0f;
    engine::Mat4 _modelView;
    engine::CustomCommand _command;
    int _shapeWord = 0;
    int _jointWord = 0;
    int _aabbWord = 0;
    int _pairWord = 0;
    int _centerOfMassWord = 0;
    DebugSettings* _settings = nullptr;
};
