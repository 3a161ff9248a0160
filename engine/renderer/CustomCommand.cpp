/*
 * Sets the command's type, passes order and flags to RenderCommand, and runs func when executed,
 * skipping an empty one, which would throw.
 */
#include "engine/renderer/CustomCommand.h"

namespace engine {

CustomCommand::CustomCommand()
{
    _type = Type::CUSTOM_COMMAND;
}

void CustomCommand::init(float globalOrder)
{
    RenderCommand::init(globalOrder, 0);
}

void CustomCommand::init(float globalOrder, uint32_t flags)
{
    RenderCommand::init(globalOrder, flags);
}

void CustomCommand::execute()
{
    if (func) {
        func();
    }
}

} // namespace engine
