// The particle effects of the lighthouses, the ruins and the pile that crumbles underfoot: the
// lighthouses' glow and beam and the dust a lighthouse raises as it rises out of the ground, the
// dust the bones shake loose, the grit the church sheds while the ground under it shakes, and the
// pile's picture with its trickling, landing and collapsing dust.

#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kRubble = 0x7a6e60ffu;
constexpr uint32_t kRubbleDark = 0x534a40ffu;
constexpr uint32_t kRubbleLight = 0xa09482ffu;
constexpr uint32_t kPlank = 0x7a5230ffu;

/// A soft puff the dust emitters tint.
Canvas drawPuff()
{
    Canvas c(32, 32);
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(16.0f, 16.0f, 16.0f - ring * 2.0f, 0xffffff00u | static_cast<uint32_t>(0x10 + ring * 0x12));
    return c;
}

/// A heap of loose stones over a couple of rotten planks: it looks ready to give way.
Canvas drawPile()
{
    Canvas c(160, 64);
    c.fillRect(4.0f, 44.0f, 152.0f, 8.0f, kPlank);
    c.fillRect(10.0f, 52.0f, 140.0f, 6.0f, kPlank);
    const float stones[][3] = {{22, 38, 12}, {46, 32, 14}, {74, 28, 16}, {104, 32, 14}, {132, 38, 12},
                               {34, 22, 10}, {62, 16, 11}, {90, 14, 12}, {118, 22, 10}, {78, 40, 10}};
    int i = 0;
    for (const auto& stone : stones) {
        c.fillCircle(stone[0], stone[1], stone[2], i % 3 == 0 ? kRubbleDark : kRubble);
        c.fillCircle(stone[0] - stone[2] * 0.3f, stone[1] - stone[2] * 0.3f, stone[2] * 0.35f, kRubbleLight);
        ++i;
    }
    // Cracks through the planks.
    c.fillPolygon({60.0f, 44.0f, 64.0f, 44.0f, 58.0f, 58.0f, 56.0f, 58.0f}, kRubbleDark);
    c.fillPolygon({112.0f, 44.0f, 115.0f, 44.0f, 120.0f, 58.0f, 117.0f, 58.0f}, kRubbleDark);
    return c;
}

ParticleFile dust(int count, float duration, float speed, float size)
{
    ParticleFile file;
    file.maxParticles = count;
    file.duration = duration;
    file.life = 1.2f;
    file.lifeVariance = 0.4f;
    file.angle = 270.0f; // falls away below
    file.angleVariance = 40.0f;
    file.speed = speed;
    file.speedVariance = speed * 0.4f;
    file.gravityY = -60.0f;
    file.startSize = size;
    file.startSizeVariance = size * 0.3f;
    file.endSize = size * 1.8f;
    file.sourceVarianceX = 60.0f;
    file.sourceVarianceY = 6.0f;
    file.additive = false;
    file.start[0] = 0.62f;
    file.start[1] = 0.56f;
    file.start[2] = 0.48f;
    file.start[3] = 0.8f;
    file.finish[0] = 0.5f;
    file.finish[1] = 0.46f;
    file.finish[2] = 0.4f;
    file.texture = "dust_puff.png";
    return file;
}

bool writeRuinAndPileEffects(const std::string& root)
{
    const std::string particles = root + "/particles/";
    const std::string textures = root + "/textures/objects/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    std::filesystem::create_directories(textures, error);
    if (error)
        return false;

    // The lighthouse: a warm glow round the lamp and a beam of motes streaming sideways.
    ParticleFile aura;
    aura.maxParticles = 30;
    aura.life = 1.5f;
    aura.speed = 6.0f;
    aura.startSize = 90.0f;
    aura.startSizeVariance = 20.0f;
    aura.endSize = 120.0f;
    aura.start[2] = 0.6f;
    aura.start[3] = 0.35f;
    aura.finish[2] = 0.4f;
    aura.texture = "dust_puff.png";
    ParticleFile light;
    light.maxParticles = 80;
    light.life = 1.0f;
    light.angle = 0.0f;
    light.angleVariance = 6.0f;
    light.speed = 220.0f;
    light.startSize = 24.0f;
    light.endSize = 40.0f;
    light.start[2] = 0.7f;
    light.start[3] = 0.7f;
    light.texture = "dust_puff.png";

    // The lighthouse rising out of the ground: a cloud bursting up as it breaks through, a haze
    // hanging round its foot and dust rolling off along the ground to either side while it rises.
    ParticleFile rise = dust(90, 0.5f, 90.0f, 22.0f);
    rise.angle = 90.0f;
    rise.angleVariance = 70.0f;
    ParticleFile haze = dust(40, -1.0f, 14.0f, 16.0f);
    haze.angle = 90.0f;
    haze.angleVariance = 40.0f;
    haze.gravityY = 0.0f;
    ParticleFile rollLeft = dust(30, -1.0f, 70.0f, 14.0f);
    rollLeft.angle = 180.0f;
    rollLeft.angleVariance = 15.0f;
    rollLeft.sourceVarianceX = 20.0f;
    rollLeft.gravityY = 0.0f;
    ParticleFile rollRight = rollLeft;
    rollRight.angle = 0.0f;

    // The bones shaking loose: a short cloud of grey grit.
    ParticleFile shake = dust(50, 0.6f, 30.0f, 10.0f);
    // The pile: a trickle while it crumbles, a puff when the player lands, a cloud when it goes.
    ParticleFile trickle = dust(30, -1.0f, 12.0f, 8.0f);
    trickle.sourceVarianceX = 70.0f;
    ParticleFile landing = dust(24, 0.15f, 50.0f, 12.0f);
    landing.angle = 90.0f;
    landing.angleVariance = 70.0f;
    ParticleFile destroy = dust(90, 0.3f, 90.0f, 18.0f);
    destroy.angleVariance = 90.0f;
    // The church: grit falling off its walls, over its breadth and most of its height (20 pixels
    // a metre), light while the lift rises under it and heavy when the whole planet shakes.
    ParticleFile churchWeak = dust(40, 1.5f, 20.0f, 12.0f);
    churchWeak.life = 1.6f;
    churchWeak.angleVariance = 20.0f;
    churchWeak.gravityY = -90.0f;
    churchWeak.sourceVarianceX = 40.0f;
    churchWeak.sourceVarianceY = 60.0f;
    ParticleFile churchStrong = churchWeak;
    churchStrong.maxParticles = 120;
    churchStrong.duration = 2.5f;
    churchStrong.speed = 40.0f;
    churchStrong.gravityY = -140.0f;
    churchStrong.startSize = 20.0f;
    churchStrong.startSizeVariance = 8.0f;
    churchStrong.endSize = 36.0f;

    return drawPuff().writePng(particles + "dust_puff.png") && drawPile().writePng(textures + "destructible_pile.png") &&
           aura.write(particles + "broken_lighthouse_aura.plist") &&
           light.write(particles + "broken_lighthouse_light.plist") &&
           rise.write(particles + "lighthouse_rise_dust.plist") && haze.write(particles + "lighthouse_foot_haze.plist") &&
           rollLeft.write(particles + "lighthouse_dust_left.plist") &&
           rollRight.write(particles + "lighthouse_dust_right.plist") && shake.write(particles + "bones_shake.plist") &&
           trickle.write(particles + "pile_dust.plist") && landing.write(particles + "pile_landing_dust.plist") &&
           destroy.write(particles + "pile_destroy.plist") && churchWeak.write(particles + "church_dust_weak.plist") &&
           churchStrong.write(particles + "church_dust_strong.plist");
}

SkeletonGeneratorRegistration ruinAndPileEffects("ruin and pile effects", &writeRuinAndPileEffects);

} // namespace
