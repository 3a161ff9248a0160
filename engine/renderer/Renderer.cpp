/*
 * Turns the frame's queued commands into GL draw calls. Commands land in the queue on top of the
 * group stack; render() sorts each queue by global order, walks queue 0 and descends into another
 * queue at a group command. Triangles are transformed on the CPU into shared vertex and index
 * arrays, which flush() uploads and draws when the material changes, when a custom or group
 * command comes up, and at the end of the walk. Queues and the current batch hold bare pointers,
 * so nothing here frees a command.
 */
#include "engine/renderer/Renderer.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/TrianglesCommand.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {
// Bounds the recursion, so a group that ends up in its own queue cannot exhaust the stack. The
// main queue is depth 0 and 32 still passes, so 33 levels are walked and deeper ones are silently
// skipped.
constexpr int kMaxGroupDepth = 32;
}

Renderer::Renderer()
{
    // Queue 0 and the stack's bottom entry 0 exist from the start, so addCommand() has a valid
    // target before any pushGroup().
    _queues.resize(1);
    _queues[0].reserve(256);
    _groupStack.push_back(0);
}

Renderer::~Renderer()
{
    // Buffer names mean something only in the context that made them. After a context change the
    // same numbers may belong to other buffers, so they are deleted only if the generation still
    // matches.
    if (GL::isContextReady() && _buffersGeneration == GL::contextGeneration()) {
        if (_vbo != 0) {
            glDeleteBuffers(1, &_vbo);
        }
        if (_ibo != 0) {
            glDeleteBuffers(1, &_ibo);
        }
    }
}

void Renderer::addCommand(RenderCommand* command)
{
    addCommand(command, _groupStack.back());
}

void Renderer::addCommand(RenderCommand* command, int renderQueueID)
{
    if (command == nullptr || renderQueueID < 0) {
        return;
    }
    // The id is used as an index: id 5 with one queue present grows the list to six, leaving empty
    // queues between.
    if (static_cast<size_t>(renderQueueID) >= _queues.size()) {
        _queues.resize(static_cast<size_t>(renderQueueID) + 1);
    }
    _queues[static_cast<size_t>(renderQueueID)].push_back(command);
}

void Renderer::pushGroup(int renderQueueID)
{
    if (renderQueueID >= 0 && static_cast<size_t>(renderQueueID) >= _queues.size()) {
        _queues.resize(static_cast<size_t>(renderQueueID) + 1);
    }
    // A negative id is pushed as well, which keeps pushes and pops paired; addCommand() drops what
    // is queued meanwhile.
    _groupStack.push_back(renderQueueID);
}

void Renderer::popGroup()
{
    // The bottom entry is never popped, so back() on the stack stays valid.
    if (_groupStack.size() > 1) {
        _groupStack.pop_back();
    } else {
        log("Renderer::popGroup: no group is pushed");
    }
}

size_t Renderer::getQueuedCommandCount() const
{
    size_t count = 0;
    for (const auto& queue : _queues) {
        count += queue.size();
    }
    return count;
}

void Renderer::clear()
{
    if (!GL::isContextReady()) {
        return;
    }
    GLView* view = Director::getInstance()->getOpenGLView();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor box and the depth mask, so both are reset before it; with depth
    // writes off the depth buffer would keep the last frame's values.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    // The scissor is off, so this clears the letterbox bars too.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (view != nullptr) {
        const Rect& r = view->getViewPortRect();
        glViewport(static_cast<GLint>(r.origin.x), static_cast<GLint>(r.origin.y), static_cast<GLsizei>(r.size.width),
                   static_cast<GLsizei>(r.size.height));
    }
}

void Renderer::render()
{
    // Reset even without a context, so the statistics then read 0 instead of the previous frame's
    // numbers.
    _drawnBatches = 0;
    _drawnVertices = 0;
    if (GL::isContextReady()) {
        auto byGlobalZ = [](const RenderCommand* a, const RenderCommand* b) {
            return a->getGlobalOrder() < b->getGlobalOrder();
        };
        for (auto& queue : _queues) {
            // Most frames use one global z: skip the sort (and its buffer) then.
            if (!std::is_sorted(queue.begin(), queue.end(), byGlobalZ)) {
                // Stable, so equal orders keep their queuing order: orders 0, 1, 0 become first,
                // third, second.
                std::stable_sort(queue.begin(), queue.end(), byGlobalZ);
            }
        }
        setupBuffers();
        // GL calls made since the last frame may have bypassed the cache; forgetting its contents
        // makes the first binds reach GL.
        GL::invalidateStateCache();
        // With no depth test, overlap is decided purely by the order of drawing.
        glDisable(GL_DEPTH_TEST);
        processQueue(0, 0);
        flush();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    // Done without a context too, so no command pointer is carried into the next frame.
    for (auto& queue : _queues) {
        queue.clear();
    }
    // Drops groups left pushed and keeps only the main queue's entry.
    _groupStack.resize(1);
    _batchMaterial = nullptr;
}

void Renderer::processQueue(int queueID, int depth)
{
    if (depth > kMaxGroupDepth || queueID < 0 || static_cast<size_t>(queueID) >= _queues.size()) {
        return;
    }
    // Index access: a custom command may queue more commands while the queue is walked.
    size_t q = static_cast<size_t>(queueID);
    for (size_t i = 0; i < _queues[q].size(); ++i) {
        // A command added to this queue during the walk comes after the sort, so it runs at the
        // end whatever its global order.
        RenderCommand* command = _queues[q][i];
        switch (command->getType()) {
        case RenderCommand::Type::QUAD_COMMAND:
        case RenderCommand::Type::TRIANGLES_COMMAND:
            // Both types are read as TrianglesCommand, so a class that reports QUAD_COMMAND has to
            // derive from it.
            appendTriangles(static_cast<const TrianglesCommand*>(command));
            break;
        case RenderCommand::Type::CUSTOM_COMMAND:
            // Draws what was queued earlier first, so the custom drawing lands on top. The buffers
            // are then unbound because GL would take client array pointers as offsets into a bound
            // buffer.
            flush();
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            static_cast<CustomCommand*>(command)->execute();
            // Custom drawing may change any state behind the cache's back.
            GL::invalidateStateCache();
            break;
        case RenderCommand::Type::GROUP_COMMAND:
            // Flushing on both sides keeps batches from reaching across the group's borders.
            flush();
            processQueue(static_cast<GroupCommand*>(command)->getRenderQueueID(), depth + 1);
            flush();
            break;
        default:
            break;
        }
    }
}

void Renderer::appendTriangles(const TrianglesCommand* command)
{
    int vertCount = command->getVertexCount();
    int indexCount = command->getIndexCount();
    // The program state is checked here because flush() dereferences it without a test.
    if (vertCount <= 0 || indexCount <= 0 || command->getVertices() == nullptr || command->getIndices() == nullptr ||
        command->getGLProgramState() == nullptr) {
        return;
    }
    if (_batchMaterial != nullptr && !_batchMaterial->sameMaterial(*command)) {
        flush();
    }
    _batchMaterial = command;
    // Indices are relative to their own command and must be shifted to its place in the batch:
    // after 4 vertices, indices 0, 1, 2 become 4, 5, 6. They are widened to 32 bits, so a batch
    // may exceed 65536 vertices.
    unsigned int base = static_cast<unsigned int>(_verts.size());
    const Mat4& mv = command->getModelView();
    const V3F_C4B_T2F* src = command->getVertices();
    const float* m = mv.m;
    for (int i = 0; i < vertCount; ++i) {
        V3F_C4B_T2F v = src[i];
        const Vec3& p = src[i].vertices;
        // Column-major product with w taken as 1; m[12] to m[14] are the translation. Doing this
        // on the CPU lets commands with different model views share one draw call.
        v.vertices.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
        v.vertices.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
        v.vertices.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
        _verts.push_back(v);
    }
    const unsigned short* idx = command->getIndices();
    for (int i = 0; i < indexCount; ++i) {
        _indices.push_back(base + idx[i]);
    }
}

void Renderer::setupBuffers()
{
    // After a context change the old names are overwritten, not deleted, since they went with
    // their context.
    if (_buffersGeneration != GL::contextGeneration() || _vbo == 0) {
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        _buffersGeneration = GL::contextGeneration();
    }
}

void Renderer::flush()
{
    if (_batchMaterial == nullptr || _indices.empty()) {
        _batchMaterial = nullptr;
        _verts.clear();
        _indices.clear();
        return;
    }
    GLProgramState* state = _batchMaterial->getGLProgramState();
    GLProgram* program = state->getGLProgram();
    // The vertices already carry their model view, so applying it again here would transform them
    // twice.
    state->apply(Mat4::IDENTITY);
    // Without a linked program the batch is discarded and not counted in the statistics.
    if (program != nullptr && program->isLinked()) {
        GL::bindTexture2D(_batchMaterial->getTextureID());
        const BlendFunc& blend = _batchMaterial->getBlendType();
        GL::blendFunc(blend.src, blend.dst);

        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_verts.size() * sizeof(V3F_C4B_T2F)), _verts.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(unsigned int)),
                     _indices.data(), GL_STREAM_DRAW);
        GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        constexpr GLsizei stride = sizeof(V3F_C4B_T2F);
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
        // Normalised, so a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
        // With an index buffer bound, the null pointer means offset 0 in it.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_drawnBatches;
        _drawnVertices += _indices.size();
    }
    _batchMaterial = nullptr;
    _verts.clear();
    _indices.clear();
}

bool Renderer::checkVisibility(const Mat4& transform, const Size& size)
{
    Size win = Director::getInstance()->getWinSize();
    // Bounding circle of the node in world space against the screen, with a margin for
    // rotation and effects.
    float hw = size.width * 0.5f;
    float hh = size.height * 0.5f;
    Vec3 center(hw, hh, 0.0f);
    transform.transformPoint(&center);
    // The lengths of the matrix's first two columns in x and y are the scales along the node's
    // axes, and rotation leaves them unchanged.
    float sx = std::sqrt(transform.m[0] * transform.m[0] + transform.m[1] * transform.m[1]);
    float sy = std::sqrt(transform.m[4] * transform.m[4] + transform.m[5] * transform.m[5]);
    float radius = std::sqrt(hw * sx * hw * sx + hh * sy * hh * sy);
    // For an untransformed 100x50 node the centre is (50, 25) and the radius about 55.9. Touching
    // the screen's edge counts as visible, and so can a node just beyond a corner, because each
    // axis is tested separately.
    return center.x + radius >= 0.0f && center.x - radius <= win.width && center.y + radius >= 0.0f &&
           center.y - radius <= win.height;
}

} // namespace engine
