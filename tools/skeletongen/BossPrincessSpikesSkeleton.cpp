// The princess boss's spikes: five bone spikes that wait under the ground ("Empty") and shoot up
// and sink back in one wave ("Wave"), keyed "move_up" as they start. The spikes' bodies follow the
// bones "spike00" to "spike04".
#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kSpikeBone = 0xe6dcc8ffu;
constexpr uint32_t kSpikeShade = 0x8c7c66ffu;

Canvas drawBossSpike()
{
    Canvas c(32, 128);
    c.fillPolygon({2.0f, 128.0f, 30.0f, 128.0f, 16.0f, 0.0f}, kSpikeShade);
    c.fillPolygon({7.0f, 128.0f, 25.0f, 128.0f, 16.0f, 10.0f}, kSpikeBone);
    return c;
}

bool writeBossPrincessSpikes(const std::string& root)
{
    SkeletonFile file;
    file.addBone("root", "", 0.0f, 0.0f);
    const Canvas spike = drawBossSpike();
    for (int i = 0; i < 5; ++i) {
        char bone[16];
        std::snprintf(bone, sizeof(bone), "spike%02d", i);
        const float x = (static_cast<float>(i) - 2.0f) * 40.0f;
        file.addBone(bone, "root", x, 0.0f);
        file.addSlot(bone, bone, "spike");
        file.addRegion(bone, "spike", spike, 0.0f, 60.0f, 32.0f, 128.0f);
        file.translate("Empty", bone, {{0.0f, 0.0f, -140.0f}});
        // The middle spikes rise first; each is up for a moment, then sinks again.
        const float start = 0.05f * static_cast<float>(i < 2 ? 2 - i : i - 2);
        file.translate("Wave", bone,
                       {{0.0f, 0.0f, -140.0f}, {start, 0.0f, -140.0f}, {start + 0.15f, 0.0f, 0.0f},
                        {start + 0.6f, 0.0f, 0.0f}, {start + 0.9f, 0.0f, -140.0f}, {1.2f, 0.0f, -140.0f}});
    }
    // The wave's rumble starts as the middle spike leaves the ground.
    file.addEvent("move_up");
    file.event("Wave", "move_up", 0.02f);
    return file.write(root + "/world/animations/BossPrincessSpikes");
}

SkeletonGeneratorRegistration bossPrincessSpikes("boss princess spikes", &writeBossPrincessSpikes);

} // namespace
