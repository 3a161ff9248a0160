#pragma once

#include "platform/skeleton/SkeletonTypes.h"

#include <string>

namespace skeleton {

struct BoneData;

/// The setup pose of one slot: the bone it hangs on, its colour, attachment and blend mode.
struct SlotData {
    int index = 0;
    std::string name;
    const BoneData* boneData = nullptr;
    Color color;
    /// Empty when the slot shows nothing in the setup pose.
    std::string attachmentName;
    BlendMode blendMode = BlendMode::Normal;
};

} // namespace skeleton
