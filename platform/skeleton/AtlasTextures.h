#pragma once

#include <string>

namespace skeleton {

class Atlas;

/// Loads the page pictures of an atlas through the engine's texture cache and retains them.
void loadAtlasTextures(Atlas& atlas, const std::string& folder);

/// Releases the page pictures that loadAtlasTextures retained.
void releaseAtlasTextures(Atlas& atlas);

} // namespace skeleton
