#include "engine/renderer/GroupCommand.h"

#include <vector>

namespace engine {

namespace {

/// Queue ids are reused once their group is gone; 0 is the renderer's main queue.
/// Never destroyed: groups freed by the exit-time pool drain, after other statics are gone,
/// still hand their ids back.
std::vector<int>& freeIds()
{
    static std::vector<int>* ids = new std::vector<int>();
    return *ids;
}

int s_nextId = 1;

} // namespace

GroupCommand::GroupCommand()
{
    _type = Type::GROUP_COMMAND;
    if (!freeIds().empty()) {
        _renderQueueID = freeIds().back();
        freeIds().pop_back();
    } else {
        _renderQueueID = s_nextId++;
    }
}

GroupCommand::~GroupCommand()
{
    freeIds().push_back(_renderQueueID);
}

void GroupCommand::init(float globalOrder)
{
    RenderCommand::init(globalOrder, 0);
}

} // namespace engine
