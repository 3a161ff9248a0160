#pragma once

#include "engine/renderer/GLTypes.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <vector>

namespace engine
{
class GLProgram;
}

/// The physics world's debug drawing on the engine's uniform-colour program: every vertex is
/// scaled from metres to pixels and drawn in the current model-view frame.
class GLESDebugDraw : public b2Draw
{
public:
    /// One primitive as it goes to GL (GL_LINE_LOOP, GL_TRIANGLE_FAN, GL_LINES or GL_POINTS).
    struct Primitive
    {
        GLenum mode = 0;
        const float* vertices = nullptr; ///< x, y pairs in pixels
        int count = 0;
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    };

    explicit GLESDebugDraw(float ratio);
    ~GLESDebugDraw() override = default;
    GLESDebugDraw(const GLESDebugDraw&) = delete;
    GLESDebugDraw& operator=(const GLESDebugDraw&) = delete;

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    virtual void drawDot(const b2Vec2& p, float size, const b2Color& color);
    virtual void drawExtra() {}
    virtual void drawBox(const b2AABB& aabb, const b2Color& color);

    /// The program and the location of its colour uniform (run once before drawing).
    void initShader(engine::GLProgram* program, GLint colorLocation);
    float getRatio() const { return _ratio; }

protected:
    /// Sends one primitive to GL and adds it to the renderer's counters; tests record it instead.
    virtual void submit(const Primitive& primitive);

private:
    void emit(GLenum mode, const b2Vec2* vertices, int count, float r, float g, float b, float a);

    float _ratio = 1.0f;
    engine::GLProgram* _program = nullptr;
    GLint _colorLocation = -1;
    std::vector<float> _scratch; ///< Scaled vertices, kept between calls.
};
