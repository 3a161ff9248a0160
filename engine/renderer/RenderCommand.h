#pragma once

#include <cstdint>

namespace engine {

/// One unit of drawing queued by a node's draw() and executed by the renderer, in the order of
/// its global z and then of queuing.
class RenderCommand {
public:
    enum class Type {
        UNKNOWN_COMMAND,
        QUAD_COMMAND,
        CUSTOM_COMMAND,
        GROUP_COMMAND,
        TRIANGLES_COMMAND,
    };

    virtual ~RenderCommand() = default;

    Type getType() const { return _type; }
    float getGlobalOrder() const { return _globalOrder; }
    /// Flags of the visit that queued it (FLAGS_TRANSFORM_DIRTY …).
    uint32_t getFlags() const { return _flags; }

protected:
    RenderCommand() = default;
    void init(float globalOrder, uint32_t flags) { _globalOrder = globalOrder; _flags = flags; }

    Type _type = Type::UNKNOWN_COMMAND;
    float _globalOrder = 0.0f;
    uint32_t _flags = 0;
};

} // namespace engine
