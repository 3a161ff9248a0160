#pragma once

#include "platform/skeleton/SkeletonTypes.h"

#include <string>

namespace skeleton {

/// The setup pose of one bone, as read from the skeleton file.
struct BoneData {
    int index = 0;
    std::string name;
    /// Null for the root bone. Parents always come before their children.
    const BoneData* parent = nullptr;
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    /// Degrees, counter-clockwise.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float shearX = 0.0f;
    float shearY = 0.0f;
    TransformMode transformMode = TransformMode::Normal;
};

} // namespace skeleton
