#pragma once

#include "engine/nodes/ParticleSystem.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/VertexTypes.h"

#include <string>
#include <vector>

namespace engine {

/// A particle system drawn as one quad per particle, all in one command.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// Null (one log line) when the file is missing or not a particle plist.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    void setTotalParticles(int totalParticles) override;
    void setTexture(Texture2D* texture) override;
    /// Part of the texture each particle shows, in texture pixels.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystemQuad() = default;

    void allocateParticles(int totalParticles) override;
    void updateParticleQuads() override;
    void initTexCoordsWithRect(const Rect& rect);

    std::vector<V3F_C4B_T2F_Quad> _quads;
    Tex2F _texLeftBottom{0.0f, 1.0f};
    Tex2F _texRightTop{1.0f, 0.0f};
    QuadCommand _quadCommand;
};

} // namespace engine
