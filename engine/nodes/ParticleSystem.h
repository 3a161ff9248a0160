/*
 * Declares the emitter's settings, its per-particle state and the hooks that a drawing subclass
 * fills in. Settings come from a plist or from the setters, and most are a base value with a
 * matching Var that scales a random offset. They are sampled when a particle is born, so changing
 * one usually affects later particles and not those in flight; gravity, which update() reads
 * directly, is an exception. Subclasses keep their own per-particle arrays in step by overriding
 * allocateParticles(), and refresh them in updateParticleQuads().
 */
#pragma once

#include "engine/math/Color4F.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/BlendFunc.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A forward declaration is enough, as the header only handles pointers to it.
class Texture2D;

/// A particle emitter (sparks, dust, auras) configured from a particle plist: it simulates without
/// a GL context; ParticleSystemQuad draws it.
class ParticleSystem : public Node {
public:
    // Selects both the settings that initParticle samples and the way update() moves a particle:
    // by velocity and acceleration, or by angle and radius around the emitter.
    enum class Mode { GRAVITY, RADIUS };
    /// Where live particles go when the emitter moves.
    enum class PositionType {
        /// They stay where they were emitted in the world.
        FREE,
        /// They stay put relative to the emitter's parent.
        RELATIVE,
        /// They move with the emitter.
        GROUPED,
    };

    // These markers are compared with ==, so they must be set exactly. A duration of -2, for
    // instance, is not endless: it ends the emission at the first emitting update.
    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.0f;

    /// One particle's state.
    struct Particle {
        // Offset from the emitter as it stood at birth; the emitter's later movement is not
        // included.
        Vec2 pos;
        // The emitter's place at birth: in world space for FREE, in the parent's space for
        // RELATIVE, and zero for GROUPED.
        Vec2 startPos;
        Color4F color;
        // Change per second, as are the other delta fields; update() multiplies them by dt.
        Color4F deltaColor;
        // Edge length of the square that is drawn, not half of it.
        float size = 0.0f;
        float deltaSize = 0.0f;
        // In degrees. The quad system negates it, so positive values turn clockwise when y points
        // up.
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        // Seconds left; the particle is removed once this is 0 or less.
        float timeToLive = 0.0f;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        // Radius mode.
        float angle = 0.0f;
        // Holds radians per second, converted in initParticle, and angle is in radians as well.
        float degreesPerSecond = 0.0f;
        // Distance from the emitter; update() derives pos from it in radius mode.
        float radius = 0.0f;
        float deltaRadius = 0.0f;
    };

    /// Settings read from a particle plist: key to the value's text.
    using Dictionary = std::map<std::string, std::string>;

    // Returns null when the init fails, so check the result before use.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    /// False (one log line) when the file is missing or not a particle plist.
    virtual bool initWithFile(const std::string& plistFile);
    // dirname is put in front of the texture's file name as it is, so it needs its trailing slash.
    virtual bool initWithDictionary(const Dictionary& dictionary, const std::string& dirname);
    // Also resets the counters and makes the emitter active. Zero or a negative count is refused.
    virtual bool initWithTotalParticles(int numberOfParticles);
    /// Parses the XML property list of a particle file into key/value text; false on bad XML.
    static bool parsePlist(const std::string& xml, Dictionary* out);

    /// Kills every particle and starts emitting again.
    void resetSystem();
    /// Stops emitting; live particles run out.
    void stopSystem();
    // False does not mean finished: live particles may remain until getParticleCount() reaches 0.
    bool isActive() const { return _isActive; }
    bool isFull() const { return _particleCount == _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    // Only the first getParticleCount() entries are live. Do not hold the pointer across a change
    // of capacity, and do not rely on an index, since a death moves the last particle into the
    // gap.
    const Particle* getParticles() const { return _particles.data(); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // Emitter settings.
    virtual void setTotalParticles(int totalParticles);
    int getTotalParticles() const { return _totalParticles; }
    // In seconds, counted while the emitter is active and its rate is above 0.
    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    Mode getEmitterMode() const { return _emitterMode; }
    // Change this while no particles are alive: startPos was recorded for the old type and would
    // be read in the wrong space.
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    // Takes effect when the last particle dies after emission has stopped; the node then removes
    // itself from its parent, so hold a reference if you still need it.
    void setAutoRemoveOnFinish(bool value) { _isAutoRemoveOnFinish = value; }
    bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    void setSourcePosition(const Vec2& pos) { _sourcePosition = pos; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setPosVar(const Vec2& pos) { _posVar = pos; }
    const Vec2& getPosVar() const { return _posVar; }
    // Does not recompute the emission rate. After raising life from 2 to 4 seconds at an unchanged
    // rate, twice as many particles want to be alive, up to the capacity.
    void setLife(float life) { _life = life; }
    float getLife() const { return _life; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    float getLifeVar() const { return _lifeVar; }
    void setAngle(float angle) { _angle = angle; }
    float getAngle() const { return _angle; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    float getAngleVar() const { return _angleVar; }
    // Particles per second. At 0 or below nothing is emitted and the duration does not run down.
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }

    void setStartSize(float startSize) { _startSize = startSize; }
    float getStartSize() const { return _startSize; }
    void setStartSizeVar(float sizeVar) { _startSizeVar = sizeVar; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setEndSize(float endSize) { _endSize = endSize; }
    float getEndSize() const { return _endSize; }
    void setEndSizeVar(float sizeVar) { _endSizeVar = sizeVar; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setStartSpin(float spin) { _startSpin = spin; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpinVar(float pinVar) { _startSpinVar = pinVar; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setEndSpin(float endSpin) { _endSpin = endSpin; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpinVar(float endSpinVar) { _endSpinVar = endSpinVar; }
    float getEndSpinVar() const { return _endSpinVar; }

    // Gravity mode.
    void setGravity(const Vec2& g) { _gravity = g; }
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }
    void setSpeedVar(float speed) { _speedVar = speed; }
    float getSpeedVar() const { return _speedVar; }
    void setTangentialAccel(float t) { _tangentialAccel = t; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccelVar(float t) { _tangentialAccelVar = t; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setRadialAccel(float t) { _radialAccel = t; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccelVar(float t) { _radialAccelVar = t; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    // When set, the direction of the starting velocity replaces the start spin; it is not followed
    // as the path bends.
    void setRotationIsDir(bool t) { _rotationIsDir = t; }
    bool getRotationIsDir() const { return _rotationIsDir; }

    // Radius mode.
    void setStartRadius(float startRadius) { _startRadius = startRadius; }
    float getStartRadius() const { return _startRadius; }
    void setStartRadiusVar(float startRadiusVar) { _startRadiusVar = startRadiusVar; }
    float getStartRadiusVar() const { return _startRadiusVar; }
    void setEndRadius(float endRadius) { _endRadius = endRadius; }
    float getEndRadius() const { return _endRadius; }
    void setEndRadiusVar(float endRadiusVar) { _endRadiusVar = endRadiusVar; }
    float getEndRadiusVar() const { return _endRadiusVar; }
    // In degrees; initParticle converts it.
    void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return _rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { _rotatePerSecondVar = degrees; }
    float getRotatePerSecondVar() const { return _rotatePerSecondVar; }

    // Retains the new texture and releases the previous one; null clears it.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

protected:
    ParticleSystem();
    ~ParticleSystem() override;

    bool addParticle();
    void initParticle(Particle* particle);
    /// Called after the particles moved (the quad system refreshes its quads).
    virtual void updateParticleQuads() {}
    /// Makes room for totalParticles (no allocation in the frame path afterwards).
    virtual void allocateParticles(int totalParticles);

    // Sized to the capacity, not to the number alive.
    std::vector<Particle> _particles;
    // Stays between 0 and _totalParticles; isFull() tests for equality and depends on this.
    int _particleCount = 0;
    int _totalParticles = 0;
    bool _isActive = true;
    float _elapsed = 0.0f;
    // Time saved up towards the next particle, in seconds.
    float _emitCounter = 0.0f;
    float _duration = DURATION_INFINITY;
    Mode _emitterMode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    bool _isAutoRemoveOnFinish = false;
    // Either 1 or -1, used as a factor on movement and as a sign test for the texture coordinates.
    float _yCoordFlipped = 1.0f;

    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _life = 0.0f;
    float _lifeVar = 0.0f;
    float _angle = 0.0f;
    float _angleVar = 0.0f;
    float _emissionRate = 0.0f;
    float _startSize = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSize = 0.0f;
    float _endSizeVar = 0.0f;
    Color4F _startColor;
    Color4F _startColorVar;
    Color4F _endColor;
    Color4F _endColorVar;
    float _startSpin = 0.0f;
    float _startSpinVar = 0.0f;
    float _endSpin = 0.0f;
    float _endSpinVar = 0.0f;

    Vec2 _gravity;
    float _speed = 0.0f;
    float _speedVar = 0.0f;
    float _tangentialAccel = 0.0f;
    float _tangentialAccelVar = 0.0f;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    bool _rotationIsDir = false;

    float _startRadius = 0.0f;
    float _startRadiusVar = 0.0f;
    float _endRadius = 0.0f;
    float _endRadiusVar = 0.0f;
    float _rotatePerSecond = 0.0f;
    float _rotatePerSecondVar = 0.0f;

    Texture2D* _texture = nullptr; ///< Retained.
    // The default suits textures with premultiplied alpha; a plist may replace both factors.
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _plistFile;
};

} // namespace engine
