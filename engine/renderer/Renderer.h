#pragma once

#include "engine/math/Color4F.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/VertexTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RenderCommand;
class TrianglesCommand;

/// Collects the frame's render commands and draws them: sorted by global z, then in the order
/// they were queued; consecutive triangles and quads with the same texture, program and blend go
/// out in one draw call. Without a GL context it accepts and drops everything.
class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Queues a command for this frame in the current group; it must stay alive until render().
    void addCommand(RenderCommand* command);
    /// Queues into a given queue (group id).
    void addCommand(RenderCommand* command, int renderQueueID);
    /// Commands added from now on go into the group's queue.
    void pushGroup(int renderQueueID);
    void popGroup();

    /// Clears the window and sets the letterboxed viewport (start of a frame).
    void clear();
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }
    /// Draws the queued commands in order and empties the queues.
    void render();

    /// Draw calls of the last render() (own GL drawing adds through addDrawnBatches).
    size_t getDrawnBatches() const { return _drawnBatches; }
    /// Vertices drawn by the last render().
    size_t getDrawnVertices() const { return _drawnVertices; }
    void addDrawnBatches(size_t number) { _drawnBatches += number; }
    void addDrawnVertices(size_t number) { _drawnVertices += number; }
    void clearDrawStats() { _drawnBatches = 0; _drawnVertices = 0; }
    /// Commands queued so far this frame (every queue).
    size_t getQueuedCommandCount() const;

    /// Whether a node of the given size under transform can be on screen.
    bool checkVisibility(const Mat4& transform, const Size& size);

private:
    void processQueue(int queueID, int depth);
    void appendTriangles(const TrianglesCommand* command);
    void flush();
    void setupBuffers();

    std::vector<std::vector<RenderCommand*>> _queues; ///< Index 0 is the main queue.
    std::vector<int> _groupStack;
    Color4F _clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    size_t _drawnBatches = 0;
    size_t _drawnVertices = 0;

    // The batch being built.
    const TrianglesCommand* _batchMaterial = nullptr;
    std::vector<V3F_C4B_T2F> _verts;
    std::vector<unsigned int> _indices;
    GLuint _vbo = 0;
    GLuint _ibo = 0;
    unsigned int _buffersGeneration = 0;
};

} // namespace engine
