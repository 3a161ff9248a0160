/*
 * Loads emitter settings from a plist and steps the particles forward in time. A create call
 * builds the object, then an init call converts the dictionary's text values, sizes the particle
 * array and looks for a texture. From then on update() drives the work: it emits, moves the
 * living, drops the dead and calls updateParticleQuads(). Live particles fill the front of
 * _particles, from index 0 up to _particleCount, and the slots behind them are free. Init has to
 * succeed first, because it sets the capacity that emission relies on.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/RandomHelper.h"
#include "engine/files/FileUtils.h"
#include "engine/math/MathUtil.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <stb_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Numbers are read as doubles and range-checked before any narrowing: a cast of an
// out-of-range or NaN value is undefined behaviour, and hand-edited files do hold "1e99".
bool readNumber(const ParticleSystem::Dictionary& dict, const char* key, double* out)
{
    // A missing key, an empty value and text that does not start with a number all return false
    // and leave *out untouched, so the callers can apply their fallback.
    auto it = dict.find(key);
    if (it == dict.end() || it->second.empty()) {
        return false;
    }
    // parsePlist stores a boolean element as its tag name, so flags can be read through the same
    // numeric path as other settings.
    if (it->second == "true") {
        *out = 1.0;
        return true;
    }
    if (it->second == "false") {
        *out = 0.0;
        return true;
    }
    // strtod stops at the first character it cannot use, so "12px" gives 12, while "abc" leaves
    // end at the start and counts as no number. It also accepts "inf" and "nan", which is why both
    // callers test isfinite.
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str()) {
        return false;
    }
    *out = v;
    return true;
}

// A missing or unreadable value takes the fallback silently; a number that does not fit a float
// takes it with a log line.
float toFloat(const ParticleSystem::Dictionary& dict, const char* key, float fallback = 0.0f)
{
    double v = 0.0;
    if (!readNumber(dict, key, &v)) {
        return fallback;
    }
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        log("ParticleSystem: '%s' is out of range, using %g", key, static_cast<double>(fallback));
        return fallback;
    }
    return static_cast<float>(v);
}

int toInt(const ParticleSystem::Dictionary& dict, const char* key, int fallback = 0)
{
    double v = 0.0;
    if (!readNumber(dict, key, &v)) {
        return fallback;
    }
    // The limits lie one step outside the int range because the cast drops the fraction:
    // 2147483647.9 still becomes 2147483647, while 2147483648 falls back. A double holds both
    // limits exactly.
    if (!std::isfinite(v) || v <= static_cast<double>(std::numeric_limits<int>::min()) - 1.0 ||
        v >= static_cast<double>(std::numeric_limits<int>::max()) + 1.0) {
        log("ParticleSystem: '%s' is out of range, using %d", key, fallback);
        return fallback;
    }
    return static_cast<int>(v);
}

std::string toString(const ParticleSystem::Dictionary& dict, const char* key)
{
    auto it = dict.find(key);
    return it == dict.end() ? std::string() : it->second;
}

// Joins the prefix with the four component names, so "startColor" reads "startColorRed" and so on.
// A missing component becomes 0, which for Alpha means an invisible colour.
Color4F readColor(const ParticleSystem::Dictionary& dict, const char* prefix)
{
    std::string p(prefix);
    return Color4F(toFloat(dict, (p + "Red").c_str()), toFloat(dict, (p + "Green").c_str()),
                   toFloat(dict, (p + "Blue").c_str()), toFloat(dict, (p + "Alpha").c_str()));
}

// Shifts six bits per character into buffer and takes a byte out once eight are waiting. For
// "TWE=" the values are 19, 22 and 4: after two characters 12 bits hold 1238, and 1238 >> 4 gives
// 77; the third gives 97 and leaves two padding bits, which are dropped.
std::vector<unsigned char> decodeBase64(const std::string& text)
{
    static const auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        // The standard and the URL-safe alphabets differ in these two characters, and both forms
        // are accepted.
        if (c == '+' || c == '-') return 62;
        if (c == '/' || c == '_') return 63;
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    unsigned int buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') {
            break;
        }
        int v = value(c);
        if (v < 0) {
            continue; // line breaks and spaces inside the plist text
        }
        // Old bits fall off the top of the unsigned buffer without harm, since at most 12 low bits
        // are still waiting at this point.
        buffer = (buffer << 6) | static_cast<unsigned int>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

/// gzip or zlib wrapped data to the bytes inside; other data is returned as it is.
std::vector<unsigned char> inflateIfPacked(const std::vector<unsigned char>& data)
{
    // A gzip file has at least a 10-byte header and an 8-byte trailer, hence 18. The third byte,
    // 8, marks deflate as the method.
    if (data.size() >= 18 && data[0] == 0x1f && data[1] == 0x8b && data[2] == 8) {
        unsigned char flags = data[3];
        // The optional header fields follow the fixed 10 bytes in a set order, so these tests must
        // not be rearranged. With the name flag and "a.png" stored, pos goes from 10 over five
        // letters and the closing zero to 16.
        size_t pos = 10;
        // The extra field starts with its own length, low byte first, and that length does not
        // include the two length bytes.
        if ((flags & 0x04) != 0 && pos + 2 <= data.size()) {
            pos += 2 + (data[pos] | (data[pos + 1] << 8));
        }
        if ((flags & 0x08) != 0) {
            while (pos < data.size() && data[pos] != 0) ++pos;
            ++pos;
        }
        if ((flags & 0x10) != 0) {
            while (pos < data.size() && data[pos] != 0) ++pos;
            ++pos;
        }
        if ((flags & 0x02) != 0) {
            pos += 2;
        }
        // A header that runs past the end yields an empty vector, which initWithDictionary treats
        // as an undecodable picture.
        if (pos >= data.size()) {
            return {};
        }
        // The noheader variant is needed because the gzip header was skipped by hand. The trailer
        // may stay in the range, since a deflate stream marks its own end.
        int outLen = 0;
        char* raw = stbi_zlib_decode_noheader_malloc(reinterpret_cast<const char*>(&data[pos]),
                                                     static_cast<int>(data.size() - pos), &outLen);
        if (raw == nullptr) {
            return {};
        }
        // stb hands over a malloc buffer, so it is copied into the vector and then released with
        // free, not delete.
        std::vector<unsigned char> out(raw, raw + outLen);
        std::free(raw);
        return out;
    }
    // A zlib header read as one 16-bit number is a multiple of 31: 0x78 0x9C is 30876, or 31 *
    // 996. Testing this as well as the first byte makes a false match on plain data less likely.
    if (data.size() >= 2 && data[0] == 0x78 && ((data[0] << 8) | data[1]) % 31 == 0) {
        int outLen = 0;
        char* raw = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()),
                                            &outLen);
        if (raw == nullptr) {
            return {};
        }
        std::vector<unsigned char> out(raw, raw + outLen);
        std::free(raw);
        return out;
    }
    // PNG and JPEG data start with other bytes, so an embedded picture that was not packed passes
    // through to the image decoder.
    return data;
}

} // namespace

// Construction and init are separate so that a failed load can delete the half-built object and
// return null. On success the object goes to autorelease before it is returned.
ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    ParticleSystem* ps = new ParticleSystem();
    if (ps->initWithFile(plistFile)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles)
{
    ParticleSystem* ps = new ParticleSystem();
    if (ps->initWithTotalParticles(numberOfParticles)) {
        ps->autorelease();
        return ps;
    }
    delete ps;
    return nullptr;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem()
{
    CC_SAFE_RELEASE(_texture);
}

// Accepts a dict inside a plist element or as the document's root element. *out is cleared after
// the dict has been found, so on failure it keeps its old contents; an empty dict still returns
// true.
bool ParticleSystem::parsePlist(const std::string& xml, Dictionary* out)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = root != nullptr ? root->FirstChildElement("dict") : doc.FirstChildElement("dict");
    if (dict == nullptr) {
        return false;
    }
    out->clear();
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        // The value is the element right after its key. Only direct children of the dict are
        // visited, and a key that occurs twice keeps its last value.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value == nullptr || key->GetText() == nullptr) {
            continue;
        }
        std::string name = value->Name();
        std::string text;
        // These elements carry their meaning in the tag and have no text, so the tag name is
        // stored for readNumber to turn into 1 or 0.
        if (name == "true" || name == "false") {
            text = name;
        } else if (value->GetText() != nullptr) {
            text = value->GetText();
        }
        (*out)[key->GetText()] = text;
    }
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plistFile);
    if (full.empty() || !fu->isFileExist(full)) {
        log("ParticleSystem: cannot find particle file '%s'", plistFile.c_str());
        return false;
    }
    Dictionary dict;
    if (!parsePlist(fu->getStringFromFile(full), &dict) || dict.empty()) {
        log("ParticleSystem: '%s' is not a particle property list", plistFile.c_str());
        return false;
    }
    // Stored before initWithDictionary runs, because the cache key and the log line for an
    // embedded picture use it.
    _plistFile = full;
    // The slash stays on dirname so that a file name can be appended directly: "fx/spark.plist"
    // gives "fx/". A path without a slash gives an empty prefix.
    size_t slash = full.rfind('/');
    std::string dirname = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    return initWithDictionary(dict, dirname);
}

bool ParticleSystem::initWithDictionary(const Dictionary& dict, const std::string& dirname)
{
    // A missing maxParticles reads as 0 and is rejected. The upper bound is tested before the
    // array is sized, so a mistyped number cannot ask for a huge allocation.
    int maxParticles = toInt(dict, "maxParticles");
    if (maxParticles <= 0 || maxParticles > 100000) {
        log("ParticleSystem: invalid maxParticles %d", maxParticles);
        return false;
    }
    // Must come before the settings: it runs Node::init(), which setPosition below builds on, and
    // sets _totalParticles, which the emission rate is derived from.
    if (!initWithTotalParticles(maxParticles)) {
        return false;
    }
    _angle = toFloat(dict, "angle");
    _angleVar = toFloat(dict, "angleVariance");
    _duration = toFloat(dict, "duration", DURATION_INFINITY);
    // The file holds numeric GL blend factors; an absent key keeps the factor the emitter already
    // has.
    _blendFunc.src = static_cast<GLenum>(toInt(dict, "blendFuncSource", static_cast<int>(_blendFunc.src)));
    _blendFunc.dst = static_cast<GLenum>(toInt(dict, "blendFuncDestination", static_cast<int>(_blendFunc.dst)));
    _startColor = readColor(dict, "startColor");
    _startColorVar = readColor(dict, "startColorVariance");
    _endColor = readColor(dict, "finishColor");
    _endColorVar = readColor(dict, "finishColorVariance");
    _startSize = toFloat(dict, "startParticleSize");
    _startSizeVar = toFloat(dict, "startParticleSizeVariance");
    _endSize = toFloat(dict, "finishParticleSize");
    _endSizeVar = toFloat(dict, "finishParticleSizeVariance");
    // The emitter's own place in the file is where the node goes.
    setPosition(Vec2(toFloat(dict, "sourcePositionx"), toFloat(dict, "sourcePositiony")));
    _posVar = Vec2(toFloat(dict, "sourcePositionVariancex"), toFloat(dict, "sourcePositionVariancey"));
    _startSpin = toFloat(dict, "rotationStart");
    _startSpinVar = toFloat(dict, "rotationStartVariance");
    _endSpin = toFloat(dict, "rotationEnd");
    _endSpinVar = toFloat(dict, "rotationEndVariance");
    // Only the value 1 selects radius mode; a missing or different number means gravity. The other
    // mode's settings are not read and keep their current values.
    _emitterMode = toInt(dict, "emitterType") == 1 ? Mode::RADIUS : Mode::GRAVITY;
    if (_emitterMode == Mode::GRAVITY) {
        _gravity = Vec2(toFloat(dict, "gravityx"), toFloat(dict, "gravityy"));
        _speed = toFloat(dict, "speed");
        _speedVar = toFloat(dict, "speedVariance");
        _radialAccel = toFloat(dict, "radialAcceleration");
        _radialAccelVar = toFloat(dict, "radialAccelVariance");
        _tangentialAccel = toFloat(dict, "tangentialAcceleration");
        _tangentialAccelVar = toFloat(dict, "tangentialAccelVariance");
        // Read as a number so that <true/>, 1 and 1.0 all switch it on.
        _rotationIsDir = toFloat(dict, "rotationIsDir") != 0.0f;
    } else {
        // Particles travel from the file's maximum radius to its minimum, so "max" feeds the start
        // and "min" the end.
        _startRadius = toFloat(dict, "maxRadius");
        _startRadiusVar = toFloat(dict, "maxRadiusVariance");
        _endRadius = toFloat(dict, "minRadius");
        _endRadiusVar = toFloat(dict, "minRadiusVariance");
        _rotatePerSecond = toFloat(dict, "rotatePerSecond");
        _rotatePerSecondVar = toFloat(dict, "rotatePerSecondVariance");
    }
    _life = toFloat(dict, "particleLifespan");
    _lifeVar = toFloat(dict, "particleLifespanVariance");
    // Chosen so that births balance deaths near full capacity: 200 particles living 4 seconds give
    // 50 per second. A life of 0 gives rate 0, and update() then emits nothing.
    _emissionRate = _life > 0.0f ? static_cast<float>(_totalParticles) / _life : 0.0f;
    // Has to be set before setTexture below, because the quad system reads it when it computes
    // texture coordinates. Values other than -1 count as not flipped.
    _yCoordFlipped = toInt(dict, "yCoordFlipped", 1) == -1 ? -1.0f : 1.0f;

    // Texture: the named file beside the plist, then by its name, then the embedded picture.
    std::string textureName = toString(dict, "textureFileName");
    Texture2D* texture = nullptr;
    if (!textureName.empty()) {
        FileUtils* fu = FileUtils::getInstance();
        std::string beside = fu->isAbsolutePath(textureName) ? textureName : dirname + textureName;
        if (fu->isFileExist(beside)) {
            texture = TextureCache::getInstance()->addImage(beside);
        } else if (fu->isFileExist(textureName)) {
            texture = TextureCache::getInstance()->addImage(textureName);
        }
    }
    if (texture == nullptr) {
        std::string embedded = toString(dict, "textureImageData");
        if (!embedded.empty()) {
            // A named picture is cached under that name, an unnamed one under the plist path plus
            // a suffix. A later emitter from the same file then finds it by key and skips the
            // decoding.
            std::string key = textureName.empty() ? _plistFile + "#textureImageData" : textureName;
            texture = TextureCache::getInstance()->getTextureForKey(key);
            if (texture == nullptr) {
                std::vector<unsigned char> bytes = inflateIfPacked(decodeBase64(embedded));
                Image* image = new Image();
                // The empty check comes first so the image decoder is not handed a buffer of no
                // bytes.
                if (!bytes.empty() && image->initWithImageData(bytes.data(), static_cast<ssize_t>(bytes.size()))) {
                    texture = TextureCache::getInstance()->addImage(image, key);
                } else {
                    log("ParticleSystem: the embedded picture of '%s' cannot be decoded", _plistFile.c_str());
                }
                // Balances the new above, whether or not decoding worked.
                image->release();
            }
        } else if (!textureName.empty()) {
            log("ParticleSystem: cannot find texture '%s'", textureName.c_str());
        }
    }
    // A missing texture does not fail the init; the emitter still simulates, and the quad system
    // draws it with a white texture.
    if (texture != nullptr) {
        setTexture(texture);
    }
    return true;
}

// Calls the virtual allocateParticles here and not in the constructor, so that a subclass's
// override runs and sizes its own arrays too.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (numberOfParticles <= 0) {
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    _totalParticles = numberOfParticles;
    allocateParticles(numberOfParticles);
    _isActive = true;
    _particleCount = 0;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    return true;
}

// Growing may move the array, which invalidates pointers from getParticles(). Particles below the
// new size keep their state.
void ParticleSystem::allocateParticles(int totalParticles)
{
    _particles.resize(static_cast<size_t>(totalParticles));
}

// Shrinking discards the live particles beyond the new size, and the count is lowered to match so
// that it stays within the array. _emissionRate is left as it was, even if init derived it from
// the old total.
void ParticleSystem::setTotalParticles(int totalParticles)
{
    if (totalParticles <= 0 || totalParticles == _totalParticles) {
        return;
    }
    allocateParticles(totalParticles);
    _totalParticles = totalParticles;
    if (_particleCount > totalParticles) {
        _particleCount = totalParticles;
    }
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    if (texture == _texture) {
        return;
    }
    // The new texture is retained before the old one is released, so that giving up the old one
    // cannot destroy something the new one depends on.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    // updateParticleQuads() uses this flag to decide whether to multiply the colours by alpha; it
    // has to match how the texture's pixels are stored.
    setOpacityModifyRGB(texture != nullptr && texture->hasPremultipliedAlpha());
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

// Resetting the count is enough to drop the particles: their slots are overwritten as new ones are
// emitted.
void ParticleSystem::resetSystem()
{
    _isActive = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _particleCount = 0;
}

// Clears only the emission state. The movement loop in update() does not look at _isActive, so
// live particles keep ageing.
void ParticleSystem::stopSystem()
{
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0.0f;
}

// Returns false when there is no free slot. The count goes up after initParticle has filled the
// slot, which keeps the live range made of initialised particles.
bool ParticleSystem::addParticle()
{
    if (isFull()) {
        return false;
    }
    initParticle(&_particles[static_cast<size_t>(_particleCount)]);
    ++_particleCount;
    return true;
}

// Draws a separate random offset for each varied setting and turns start and end values into
// per-second changes. Fields of the mode not in use keep what the slot held before, so a mode
// switch suits an emitter without live particles.
void ParticleSystem::initParticle(Particle* p)
{
    // A lifetime of 0 is allowed: update() emits before it ages, so such a particle is removed in
    // the same call.
    p->timeToLive = std::max(0.0f, _life + _lifeVar * effects_rand_minus1_1());
    p->pos.x = _sourcePosition.x + _posVar.x * effects_rand_minus1_1();
    p->pos.y = _sourcePosition.y + _posVar.y * effects_rand_minus1_1();

    // Both ends are clamped before the difference is taken, so the fade runs between valid colours
    // whatever the variance.
    auto clamp01 = [](float v) { return MathUtil::clamp(v, 0.0f, 1.0f); };
    Color4F start(clamp01(_startColor.r + _startColorVar.r * effects_rand_minus1_1()),
                  clamp01(_startColor.g + _startColorVar.g * effects_rand_minus1_1()),
                  clamp01(_startColor.b + _startColorVar.b * effects_rand_minus1_1()),
                  clamp01(_startColor.a + _startColorVar.a * effects_rand_minus1_1()));
    Color4F end(clamp01(_endColor.r + _endColorVar.r * effects_rand_minus1_1()),
                clamp01(_endColor.g + _endColorVar.g * effects_rand_minus1_1()),
                clamp01(_endColor.b + _endColorVar.b * effects_rand_minus1_1()),
                clamp01(_endColor.a + _endColorVar.a * effects_rand_minus1_1()));
    p->color = start;
    // Stands in for a zero lifetime to avoid dividing by 0. Otherwise the deltas are per second:
    // alpha from 1 to 0 over 2 seconds gives -0.5.
    float life = p->timeToLive > 0.0f ? p->timeToLive : 1.0f;
    p->deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                            (end.a - start.a) / life);

    float startS = std::max(0.0f, _startSize + _startSizeVar * effects_rand_minus1_1());
    p->size = startS;
    // Tests the setting itself, before variance, so the marker has to be exactly -1. The particle
    // then keeps its randomised start size.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p->deltaSize = 0.0f;
    } else {
        float endS = std::max(0.0f, _endSize + _endSizeVar * effects_rand_minus1_1());
        p->deltaSize = (endS - startS) / life;
    }
    float startA = _startSpin + _startSpinVar * effects_rand_minus1_1();
    float endA = _endSpin + _endSpinVar * effects_rand_minus1_1();
    p->rotation = startA;
    p->deltaRotation = (endA - startA) / life;

    // Records where the emitter is at birth, in the space that the position type needs.
    // updateParticleQuads() later subtracts how far the emitter has moved since.
    if (_positionType == PositionType::FREE) {
        p->startPos = convertToWorldSpace(Vec2::ZERO);
    } else if (_positionType == PositionType::RELATIVE) {
        p->startPos = _position;
    } else {
        p->startPos = Vec2::ZERO;
    }

    float a = degreesToRadians(_angle + _angleVar * effects_rand_minus1_1());
    if (_emitterMode == Mode::GRAVITY) {
        float s = _speed + _speedVar * effects_rand_minus1_1();
        // dir is a velocity, not a unit vector: its length is the speed.
        p->dir = Vec2(std::cos(a), std::sin(a)) * s;
        p->radialAccel = _radialAccel + _radialAccelVar * effects_rand_minus1_1();
        p->tangentialAccel = _tangentialAccel + _tangentialAccelVar * effects_rand_minus1_1();
        if (_rotationIsDir) {
            // Replaces the start rotation. The minus sign is undone by the quad system, which
            // negates rotation too, so the picture turns to face along its velocity.
            p->rotation = -radiansToDegrees(p->dir.getAngle());
        }
    } else {
        float startRadius = _startRadius + _startRadiusVar * effects_rand_minus1_1();
        float endRadius = _endRadius + _endRadiusVar * effects_rand_minus1_1();
        p->radius = startRadius;
        p->deltaRadius = _endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.0f : (endRadius - startRadius) / life;
        p->angle = a;
        // Despite its name the field holds radians per second, so that update() can add it to
        // angle directly.
        p->degreesPerSecond = degreesToRadians(_rotatePerSecond + _rotatePerSecondVar * effects_rand_minus1_1());
    }
}

// Emission comes first, so new particles are aged and moved by the same dt before the quads are
// built.
void ParticleSystem::update(float dt)
{
    if (_isActive && _emissionRate > 0.0f) {
        // This is the time between two particles. At 50 per second it is 0.02; with 0.05 seconds
        // saved up, two are emitted and about 0.01 stays in _emitCounter for the next call.
        float rate = 1.0f / _emissionRate;
        // No time is saved up while the emitter is full, which prevents a burst as soon as slots
        // come free.
        if (_particleCount < _totalParticles) {
            _emitCounter += dt;
            if (_emitCounter < 0.0f) {
                _emitCounter = 0.0f;
            }
        }
        // Capping by the free slots before the cast keeps the count small enough for an int even
        // after a very long dt.
        int emitCount = static_cast<int>(std::min(static_cast<float>(_totalParticles - _particleCount), _emitCounter / rate));
        for (int i = 0; i < emitCount; ++i) {
            addParticle();
        }
        _emitCounter -= rate * static_cast<float>(emitCount);
        _elapsed += dt;
        if (_elapsed < 0.0f) {
            _elapsed = 0.0f;
        }
        if (_duration != DURATION_INFINITY && _duration < _elapsed) {
            stopSystem();
        }
    }

    int i = 0;
    while (i < _particleCount) {
        Particle& p = _particles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            if (_emitterMode == Mode::GRAVITY) {
                Vec2 radial;
                // The origin has no outward direction, so radial stays zero there instead of
                // normalising a zero vector.
                if (p.pos.x != 0.0f || p.pos.y != 0.0f) {
                    radial = p.pos.getNormalized();
                }
                // The radial direction turned by 90 degrees: (1, 0) becomes (0, 1).
                Vec2 tangential(-radial.y, radial.x);
                radial *= p.radialAccel;
                tangential *= p.tangentialAccel;
                Vec2 accel = (radial + tangential + _gravity) * dt;
                // The velocity is updated first and the position then uses the new velocity;
                // swapping the two would change the paths.
                p.dir += accel;
                p.pos += p.dir * (dt * _yCoordFlipped);
            } else {
                p.angle += p.degreesPerSecond * dt;
                p.radius += p.deltaRadius * dt;
                // The position is recomputed from angle and radius rather than accumulated. Angle
                // 0 and radius 10 give (-10, 0).
                p.pos.x = -std::cos(p.angle) * p.radius;
                p.pos.y = -std::sin(p.angle) * p.radius * _yCoordFlipped;
            }
            p.color.r += p.deltaColor.r * dt;
            p.color.g += p.deltaColor.g * dt;
            p.color.b += p.deltaColor.b * dt;
            p.color.a += p.deltaColor.a * dt;
            // Keeps a shrinking particle from reaching a negative size, which would turn its quad
            // inside out.
            p.size = std::max(0.0f, p.size + p.deltaSize * dt);
            p.rotation += p.deltaRotation * dt;
            ++i;
        } else {
            // Swap the last live particle into this slot.
            if (i != _particleCount - 1) {
                _particles[static_cast<size_t>(i)] = _particles[static_cast<size_t>(_particleCount - 1)];
            }
            // i is not advanced here: the particle moved into the slot came from the end and has
            // not been stepped yet. The order of particles therefore changes as they die.
            --_particleCount;
            if (_particleCount == 0 && _isAutoRemoveOnFinish && !_isActive) {
                // Removal from the parent may destroy this object, so the update is unscheduled
                // first and the method returns without touching a member again.
                unscheduleUpdate();
                if (_parent != nullptr) {
                    _parent->removeChild(this, true);
                }
                return;
            }
        }
    }
    updateParticleQuads();
}

} // namespace engine
