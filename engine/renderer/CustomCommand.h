#pragma once

#include "engine/renderer/RenderCommand.h"

#include <functional>

namespace engine {

/// Runs a callback at its place in the frame's order (own GL drawing, state changes).
class CustomCommand final : public RenderCommand {
public:
    CustomCommand();

    void init(float globalOrder);
    void init(float globalOrder, uint32_t flags);
    /// Called by the renderer.
    void execute();

    /// What runs when the command's turn comes.
    std::function<void()> func;
};

} // namespace engine
