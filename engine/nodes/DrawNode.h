#pragma once

#include "engine/math/Color4F.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/TrianglesCommand.h"
#include "engine/renderer/VertexTypes.h"

#include <vector>

namespace engine {

/// Shapes drawn in code (debug overlays, wires, markers): every primitive becomes coloured
/// triangles drawn in one call.
class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 1.0f);

    bool init() override;

    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    /// A line of the node's line width.
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// A thick line with round ends, radius being half its thickness.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    /// Outline of the points (closed when closePolygon).
    void drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color);
    void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color);
    /// A convex polygon filled with fillColor and outlined borderWidth thick.
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    /// Outline of a circle (angle in radians).
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void drawCardinalSpline(const std::vector<Vec2>& points, float tension, unsigned int segments, const Color4F& color);
    void drawCatmullRom(const std::vector<Vec2>& points, unsigned int segments, const Color4F& color);

    /// Removes every shape.
    void clear();
    void setLineWidth(float lineWidth) { _lineWidth = lineWidth; }
    float getLineWidth() const { return _lineWidth; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    /// Vertices held (two triangles per line, a fan per circle …).
    size_t getVertexCount() const { return _verts.size(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color);
    void addLine(const Vec2& from, const Vec2& to, float width, const Color4F& color);

    std::vector<V3F_C4B_T2F> _verts;
    std::vector<unsigned short> _indices;
    float _lineWidth = 1.0f;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    TrianglesCommand _command;
};

} // namespace engine
