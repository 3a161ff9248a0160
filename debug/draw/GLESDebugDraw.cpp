/*
 * Draws Box2D's debug shapes as plain GL primitives. Box2D calls the overridden Draw methods with
 * points in metres; these build the outline, emit scales it to pixels, and submit sets the shader
 * state and issues the draw call. initShader must supply a program first, because submit does
 * nothing without one. submit is virtual, so a subclass can take the finished primitives instead.
 */
#include "debug/draw/GLESDebugDraw.h"

#include "engine/base/Director.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"

#include <GL/glew.h>

namespace
{
// Sixteen segments put a point every 22.5 degrees.
constexpr int kCircleSegments = 16;
constexpr float kCircleStep = 2.0f * b2_pi / static_cast<float>(kCircleSegments);
} // namespace

GLESDebugDraw::GLESDebugDraw(float ratio)
    : _ratio(ratio)
{
    // Room for 64 vertices of two floats each; a larger primitive makes the buffer grow.
    _scratch.reserve(2 * 64);
}

// A negative location is accepted: submit then asks the program for it.
void GLESDebugDraw::initShader(engine::GLProgram* program, GLint colorLocation)
{
    _program = program;
    _colorLocation = colorLocation;
}

void GLESDebugDraw::emit(GLenum mode, const b2Vec2* vertices, int count, float r, float g, float b, float a)
{
    if (count <= 0)
        return;
    _scratch.resize(static_cast<size_t>(count) * 2);
    // With a ratio of 32, the point (1.5, 2) becomes (48, 64).
    for (int i = 0; i < count; ++i)
    {
        _scratch[2 * i] = vertices[i].x * _ratio;
        _scratch[2 * i + 1] = vertices[i].y * _ratio;
    }
    Primitive primitive;
    primitive.mode = mode;
    // The primitive only borrows _scratch, which the next emit overwrites, so a submit that keeps
    // primitives must copy the vertices.
    primitive.vertices = _scratch.data();
    primitive.count = count;
    primitive.r = r;
    primitive.g = g;
    primitive.b = b;
    primitive.a = a;
    submit(primitive);
}

void GLESDebugDraw::submit(const Primitive& primitive)
{
    if (_program == nullptr || !engine::GL::isContextReady())
        return;
    // The program must be current before the uniforms are set, because glUniform calls write to
    // the program in use.
    _program->use();
    // The engine links its programs on first use: the location may only be known now.
    if (_colorLocation < 0)
        _colorLocation = _program->getUniformLocation("u_color");
    _program->setUniformsForBuiltins();
    _program->setUniformLocationWith4f(_colorLocation, primitive.r, primitive.g, primitive.b, primitive.a);
    engine::GL::enableVertexAttribs(engine::GL::VERTEX_ATTRIB_FLAG_POSITION);
    // The vertices come from client memory, not from whatever buffer the renderer left bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(engine::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, primitive.vertices);
    glDrawArrays(primitive.mode, 0, primitive.count);
    if (engine::Renderer* renderer = engine::Director::getInstance()->getRenderer())
    {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(static_cast<size_t>(primitive.count));
    }
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    emit(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    // The fill goes first so that the full-strength outline lies over it: a red of 0.8 is filled
    // at 0.4 with alpha 0.5. A fan can fill the shape because Box2D polygons are convex.
    emit(GL_TRIANGLE_FAN, vertices, vertexCount, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    emit(GL_LINE_LOOP, vertices, vertexCount, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    b2Vec2 points[kCircleSegments];
    for (int i = 0; i < kCircleSegments; ++i)
    {
        const float angle = kCircleStep * static_cast<float>(i);
        points[i] = center + radius * b2Vec2(cosf(angle), sinf(angle));
    }
    emit(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    b2Vec2 points[kCircleSegments];
    for (int i = 0; i < kCircleSegments; ++i)
    {
        const float angle = kCircleStep * static_cast<float>(i);
        points[i] = center + radius * b2Vec2(cosf(angle), sinf(angle));
    }
    // No closing point is needed: the loop joins the last point to the first, and the fan covers
    // the 16 points with 14 triangles.
    emit(GL_TRIANGLE_FAN, points, kCircleSegments, color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.5f);
    emit(GL_LINE_LOOP, points, kCircleSegments, color.r, color.g, color.b, 1.0f);
    // The radius along the axis makes the circle's rotation visible.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    const b2Vec2 points[2] = {p1, p2};
    emit(GL_LINES, points, 2, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf)
{
    // In metres, like the points, so the axes scale with the shapes.
    const float axisScale = 0.4f;
    DrawSegment(xf.p, xf.p + axisScale * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
    DrawSegment(xf.p, xf.p + axisScale * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    drawDot(p, size, color);
}

void GLESDebugDraw::drawDot(const b2Vec2& p, float /*size*/, const b2Color& color)
{
    // The size is ignored, so the dot appears at GL's current point size.
    emit(GL_POINTS, &p, 1, color.r, color.g, color.b, 1.0f);
}

void GLESDebugDraw::drawBox(const b2AABB& aabb, const b2Color& color)
{
    // The corners go round the box because a line loop joins them in array order: bounds (0, 0)
    // and (2, 1) give (0, 0), (2, 0), (2, 1), (0, 1).
    const b2Vec2 points[4] = {b2Vec2(aabb.lowerBound.x, aabb.lowerBound.y), b2Vec2(aabb.upperBound.x, aabb.lowerBound.y),
                              b2Vec2(aabb.upperBound.x, aabb.upperBound.y), b2Vec2(aabb.lowerBound.x, aabb.upperBound.y)};
    emit(GL_LINE_LOOP, points, 4, color.r, color.g, color.b, 1.0f);
}
