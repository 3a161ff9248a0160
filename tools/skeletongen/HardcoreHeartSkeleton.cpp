// The hardcore run's hearts in the HUD: a dark shell that always shows and a heart inside it that
// beats while the life is left and fades when it is lost. The small second row has its own
// pale heart, so the lives level 15 lends stand apart from the run's own.
#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace
{
constexpr uint32_t kHeartShell = 0x2a1418ffu;
constexpr uint32_t kHeartRed = 0xd42a3cffu;
constexpr uint32_t kHeartPale = 0xf2b8c4ffu;
constexpr uint32_t kHeartShine = 0xffffff90u;
constexpr const char* kHeartHidden = "ffffff00";
constexpr const char* kHeartShown = "ffffffff";

constexpr int kHeartWidth = 96;
constexpr int kHeartHeight = 88;

/// Two lobes over a point, shrunk by inset pixels on every side.
Canvas drawHeartShape(uint32_t colour, float inset, bool shine)
{
	Canvas c(kHeartWidth, kHeartHeight);
	const float radius = 24.0f - inset;
	c.fillCircle(26.0f, 28.0f, radius, colour);
	c.fillCircle(70.0f, 28.0f, radius, colour);
	// Closes the gap under the cleft that shrunken lobes leave.
	c.fillPolygon({26.0f, 28.0f, 70.0f, 28.0f, 48.0f, 48.0f}, colour);
	c.fillPolygon({3.0f + inset * 1.4f, 34.0f, 93.0f - inset * 1.4f, 34.0f, 48.0f, 86.0f - inset * 1.6f}, colour);
	if (shine)
		c.fillCircle(24.0f, 22.0f, 6.0f, kHeartShine);
	return c;
}

// Both hearts are keyed in every animation so a mix between any two never leaves one behind.
void keyHearts(SkeletonFile& file, const std::string& animation, const char* red, const char* pale)
{
	file.color(animation, "heart", {{0.0f, red}});
	file.color(animation, "heart1", {{0.0f, pale}});
}

bool writeHardcoreHeart(const std::string& root)
{
	SkeletonFile file;
	file.addBone("root", "", 0.0f, 0.0f);
	file.addBone("shell", "root", 0.0f, 0.0f);
	file.addBone("heart", "shell", 0.0f, 0.0f);
	file.addSlot("shell", "shell", "shell");
	file.addSlot("heart", "heart", "heart");
	file.addSlot("heart1", "heart", "heart1", "normal", kHeartHidden);
	const float width = 64.0f;
	const float height = width * kHeartHeight / kHeartWidth;
	file.addRegion("shell", "shell", drawHeartShape(kHeartShell, 0.0f, false), 0.0f, 0.0f, width, height);
	file.addRegion("heart", "heart", drawHeartShape(kHeartRed, 5.0f, true), 0.0f, 0.0f, width, height);
	file.addRegion("heart1", "heart1", drawHeartShape(kHeartPale, 5.0f, true), 0.0f, 0.0f, width, height);
	const SkeletonFile::Keys beat = {{0.0f, 1.0f}, {0.15f, 1.08f}, {0.3f, 1.0f}, {0.45f, 1.05f}, {0.6f, 1.0f}, {1.2f, 1.0f}};
	const SkeletonFile::Keys still = {{0.0f, 1.0f}};
	keyHearts(file, "On", kHeartShown, kHeartHidden);
	file.scale("On", "heart", beat);
	keyHearts(file, "Off", kHeartHidden, kHeartHidden);
	file.scale("Off", "heart", still);
	keyHearts(file, "On1", kHeartHidden, kHeartShown);
	file.scale("On1", "heart", beat);
	keyHearts(file, "Off1", kHeartHidden, kHeartHidden);
	file.scale("Off1", "heart", still);
	return file.write(root + "/world/animations/Heart");
}

SkeletonGeneratorRegistration hardcoreHeart("hardcore hearts", &writeHardcoreHeart);
} // namespace
