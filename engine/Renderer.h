#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RenderCommand;

/// Collects the frame's render commands and draws them (without a view it just drops them).
class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Queues a command for this frame; it must stay alive until render().
    void addCommand(RenderCommand* command);
    /// Clears the colour and depth buffers.
    void clear();
    /// Draws the queued commands in order and empties the queue.
    void render();

    /// Draw calls of the last render().
    size_t getDrawnBatches() const { return _drawnBatches; }
    /// Vertices drawn by the last render().
    size_t getDrawnVertices() const { return _drawnVertices; }
    /// Commands queued so far this frame.
    size_t getQueuedCommandCount() const { return _commands.size(); }

protected:
    std::vector<RenderCommand*> _commands;
    size_t _drawnBatches = 0;
    size_t _drawnVertices = 0;
};

} // namespace engine
