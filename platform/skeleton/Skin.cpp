/*
 * Stores attachments per slot index as short lists of name and attachment pairs, and finds them by
 * linear search in either direction: name to attachment, or attachment back to name. Names are
 * unique within a slot because adding replaces an equal name.
 */
#include "platform/skeleton/Skin.h"

#include "platform/skeleton/attachments/Attachment.h"

namespace skeleton {

Skin::Skin(const std::string& name) : _name(name) {}

Skin::~Skin() = default;

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment)
{
    if (slotIndex < 0) {
        return;
    }
    if (static_cast<size_t>(slotIndex) >= _slots.size()) {
        // Slots grow on demand, so adding at index 5 to an empty skin leaves lists 0 to 4 empty.
        _slots.resize(slotIndex + 1);
    }
    for (Entry& entry : _slots[slotIndex]) {
        if (entry.first == name) {
            // Assigning destroys the attachment held before, so pointers to it obtained earlier
            // become invalid.
            entry.second = std::move(attachment);
            return;
        }
    }
    _slots[slotIndex].emplace_back(name, std::move(attachment));
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const
{
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size()) {
        return nullptr;
    }
    for (const Entry& entry : _slots[slotIndex]) {
        if (entry.first == name) {
            return entry.second.get();
        }
    }
    return nullptr;
}

const std::string* Skin::findName(int slotIndex, const Attachment* attachment) const
{
    if (!attachment || slotIndex < 0 || static_cast<size_t>(slotIndex) >= _slots.size()) {
        return nullptr;
    }
    for (const Entry& entry : _slots[slotIndex]) {
        // Compares identity, not content.
        if (entry.second.get() == attachment) {
            return &entry.first;
        }
    }
    return nullptr;
}

} // namespace skeleton
