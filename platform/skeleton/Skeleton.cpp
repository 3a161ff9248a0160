/*
 * Builds a live skeleton from shared data and keeps its bones, slots, draw order and skin in step.
 * Animations or game code change local poses and attachments, then updateWorldTransform must run
 * before bounds or hit tests show the change. Attachment names are resolved through the current
 * skin first and the default skin second. Bone order carries much of the logic: parents precede
 * children, so one forward pass is enough.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/skeleton/attachments/Attachment.h"
#include "platform/skeleton/attachments/BoundingBoxAttachment.h"
#include "platform/skeleton/attachments/MeshAttachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/IkConstraint.h"
#include "platform/skeleton/IkConstraintData.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/SlotData.h"

#include <algorithm>
#include <limits>

namespace skeleton {

// Bones come first because slots and constraints point at them. The shared data is kept as a
// member because the bones and constraints refer into it.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    const auto& bones = _data->getBones();
    _bones.reserve(bones.size());
    for (const auto& boneData : bones) {
        Bone* parent = nullptr;
        // A parent is accepted only if it has been built already; otherwise the bone is treated as
        // a root.
        if (boneData->parent && boneData->parent->index < static_cast<int>(_bones.size())) {
            parent = _bones[boneData->parent->index].get();
        }
        _bones.push_back(std::make_unique<Bone>(*boneData, *this, parent));
    }
    const auto& slots = _data->getSlots();
    _slots.reserve(slots.size());
    for (const auto& slotData : slots) {
        const int boneIndex = slotData->boneData ? slotData->boneData->index : 0;
        // Without bones no slot is made, so the slot list can be shorter than the data's. Lookups
        // that index it by a data index therefore check its size.
        if (_bones.empty()) {
            break;
        }
        // An index past the end is tied to the last bone.
        _slots.push_back(std::make_unique<Slot>(*slotData, *_bones[std::min<int>(boneIndex, _bones.size() - 1)]));
    }
    for (const auto& constraintData : _data->getIkConstraints()) {
        _ikConstraints.push_back(std::make_unique<IkConstraint>(*constraintData, *this));
    }
    for (const auto& constraint : _ikConstraints) {
        _ikOrder.push_back(constraint.get());
    }
    // Constraints run by ascending order value, and the stable sort keeps equal values in data
    // order. _ikConstraints itself is not reordered.
    std::stable_sort(_ikOrder.begin(), _ikOrder.end(), [](const IkConstraint* a, const IkConstraint* b) {
        return a->getData().order < b->getData().order;
    });
    for (IkConstraint* constraint : _ikOrder) {
        // Remembers the lowest bone index each constraint turns. One without bones keeps the
        // maximum, which makes the refresh loop in updateWorldTransform run zero times.
        int first = std::numeric_limits<int>::max();
        for (const Bone* bone : constraint->getBones()) {
            first = std::min(first, bone->getData().index);
        }
        _ikFirstBone.push_back(first);
    }
    _scratch.reserve(64);
    // The setup pose also fills _drawOrder, which setDrawOrderByIndices later writes by position
    // and so expects at full length.
    setToSetupPose();
    updateWorldTransform();
}

Skeleton::~Skeleton() = default;

// The first pass gives every bone an unconstrained world transform, which the constraints need for
// their targets and parents. Each constraint is then followed by a refresh, so a later one sees
// the result of those before it. If a constraint starts at bone 4 of 10, bones 4 to 9 are
// recomputed.
void Skeleton::updateWorldTransform()
{
    for (const auto& bone : _bones) {
        bone->resetAppliedPose();
        bone->updateWorldTransform();
    }
    for (size_t i = 0; i < _ikOrder.size(); ++i) {
        _ikOrder[i]->apply();
        // Bones come after their parents, so everything the constraint moves follows its first bone.
        for (size_t b = static_cast<size_t>(std::max(0, _ikFirstBone[i])); b < _bones.size(); ++b) {
            // The applied pose is not reset here, as that would wipe out the rotation the
            // constraint has just set.
            _bones[b]->updateWorldTransform();
        }
    }
}

void Skeleton::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    for (const auto& bone : _bones) {
        bone->setToSetupPose();
    }
    // Mix and bend direction count as part of the bone pose, so they go back as well.
    for (const auto& constraint : _ikConstraints) {
        constraint->setToSetupPose();
    }
}

// Restores slot order, colours and attachments. Names go through getAttachment, so the current
// skin decides which picture a setup name stands for.
void Skeleton::setSlotsToSetupPose()
{
    _drawOrder.clear();
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = *_slots[i];
        _drawOrder.push_back(&slot);
        slot.getColor() = slot.getData().color;
        const std::string& name = slot.getData().attachmentName;
        slot.setAttachment(name.empty() ? nullptr : getAttachment(static_cast<int>(i), name), name);
    }
}

Bone* Skeleton::findBone(const std::string& name) const
{
    const int index = findBoneIndex(name);
    // There is one bone for each data bone, so a found index needs no upper check, unlike in
    // findSlot.
    return index < 0 ? nullptr : _bones[index].get();
}

int Skeleton::findBoneIndex(const std::string& name) const
{
    return _data->findBoneIndex(name);
}

Slot* Skeleton::findSlot(const std::string& name) const
{
    const int index = findSlotIndex(name);
    return index < 0 || index >= static_cast<int>(_slots.size()) ? nullptr : _slots[index].get();
}

int Skeleton::findSlotIndex(const std::string& name) const
{
    return _data->findSlotIndex(name);
}

IkConstraint* Skeleton::findIkConstraint(const std::string& name) const
{
    for (const auto& constraint : _ikConstraints) {
        if (constraint->getData().name == name) {
            return constraint.get();
        }
    }
    return nullptr;
}

Bone* Skeleton::getRootBone() const
{
    // Parents precede their children, so the first bone is a root.
    return _bones.empty() ? nullptr : _bones[0].get();
}

// An empty name removes the skin. An unknown one is reported and leaves the current skin in place.
bool Skeleton::setSkin(const std::string& name)
{
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    Skin* skin = _data->findSkin(name);
    if (!skin) {
        _data->reportMissing("skin", name);
        return false;
    }
    setSkin(skin);
    return true;
}

// What happens to the slots depends on the previous skin. With none set, each slot whose setup
// attachment exists in the new skin gets it. When switching, a slot changes only if it shows
// something of the old skin and the new one has the same name; otherwise it keeps its attachment.
// Passing null changes later lookups but leaves the slots as they are; setSlotsToSetupPose
// resolves them afresh.
void Skeleton::setSkin(Skin* skin)
{
    if (skin == _skin) {
        return;
    }
    if (skin) {
        for (size_t i = 0; i < _slots.size(); ++i) {
            Slot& slot = *_slots[i];
            const int index = static_cast<int>(i);
            if (_skin) {
                // Swap what the old skin showed for the new skin's attachment of the same name.
                if (slot.getAttachment() && _skin->findName(index, slot.getAttachment())) {
                    Attachment* replacement = skin->getAttachment(index, slot.getAttachmentName());
                    if (replacement) {
                        slot.setAttachment(replacement, slot.getAttachmentName());
                    }
                }
            } else if (!slot.getData().attachmentName.empty()) {
                Attachment* attachment = skin->getAttachment(index, slot.getData().attachmentName);
                if (attachment) {
                    slot.setAttachment(attachment, slot.getData().attachmentName);
                }
            }
        }
    }
    _skin = skin;
}

// The current skin can override single entries; whatever it lacks comes from the default skin.
// Null means that neither has the name.
Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const
{
    if (_skin) {
        if (Attachment* attachment = _skin->getAttachment(slotIndex, attachmentName)) {
            return attachment;
        }
    }
    Skin* defaultSkin = _data->getDefaultSkin();
    return defaultSkin ? defaultSkin->getAttachment(slotIndex, attachmentName) : nullptr;
}

Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const
{
    const int index = findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, attachmentName);
}

// An empty name clears the slot and counts as success. If the slot or the attachment is unknown,
// this logs, returns false and leaves the slot as it was.
bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    const int index = findSlotIndex(slotName);
    if (index < 0 || index >= static_cast<int>(_slots.size())) {
        _data->reportMissing("slot", slotName);
        return false;
    }
    if (attachmentName.empty()) {
        _slots[index]->setAttachment(nullptr, attachmentName);
        return true;
    }
    Attachment* attachment = getAttachment(index, attachmentName);
    if (!attachment) {
        _data->logOnce("no attachment \"" + attachmentName + "\" for slot \"" + slotName + "\"");
        return false;
    }
    _slots[index]->setAttachment(attachment, attachmentName);
    return true;
}

// Unlike setAttachment, this reports nothing, and a name that cannot be resolved empties the slot.
void Skeleton::setAttachmentByIndex(int slotIndex, const std::string& attachmentName)
{
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) {
        return;
    }
    Slot& slot = *_slots[slotIndex];
    if (attachmentName.empty()) {
        if (slot.getAttachment()) {
            slot.setAttachment(nullptr, attachmentName);
        }
        return;
    }
    // Showing the same name again leaves the slot untouched, which also saves the skin lookup.
    if (slot.getAttachment() && slot.getAttachmentName() == attachmentName) {
        return;
    }
    slot.setAttachment(getAttachment(slotIndex, attachmentName), attachmentName);
}

// Each entry names the slot for that position: with three slots, {2, 0, 1} puts slot 2 first. A
// list of another length, including an empty one, restores slot order.
void Skeleton::setDrawOrderByIndices(const std::vector<int>& order)
{
    const size_t count = _slots.size();
    if (order.size() != count) {
        for (size_t i = 0; i < count; ++i) {
            _drawOrder[i] = _slots[i].get();
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        const int index = order[i];
        // An index out of range falls back to the slot with the same number as the position.
        _drawOrder[i] = index >= 0 && index < static_cast<int>(count) ? _slots[index].get() : _slots[i].get();
    }
}

// Boxes the world vertices of the region and mesh attachments now shown; other types add nothing.
// The vertices go through _scratch, which findBoundingBoxAt shares, so these const methods must
// not run at the same time on one skeleton.
bool Skeleton::getBounds(float& x, float& y, float& width, float& height) const
{
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // The limits start inside out, so the first vertex replaces all four.
    float maxX = -minX, maxY = -minX;
    bool any = false;
    for (const Slot* slot : _drawOrder) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment) {
            continue;
        }
        int count = 0;
        if (attachment->getType() == AttachmentType::Region) {
            // Four corners with an x and a y each.
            _scratch.resize(8);
            static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), _scratch.data());
            count = 8;
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto* mesh = static_cast<const MeshAttachment*>(attachment);
            count = mesh->getWorldVerticesLength();
            _scratch.resize(count);
            mesh->computeWorldVertices(*slot, _scratch.data());
        }
        for (int i = 0; i + 1 < count; i += 2) {
            minX = std::min(minX, _scratch[i]);
            maxX = std::max(maxX, _scratch[i]);
            minY = std::min(minY, _scratch[i + 1]);
            maxY = std::max(maxY, _scratch[i + 1]);
            any = true;
        }
    }
    if (!any) {
        x = y = width = height = 0.0f;
        return false;
    }
    x = minX;
    y = minY;
    width = maxX - minX;
    height = maxY - minY;
    return true;
}

// The buffer is resized to fit the box, so callers can reuse one vector. On false it is left
// unchanged.
bool Skeleton::computeBoundingBox(const Slot& slot, std::vector<float>& vertices) const
{
    const Attachment* attachment = slot.getAttachment();
    if (!attachment || attachment->getType() != AttachmentType::BoundingBox) {
        return false;
    }
    const auto* box = static_cast<const BoundingBoxAttachment*>(attachment);
    vertices.resize(box->getWorldVerticesLength());
    box->computeWorldVertices(slot, vertices.data());
    return true;
}

// Searches from the front of the draw order, so the earliest slot wins where boxes overlap. The
// box must be computed before the point test, because that call is what fills _scratch for the
// slot in question.
Slot* Skeleton::findBoundingBoxAt(float x, float y) const
{
    for (Slot* slot : _drawOrder) {
        if (computeBoundingBox(*slot, _scratch) &&
            BoundingBoxAttachment::containsPoint(_scratch.data(), static_cast<int>(_scratch.size()), x, y)) {
            return slot;
        }
    }
    return nullptr;
}

} // namespace skeleton
