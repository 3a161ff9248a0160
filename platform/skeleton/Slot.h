#pragma once

#include "platform/skeleton/SkeletonTypes.h"

#include <string>

namespace skeleton {

class Attachment;
class Bone;
struct SlotData;

/// One slot of a posed skeleton: the attachment it shows now and its colour.
class Slot final {
public:
    Slot(const SlotData& data, Bone& bone);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const SlotData& getData() const { return *_data; }
    Bone& getBone() const { return *_bone; }
    Color& getColor() { return _color; }
    const Color& getColor() const { return _color; }
    /// Null when the slot shows nothing.
    Attachment* getAttachment() const { return _attachment; }
    /// The name the attachment was set under (empty when none).
    const std::string& getAttachmentName() const { return _attachmentName; }
    /// Sets the attachment directly; the skeleton's setAttachment finds one by name.
    void setAttachment(Attachment* attachment, const std::string& name);

private:
    const SlotData* _data;
    Bone* _bone;
    Color _color;
    Attachment* _attachment = nullptr;
    std::string _attachmentName;
};

} // namespace skeleton
