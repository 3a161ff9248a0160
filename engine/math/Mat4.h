/*
 * Declares the matrix type with three layers over the same arithmetic: static create functions
 * that fill a destination, shorthands that return a new matrix, and members that change the matrix
 * in place. The inline overloads all forward to a few functions, so a change to multiply or
 * transformVector reaches nearly everything here.
 */
#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

/// A 4x4 column-major matrix, laid out as OpenGL expects (m[12], m[13], m[14] hold the translation).
class Mat4 {
public:
    float m[16];

    // Starts as the identity, so a fresh matrix can be multiplied onto straight away.
    Mat4();
    Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
         float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44);

    static void createTranslation(float x, float y, float z, Mat4* dst);
    static void createTranslation(const Vec3& t, Mat4* dst) { createTranslation(t.x, t.y, t.z, dst); }
    static void createScale(float x, float y, float z, Mat4* dst);
    static void createScale(const Vec3& s, Mat4* dst) { createScale(s.x, s.y, s.z, dst); }
    /// Counter-clockwise rotation around z by angle radians.
    static void createRotationZ(float angle, Mat4* dst);
    static void createOrthographicOffCenter(float left, float right, float bottom, float top,
                                            float zNear, float zFar, Mat4* dst);
    // Writes a * b, which applies b to a point first and a second; dst may be a or b.
    static void multiply(const Mat4& a, const Mat4& b, Mat4* dst);

    static Mat4 translation(float x, float y, float z) { Mat4 r; createTranslation(x, y, z, &r); return r; }
    static Mat4 scaling(float x, float y, float z) { Mat4 r; createScale(x, y, z, &r); return r; }
    static Mat4 rotationZ(float angle) { Mat4 r; createRotationZ(angle, &r); return r; }

    void setIdentity();
    bool isIdentity() const;
    void set(const float* values);
    void multiply(const Mat4& other) { multiply(*this, other, this); }
    void translate(float x, float y, float z);
    void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
    void rotateZ(float angle);
    void scale(float value) { scale(value, value, value); }
    void scale(float x, float y, float z);

    float determinant() const;
    /// Inverts in place; returns false (and leaves the matrix) when it is singular.
    bool inverse();
    // The success flag is dropped, so a singular matrix comes back as an unchanged copy: ZERO
    // gives ZERO. Call inverse() where the difference matters.
    Mat4 getInversed() const { Mat4 r(*this); r.inverse(); return r; }
    void transpose();

    // Points use w = 1 and so pick up the translation. Under translation(5, 0, 0) the point (1, 0,
    // 0) becomes (6, 0, 0).
    void transformPoint(Vec3* point) const { transformVector(point->x, point->y, point->z, 1.0f, point); }
    void transformPoint(const Vec3& point, Vec3* dst) const { transformVector(point.x, point.y, point.z, 1.0f, dst); }
    Vec3 transformPoint(const Vec3& point) const { Vec3 r; transformPoint(point, &r); return r; }
    Vec2 transformPoint(const Vec2& point) const;
    // Directions use w = 0, which cancels the translation column, so the same matrix leaves (1, 0,
    // 0) unchanged.
    void transformVector(Vec3* vector) const { transformVector(vector->x, vector->y, vector->z, 0.0f, vector); }
    void transformVector(const Vec3& vector, Vec3* dst) const { transformVector(vector.x, vector.y, vector.z, 0.0f, dst); }
    void transformVector(float x, float y, float z, float w, Vec3* dst) const;
    void transformVector(Vec4* vector) const { transformVector(*vector, vector); }
    void transformVector(const Vec4& vector, Vec4* dst) const;

    Mat4 operator*(const Mat4& other) const { Mat4 r; multiply(*this, other, &r); return r; }
    Mat4& operator*=(const Mat4& other) { multiply(*this, other, this); return *this; }
    bool operator==(const Mat4& other) const;
    bool operator!=(const Mat4& other) const { return !(*this == other); }

    static const Mat4 IDENTITY;
    static const Mat4 ZERO;
};

} // namespace engine
