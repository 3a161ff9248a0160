// Particle effects that creatures and level objects show and that no other family draws: blood
// drops, a poof of smoke, a puff of ground dust, electric sparks, a burst of fire, a stream of gas,
// the flame of lit gas, wood splinters, the glow at a home's door and its short burst as a door lights, the ring of
// light the hero's wave sends out, and the dark swell of the human princess turning into the monster.
// Each effect is one emitter description with its picture beside it; a scene attaches the file
// to the object under the name the object looks for.

#include "Canvas.h"
#include "ParticleFile.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

/// A round drop, darker at the rim.
Canvas drawEffectDrop()
{
    Canvas c(16, 16);
    c.fillCircle(8.0f, 8.0f, 7.0f, 0xffffffa0u);
    c.fillCircle(8.0f, 8.0f, 5.0f, 0xffffffffu);
    return c;
}

/// A dark red drop with a pale glint: a piece of blood that flies and lands.
Canvas drawBloodDrop()
{
    Canvas c(16, 24);
    c.fillPolygon({8.0f, 1.0f, 13.0f, 14.0f, 3.0f, 14.0f}, 0x8a1010ffu);
    c.fillCircle(8.0f, 16.0f, 6.0f, 0x8a1010ffu);
    c.fillCircle(6.0f, 15.0f, 1.6f, 0xe8a0a0ffu);
    return c;
}

/// A soft round puff, strongest in the middle: the emitters tint it.
Canvas drawEffectPuff()
{
    Canvas c(32, 32);
    for (int ring = 0; ring < 8; ++ring)
        c.fillCircle(16.0f, 16.0f, 16.0f - ring * 2.0f, 0xffffff00u | static_cast<uint32_t>(0x0c + ring * 0x10));
    return c;
}

/// A thin bright streak for sparks and splinters.
Canvas drawEffectStreak()
{
    Canvas c(8, 24);
    c.fillRect(2.0f, 0.0f, 4.0f, 24.0f, 0xffffff90u);
    c.fillRect(3.0f, 2.0f, 2.0f, 20.0f, 0xffffffffu);
    return c;
}

/// A tongue of flame, round at the foot and pointed at the tip, with a hotter core.
Canvas drawEffectFlame()
{
    Canvas c(24, 32);
    c.fillCircle(12.0f, 22.0f, 9.0f, 0xffffff90u);
    c.fillPolygon({3.5f, 21.0f, 12.0f, 1.0f, 20.5f, 21.0f}, 0xffffff90u);
    c.fillCircle(12.0f, 23.0f, 5.5f, 0xffffffffu);
    c.fillPolygon({7.0f, 22.0f, 12.0f, 8.0f, 17.0f, 22.0f}, 0xffffffffu);
    return c;
}

void effectColour(ParticleFile& file, float r, float g, float b, float a, float endA)
{
    file.start[0] = r;
    file.start[1] = g;
    file.start[2] = b;
    file.start[3] = a;
    file.finish[0] = r * 0.8f;
    file.finish[1] = g * 0.8f;
    file.finish[2] = b * 0.8f;
    file.finish[3] = endA;
}

bool writeCreatureAndObjectEffects(const std::string& root)
{
    const std::string particles = root + "/particles/";
    std::error_code error;
    std::filesystem::create_directories(particles, error);
    if (error)
        return false;

    // Blood: a short spray of dark red drops that fall.
    ParticleFile blood;
    blood.maxParticles = 40;
    blood.duration = 0.15f;
    blood.life = 0.8f;
    blood.lifeVariance = 0.3f;
    blood.angle = 90.0f;
    blood.angleVariance = 60.0f;
    blood.speed = 160.0f;
    blood.speedVariance = 60.0f;
    blood.gravityY = -500.0f;
    blood.startSize = 7.0f;
    blood.startSizeVariance = 3.0f;
    blood.endSize = 4.0f;
    blood.additive = false;
    effectColour(blood, 0.55f, 0.03f, 0.05f, 1.0f, 0.6f);
    blood.texture = "effect_drop.png";

    // A poof: grey smoke that swells and thins where something appears or vanishes.
    ParticleFile poof;
    poof.maxParticles = 40;
    poof.duration = 0.2f;
    poof.life = 1.1f;
    poof.lifeVariance = 0.3f;
    poof.angleVariance = 180.0f;
    poof.speed = 50.0f;
    poof.speedVariance = 25.0f;
    poof.gravityY = 20.0f;
    poof.startSize = 40.0f;
    poof.startSizeVariance = 12.0f;
    poof.endSize = 90.0f;
    poof.sourceVarianceX = 20.0f;
    poof.sourceVarianceY = 30.0f;
    poof.additive = false;
    effectColour(poof, 0.35f, 0.33f, 0.38f, 0.7f, 0.0f);
    poof.texture = "effect_puff.png";

    // Ground dust: a low puff rolling out to both sides.
    ParticleFile dust;
    dust.maxParticles = 36;
    dust.duration = 0.2f;
    dust.life = 0.9f;
    dust.lifeVariance = 0.3f;
    dust.angle = 90.0f;
    dust.angleVariance = 80.0f;
    dust.speed = 70.0f;
    dust.speedVariance = 30.0f;
    dust.gravityY = -40.0f;
    dust.startSize = 18.0f;
    dust.startSizeVariance = 6.0f;
    dust.endSize = 40.0f;
    dust.sourceVarianceX = 30.0f;
    dust.sourceVarianceY = 4.0f;
    dust.additive = false;
    effectColour(dust, 0.6f, 0.54f, 0.45f, 0.75f, 0.0f);
    dust.texture = "effect_puff.png";

    // Electric sparks: quick blue-white streaks that fall away.
    ParticleFile sparks;
    sparks.maxParticles = 30;
    sparks.life = 0.35f;
    sparks.lifeVariance = 0.15f;
    sparks.angleVariance = 180.0f;
    sparks.speed = 180.0f;
    sparks.speedVariance = 80.0f;
    sparks.gravityY = -300.0f;
    sparks.startSize = 10.0f;
    sparks.endSize = 3.0f;
    effectColour(sparks, 0.75f, 0.85f, 1.0f, 1.0f, 0.0f);
    sparks.texture = "effect_streak.png";

    // A crackle of sparks, once: where a switch closes or a motor strains against its stop.
    ParticleFile crackle = sparks;
    crackle.duration = 0.3f;
    crackle.maxParticles = 24;

    // Fire: a hot burst that rises and reddens.
    ParticleFile fire;
    fire.maxParticles = 90;
    fire.duration = 0.25f;
    fire.life = 0.7f;
    fire.lifeVariance = 0.25f;
    fire.angleVariance = 180.0f;
    fire.speed = 220.0f;
    fire.speedVariance = 90.0f;
    fire.gravityY = 120.0f;
    fire.startSize = 36.0f;
    fire.startSizeVariance = 12.0f;
    fire.endSize = 70.0f;
    fire.start[0] = 1.0f;
    fire.start[1] = 0.8f;
    fire.start[2] = 0.3f;
    fire.finish[0] = 0.6f;
    fire.finish[1] = 0.1f;
    fire.finish[2] = 0.05f;
    fire.texture = "effect_puff.png";

    // Gas: a steady pale green stream out of a pipe.
    ParticleFile gas;
    gas.maxParticles = 60;
    gas.life = 1.4f;
    gas.lifeVariance = 0.4f;
    gas.angle = 90.0f;
    gas.angleVariance = 12.0f;
    gas.speed = 60.0f;
    gas.speedVariance = 20.0f;
    gas.startSize = 20.0f;
    gas.startSizeVariance = 6.0f;
    gas.endSize = 60.0f;
    gas.additive = false;
    effectColour(gas, 0.62f, 0.75f, 0.45f, 0.45f, 0.0f);
    gas.texture = "effect_puff.png";

    // Lit gas: a steady tongue of flame licking up out of a pipe, yellow at its root and red
    // where it fades.
    ParticleFile flame;
    flame.maxParticles = 70;
    flame.life = 0.6f;
    flame.lifeVariance = 0.2f;
    flame.angle = 90.0f;
    flame.angleVariance = 8.0f;
    flame.speed = 110.0f;
    flame.speedVariance = 30.0f;
    flame.gravityY = 60.0f;
    flame.startSize = 34.0f;
    flame.startSizeVariance = 8.0f;
    flame.endSize = 12.0f;
    flame.sourceVarianceX = 6.0f;
    flame.start[0] = 1.0f;
    flame.start[1] = 0.85f;
    flame.start[2] = 0.35f;
    flame.finish[0] = 0.8f;
    flame.finish[1] = 0.15f;
    flame.finish[2] = 0.05f;
    flame.texture = "effect_flame.png";

    // Splinters: brown chips thrown up as wood breaks, falling back.
    ParticleFile splinters;
    splinters.maxParticles = 30;
    splinters.duration = 0.1f;
    splinters.life = 1.0f;
    splinters.lifeVariance = 0.3f;
    splinters.angle = 90.0f;
    splinters.angleVariance = 70.0f;
    splinters.speed = 240.0f;
    splinters.speedVariance = 80.0f;
    splinters.gravityY = -600.0f;
    splinters.rotatePerSecond = 360.0f;
    splinters.rotatePerSecondVariance = 180.0f;
    splinters.startSize = 12.0f;
    splinters.startSizeVariance = 4.0f;
    splinters.endSize = 10.0f;
    splinters.additive = false;
    effectColour(splinters, 0.5f, 0.33f, 0.18f, 1.0f, 0.8f);
    splinters.texture = "effect_streak.png";

    // A home's door: warm motes drifting up out of the light.
    ParticleFile door;
    door.maxParticles = 40;
    door.life = 2.0f;
    door.lifeVariance = 0.5f;
    door.angle = 90.0f;
    door.angleVariance = 15.0f;
    door.speed = 25.0f;
    door.speedVariance = 10.0f;
    door.startSize = 8.0f;
    door.startSizeVariance = 3.0f;
    door.endSize = 2.0f;
    door.sourceVarianceX = 30.0f;
    door.sourceVarianceY = 50.0f;
    effectColour(door, 1.0f, 0.85f, 0.5f, 0.9f, 0.0f);
    door.texture = "effect_drop.png";

    // A home's door lighting up: the same motes in one short puff, so the door the hero stepped
    // out of does not glow on after it has gone.
    ParticleFile doorBurst = door;
    doorBurst.duration = 0.4f;
    doorBurst.speed = 45.0f;
    doorBurst.angleVariance = 40.0f;

    // The princess turning: a poof of dark violet smoke that swells out of her for a second.
    ParticleFile turning = poof;
    turning.maxParticles = 60;
    turning.duration = 1.0f;
    turning.gravityY = 0.0f;
    effectColour(turning, 0.3f, 0.12f, 0.4f, 0.8f, 0.0f);

    // The hero's wave: motes flung outward on a widening ring.
    ParticleFile wave;
    wave.maxParticles = 60;
    wave.duration = 0.15f;
    wave.life = 0.6f;
    wave.lifeVariance = 0.1f;
    wave.angleVariance = 180.0f;
    wave.speed = 380.0f;
    wave.speedVariance = 20.0f;
    wave.startSize = 22.0f;
    wave.endSize = 6.0f;
    effectColour(wave, 1.0f, 0.95f, 0.75f, 0.9f, 0.0f);
    wave.texture = "effect_puff.png";

    return drawEffectDrop().writePng(particles + "effect_drop.png") &&
           drawBloodDrop().writePng(particles + "blood_drop.png") &&
           drawEffectPuff().writePng(particles + "effect_puff.png") &&
           drawEffectStreak().writePng(particles + "effect_streak.png") &&
           drawEffectFlame().writePng(particles + "effect_flame.png") && flame.write(particles + "gas_flame.plist") &&
           blood.write(particles + "blood_drops.plist") &&
           poof.write(particles + "smoke_poof.plist") && dust.write(particles + "ground_dust.plist") &&
           sparks.write(particles + "electric_sparks.plist") && crackle.write(particles + "spark_burst.plist") &&
           fire.write(particles + "fire_burst.plist") &&
           gas.write(particles + "gas_stream.plist") && splinters.write(particles + "wood_splinters.plist") &&
           door.write(particles + "home_door_glow.plist") && doorBurst.write(particles + "home_door_burst.plist") &&
           turning.write(particles + "princess_transformation.plist") && wave.write(particles + "wave_ring.plist");
}

SkeletonGeneratorRegistration creatureAndObjectEffects("creature and object effects", &writeCreatureAndObjectEffects);

} // namespace
