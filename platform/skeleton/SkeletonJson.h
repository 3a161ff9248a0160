#pragma once

#include <memory>
#include <string>

namespace skeleton {

class Atlas;
class SkeletonData;

/// Reads the skeleton JSON export format into skeleton data.
class SkeletonJson final {
public:
    SkeletonJson() = delete;

    /// Parses the text of a skeleton file. Lengths and positions are multiplied by scale.
    /// Region and mesh attachments take their pictures from atlas (may be null: nothing is drawn).
    /// The data takes the atlas over. Null with one log line when the text is malformed.
    static std::shared_ptr<SkeletonData> readSkeletonData(const std::string& text, std::unique_ptr<Atlas> atlas,
                                                          float scale, const std::string& name = "skeleton");
};

} // namespace skeleton
