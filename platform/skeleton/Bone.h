#pragma once

namespace skeleton {

class Skeleton;
struct BoneData;

/// One bone of a posed skeleton: its local pose (set by animations), the pose applied after
/// constraints, and the world transform in the skeleton node's space.
class Bone final {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    /// Local pose back to the data's setup pose.
    void setToSetupPose();
    /// Copies the local pose into the applied pose (constraints then change the applied pose).
    void resetAppliedPose();
    /// Computes the world transform from the applied pose and the parent's world transform.
    void updateWorldTransform();

    /// Converts a point of the skeleton node's space into this bone's space, and back.
    void worldToLocal(float worldX, float worldY, float& localX, float& localY) const;
    void localToWorld(float localX, float localY, float& worldX, float& worldY) const;
    /// Converts a point of the skeleton node's space into the space this bone's local pose is in.
    void worldToParent(float worldX, float worldY, float& parentX, float& parentY) const;

    const BoneData& getData() const { return *_data; }
    Skeleton& getSkeleton() const { return *_skeleton; }
    Bone* getParent() const { return _parent; }

    // Local pose.
    float getX() const { return _x; }
    float getY() const { return _y; }
    float getRotation() const { return _rotation; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getShearX() const { return _shearX; }
    float getShearY() const { return _shearY; }
    void setX(float x) { _x = x; }
    void setY(float y) { _y = y; }
    void setPosition(float x, float y)
    {
        _x = x;
        _y = y;
    }
    void setRotation(float degrees) { _rotation = degrees; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    void setShearX(float degrees) { _shearX = degrees; }
    void setShearY(float degrees) { _shearY = degrees; }

    // Applied pose (after constraints), as used for the world transform.
    float getAppliedX() const { return _ax; }
    float getAppliedY() const { return _ay; }
    /// Local rotation in degrees after constraints.
    float getAppliedRotation() const { return _arotation; }
    float getAppliedScaleX() const { return _ascaleX; }
    float getAppliedScaleY() const { return _ascaleY; }
    float getAppliedShearX() const { return _ashearX; }
    float getAppliedShearY() const { return _ashearY; }
    void setAppliedRotation(float degrees) { _arotation = degrees; }

    // World transform: (x, y) in bone space maps to (a x + b y + worldX, c x + d y + worldY).
    float getA() const { return _a; }
    float getB() const { return _b; }
    float getC() const { return _c; }
    float getD() const { return _d; }
    float getWorldX() const { return _worldX; }
    float getWorldY() const { return _worldY; }
    /// Degrees of the bone's x axis in the skeleton node's space.
    float getWorldRotationX() const;
    float getWorldRotationY() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;

private:
    const BoneData* _data;
    Skeleton* _skeleton;
    Bone* _parent;
    float _x = 0.0f, _y = 0.0f, _rotation = 0.0f, _scaleX = 1.0f, _scaleY = 1.0f, _shearX = 0.0f, _shearY = 0.0f;
    float _ax = 0.0f, _ay = 0.0f, _arotation = 0.0f, _ascaleX = 1.0f, _ascaleY = 1.0f, _ashearX = 0.0f, _ashearY = 0.0f;
    float _a = 1.0f, _b = 0.0f, _c = 0.0f, _d = 1.0f;
    float _worldX = 0.0f, _worldY = 0.0f;
};

} // namespace skeleton
