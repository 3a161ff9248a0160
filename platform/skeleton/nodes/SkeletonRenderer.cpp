/*
 * Builds a Skeleton from shared data and turns its slots into triangle commands for the engine's
 * renderer. initWithData runs first and creates the skeleton; where none exists, the forwarding
 * methods do nothing or return null or false. Each draw walks the draw order twice, first to size
 * the shared buffers and then to fill them, and closes a batch when texture, blend mode or the
 * 16-bit index range forces it. The commands point straight into those member buffers. Lookups by
 * name pass their misses to the data through reportMissing, and an optional debug overlay is drawn
 * after the attachments.
 */
#include "platform/skeleton/nodes/SkeletonRenderer.h"

#include "engine/base/Log.h"
#include "engine/nodes/DrawNode.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TrianglesCommand.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/attachments/MeshAttachment.h"
#include "platform/skeleton/attachments/RegionAttachment.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/SlotData.h"

#include <algorithm>
#include <limits>

namespace skeleton {
namespace {

constexpr unsigned short kQuadIndices[6] = {0, 1, 2, 2, 3, 0};
/// Vertices one command may index with 16-bit indices.
constexpr size_t kMaxBatchVertices = 65535;

// Picks the source and destination factors for one slot. With premultiplied textures the colour
// already contains its alpha, so normal and additive use ONE as the source; using SRC_ALPHA there
// would apply alpha twice and darken soft edges. Multiply and screen use the same factors for both
// kinds of texture.
engine::BlendFunc blendFor(BlendMode mode, bool premultiplied)
{
    using namespace engine::blend;
    switch (mode) {
    case BlendMode::Additive:
        return {premultiplied ? ONE : SRC_ALPHA, ONE};
    case BlendMode::Multiply:
        return {DST_COLOR, ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {ONE, ONE_MINUS_SRC_COLOR};
    default:
        return {premultiplied ? ONE : SRC_ALPHA, ONE_MINUS_SRC_ALPHA};
    }
}

// Clamps before scaling because converting an out-of-range float to a byte is undefined. The added
// 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, which truncates to 255.
GLubyte toByte(float value)
{
    return static_cast<GLubyte>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

SkeletonRenderer* SkeletonRenderer::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale)
{
    // The result of the init call is ignored on purpose of the empty-node rule: the caller gets a
    // node even when loading failed and can ask isLoaded. The node is autoreleased, so it must be
    // retained or added to a parent to outlive the current pool.
    auto* node = new SkeletonRenderer();
    node->initWithJsonFile(jsonFile, atlasFile, scale);
    node->autorelease();
    return node;
}

SkeletonRenderer* SkeletonRenderer::createWithData(std::shared_ptr<const SkeletonData> data)
{
    auto* node = new SkeletonRenderer();
    node->initWithData(std::move(data));
    node->autorelease();
    return node;
}

SkeletonRenderer::SkeletonRenderer() = default;

SkeletonRenderer::~SkeletonRenderer()
{
    // Balances the retain in initWithData. The debug node exists only once an overlay has been
    // drawn, so its pointer may still be null here, which the macro accepts.
    CC_SAFE_RELEASE(_glProgramState);
    CC_SAFE_RELEASE(_debugDraw);
}

bool SkeletonRenderer::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    // The cache has logged why when the files cannot be read; the node then stays empty.
    return initWithData(SkeletonDataCache::getInstance()->get(jsonFile, atlasFile, scale));
}

// Virtual, and also reached through initWithJsonFile, so a subclass override sees both ways of
// loading. Null data still leaves an initialised engine node behind, only without a skeleton, and
// returns false.
bool SkeletonRenderer::initWithData(std::shared_ptr<const SkeletonData> data)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _glProgramState = engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    // The program state comes back without a reference owned by this node; the retain keeps it
    // alive for as long as draw hands it to commands.
    CC_SAFE_RETAIN(_glProgramState);
    _data = std::move(data);
    if (!_data) {
        return false;
    }
    _skeleton = std::make_unique<Skeleton>(_data);
    // Gives the bones world positions at once, so that getBoundingBox and draw have something to
    // work with before any update has run.
    _skeleton->updateWorldTransform();
    return true;
}

void SkeletonRenderer::reportMissing(const char* kind, const std::string& name) const
{
    // Without data there is nothing to report to, so lookups on an empty node miss silently here.
    if (_data) {
        _data->reportMissing(kind, name);
    }
}

void SkeletonRenderer::updateWorldTransform()
{
    if (_skeleton) {
        _skeleton->updateWorldTransform();
    }
}

void SkeletonRenderer::setToSetupPose()
{
    if (_skeleton) {
        _skeleton->setToSetupPose();
    }
}

void SkeletonRenderer::setBonesToSetupPose()
{
    if (_skeleton) {
        _skeleton->setBonesToSetupPose();
    }
}

void SkeletonRenderer::setSlotsToSetupPose()
{
    if (_skeleton) {
        _skeleton->setSlotsToSetupPose();
    }
}

Bone* SkeletonRenderer::findBone(const std::string& name) const
{
    // A missing skeleton and an unknown name take the same path: both end in null, and
    // reportMissing decides whether there is anyone to tell.
    Bone* bone = _skeleton ? _skeleton->findBone(name) : nullptr;
    if (!bone) {
        reportMissing("bone", name);
    }
    return bone;
}

Slot* SkeletonRenderer::findSlot(const std::string& name) const
{
    Slot* slot = _skeleton ? _skeleton->findSlot(name) : nullptr;
    if (!slot) {
        reportMissing("slot", name);
    }
    return slot;
}

bool SkeletonRenderer::expectEvent(const std::string& event) const
{
    // An empty node falls through to the miss branch and answers false, so a caller can tell that
    // the event will not come.
    if (_data && _data->carriesEvent(std::string(), event)) {
        return true;
    }
    reportMissing("event", event);
    return false;
}

bool SkeletonRenderer::expectEvent(const std::string& animation, const std::string& event) const
{
    if (_data && _data->carriesEvent(animation, event)) {
        return true;
    }
    reportMissing("event", animation + ":" + event);
    return false;
}

IkConstraint* SkeletonRenderer::findIkConstraint(const std::string& name) const
{
    // Unlike findBone and findSlot, this method does not itself report a miss.
    return _skeleton ? _skeleton->findIkConstraint(name) : nullptr;
}

bool SkeletonRenderer::setSkin(const std::string& name)
{
    return _skeleton && _skeleton->setSkin(name);
}

bool SkeletonRenderer::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    return _skeleton && _skeleton->setAttachment(slotName, attachmentName);
}

Attachment* SkeletonRenderer::getAttachment(const std::string& slotName, const std::string& attachmentName) const
{
    return _skeleton ? _skeleton->getAttachment(slotName, attachmentName) : nullptr;
}

// Transforms all four corners of the skeleton's own bounds and takes their extremes, since under
// rotation two opposite corners are not enough. A box from (0, 0) to (100, 50) turned a quarter
// counterclockwise has corners (0, 0), (0, 100), (-50, 0) and (-50, 100), which gives the
// rectangle at (-50, 0) sized 50 by 100.
engine::Rect SkeletonRenderer::getBoundingBox() const
{
    float x, y, width, height;
    if (!_skeleton || !_skeleton->getBounds(x, y, width, height)) {
        // With nothing to measure, the result is a zero-sized rectangle at the node's origin in
        // the parent's space, so the node still has a position.
        const engine::Vec2 origin = getNodeToParentTransform().transformPoint(engine::Vec2(0.0f, 0.0f));
        return engine::Rect(origin.x, origin.y, 0.0f, 0.0f);
    }
    const engine::Mat4& toParent = getNodeToParentTransform();
    const engine::Vec2 corners[4] = {
        toParent.transformPoint(engine::Vec2(x, y)), toParent.transformPoint(engine::Vec2(x + width, y)),
        toParent.transformPoint(engine::Vec2(x, y + height)), toParent.transformPoint(engine::Vec2(x + width, y + height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Grows the pool on demand and reuses its commands in later draws. They are held by pointer
// because the renderer keeps the address it was given: when the vector grows, only the pointers
// move and the commands stay where they are.
engine::TrianglesCommand* SkeletonRenderer::commandAt(size_t index)
{
    while (_commands.size() <= index) {
        _commands.push_back(std::make_unique<engine::TrianglesCommand>());
    }
    return _commands[index].get();
}

void SkeletonRenderer::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
    if (!_skeleton || !renderer) {
        return;
    }
    const Atlas* atlas = _data->getAtlas();
    const std::vector<Slot*>& drawOrder = _skeleton->getDrawOrder();

    // Returns null for a missing atlas, a page index outside the list, or a page without a
    // texture. Both passes below skip such attachments.
    auto textureOf = [atlas](int page) -> engine::Texture2D* {
        if (!atlas || page < 0 || page >= static_cast<int>(atlas->getPages().size())) {
            return nullptr;
        }
        return atlas->getPages()[page].texture;
    };

    // First pass: sizes, so the buffers the commands point into never move while filling them.
    size_t vertexCount = 0;
    size_t indexCount = 0;
    // The skip rules here must match those of the filling pass. If this pass counted less than the
    // other writes, the writes would run past the end of the buffers; counting more only leaves
    // some entries unused.
    for (const Slot* slot : drawOrder) {
        const Attachment* attachment = slot->getAttachment();
        if (!attachment || slot->getColor().a <= 0.0f) {
            continue;
        }
        if (attachment->getType() == AttachmentType::Region) {
            if (textureOf(static_cast<const RegionAttachment*>(attachment)->getPageIndex())) {
                vertexCount += 4;
                indexCount += 6;
            }
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto* mesh = static_cast<const MeshAttachment*>(attachment);
            if (textureOf(mesh->getPageIndex())) {
                // The length counts floats, two per vertex, so a length of 24 means 12 vertices.
                vertexCount += mesh->getWorldVerticesLength() / 2;
                indexCount += mesh->getTriangles().size();
            }
        }
    }
    // The buffers only grow, which avoids reallocating when the visible attachments vary from
    // frame to frame. Entries beyond this frame's count are stale and no command refers to them.
    if (_vertices.size() < vertexCount) {
        _vertices.resize(vertexCount);
    }
    if (_indices.size() < indexCount) {
        _indices.resize(indexCount);
    }

    const engine::Color3B& nodeColor = getDisplayedColor();
    const Color& skeletonColor = _skeleton->getColor();
    // The factors shared by all slots are worked out once: the node's byte colour is brought to
    // 0..1 and multiplied by the skeleton's colour. A red of 255 with a skeleton red of 0.5 gives
    // 0.5.
    const float nodeR = nodeColor.r / 255.0f * skeletonColor.r;
    const float nodeG = nodeColor.g / 255.0f * skeletonColor.g;
    const float nodeB = nodeColor.b / 255.0f * skeletonColor.b;
    const float nodeA = getDisplayedOpacity() / 255.0f * skeletonColor.a;

    size_t commandCount = 0;
    size_t batchVertexStart = 0;
    size_t batchIndexStart = 0;
    size_t vertexAt = 0;
    size_t indexAt = 0;
    engine::Texture2D* batchTexture = nullptr;
    engine::BlendFunc batchBlend;

    // Emits the vertices and indices gathered since the last flush as one command, then starts the
    // next batch at the current position. The starts move even when nothing is emitted, so the
    // first call, made while batchTexture is still null, only sets them up.
    auto flush = [&]() {
        if (batchTexture && indexAt > batchIndexStart) {
            engine::TrianglesCommand::Triangles triangles;
            triangles.verts = &_vertices[batchVertexStart];
            triangles.indices = &_indices[batchIndexStart];
            triangles.vertCount = static_cast<int>(vertexAt - batchVertexStart);
            triangles.indexCount = static_cast<int>(indexAt - batchIndexStart);
            engine::TrianglesCommand* command = commandAt(commandCount++);
            command->init(_globalZOrder, batchTexture, _glProgramState, batchBlend, triangles, transform, flags);
            renderer->addCommand(command);
        }
        batchVertexStart = vertexAt;
        batchIndexStart = indexAt;
    };

    // A fully transparent node adds no attachment commands, but the debug overlay further down
    // still runs.
    if (nodeA > 0.0f) {
        for (const Slot* slot : drawOrder) {
            const Attachment* attachment = slot->getAttachment();
            if (!attachment || slot->getColor().a <= 0.0f) {
                continue;
            }
            const Color* attachmentColor = nullptr;
            const float* uvs = nullptr;
            const unsigned short* triangles = nullptr;
            size_t count = 0;
            size_t triangleCount = 0;
            engine::Texture2D* texture = nullptr;
            if (attachment->getType() == AttachmentType::Region) {
                const auto* region = static_cast<const RegionAttachment*>(attachment);
                texture = textureOf(region->getPageIndex());
                if (!texture) {
                    continue;
                }
                // The scratch buffer is checked before each use because drawDebug passes the same
                // vector to computeBoundingBox and then relies on its size, so its size here
                // cannot be assumed from an earlier frame.
                if (_worldVertices.size() < 8) {
                    _worldVertices.resize(8);
                }
                region->computeWorldVertices(slot->getBone(), _worldVertices.data());
                uvs = region->getUVs();
                triangles = kQuadIndices;
                count = 4;
                triangleCount = 6;
                attachmentColor = &region->getColor();
            } else if (attachment->getType() == AttachmentType::Mesh) {
                const auto* mesh = static_cast<const MeshAttachment*>(attachment);
                texture = textureOf(mesh->getPageIndex());
                if (!texture) {
                    continue;
                }
                const size_t length = static_cast<size_t>(mesh->getWorldVerticesLength());
                if (_worldVertices.size() < length) {
                    _worldVertices.resize(length);
                }
                mesh->computeWorldVertices(*slot, _worldVertices.data());
                uvs = mesh->getUVs().data();
                triangles = mesh->getTriangles().data();
                count = length / 2;
                triangleCount = mesh->getTriangles().size();
                attachmentColor = &mesh->getColor();
            } else {
                continue;
            }

            const bool premultiplied = texture->hasPremultipliedAlpha();
            const engine::BlendFunc blend = blendFor(slot->getData().blendMode, premultiplied);
            // Slots keep their draw order, so only neighbours with equal texture and blend share a
            // command. For the first slot the texture differs from null and the comparison stops
            // before batchBlend is read. The last test keeps indices within 16 bits: with 65532
            // vertices gathered, a quad would make 65536, so it goes into a new batch.
            if (texture != batchTexture || blend != batchBlend || vertexAt - batchVertexStart + count > kMaxBatchVertices) {
                flush();
                batchTexture = texture;
                batchBlend = blend;
            }

            const Color& slotColor = slot->getColor();
            const float alpha = nodeA * slotColor.a * attachmentColor->a;
            // Premultiplied textures need vertex colours multiplied by alpha as well. With alpha
            // 0.5 and full white, the vertex becomes (128, 128, 128, 128); for a straight-alpha
            // texture it is (255, 255, 255, 128).
            const float tint = premultiplied ? alpha : 1.0f;
            const engine::Color4B color(toByte(nodeR * slotColor.r * attachmentColor->r * tint),
                                        toByte(nodeG * slotColor.g * attachmentColor->g * tint),
                                        toByte(nodeB * slotColor.b * attachmentColor->b * tint), toByte(alpha));
            // Indices count from the start of the batch, since the command's vertex pointer starts
            // there too. This must be computed after a possible flush, which moves
            // batchVertexStart. The second quad of a batch has base 4, so its indices become 4, 5,
            // 6, 6, 7, 4.
            const size_t base = vertexAt - batchVertexStart;
            for (size_t i = 0; i < count; ++i) {
                engine::V3F_C4B_T2F& vertex = _vertices[vertexAt + i];
                vertex.vertices = engine::Vec3(_worldVertices[i * 2], _worldVertices[i * 2 + 1], 0.0f);
                vertex.colors = color;
                vertex.texCoords.u = uvs[i * 2];
                vertex.texCoords.v = uvs[i * 2 + 1];
            }
            for (size_t i = 0; i < triangleCount; ++i) {
                _indices[indexAt + i] = static_cast<unsigned short>(base + triangles[i]);
            }
            vertexAt += count;
            indexAt += triangleCount;
        }
        // The loop flushes only when a batch has to change, so the last one is still open here and
        // would otherwise not be drawn.
        flush();
    }

    if (_debugBones || _debugSlots || _debugBoundingBoxes) {
        drawDebug(renderer, transform, flags);
    }
}

// Rebuilds the overlay from the current pose on each call. It relies on draw having checked that
// the skeleton exists. Slots come first, then bounding boxes, then bones, so the bones end up on
// top.
void SkeletonRenderer::drawDebug(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
    if (!_debugDraw) {
        _debugDraw = engine::DrawNode::create();
        // The overlay is not added as a child, so this reference is what keeps it alive between
        // frames.
        CC_SAFE_RETAIN(_debugDraw);
        if (!_debugDraw) {
            return;
        }
    }
    _debugDraw->clear();
    if (_debugSlots) {
        const engine::Color4F blue(0.0f, 0.0f, 1.0f, 1.0f);
        float corners[8];
        for (const Slot* slot : _skeleton->getDrawOrder()) {
            const Attachment* attachment = slot->getAttachment();
            // Only region attachments get an outline; computeWorldVertices fills exactly the four
            // x, y pairs that corners has room for.
            if (!attachment || attachment->getType() != AttachmentType::Region) {
                continue;
            }
            static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot->getBone(), corners);
            const engine::Vec2 points[4] = {engine::Vec2(corners[0], corners[1]), engine::Vec2(corners[2], corners[3]),
                                            engine::Vec2(corners[4], corners[5]), engine::Vec2(corners[6], corners[7])};
            _debugDraw->drawPoly(points, 4, true, blue);
        }
    }
    if (_debugBoundingBoxes) {
        const engine::Color4F green(0.0f, 1.0f, 0.0f, 1.0f);
        for (const Slot* slot : _skeleton->getDrawOrder()) {
            if (!_skeleton->computeBoundingBox(*slot, _worldVertices)) {
                continue;
            }
            // The vector's size tells how many corners this box has, so computeBoundingBox must
            // leave it at exactly that length.
            const size_t points = _worldVertices.size() / 2;
            for (size_t i = 0; i < points; ++i) {
                // Wraps round to close the outline: with four points, the last line runs from
                // point 3 to point 0. With no points the loop body, and so the modulo, is not
                // reached.
                const size_t j = (i + 1) % points;
                _debugDraw->drawLine(engine::Vec2(_worldVertices[i * 2], _worldVertices[i * 2 + 1]),
                                     engine::Vec2(_worldVertices[j * 2], _worldVertices[j * 2 + 1]), green);
            }
        }
    }
    if (_debugBones) {
        const engine::Color4F red(1.0f, 0.0f, 0.0f, 1.0f);
        const engine::Color4F yellow(1.0f, 1.0f, 0.0f, 1.0f);
        for (const auto& bone : _skeleton->getBones()) {
            float tipX, tipY;
            // A bone extends along its own x axis, so its tip is the local point (length, 0) taken
            // to world space.
            bone->localToWorld(bone->getData().length, 0.0f, tipX, tipY);
            _debugDraw->drawLine(engine::Vec2(bone->getWorldX(), bone->getWorldY()), engine::Vec2(tipX, tipY), red);
            _debugDraw->drawDot(engine::Vec2(bone->getWorldX(), bone->getWorldY()), 3.0f, yellow);
        }
    }
    // Drawn by hand with this node's transform, because the overlay is outside the scene tree and
    // its points are in skeleton space.
    _debugDraw->draw(renderer, transform, flags);
}

} // namespace skeleton
