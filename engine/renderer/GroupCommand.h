#pragma once

#include "engine/renderer/RenderCommand.h"

namespace engine {

/// Opens a queue of its own: commands added while it is pushed are sorted among themselves and
/// run together at the group's place (render textures draw their content this way).
class GroupCommand final : public RenderCommand {
public:
    GroupCommand();
    ~GroupCommand() override;
    GroupCommand(const GroupCommand&) = delete;
    GroupCommand& operator=(const GroupCommand&) = delete;

    void init(float globalOrder);
    int getRenderQueueID() const { return _renderQueueID; }

private:
    int _renderQueueID;
};

} // namespace engine
