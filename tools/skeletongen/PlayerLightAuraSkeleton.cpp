// The hero's light aura of the third chapter: a soft glow that swells from the hero's lamp and
// fades ("Light"), or nothing ("Empty"). Its reach is the distance from "root" to "wave".
#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace {

Canvas drawAuraGlow()
{
    Canvas c(128, 128);
    for (int ring = 0; ring < 8; ++ring) {
        const float r = 64.0f - ring * 7.0f;
        const uint32_t alpha = 0x18u + static_cast<uint32_t>(ring) * 0x10u;
        c.fillCircle(64.0f, 64.0f, r, 0xfff2c000u | alpha);
    }
    return c;
}

bool writePlayerLightAura(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    file.addBone("glow", "root", 0.0f, 0.0f);
    file.addBone("wave", "root", 0.0f, 0.0f);
    file.addSlot("glow", "glow", "glow", "additive");
    file.addRegion("glow", "glow", drawAuraGlow(), 0.0f, 0.0f, 128.0f, 128.0f);
    // The wave runs out to its full reach and the glow swells with it, then both fade.
    file.translate("Light", "wave", {{0.0f, 0.0f, 0.0f}, {0.8f, 1200.0f, 0.0f}, {1.2f, 1200.0f, 0.0f}});
    file.scale("Light", "glow", {{0.0f, 0.1f}, {0.8f, 9.0f}, {1.2f, 9.0f}});
    file.color("Light", "glow", {{0.0f, "ffffffff"}, {0.8f, "ffffffff"}, {1.2f, "ffffff00"}});
    file.translate("Empty", "wave", {{0.0f, 0.0f, 0.0f}});
    file.scale("Empty", "glow", {{0.0f, 0.1f}});
    file.color("Empty", "glow", {{0.0f, "ffffff00"}});
    return file.write(root + "/world/animations/PlayerLightAura");
}

SkeletonGeneratorRegistration playerLightAura("player light aura", &writePlayerLightAura);

} // namespace
