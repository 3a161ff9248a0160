// The skull beside the death counter that the level's front layer shows after a death.
#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace
{
bool writeStatisticsPictures(const std::string& root)
{
	const std::string folder = root + "/textures/statistics";
	std::error_code error;
	std::filesystem::create_directories(folder, error);
	if (error)
		return false;
	// Drawn large and shown at half scale, so its edges stay smooth on big screens.
	Canvas skull(96, 96);
	const uint32_t bone = 0xe8e2d4ffu;
	const uint32_t shade = 0x2a2420ffu;
	skull.fillCircle(48.0f, 40.0f, 32.0f, bone);
	skull.fillRect(30.0f, 56.0f, 36.0f, 26.0f, bone);
	skull.fillCircle(35.0f, 42.0f, 9.0f, shade);
	skull.fillCircle(61.0f, 42.0f, 9.0f, shade);
	skull.fillPolygon({48.0f, 52.0f, 43.0f, 62.0f, 53.0f, 62.0f}, shade);
	for (int tooth = 0; tooth < 3; ++tooth)
		skull.fillRect(39.0f + 7.0f * static_cast<float>(tooth), 72.0f, 2.0f, 10.0f, shade);
	return skull.writePng(folder + "/skull.png");
}

SkeletonGeneratorRegistration statisticsPictures("statistics pictures", &writeStatisticsPictures);
} // namespace
