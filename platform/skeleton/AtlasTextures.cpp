#include "platform/skeleton/AtlasTextures.h"

#include "platform/skeleton/Atlas.h"

namespace skeleton {

// Filled in once the engine's texture cache is available.
void loadAtlasTextures(Atlas& atlas, const std::string& folder)
{
    (void)atlas;
    (void)folder;
}

void releaseAtlasTextures(Atlas& atlas)
{
    (void)atlas;
}

} // namespace skeleton
