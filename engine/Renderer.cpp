/*
 * Queues non-null command pointers without owning them; render() zeroes both counters and empties
 * the queue, keeping its capacity.
 */
#include "engine/Renderer.h"

namespace engine {

Renderer::Renderer()
{
    _commands.reserve(256);
}

Renderer::~Renderer() = default;

void Renderer::addCommand(RenderCommand* command)
{
    if (command) {
        _commands.push_back(command);
    }
}

void Renderer::clear()
{
}

void Renderer::render()
{
    _drawnBatches = 0;
    _drawnVertices = 0;
    _commands.clear();
}

} // namespace engine
