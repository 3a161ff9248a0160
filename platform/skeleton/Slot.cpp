/*
 * Starts a slot with its setup colour and no attachment, then keeps the shown attachment and its
 * name in step.
 */
#include "platform/skeleton/Slot.h"

#include "platform/skeleton/SlotData.h"

namespace skeleton {

Slot::Slot(const SlotData& data, Bone& bone) : _data(&data), _bone(&bone), _color(data.color) {}

void Slot::setAttachment(Attachment* attachment, const std::string& name)
{
    // The slot only borrows the attachment and never deletes it.
    _attachment = attachment;
    if (!attachment) {
        _attachmentName.clear();
    } else if (_attachmentName != name) {
        _attachmentName = name;
    }
}

} // namespace skeleton
