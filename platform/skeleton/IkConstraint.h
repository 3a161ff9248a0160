#pragma once

#include <vector>

namespace skeleton {

class Bone;
class Skeleton;
struct IkConstraintData;

/// Turns one bone, or a parent and child pair, so that the chain reaches a target bone.
class IkConstraint final {
public:
    IkConstraint(const IkConstraintData& data, Skeleton& skeleton);
    IkConstraint(const IkConstraint&) = delete;
    IkConstraint& operator=(const IkConstraint&) = delete;

    /// Changes the applied rotations of the constrained bones (world transforms must be current).
    void apply();
    /// Back to the data's mix and bend direction.
    void setToSetupPose();

    const IkConstraintData& getData() const { return *_data; }
    const std::vector<Bone*>& getBones() const { return _bones; }
    Bone* getTarget() const { return _target; }
    void setTarget(Bone* target) { _target = target; }
    float getMix() const { return _mix; }
    void setMix(float mix) { _mix = mix; }
    int getBendDirection() const { return _bendDirection; }
    void setBendDirection(int direction) { _bendDirection = direction < 0 ? -1 : 1; }

private:
    void applyOne(Bone& bone, float targetX, float targetY);
    void applyTwo(Bone& parent, Bone& child, float targetX, float targetY);

    const IkConstraintData* _data;
    std::vector<Bone*> _bones;
    Bone* _target = nullptr;
    float _mix;
    int _bendDirection;
};

} // namespace skeleton
