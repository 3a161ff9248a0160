#pragma once

#include <string>
#include <vector>

namespace skeleton {

struct BoneData;

/// The setup pose of an inverse-kinematics constraint over one or two bones.
struct IkConstraintData {
    int index = 0;
    std::string name;
    int order = 0;
    /// One bone, or a parent and its child.
    std::vector<const BoneData*> bones;
    const BoneData* target = nullptr;
    /// 0 leaves the bones as animated, 1 points them fully at the target.
    float mix = 1.0f;
    /// 1 bends the two-bone chain counter-clockwise, -1 clockwise.
    int bendDirection = 1;
};

} // namespace skeleton
