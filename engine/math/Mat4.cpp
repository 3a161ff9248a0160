/*
 * Builds, combines, inverts and applies 4x4 matrices stored column by column, so column c, row r
 * is m[c * 4 + r]. translate, rotateZ and scale each build a small matrix and multiply it on the
 * right, which makes the newest operation the first to act on a point. Results are gathered in
 * locals before being stored, so multiply and the Vec4 transform may write over their own inputs.
 */
#include "engine/math/Mat4.h"

#include <cmath>
#include <cstring>

namespace engine {

static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Relies on kIdentity, which is a constant initialised before any constructor runs.
const Mat4 Mat4::IDENTITY;
const Mat4 Mat4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

Mat4::Mat4()
{
    std::memcpy(m, kIdentity, sizeof(m));
}

// Arguments are given row by row, as written on paper.
Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
           float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
{
    // Turns the row order of the arguments into column storage: m14, the x translation on paper,
    // lands in m[12].
    m[0] = m11; m[1] = m21; m[2] = m31; m[3] = m41;
    m[4] = m12; m[5] = m22; m[6] = m32; m[7] = m42;
    m[8] = m13; m[9] = m23; m[10] = m33; m[11] = m43;
    m[12] = m14; m[13] = m24; m[14] = m34; m[15] = m44;
}

void Mat4::createTranslation(float x, float y, float z, Mat4* dst)
{
    dst->setIdentity();
    dst->m[12] = x;
    dst->m[13] = y;
    dst->m[14] = z;
}

void Mat4::createScale(float x, float y, float z, Mat4* dst)
{
    dst->setIdentity();
    dst->m[0] = x;
    dst->m[5] = y;
    dst->m[10] = z;
}

// For a quarter turn c is about 0 and s is 1, so the point (1, 0) moves to about (0, 1).
void Mat4::createRotationZ(float angle, Mat4* dst)
{
    dst->setIdentity();
    float c = std::cos(angle);
    float s = std::sin(angle);
    dst->m[0] = c;
    dst->m[1] = s;
    dst->m[4] = -s;
    dst->m[5] = c;
}

// Maps the box to -1..1 on each axis. With left 0 and right 800, m[0] is 0.0025 and m[12] is -1,
// so x = 0 gives -1 and x = 800 gives 1. The two bounds of each pair must differ, or the divisions
// are by zero.
void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                       float zFar, Mat4* dst)
{
    std::memset(dst->m, 0, sizeof(dst->m));
    dst->m[0] = 2.0f / (right - left);
    dst->m[5] = 2.0f / (top - bottom);
    dst->m[10] = 2.0f / (zNear - zFar);
    dst->m[12] = (left + right) / (left - right);
    dst->m[13] = (top + bottom) / (bottom - top);
    dst->m[14] = (zNear + zFar) / (zNear - zFar);
    dst->m[15] = 1.0f;
}

void Mat4::multiply(const Mat4& a, const Mat4& b, Mat4* dst)
{
    // A local result is needed because callers such as translate pass the same matrix as a and
    // dst.
    float r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            r[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                               a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
        }
    }
    std::memcpy(dst->m, r, sizeof(r));
}

void Mat4::setIdentity()
{
    std::memcpy(m, kIdentity, sizeof(m));
}

// Compares bytes with the stored pattern and allows no tolerance for rounding.
bool Mat4::isIdentity() const
{
    return std::memcmp(m, kIdentity, sizeof(m)) == 0;
}

void Mat4::set(const float* values)
{
    std::memcpy(m, values, sizeof(m));
}

void Mat4::translate(float x, float y, float z)
{
    Mat4 t;
    createTranslation(x, y, z, &t);
    // On a matrix that scales by 2, translate(3, 0, 0) sets m[12] to 6: the point is moved first
    // and scaled afterwards.
    multiply(*this, t, this);
}

void Mat4::rotateZ(float angle)
{
    Mat4 r;
    createRotationZ(angle, &r);
    multiply(*this, r, this);
}

void Mat4::scale(float x, float y, float z)
{
    Mat4 s;
    createScale(x, y, z, &s);
    multiply(*this, s, this);
}

namespace {

// The 2x2 minors of the upper and lower row pairs, shared by the determinant and the inverse.
struct Minors {
    // The a values come from m[0..7] and the b values from m[8..15], for the index pairs 01, 02,
    // 03, 12, 13 and 23. Keep this order, because inverse unpacks the members by position.
    float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;

    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]), a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]), a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]), b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]), b4(m[9] * m[15] - m[11] * m[13]), b5(m[10] * m[15] - m[11] * m[14])
    {
    }

    // Each a is paired with the b of the two remaining indices. For a scale of 2, 3, 4, a0 is 6
    // and b5 is 4, giving 24.
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};

} // namespace

float Mat4::determinant() const
{
    return Minors(m).determinant();
}

bool Mat4::inverse()
{
    const Minors k(m);
    const auto [a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5] = k;
    float det = k.determinant();
    // Checked before anything is written, so a refused matrix keeps its values.
    if (std::fabs(det) <= 2e-37f) {
        return false;
    }
    float inv[16];
    inv[0] = m[5] * b5 - m[6] * b4 + m[7] * b3;
    inv[1] = -m[1] * b5 + m[2] * b4 - m[3] * b3;
    inv[2] = m[13] * a5 - m[14] * a4 + m[15] * a3;
    inv[3] = -m[9] * a5 + m[10] * a4 - m[11] * a3;
    inv[4] = -m[4] * b5 + m[6] * b2 - m[7] * b1;
    inv[5] = m[0] * b5 - m[2] * b2 + m[3] * b1;
    inv[6] = -m[12] * a5 + m[14] * a2 - m[15] * a1;
    inv[7] = m[8] * a5 - m[10] * a2 + m[11] * a1;
    inv[8] = m[4] * b4 - m[5] * b2 + m[7] * b0;
    inv[9] = -m[0] * b4 + m[1] * b2 - m[3] * b0;
    inv[10] = m[12] * a4 - m[13] * a2 + m[15] * a0;
    inv[11] = -m[8] * a4 + m[9] * a2 - m[11] * a0;
    inv[12] = -m[4] * b3 + m[5] * b1 - m[6] * b0;
    inv[13] = m[0] * b3 - m[1] * b1 + m[2] * b0;
    inv[14] = -m[12] * a3 + m[13] * a1 - m[14] * a0;
    inv[15] = m[8] * a3 - m[9] * a1 + m[10] * a0;
    float invDet = 1.0f / det;
    // m is overwritten only now, since all the cofactors above read the original values.
    for (int i = 0; i < 16; ++i) {
        m[i] = inv[i] * invDet;
    }
    return true;
}

void Mat4::transpose()
{
    float t[16] = {m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13],
                   m[2], m[6], m[10], m[14], m[3], m[7], m[11], m[15]};
    std::memcpy(m, t, sizeof(t));
}

// Treats the point as z = 0, w = 1 and does not divide by w, which suits matrices without
// perspective.
Vec2 Mat4::transformPoint(const Vec2& point) const
{
    return Vec2(m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]);
}

void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const
{
    float rx = x * m[0] + y * m[4] + z * m[8] + w * m[12];
    float ry = x * m[1] + y * m[5] + z * m[9] + w * m[13];
    float rz = x * m[2] + y * m[6] + z * m[10] + w * m[14];
    dst->set(rx, ry, rz);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const
{
    // Built aside because v and dst may be the same vector, as in the one-argument overload.
    Vec4 r(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12],
           v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
           v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
           v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
    *dst = r;
}

bool Mat4::operator==(const Mat4& other) const
{
    return std::memcmp(m, other.m, sizeof(m)) == 0;
}

} // namespace engine
