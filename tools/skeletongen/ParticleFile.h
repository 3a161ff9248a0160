#pragma once

#include <string>

/// One particle emitter's settings, written as the property list the engine's particle system
/// reads; the picture it draws lies beside the file.
struct ParticleFile {
    int maxParticles = 50;
    float duration = -1.0f; // endless
    float life = 1.0f;
    float lifeVariance = 0.2f;
    float angle = 90.0f;
    float angleVariance = 180.0f;
    int emitterType = 0; // 0 speed and gravity, 1 radius
    float gravityX = 0.0f;
    float gravityY = 0.0f;
    float speed = 60.0f;
    float speedVariance = 20.0f;
    float radialAcceleration = 0.0f;
    float tangentialAcceleration = 0.0f;
    float maxRadius = 0.0f;
    float maxRadiusVariance = 0.0f;
    float minRadius = 0.0f;
    float rotatePerSecond = 0.0f;
    float rotatePerSecondVariance = 0.0f;
    float startSize = 16.0f;
    float startSizeVariance = 4.0f;
    float endSize = 4.0f;
    float sourceVarianceX = 0.0f;
    float sourceVarianceY = 0.0f;
    bool additive = true;
    float start[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float finish[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    std::string texture = "spark.png";

    bool write(const std::string& path) const;
};
