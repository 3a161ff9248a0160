/*
 * Turns one emitter's settings into an XML property list on disk. The scalar settings and the
 * eight colour channels are first gathered as name and number pairs in one list, then a single
 * loop prints them all as real values. The texture name, being text, is written by itself after
 * them. The object is only read, so one set of settings can be written to several paths.
 */
#include "ParticleFile.h"

#include <fstream>
#include <utility>
#include <vector>

bool ParticleFile::write(const std::string& path) const
{
    std::vector<std::pair<std::string, float>> numbers = {
        {"maxParticles", static_cast<float>(maxParticles)},
        {"duration", duration},
        {"particleLifespan", life},
        {"particleLifespanVariance", lifeVariance},
        {"angle", angle},
        {"angleVariance", angleVariance},
        {"emitterType", static_cast<float>(emitterType)},
        {"speed", speed},
        {"speedVariance", speedVariance},
        {"gravityx", gravityX},
        {"gravityy", gravityY},
        {"radialAcceleration", radialAcceleration},
        {"tangentialAcceleration", tangentialAcceleration},
        {"maxRadius", maxRadius},
        {"maxRadiusVariance", maxRadiusVariance},
        {"minRadius", minRadius},
        {"rotatePerSecond", rotatePerSecond},
        {"rotatePerSecondVariance", rotatePerSecondVariance},
        {"startParticleSize", startSize},
        {"startParticleSizeVariance", startSizeVariance},
        {"finishParticleSize", endSize},
        {"sourcePositionx", 0.0f},
        {"sourcePositiony", 0.0f},
        {"sourcePositionVariancex", sourceVarianceX},
        {"sourcePositionVariancey", sourceVarianceY},
        // GL_SRC_ALPHA over GL_ONE (light adds up) or GL_ONE_MINUS_SRC_ALPHA (dust covers).
        {"blendFuncSource", 770.0f},
        {"blendFuncDestination", additive ? 1.0f : 771.0f},
    };
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    // Index 0 to 3 of both arrays must stay red, green, blue, alpha: start[3] becomes
    // startColorAlpha, finish[3] finishColorAlpha.
    for (int i = 0; i < 4; ++i) {
        numbers.emplace_back(std::string("startColor") + channels[i], start[i]);
        numbers.emplace_back(std::string("finishColor") + channels[i], finish[i]);
    }
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& entry : numbers)
        out << "\t<key>" << entry.first << "</key><real>" << entry.second << "</real>\n";
    out << "\t<key>textureFileName</key><string>" << texture << "</string>\n</dict>\n</plist>\n";
    // A path that cannot be opened leaves the stream failed, so the prints do nothing and false
    // comes back.
    return static_cast<bool>(out);
}
