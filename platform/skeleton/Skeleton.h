#pragma once

#include "platform/skeleton/SkeletonTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Attachment;
class Bone;
class BoundingBoxAttachment;
class IkConstraint;
class SkeletonData;
class Skin;
class Slot;

/// A posed instance of skeleton data: bones, slots, constraints, skin and draw order.
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    /// Applies the constraints and computes every bone's world transform.
    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    /// Colours, attachments and draw order back to the setup pose.
    void setSlotsToSetupPose();

    Bone* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    IkConstraint* findIkConstraint(const std::string& name) const;
    Bone* getRootBone() const;

    /// Changes the skin; slots showing an attachment of the old skin take the new skin's
    /// attachment of the same name. An unknown name logs once and changes nothing (false).
    /// An empty name removes the skin.
    bool setSkin(const std::string& name);
    void setSkin(Skin* skin);
    Skin* getSkin() const { return _skin; }
    /// Looks in the skin, then in the default skin; null when neither has it.
    Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    /// Shows the named attachment in the slot (empty name: nothing). Unknown names log once and
    /// change nothing (false).
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    /// As setAttachment, by slot index; used by animations every frame (no work when unchanged).
    void setAttachmentByIndex(int slotIndex, const std::string& attachmentName);
    /// order[i] is the slot index drawn i-th; an empty or wrong-sized list restores the setup order.
    void setDrawOrderByIndices(const std::vector<int>& order);

    /// Axis-aligned bounds of the visible region and mesh attachments in the node's space.
    /// False (and zeros) when nothing is shown.
    bool getBounds(float& x, float& y, float& width, float& height) const;
    /// Writes the world polygon of a bounding-box attachment shown by slot; false otherwise.
    bool computeBoundingBox(const Slot& slot, std::vector<float>& vertices) const;
    /// The first slot (in draw order) whose bounding-box attachment contains the point, or null.
    Slot* findBoundingBoxAt(float x, float y) const;

    const SkeletonData& getData() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& getSharedData() const { return _data; }
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return _bones; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return _slots; }
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }
    const std::vector<std::unique_ptr<IkConstraint>>& getIkConstraints() const { return _ikConstraints; }
    Color& getColor() { return _color; }
    const Color& getColor() const { return _color; }

    /// Placement of the root in the node's space; a negative scale flips.
    float getX() const { return _x; }
    float getY() const { return _y; }
    void setPosition(float x, float y)
    {
        _x = x;
        _y = y;
    }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _drawOrder;
    std::vector<std::unique_ptr<IkConstraint>> _ikConstraints;
    /// Constraints in their update order, with the first bone index each one moves.
    std::vector<IkConstraint*> _ikOrder;
    std::vector<int> _ikFirstBone;
    Skin* _skin = nullptr;
    Color _color;
    float _x = 0.0f;
    float _y = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    mutable std::vector<float> _scratch;
};

} // namespace skeleton
