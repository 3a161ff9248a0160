/*
 * Checks the Box2D debug drawer without a GL window: a subclass overrides submit(), the last step
 * before GL, and records each primitive. The first tests draw through the physics world or call
 * the drawer directly, then compare modes, colours and vertices in pixels, which are metres times
 * the drawer's ratio. The last test turns to the layer that owns a drawer and follows its switches
 * into the drawer's flags and the saved settings. The fixture restores those settings afterwards.
 */
#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/draw/GLESDebugDraw.h"
#include "engine/base/AutoreleasePool.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

namespace glesdebugdrawtest
{
struct Recorded
{
    // Holds copies of the vertices, so a record stays valid whatever happens to the drawer's array
    // after submit() returns.
    GLenum mode;
    std::vector<b2Vec2> vertices;
    float r, g, b, a;
};

// Keeps what would go to GL.
class RecordingDebugDraw final : public GLESDebugDraw
{
public:
    explicit RecordingDebugDraw(float ratio, std::vector<Recorded>* out)
        : GLESDebugDraw(ratio)
        , _out(out)
    {
    }

protected:
    void submit(const Primitive& p) override
    {
        Recorded r{p.mode, {}, p.r, p.g, p.b, p.a};
        // The vertices come as one flat array of x and y in turn: vertex 3 is at places 6 and 7.
        for (int i = 0; i < p.count; ++i)
            r.vertices.emplace_back(p.vertices[2 * i], p.vertices[2 * i + 1]);
        _out->push_back(r);
    }

private:
    // Borrowed from the test, so the list has to outlive the drawer.
    std::vector<Recorded>* _out;
};

b2Body* addBox(b2World& world, b2BodyType type, b2Vec2 position, float halfWidth, float halfHeight)
{
    b2BodyDef def;
    def.type = type;
    def.position = position;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight);
    body->CreateFixture(&shape, 1.0f);
    return body;
}

// Looks for the point anywhere in the list, so the checks do not depend on the corner a shape
// starts from or the way round it runs; 0.001 allows for rounding.
bool containsPoint(const std::vector<b2Vec2>& points, b2Vec2 p)
{
    for (const b2Vec2& q : points)
    {
        if (std::fabs(q.x - p.x) < 1e-3f && std::fabs(q.y - p.y) < 1e-3f)
            return true;
    }
    return false;
}

class DebugDrawFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _saved = GameSettings::getInstance()->getDebugSettings();
        GameSettings::getInstance()->getDebugSettings() = DebugSettings();
    }
    void TearDown() override { GameSettings::getInstance()->getDebugSettings() = _saved; }

    DebugSettings _saved;
    b2World _world{b2Vec2(0.0f, 0.0f)};
    std::vector<Recorded> _drawn;
};

TEST_F(DebugDrawFixture, BoxBodyDrawsAsFilledAndOutlinedPolygonInPixels)
{
    // Spans 1.5 to 2.5 by 2 to 4 metres, which at 32 pixels a metre gives the corners 48 to 80 by
    // 64 to 128 expected below.
    addBox(_world, b2_staticBody, b2Vec2(2.0f, 3.0f), 0.5f, 1.0f);
    RecordingDebugDraw draw(32.0f, &_drawn);
    draw.SetFlags(b2Draw::e_shapeBit);
    _world.SetDebugDraw(&draw);
    _world.DebugDraw();
    // The world outlives this local drawer and must not keep a pointer to it.
    _world.SetDebugDraw(nullptr);

    // One box makes two primitives, the fill first and the outline over it.
    ASSERT_EQ(_drawn.size(), 2u);
    EXPECT_EQ(_drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_FAN));
    EXPECT_FLOAT_EQ(_drawn[0].a, 0.5f);
    EXPECT_EQ(_drawn[1].mode, static_cast<GLenum>(GL_LINE_LOOP));
    EXPECT_FLOAT_EQ(_drawn[1].a, 1.0f);
    // Half the outline colour in the fill.
    EXPECT_FLOAT_EQ(_drawn[0].g, _drawn[1].g * 0.5f);
    ASSERT_EQ(_drawn[1].vertices.size(), 4u);
    for (b2Vec2 corner : {b2Vec2(48.0f, 64.0f), b2Vec2(80.0f, 64.0f), b2Vec2(80.0f, 128.0f), b2Vec2(48.0f, 128.0f)})
        EXPECT_TRUE(containsPoint(_drawn[1].vertices, corner)) << corner.x << "," << corner.y;
}

TEST_F(DebugDrawFixture, PrimitivesHaveTheirVertexCountsAndColours)
{
    RecordingDebugDraw draw(10.0f, &_drawn);
    draw.DrawSolidCircle(b2Vec2(1.0f, 1.0f), 2.0f, b2Vec2(1.0f, 0.0f), b2Color(0.2f, 0.4f, 0.6f));
    // Fill, outline and the axis line. At 10 pixels a metre the centre is at (10, 10), and a
    // radius of 2 along x puts the axis end at (30, 10), which is also a point of the outline.
    ASSERT_EQ(_drawn.size(), 3u);
    EXPECT_EQ(_drawn[0].vertices.size(), 16u);
    EXPECT_EQ(_drawn[1].vertices.size(), 16u);
    EXPECT_EQ(_drawn[2].mode, static_cast<GLenum>(GL_LINES));
    EXPECT_TRUE(containsPoint(_drawn[1].vertices, b2Vec2(30.0f, 10.0f)));
    EXPECT_TRUE(containsPoint(_drawn[2].vertices, b2Vec2(10.0f, 10.0f)));
    EXPECT_TRUE(containsPoint(_drawn[2].vertices, b2Vec2(30.0f, 10.0f)));

    _drawn.clear();
    draw.DrawTransform(b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)));
    // One line for each axis, red for x and green for y, each 0.4 metres long and so 4 pixels
    // here.
    ASSERT_EQ(_drawn.size(), 2u);
    EXPECT_FLOAT_EQ(_drawn[0].r, 1.0f);
    EXPECT_TRUE(containsPoint(_drawn[0].vertices, b2Vec2(4.0f, 0.0f)));
    EXPECT_FLOAT_EQ(_drawn[1].g, 1.0f);
    EXPECT_TRUE(containsPoint(_drawn[1].vertices, b2Vec2(0.0f, 4.0f)));

    _drawn.clear();
    b2AABB box;
    box.lowerBound = b2Vec2(0.0f, 0.0f);
    box.upperBound = b2Vec2(1.0f, 2.0f);
    draw.drawBox(box, b2Color(1.0f, 1.0f, 1.0f));
    draw.drawDot(b2Vec2(1.0f, 1.0f), 5.0f, b2Color(1.0f, 1.0f, 1.0f));
    draw.drawExtra();
    // Only the box and the dot are recorded: drawExtra() adds nothing in this drawer.
    ASSERT_EQ(_drawn.size(), 2u);
    EXPECT_EQ(_drawn[0].vertices.size(), 4u);
    EXPECT_TRUE(containsPoint(_drawn[0].vertices, b2Vec2(10.0f, 0.0f)));
    EXPECT_EQ(_drawn[1].mode, static_cast<GLenum>(GL_POINTS));
}

TEST_F(DebugDrawFixture, LayerAppliesRememberedSwitchesFromTheStart)
{
    GameSettings::getInstance()->getDebugSettings().doShowShape = true;
    GameSettings::getInstance()->getDebugSettings().doShowCenterOfMass = false;
    B2DebugDrawLayer* layer = B2DebugDrawLayer::create(&_world, 32.0f);
    ASSERT_NE(layer, nullptr);
    // This reference keeps the layer through the test and is given back by the release() near the
    // end.
    layer->retain();
    EXPECT_EQ(layer->getName(), "B2DebugDrawLayer");
    EXPECT_TRUE(layer->isShowShapes());
    EXPECT_EQ(layer->getDebugDraw()->GetFlags(), static_cast<uint32>(b2Draw::e_shapeBit));

    layer->setShowAABBs(true);
    // The new bit joins the shape bit without replacing it, and the setter also writes the switch
    // to the settings, from which a later layer would start.
    EXPECT_EQ(layer->getDebugDraw()->GetFlags(), static_cast<uint32>(b2Draw::e_shapeBit | b2Draw::e_aabbBit));
    EXPECT_TRUE(GameSettings::getInstance()->getDebugSettings().doShowAABB);

    // The pair switch goes on and off by itself.
    layer->setShowPairs(true);
    layer->setShowPairs(false);
    EXPECT_EQ(layer->getDebugDraw()->GetFlags(), static_cast<uint32>(b2Draw::e_shapeBit | b2Draw::e_aabbBit));
    EXPECT_FALSE(GameSettings::getInstance()->getDebugSettings().doShowPair);

    layer->setShowShapes(false);
    layer->setShowJoints(true);
    layer->setShowCentersOfMass(true);
    EXPECT_EQ(layer->getDebugDraw()->GetFlags(),
              static_cast<uint32>(b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_centerOfMassBit));
    EXPECT_FALSE(GameSettings::getInstance()->getDebugSettings().doShowShape);

    // The world draws through the layer's drawer, and forgets it with the layer.
    addBox(_world, b2_dynamicBody, b2Vec2(0.0f, 0.0f), 1.0f, 1.0f);
    // The layer takes ownership of the recorder. Shapes are off by now and the world has no
    // joints, so what it records comes from the box's bounding box and centre of mass.
    layer->setDebugDraw(std::make_unique<RecordingDebugDraw>(32.0f, &_drawn));
    layer->onDraw();
    EXPECT_FALSE(_drawn.empty());
    layer->release();
    // create() left a reference in the autorelease pool, so release() alone does not end the
    // layer; clearing the pool destroys it now, before the world is drawn again.
    engine::PoolManager::getInstance()->getCurrentPool()->clear();
    _drawn.clear();
    // Without a drawer Box2D returns at once; had the world kept the old pointer, this call would
    // go through a destroyed object.
    _world.DebugDraw();
    EXPECT_TRUE(_drawn.empty());
}
} // namespace glesdebugdrawtest
