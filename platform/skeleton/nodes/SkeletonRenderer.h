#pragma once

#include "engine/nodes/Node.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/VertexTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
class GLProgramState;
class Texture2D;
class TrianglesCommand;
} // namespace engine

namespace skeleton {

class Attachment;
class Bone;
class IkConstraint;
class Skeleton;
class SkeletonData;
class Slot;

/// An engine node that shows a posed skeleton: its attachments batched per atlas page and
/// blend mode, tinted by slot colours and the node's colour and opacity.
///
/// A node whose files cannot be read logs once and stays empty: every call then does nothing.
class SkeletonRenderer : public engine::Node {
public:
    /// A node for a skeleton file and its atlas at a scale (data shared through the cache).
    static SkeletonRenderer* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                float scale = 1.0f);
    /// A node for data already loaded (for example a copy of another node's skeleton).
    static SkeletonRenderer* createWithData(std::shared_ptr<const SkeletonData> data);

    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    virtual bool initWithData(std::shared_ptr<const SkeletonData> data);

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    /// The bounds of the shown attachments in the parent's space.
    engine::Rect getBoundingBox() const override;

    /// False when the files could not be read.
    bool isLoaded() const { return _skeleton != nullptr; }
    /// Null when not loaded.
    Skeleton* getSkeleton() const { return _skeleton.get(); }
    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return _data; }

    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Null (logged once) when the skeleton has no such bone or slot.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    IkConstraint* findIkConstraint(const std::string& name) const;
    /// Whether an animation of the skeleton keys the event a listener waits for; when none does,
    /// an "event" miss (once). Asked when the listener is set, never per frame.
    bool expectEvent(const std::string& event) const;
    /// The same for the animation the skeleton is switched to while a listener waits: a miss
    /// names both ("animation:event").
    bool expectEvent(const std::string& animation, const std::string& event) const;
    /// False (logged once) for an unknown skin; the skin stays.
    bool setSkin(const std::string& name);
    /// Shows the named attachment in the slot (empty: none); false (logged once) for unknown names.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;

    /// Scales the time of this node's animations (on top of the scheduler's time scale).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    void setDebugBonesEnabled(bool enabled) { _debugBones = enabled; }
    bool getDebugBonesEnabled() const { return _debugBones; }
    void setDebugSlotsEnabled(bool enabled) { _debugSlots = enabled; }
    bool getDebugSlotsEnabled() const { return _debugSlots; }
    void setDebugBoundingBoxesEnabled(bool enabled) { _debugBoundingBoxes = enabled; }
    bool getDebugBoundingBoxesEnabled() const { return _debugBoundingBoxes; }

protected:
    SkeletonRenderer();
    ~SkeletonRenderer() override;

    /// A part the game asked for by name that the skeleton lacks: to the data's miss hook.
    void reportMissing(const char* kind, const std::string& name) const;

    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    float _timeScale = 1.0f;

private:
    void drawDebug(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags);
    engine::TrianglesCommand* commandAt(size_t index);

    engine::GLProgramState* _glProgramState = nullptr;
    engine::DrawNode* _debugDraw = nullptr;
    bool _debugBones = false;
    bool _debugSlots = false;
    bool _debugBoundingBoxes = false;
    std::vector<engine::V3F_C4B_T2F> _vertices;
    std::vector<unsigned short> _indices;
    std::vector<float> _worldVertices;
    std::vector<std::unique_ptr<engine::TrianglesCommand>> _commands;
};

} // namespace skeleton
