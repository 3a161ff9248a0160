/*
 * Holds the shared zone list behind a pointer, so that checking for the list does not create it.
 */
#include "objects/triggers/FallBodyList.h"

#include <memory>

namespace
{
std::unique_ptr<std::vector<FallBody*>> s_list;
}

std::vector<FallBody*>& fallBodyList()
{
    if (!s_list)
        s_list = std::make_unique<std::vector<FallBody*>>();
    return *s_list;
}

bool hasFallBodyList()
{
    return s_list != nullptr;
}

void destroyFallBodyList()
{
    s_list.reset();
}
