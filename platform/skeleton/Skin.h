#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skeleton {

class Attachment;

/// A named set of attachments by slot, such as the weapon variants of a character.
class Skin final {
public:
    explicit Skin(const std::string& name);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    /// Adds (or replaces) the attachment that slotIndex shows under name; the skin owns it.
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    /// Null when the skin has no such attachment.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    /// The name under which the skin files attachment for slotIndex; null when it does not hold it.
    const std::string* findName(int slotIndex, const Attachment* attachment) const;

    const std::string& getName() const { return _name; }

private:
    using Entry = std::pair<std::string, std::unique_ptr<Attachment>>;
    std::string _name;
    std::vector<std::vector<Entry>> _slots;
};

} // namespace skeleton
