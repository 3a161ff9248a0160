/*
 * Turns shape calls into one growing list of coloured triangles and submits it as a single
 * command. Outlines go through addLine(), which builds a thin quad, and filled shapes through
 * addQuad() or addTriangle(), so addTriangle() is the one place that appends vertices and indices.
 * The geometry persists between frames: draw() only hands over what is stored, and shapes pile up
 * until clear() is called. Shape coordinates are stored untransformed, with the transform passed
 * along at draw time.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/math/Color4B.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <cmath>

namespace engine {

namespace {

// Indices are unsigned short, so the largest one used, 65534, still fits. The limit holds exactly
// 21845 triangles of three vertices.
constexpr size_t kMaxVertices = 65535;

Color4B toBytes(const Color4F& c)
{
    auto clampByte = [](float v) {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<GLubyte>(v * 255.0f + 0.5f);
    };
    return Color4B(clampByte(c.r), clampByte(c.g), clampByte(c.b), clampByte(c.a));
}

} // namespace

DrawNode* DrawNode::create(float defaultLineWidth)
{
    DrawNode* node = new DrawNode();
    if (node->init()) {
        node->_lineWidth = defaultLineWidth;
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool DrawNode::init()
{
    return Node::init();
}

// Vertices are not shared between triangles, so a call adds three vertices and three indices; with
// 6 vertices held, the new indices are 6, 7 and 8. A triangle that would pass the limit is dropped
// silently.
void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color)
{
    if (_verts.size() + 3 > kMaxVertices) {
        return;
    }
    Color4B cb = toBytes(color);
    unsigned short base = static_cast<unsigned short>(_verts.size());
    for (const Vec2* p : {&a, &b, &c}) {
        V3F_C4B_T2F v;
        v.vertices = Vec3(p->x, p->y, 0.0f);
        v.colors = cb;
        // All corners sample the texture's centre, so the texture adds no variation across the
        // shape.
        v.texCoords = {0.5f, 0.5f};
        _verts.push_back(v);
    }
    _indices.push_back(base);
    _indices.push_back(static_cast<unsigned short>(base + 1));
    _indices.push_back(static_cast<unsigned short>(base + 2));
}

// Corners must follow the outline in order, because the two triangles share the diagonal a-c.
void DrawNode::addQuad(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d, const Color4F& color)
{
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::addLine(const Vec2& from, const Vec2& to, float width, const Color4F& color)
{
    Vec2 dir = to - from;
    float len = dir.length();
    // Equal endpoints have no direction, and len is a divisor below.
    if (len <= 0.0f) {
        return;
    }
    // Normal scaled to half the width. From (0, 0) to (10, 0) at width 2, n is (0, 1) and the quad
    // spans y from -1 to 1.
    Vec2 n = Vec2(-dir.y, dir.x) * (width * 0.5f / len);
    addQuad(from + n, to + n, to - n, from - n, color);
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color)
{
    float h = pointSize * 0.5f;
    addQuad(Vec2(point.x - h, point.y - h), Vec2(point.x + h, point.y - h), Vec2(point.x + h, point.y + h),
            Vec2(point.x - h, point.y + h), color);
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color)
{
    drawSolidCircle(pos, radius, 0.0f, 24, 1.0f, 1.0f, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addLine(origin, destination, _lineWidth, color);
}

// When both ends coincide, the bar vanishes but the two discs remain, leaving a dot.
void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    addLine(from, to, radius * 2.0f, color);
    drawSolidCircle(from, radius, 0.0f, 12, 1.0f, 1.0f, color);
    drawSolidCircle(to, radius, 0.0f, 12, 1.0f, 1.0f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    drawRect(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color)
{
    addLine(p1, p2, _lineWidth, color);
    addLine(p2, p3, _lineWidth, color);
    addLine(p3, p4, _lineWidth, color);
    addLine(p4, p1, _lineWidth, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    addQuad(origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y), color);
}

void DrawNode::drawPoly(const Vec2* poli, unsigned int numberOfPoints, bool closePolygon, const Color4F& color)
{
    if (poli == nullptr || numberOfPoints < 2) {
        return;
    }
    for (unsigned int i = 0; i + 1 < numberOfPoints; ++i) {
        addLine(poli[i], poli[i + 1], _lineWidth, color);
    }
    // Two points are already joined, so closing them would only draw the same line again.
    if (closePolygon && numberOfPoints > 2) {
        addLine(poli[numberOfPoints - 1], poli[0], _lineWidth, color);
    }
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color)
{
    // A zero border width makes drawPolygon() skip the outline.
    drawPolygon(poli, static_cast<int>(numberOfPoints), color, 0.0f, Color4F());
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (verts == nullptr || count < 3) {
        return;
    }
    if (fillColor.a > 0.0f) {
        // Fan around verts[0]: five points give (0,1,2), (0,2,3) and (0,3,4). This relies on the
        // polygon being convex; a notch could be filled over.
        for (int i = 1; i + 1 < count; ++i) {
            addTriangle(verts[0], verts[i], verts[i + 1], fillColor);
        }
    }
    if (borderWidth > 0.0f && borderColor.a > 0.0f) {
        for (int i = 0; i < count; ++i) {
            // The line is centred on the edge, so doubling gives borderWidth on each side; the
            // modulo joins the last point to the first.
            addLine(verts[i], verts[(i + 1) % count], borderWidth * 2.0f, borderColor);
        }
    }
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    addTriangle(p1, p2, p3, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color)
{
    if (segments < 3) {
        segments = 3;
    }
    const float step = 2.0f * 3.14159265358979f / static_cast<float>(segments);
    Vec2 prev;
    // Runs to i == segments to return to the start; the first pass only sets prev. Scaling comes
    // after the angle, so ellipses stay aligned with the axes.
    for (unsigned int i = 0; i <= segments; ++i) {
        float a = angle + step * static_cast<float>(i);
        Vec2 p(center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY);
        if (i > 0) {
            addLine(prev, p, _lineWidth, color);
        }
        prev = p;
    }
    if (drawLineToCenter) {
        addLine(center, Vec2(center.x + radius * std::cos(angle) * scaleX, center.y + radius * std::sin(angle) * scaleY),
                _lineWidth, color);
    }
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          const Color4F& color)
{
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

// Builds a fan of one triangle per segment around center, so 24 segments cost 72 vertices.
void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color)
{
    if (segments < 3) {
        segments = 3;
    }
    const float step = 2.0f * 3.14159265358979f / static_cast<float>(segments);
    Vec2 prev(center.x + radius * std::cos(angle) * scaleX, center.y + radius * std::sin(angle) * scaleY);
    for (unsigned int i = 1; i <= segments; ++i) {
        float a = angle + step * static_cast<float>(i);
        Vec2 p(center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY);
        addTriangle(center, prev, p, color);
        prev = p;
    }
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color)
{
    drawSolidCircle(center, radius, angle, segments, 1.0f, 1.0f, color);
}

void DrawNode::drawCardinalSpline(const std::vector<Vec2>& points, float tension, unsigned int segments,
                                  const Color4F& color)
{
    // Keeps a zero n - 1 and a zero segment count from reaching the divisions below.
    if (points.size() < 2 || segments == 0) {
        return;
    }
    const size_t n = points.size();
    // Repeats the first and last points beyond the ends, where the curve needs neighbours that do
    // not exist.
    auto at = [&](long i) { return points[static_cast<size_t>(std::max(0L, std::min(static_cast<long>(n) - 1, i)))]; };
    float deltaT = 1.0f / static_cast<float>(n - 1);
    Vec2 prev = points.front();
    for (unsigned int i = 1; i <= segments; ++i) {
        float dt = static_cast<float>(i) / static_cast<float>(segments);
        long p;
        float lt;
        if (dt >= 1.0f) {
            // At lt = 1 only b3 is non-zero, and at() clamps p + 1 to the last point, so the curve
            // ends exactly there.
            p = static_cast<long>(n) - 1;
            lt = 1.0f;
        } else {
            // p is the span and lt the position within it. With 3 points deltaT is 0.5, so dt =
            // 0.75 gives p = 1 and lt = 0.5.
            p = static_cast<long>(dt / deltaT);
            lt = (dt - deltaT * static_cast<float>(p)) / deltaT;
        }
        Vec2 p0 = at(p - 1);
        Vec2 p1 = at(p);
        Vec2 p2 = at(p + 1);
        Vec2 p3 = at(p + 2);
        // Cardinal spline basis.
        float t2 = lt * lt;
        float t3 = t2 * lt;
        // Tension 1 makes s zero, leaving straight runs between the points; lower tension gives
        // the neighbouring points more pull.
        float s = (1.0f - tension) / 2.0f;
        float b1 = s * ((-t3 + (2.0f * t2)) - lt);
        float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
        float b3 = s * (t3 - 2.0f * t2 + lt) + (-2.0f * t3 + 3.0f * t2);
        float b4 = s * (t3 - t2);
        Vec2 point = p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
        addLine(prev, point, _lineWidth, color);
        prev = point;
    }
}

void DrawNode::drawCatmullRom(const std::vector<Vec2>& points, unsigned int segments, const Color4F& color)
{
    drawCardinalSpline(points, 0.5f, segments, color);
}

void DrawNode::clear()
{
    // Both lists go together because the indices refer to positions in _verts.
    _verts.clear();
    _indices.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_indices.empty() || renderer == nullptr) {
        return;
    }
    TrianglesCommand::Triangles triangles;
    // Raw pointers into the vectors, which later shape calls may reallocate, so they are set
    // afresh on each draw.
    triangles.verts = _verts.data();
    triangles.vertCount = static_cast<int>(_verts.size());
    triangles.indices = _indices.data();
    triangles.indexCount = static_cast<int>(_indices.size());
    GLProgramState* state =
        GLProgramState::getStandardTextureColorState();
    _command.init(_globalZOrder, Texture2D::getWhiteTexture(), state, _blendFunc, triangles, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
