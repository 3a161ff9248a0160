#pragma once

#include <string>

namespace skeleton {

/// The kinds of attachment the skeleton reads; other kinds in a file are skipped.
enum class AttachmentType { Region, Mesh, BoundingBox };

/// Something a slot shows or carries: a picture, a deformable picture or a hit area.
class Attachment {
public:
    Attachment(const std::string& name, AttachmentType type) : _name(name), _type(type) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& getName() const { return _name; }
    AttachmentType getType() const { return _type; }

private:
    std::string _name;
    AttachmentType _type;
};

} // namespace skeleton
