/*
 * Turns the live particles into textured quads and hands them to the renderer. The base class
 * simulates and then calls updateParticleQuads(), which fills _quads from _particles index by
 * index; draw() later submits the first _particleCount of them in one command. Texture coordinates
 * are worked out when a texture is set and copied into the quads at the next update.
 */
#include "engine/nodes/ParticleSystemQuad.h"

#include "engine/math/MathUtil.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <cmath>

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    if (ps->initWithFile(plistFile)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::create()
{
    // Gives room for 100 particles, with the other settings at their defaults; the rate starts at
    // 0, so it must be set before anything is emitted.
    return createWithTotalParticles(100);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles)
{
    ParticleSystemQuad* ps = new ParticleSystemQuad();
    if (ps->initWithTotalParticles(numberOfParticles)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

// Both arrays need the same length, because a particle and its quad share an index.
void ParticleSystemQuad::allocateParticles(int totalParticles)
{
    ParticleSystem::allocateParticles(totalParticles);
    _quads.resize(static_cast<size_t>(totalParticles));
}

void ParticleSystemQuad::setTotalParticles(int totalParticles)
{
    ParticleSystem::setTotalParticles(totalParticles);
}

// Uses the whole texture; null leaves the old coordinates in place.
void ParticleSystemQuad::setTexture(Texture2D* texture)
{
    ParticleSystem::setTexture(texture);
    if (texture != nullptr) {
        initTexCoordsWithRect(Rect(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                                   static_cast<float>(texture->getPixelsHigh())));
    }
}

// Goes to the base method directly, since the override above would first compute coordinates for
// the full texture.
void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect)
{
    ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect);
}

// Converts a pixel rectangle to fractions of the texture. In a 128 by 64 texture, origin (32, 0)
// and size 32 by 32 give left 0.25, right 0.5, top 0 and bottom 0.5. Without a usable texture size
// it returns early, which also avoids dividing by 0.
void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect)
{
    if (_texture == nullptr || _texture->getPixelsWide() <= 0 || _texture->getPixelsHigh() <= 0) {
        return;
    }
    float w = static_cast<float>(_texture->getPixelsWide());
    float h = static_cast<float>(_texture->getPixelsHigh());
    float left = rect.origin.x / w;
    float right = (rect.origin.x + rect.size.width) / w;
    float top = rect.origin.y / h;
    float bottom = (rect.origin.y + rect.size.height) / h;
    if (_yCoordFlipped < 0.0f) {
        std::swap(top, bottom);
    }
    _texLeftBottom = {left, bottom};
    _texRightTop = {right, top};
}

void ParticleSystemQuad::updateParticleQuads()
{
    Vec2 currentPosition;
    if (_positionType == PositionType::FREE) {
        currentPosition = convertToWorldSpace(Vec2::ZERO);
    } else if (_positionType == PositionType::RELATIVE) {
        currentPosition = _position;
    }
    const bool premultiplied = _opacityModifyRGB;
    const float opacity = static_cast<float>(_displayedOpacity) / 255.0f;
    for (int i = 0; i < _particleCount; ++i) {
        const Particle& p = _particles[static_cast<size_t>(i)];
        V3F_C4B_T2F_Quad& q = _quads[static_cast<size_t>(i)];
        Vec2 pos = p.pos;
        if (_positionType != PositionType::GROUPED) {
            // Cancels the emitter's movement since birth. An emitter that went from x 100 to 130
            // with pos.x 5 gives 5 - 30 = -25; the node's transform adds 130, so the particle
            // stays at 105.
            pos = p.pos - (currentPosition - p.startPos);
        }
        // Clamped because accumulated steps can drift slightly outside 0 to 1, and converting a
        // negative float to a byte is undefined.
        float a = std::fmin(std::fmax(p.color.a * opacity, 0.0f), 1.0f);
        float r = std::fmin(std::fmax(p.color.r, 0.0f), 1.0f);
        float g = std::fmin(std::fmax(p.color.g, 0.0f), 1.0f);
        float b = std::fmin(std::fmax(p.color.b, 0.0f), 1.0f);
        // Uses the alpha that already includes the node's opacity, so fading the node darkens the
        // colours in step.
        if (premultiplied) {
            r *= a;
            g *= a;
            b *= a;
        }
        Color4B color(static_cast<GLubyte>(r * 255.0f), static_cast<GLubyte>(g * 255.0f),
                      static_cast<GLubyte>(b * 255.0f), static_cast<GLubyte>(a * 255.0f));
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = color;

        float half = p.size * 0.5f;
        if (p.rotation != 0.0f) {
            // Negated because rotation counts clockwise while the formulas below turn
            // counter-clockwise.
            float rad = -degreesToRadians(p.rotation);
            float cr = std::cos(rad);
            float sr = std::sin(rad);
            float x1 = -half;
            float y1 = -half;
            float x2 = half;
            float y2 = half;
            q.bl.vertices = Vec3(x1 * cr - y1 * sr + pos.x, x1 * sr + y1 * cr + pos.y, 0.0f);
            q.br.vertices = Vec3(x2 * cr - y1 * sr + pos.x, x2 * sr + y1 * cr + pos.y, 0.0f);
            q.tr.vertices = Vec3(x2 * cr - y2 * sr + pos.x, x2 * sr + y2 * cr + pos.y, 0.0f);
            q.tl.vertices = Vec3(x1 * cr - y2 * sr + pos.x, x1 * sr + y2 * cr + pos.y, 0.0f);
        } else {
            // Gives the same corners as the branch above at angle 0, without the sine and cosine.
            q.bl.vertices = Vec3(pos.x - half, pos.y - half, 0.0f);
            q.br.vertices = Vec3(pos.x + half, pos.y - half, 0.0f);
            q.tl.vertices = Vec3(pos.x - half, pos.y + half, 0.0f);
            q.tr.vertices = Vec3(pos.x + half, pos.y + half, 0.0f);
        }
        q.bl.texCoords = _texLeftBottom;
        q.br.texCoords = {_texRightTop.u, _texLeftBottom.v};
        q.tl.texCoords = {_texLeftBottom.u, _texRightTop.v};
        q.tr.texCoords = _texRightTop;
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (_particleCount <= 0 || renderer == nullptr) {
        return;
    }
    GLProgramState* state =
        GLProgramState::getStandardTextureColorState();
    // A white texture leaves the particle's own colour unchanged, so an emitter without a picture
    // draws plain squares.
    Texture2D* texture = _texture != nullptr ? _texture : Texture2D::getWhiteTexture();
    _quadCommand.init(_globalZOrder, texture, state, _blendFunc, _quads.data(), _particleCount, transform, flags);
    // The renderer receives the command's address, so it is kept in the object and not in a local
    // variable.
    renderer->addCommand(&_quadCommand);
}

} // namespace engine
