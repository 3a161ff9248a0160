/*
 * Fills atlas pages with pictures from the engine's texture cache and gives them up again. Both
 * functions treat a page's texture pointer as the record of one held retain, so a repeated load
 * takes no second one and a repeated release does nothing.
 */
#include "platform/skeleton/AtlasTextures.h"

#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "platform/skeleton/Atlas.h"

#include <GL/glew.h>

namespace skeleton {

void loadAtlasTextures(Atlas& atlas, const std::string& folder)
{
    for (AtlasPage& page : atlas.getPages()) {
        if (page.texture) {
            continue;
        }
        // The texture cache logs a missing or corrupt picture itself.
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(folder + page.name);
        if (!texture) {
            continue;
        }
        // This retain belongs to the page and is given back by releaseAtlasTextures.
        texture->retain();
        engine::Texture2D::TexParams params;
        params.minFilter = page.linearMin ? GL_LINEAR : GL_NEAREST;
        params.magFilter = page.linearMag ? GL_LINEAR : GL_NEAREST;
        params.wrapS = page.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        params.wrapT = page.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        texture->setTexParameters(params);
        page.texture = texture;
        // A size from the atlas text wins; if either side is missing, both are taken from the
        // picture.
        if (page.width <= 0 || page.height <= 0) {
            page.width = texture->getPixelsWide();
            page.height = texture->getPixelsHigh();
        }
    }
}

void releaseAtlasTextures(Atlas& atlas)
{
    for (AtlasPage& page : atlas.getPages()) {
        if (page.texture) {
            page.texture->release();
            page.texture = nullptr;
        }
    }
}

} // namespace skeleton
